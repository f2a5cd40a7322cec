// The interface both backends implement. Local to platform/: game code calls the free
// functions of platform.h, which forward to the active backend.
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "platform/ui.h"

namespace lume::platform {

// Runs the game's handler of a lost display (SetDisplayLostHandler), once.
void KeepWhatTheDisplayLossLeaves();

class Backend {
 public:
  virtual ~Backend() = default;

  virtual CreateWindowResult CreateMainWindow(const WindowLayout& layout, const std::string& instanceKey) = 0;
  virtual void DestroyMainWindow() = 0;
  virtual bool MainWindowExists() const = 0;
  virtual void MinimiseMainWindow() = 0;
  virtual void HideMainWindow() = 0;
  virtual void RestoreMainWindow() = 0;

  // Fills the shared queue (messageQueue.h) with what the machine has to say; `block` waits
  // until there is at least one message.
  virtual void PumpEvents(bool block) = 0;
  virtual void Sleep(int milliseconds) = 0;
  virtual void SetIdleTest(LoopIdle (*test)()) = 0;
  virtual Point CursorPosition() = 0;

  virtual DisplayResult CreateDisplay(int width, int height) = 0;
  virtual void ReleaseDisplay() = 0;
  virtual bool DisplayExists() const = 0;
  virtual DisplayResult TestDisplay() = 0;
  virtual DisplayResult RestoreDisplay() = 0;
  virtual DisplayResult PresentFrame(const uint8_t* bits, int width, int height, int stride, bool changed) = 0;
  virtual uint64_t UploadedFrames() const = 0;
  virtual void UpdateDisplayBounds() = 0;
  virtual void InvalidateDisplay() = 0;
  virtual bool SetFullScreen(bool on) = 0;
  virtual bool IsFullScreen() const = 0;

  virtual BoxAnswer ShowMessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                                   BoxIcon icon) = 0;

  virtual int32_t TrackPopupMenu(const std::string& name, const std::vector<MenuItem>& items, int32_t x,
                                 int32_t y) = 0;
  virtual DialogResult ShowListDialog(const ListDialogLayout& layout) = 0;
  virtual std::optional<std::string> ShowEditDialog(const EditDialogLayout& layout) = 0;
  virtual std::optional<std::string> EditTextInPlace(const std::string& name, const std::string& text, int x, int y,
                                                     int width, int height, int maxCharacters) = 0;
  virtual std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout) = 0;
  virtual void OpenListWindow(const ListWindowLayout& layout) = 0;
  virtual void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines,
                                int selection) = 0;
  virtual void CloseListWindow() = 0;
  virtual bool ListWindowOpen() const = 0;

  virtual uint32_t StartTicker(int periodMilliseconds, TickCallback callback) = 0;
  virtual void StopTicker(uint32_t timerId) = 0;
  // Ticks the backend has fired so far (the trace's clock).
  virtual uint32_t TicksFired() const = 0;
  // Even while no tick is being fired, odd while one is; changes with every tick. Lets the main
  // thread read the tick count and the game's tick flag as one consistent pair.
  virtual uint32_t TickSequence() const = 0;

  // Returns when `ended` (asked every few milliseconds) says that the program this one started
  // has exited. The main thread does nothing else meanwhile; the ticks go on.
  virtual void AwaitProgram(const std::function<bool()>& ended) = 0;

  virtual uint32_t SeedTime() = 0;
  virtual void Shutdown() = 0;
};

Backend& ActiveBackend();
void SetActiveBackend(std::unique_ptr<Backend> backend);
std::unique_ptr<Backend> MakeSdlBackend();

}  // namespace lume::platform
