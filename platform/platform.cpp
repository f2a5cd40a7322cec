// Forwarding of the platform functions to the active backend, and the message queue that both
// backends fill.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/message_queue.h"
#include "platform/recorder.h"
#include "platform/shutdown_signals.h"

namespace lume::platform {
namespace {

// The backend that every forwarding function below calls through. Only ShutdownBackend and
// TraceTick check it for null, so a backend must be set before any other call here.
std::unique_ptr<Backend> g_backend;
bool g_headless = false;

}  // namespace

// A function-local static, so the queue is built on first use whatever the order of static
// initialisation. UseSdlBackend empties it by assigning a fresh MessageQueue.
MessageQueue& Queue() {
  static MessageQueue queue;
  return queue;
}

Backend& ActiveBackend() { return *g_backend; }

void SetActiveBackend(std::unique_ptr<Backend> backend) { g_backend = std::move(backend); }

void UseSdlBackend() {
  InstallShutdownSignals();
  g_headless = false;
  // Drops any messages, quit flag, exit code and procedure left over from earlier use before the
  // new backend starts filling the queue.
  Queue() = MessageQueue{};
  SetActiveBackend(MakeSdlBackend());
}

bool IsHeadless() { return g_headless; }

void MarkHeadless() { g_headless = true; }

void ShutdownBackend() {
  if (g_backend) g_backend->Shutdown();
}

CreateWindowResult CreateMainWindow(const WindowLayout& layout, const std::string& instanceKey) {
  // The procedure is stored before the backend creates the window, so DispatchMessage and
  // DestroyMainWindow find it from the first queued message on.
  Queue().procedure = layout.procedure;
  return g_backend->CreateMainWindow(layout, instanceKey);
}

namespace {
void (*g_displayLost)() = nullptr;
}  // namespace

void SetDisplayLostHandler(void (*keep)()) { g_displayLost = keep; }

void KeepWhatTheDisplayLossLeaves() {
  // std::exchange clears the handler before calling it, so the handler runs at most once even if
  // this function is reached again.
  if (auto keep = std::exchange(g_displayLost, nullptr)) keep();
}

void DestroyMainWindow() {
  // Guards against re-entry: if the procedure's handling of Destroy, or the backend's teardown,
  // calls DestroyMainWindow again, the nested call returns at once.
  static bool destroying = false;
  if (destroying || !g_backend->MainWindowExists()) return;
  destroying = true;
  // The procedure receives Destroy while the window still exists, before the backend removes it.
  if (Queue().procedure) Queue().procedure(Message{MessageKind::Destroy});
  g_backend->DestroyMainWindow();
  destroying = false;
}

bool MainWindowExists() { return g_backend->MainWindowExists(); }
void MinimiseMainWindow() { g_backend->MinimiseMainWindow(); }
void HideMainWindow() { g_backend->HideMainWindow(); }
void RestoreMainWindow() { g_backend->RestoreMainWindow(); }

namespace {

// A termination signal takes the path of the window's destruction.
void HonourShutdownSignal() {
  // Checked on every peek and after every wait, so a signal turns into the ordinary Destroy path
  // within one turn of the loop.
  if (ShutdownSignalled() && g_backend->MainWindowExists()) DestroyMainWindow();
}

}  // namespace

bool PeekMessage() {
  HonourShutdownSignal();
  MessageQueue& queue = Queue();
  // The backend is pumped without blocking only when nothing is pending. A posted quit counts as
  // pending, so the loop sees true and GetMessage then returns false.
  if (queue.messages.empty() && !queue.quitPosted) g_backend->PumpEvents(false);
  return !queue.messages.empty() || queue.quitPosted;
}

bool GetMessage(Message& out) {
  MessageQueue& queue = Queue();
  while (queue.messages.empty() && !queue.quitPosted) g_backend->PumpEvents(true);
  // Queued messages always drain before the quit is reported, even messages posted after
  // PostQuitMessage.
  if (!queue.messages.empty()) {
    out = queue.messages.front();
    queue.messages.pop_front();
    return true;
  }
  // The quit message comes after everything that was posted before it.
  out = Message{MessageKind::Quit, queue.quitCode};
  // False tells the loop to end; `out` carries the exit code from PostQuitMessage.
  return false;
}

void WaitMessage() {
  MessageQueue& queue = Queue();
  // At most one blocking pump, then the shutdown check, so a termination signal that woke the wait
  // is honoured before the next peek.
  if (queue.messages.empty() && !queue.quitPosted) g_backend->PumpEvents(true);
  HonourShutdownSignal();
}

void PostMessage(const Message& message) { Queue().messages.push_back(message); }

void PostQuitMessage(int exitCode) {
  // The quit is a flag, not a queued message: posting it twice keeps only the last exit code.
  Queue().quitPosted = true;
  Queue().quitCode = exitCode;
}

void DispatchMessage(const Message& message) {
  // Addressed to the list window, which has its own procedure.
  if (message.kind == MessageKind::ListWindowCommand) {
    RunListWindowCommand(message);
    return;
  }
  MessageQueue& queue = Queue();
  // With no procedure registered, every message gets the default processing.
  ProcResult result = queue.procedure ? queue.procedure(message) : ProcResult::Default;
  if (result == ProcResult::Handled) return;
  // Default processing, as the platform's default window procedure would do it.
  switch (message.kind) {
    case MessageKind::Close:
      DestroyMainWindow();
      break;
    case MessageKind::RightUp: {
      Point at = g_backend->CursorPosition();
      // The context menu goes through DispatchMessage again, so the procedure sees it first. It
      // carries the cursor position at dispatch time, not at the moment the button was released.
      DispatchMessage(Message{MessageKind::ContextMenu, at.x, at.y});
      break;
    }
    default:
      break;
  }
}

void RemoveMessages(MessageKind first, MessageKind last) {
  auto& messages = Queue().messages;
  // Pumps first so that events still waiting in the backend are queued and removed too. The range
  // is inclusive in enum order; a `first` above `last` removes nothing.
  g_backend->PumpEvents(false);
  std::erase_if(messages, [&](const Message& m) { return m.kind >= first && m.kind <= last; });
}

void SleepMilliseconds(int milliseconds) { g_backend->Sleep(milliseconds); }
void SetLoopIdleTest(LoopIdle (*test)()) { g_backend->SetIdleTest(test); }
Point CursorPosition() { return g_backend->CursorPosition(); }

DisplayResult CreateDisplay(int width, int height) { return g_backend->CreateDisplay(width, height); }
void ReleaseDisplay() { g_backend->ReleaseDisplay(); }
bool DisplayExists() { return g_backend->DisplayExists(); }
DisplayResult TestDisplay() { return g_backend->TestDisplay(); }
DisplayResult RestoreDisplay() { return g_backend->RestoreDisplay(); }
DisplayResult PresentFrame(const uint8_t* bits, int width, int height, int stride, bool changed) {
  return g_backend->PresentFrame(bits, width, height, stride, changed);
}
uint64_t UploadedFrames() { return g_backend->UploadedFrames(); }
void UpdateDisplayBounds() { g_backend->UpdateDisplayBounds(); }
void InvalidateDisplay() { g_backend->InvalidateDisplay(); }
bool SetFullScreen(bool on) { return g_backend->SetFullScreen(on); }
bool IsFullScreen() { return g_backend->IsFullScreen(); }

void ReportBoxAnswer(uint32_t stamp, BoxAnswer answer);

BoxAnswer ShowMessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                         BoxIcon icon) {
  // The stamp is taken before the modal box opens, so the answer is reported against the tick at
  // which the box was raised.
  uint32_t stamp = RecordingStamp();
  BoxAnswer answer = g_backend->ShowMessageBox(text, caption, buttons, icon);
  ReportBoxAnswer(stamp, answer);
  return answer;
}

uint32_t StartTicker(int periodMilliseconds, TickCallback callback) {
  return g_backend->StartTicker(periodMilliseconds, callback);
}
void StopTicker(uint32_t timerId) { g_backend->StopTicker(timerId); }

// The seed goes into a recording, so that its replay draws the same random numbers.
uint32_t SeedTime() {
  uint32_t seed = g_backend->SeedTime();
  // Stamped at tick 1. RecordLine writes nothing when no recording is open.
  RecordLine(1, "seed " + std::to_string(seed));
  return seed;
}

void LogError(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::fputc('\n', stderr);
}

void PrintOut(const std::string& text) { std::fputs(text.c_str(), stdout); }

uint32_t TicksFired() { return g_backend->TicksFired(); }

// Returns 0 when no backend has been set, so trace lines can be stamped before start-up.
uint32_t TraceTick() { return g_backend ? g_backend->TicksFired() : 0; }

}  // namespace lume::platform
