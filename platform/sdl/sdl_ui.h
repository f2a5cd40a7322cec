// The modal and modeless interface of the SDL backend, drawn with Dear ImGui over the picture
// that was presented last. Modal elements run their own event loop until answered.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/ui.h"

namespace lume::platform {

// What the interface draws on: the backend's window, renderer and the texture holding the
// picture presented last.
struct SdlView {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;
  int frameWidth = PictureWidth;
  int frameHeight = PictureHeight;
};

class SdlUi {
 public:
  using AskYesNo = std::function<bool(const std::string& text, const std::string& caption)>;

  explicit SdlUi(std::function<SdlView()> view) : view_(std::move(view)) {}
  ~SdlUi() { Shutdown(); }

  int32_t TrackPopupMenu(const std::vector<MenuItem>& items, int32_t x, int32_t y);
  DialogResult ShowListDialog(const ListDialogLayout& layout);
  std::optional<std::string> ShowEditDialog(const EditDialogLayout& layout);
  std::optional<std::string> EditTextInPlace(const std::string& text, int x, int y, int width, int height,
                                             int maxCharacters);
  std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout, const AskYesNo& ask);

  void OpenListWindow(const ListWindowLayout& layout);
  void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection);
  void CloseListWindow();
  bool ListWindowOpen() const { return windowOpen_; }

  // While the list window is open, events go to the interface first; true when it took the
  // event (the game must not see it).
  bool TakeEvent(const SDL_Event& event);
  // Draws the picture and, when the list window is open, the window over it; presents.
  void PresentWithOverlay();

  // Releases the interface's renderer objects (the display is going away).
  void Shutdown();

 private:
  bool Ensure();
  void NewFrame();
  void Draw(bool withInterface);
  // Runs `step` once per frame until it returns true; `closeRequested` is set when the window's
  // close box was used.
  void RunModal(const std::function<bool(bool closeRequested)>& step);
  float Scale() const;
  float ToWindowX(int x) const;
  float ToWindowY(int y) const;
  void DrawListWindow();

  std::function<SdlView()> view_;
  bool initialised_ = false;
  bool windowOpen_ = false;
  ListWindowLayout window_;
  int windowSelection_ = 0;
  // The folder the save-as dialog opens on: the one a file was last saved in.
  std::string saveAsFolder_;
};

}  // namespace lume::platform
