// The headless backend: no window, no sound device, virtual 33 ms ticks run as fast as the game
// allows. Time advances only when the main thread has nothing left to do: when the loop sleeps
// with an empty queue, or waits for a message while the window is minimised. Each advance ends
// the previous tick (its `--shot` files, the `--ticks` limit), fires the ticker once and delivers
// the events file's events of the new tick as window messages, so events of tick T always reach
// the window procedure before the frame step of tick T.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <map>
#include <thread>

#include "platform/backend.h"
#include "platform/headless/events_file.h"
#include "platform/headless/headless_ui.h"
#include "platform/headless/scripted_answers.h"
#include "platform/headless_options.h"
#include "platform/message_queue.h"
#include "platform/png_writer.h"
#include "platform/shutdown_signals.h"
#include "platform/trace_sink.h"
#include "platform/virtual_audio.h"

namespace lume::platform {

void MarkHeadless();

namespace {

ScriptedAnswers g_answers;

const char* ButtonsName(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok: return "ok";
    case BoxButtons::OkCancel: return "okcancel";
    case BoxButtons::YesNo: return "yesno";
  }
  return "ok";
}

const char* IconName(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Error: return "error";
    case BoxIcon::Question: return "question";
    case BoxIcon::None: return "none";
  }
  return "none";
}

const char* AnswerName(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::Ok: return "ok";
    case BoxAnswer::Cancel: return "cancel";
    case BoxAnswer::Yes: return "yes";
    case BoxAnswer::No: return "no";
  }
  return "ok";
}

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(const HeadlessOptions& options, std::map<uint32_t, std::vector<ScriptedEvent>> events)
      : options_(options), events_(std::move(events)) {
    for (const ShotRequest& shot : options_.shots) shots_.emplace(shot.tick, shot.file);
  }

  CreateWindowResult CreateMainWindow(const WindowLayout& layout, const std::string&) override {
    windowExists_ = true;
    ui_.SetMenuBar(layout.menuBar);
    // A new window is shown, active and focused.
    PostMessage(Message{MessageKind::Size, static_cast<int32_t>(SizeType::Restored)});
    PostMessage(Message{MessageKind::ActivateApp, 1});
    PostMessage(Message{MessageKind::NcActivate, 1});
    return CreateWindowResult::Created;
  }

  void DestroyMainWindow() override { windowExists_ = false; }
  bool MainWindowExists() const override { return windowExists_; }
  void MinimiseMainWindow() override {
    PostMessage(Message{MessageKind::Size, static_cast<int32_t>(SizeType::Minimized)});
  }
  // There is no window to hide or show; the program is started and waited for all the same.
  void HideMainWindow() override {}
  void RestoreMainWindow() override {}

  // Another program runs in real time, so while it runs the ticks follow the real clock, one a
  // ticker period, firing late ones at once when the thread is late: the countdowns run down and
  // the music plays on for as long as the program takes. No tick past the `--ticks` limit is
  // fired here; the limit ends the run once the program has exited and the loop goes on.
  void AwaitProgram(const std::function<bool()>& ended) override {
    using Clock = std::chrono::steady_clock;
    const Clock::duration period = std::chrono::milliseconds(tickerPeriod_);
    Clock::time_point next = Clock::now() + period;
    while (!ended()) {
      Clock::time_point now = Clock::now();
      if (now < next) {
        std::this_thread::sleep_for(std::min<Clock::duration>(next - now, std::chrono::milliseconds(5)));
        continue;
      }
      next += period;
      if (windowExists_ && !(options_.ticks && fired_ >= *options_.ticks)) AdvanceTick();
    }
  }

  void PumpEvents(bool block) override {
    if (!block) return;
    MessageQueue& queue = Queue();
    while (queue.messages.empty() && !queue.quitPosted && windowExists_) {
      // Nothing can ever arrive once the events are spent and no tick limit is set.
      if (!options_.ticks && fired_ >= LastEventTick()) {
        lume::platform::DestroyMainWindow();
        break;
      }
      AdvanceTick();
    }
  }

  // Time moves on only when the loop has nothing left to do: no message queued and no tick
  // waiting for its logic step. (A tick whose events were just handled still has its step to
  // run before the next tick may fire.) Every tick gets its own step, even where the loop could
  // let them fire late: virtual time costs nothing to wait through.
  void Sleep(int) override {
    MessageQueue& queue = Queue();
    if (!queue.messages.empty() || queue.quitPosted || !windowExists_) return;
    if (idleTest_ && idleTest_() == LoopIdle::Busy) return;
    AdvanceTick();
  }

  void SetIdleTest(LoopIdle (*test)()) override { idleTest_ = test; }

  Point CursorPosition() override { return cursor_; }

  DisplayResult CreateDisplay(int, int) override {
    displayExists_ = true;
    return DisplayResult::Ok;
  }
  void ReleaseDisplay() override { displayExists_ = false; }
  bool DisplayExists() const override { return displayExists_; }
  DisplayResult TestDisplay() override { return DisplayResult::Ok; }
  DisplayResult RestoreDisplay() override { return DisplayResult::Ok; }
  DisplayResult PresentFrame(const uint8_t*, int, int, int, bool changed) override {
    if (!displayExists_) return DisplayResult::Failed;
    if (changed) ++uploadedFrames_;
    return DisplayResult::Ok;
  }
  uint64_t UploadedFrames() const override { return uploadedFrames_; }
  void UpdateDisplayBounds() override {}
  void InvalidateDisplay() override {}
  bool SetFullScreen(bool on) override {
    fullScreen_ = on;
    return true;
  }
  bool IsFullScreen() const override { return fullScreen_; }

  BoxAnswer ShowMessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                           BoxIcon icon) override {
    BoxAnswer answer = buttons == BoxButtons::Ok ? BoxAnswer::Ok
                       : buttons == BoxButtons::OkCancel ? BoxAnswer::Cancel
                                                         : BoxAnswer::No;
    bool queued = false;
    if (!g_answers.boxes.empty()) {
      BoxAnswer wanted = g_answers.boxes.front();
      g_answers.boxes.pop_front();
      queued = true;
      bool fits = buttons == BoxButtons::Ok       ? wanted == BoxAnswer::Ok
                  : buttons == BoxButtons::OkCancel ? (wanted == BoxAnswer::Ok || wanted == BoxAnswer::Cancel)
                                                    : (wanted == BoxAnswer::Yes || wanted == BoxAnswer::No);
      if (fits) answer = wanted;
    }
    Trace("messagebox", {{"text", text},
                         {"caption", caption},
                         {"buttons", std::string(ButtonsName(buttons))},
                         {"icon", std::string(IconName(icon))},
                         {"answer", std::string(AnswerName(answer))},
                         {"queued", static_cast<int64_t>(queued ? 1 : 0)}});
    return answer;
  }

  int32_t TrackPopupMenu(const std::string& name, const std::vector<MenuItem>& items, int32_t, int32_t) override {
    return ui_.TrackPopupMenu(name, items);
  }
  DialogResult ShowListDialog(const ListDialogLayout& layout) override { return ui_.ShowListDialog(layout); }
  std::optional<std::string> ShowEditDialog(const EditDialogLayout& layout) override {
    return ui_.ShowEditDialog(layout);
  }
  std::optional<std::string> EditTextInPlace(const std::string& name, const std::string& text, int, int, int, int,
                                             int maxCharacters) override {
    EditDialogLayout layout;
    layout.name = name;
    layout.text = text;
    std::optional<std::string> edited = ui_.ShowEditDialog(layout);
    if (edited) *edited = TruncateCharacters(*edited, maxCharacters);
    return edited;
  }
  std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout) override { return ui_.ShowSaveAsDialog(layout); }
  void OpenListWindow(const ListWindowLayout& layout) override { ui_.OpenListWindow(layout); }
  void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection) override {
    ui_.UpdateListWindow(caption, lines, selection);
  }
  void CloseListWindow() override { ui_.CloseListWindow(); }
  bool ListWindowOpen() const override { return ui_.ListWindowOpen(); }

  uint32_t StartTicker(int periodMilliseconds, TickCallback callback) override {
    ticker_ = callback;
    tickerPeriod_ = periodMilliseconds;
    return 1;
  }
  void StopTicker(uint32_t) override { ticker_ = nullptr; }
  uint32_t TicksFired() const override { return fired_; }
  uint32_t TickSequence() const override { return fired_ * 2; }

  uint32_t SeedTime() override {
    return options_.seed ? *options_.seed : static_cast<uint32_t>(std::time(nullptr));
  }

  void Shutdown() override {
    HeadlessAudioDevice().Close();
    CloseTrace();
  }

 private:
  uint32_t LastEventTick() const { return events_.empty() ? 0 : events_.rbegin()->first; }

  void EndTick(uint32_t tick) {
    auto [first, last] = shots_.equal_range(tick);
    for (auto it = first; it != last; ++it) {
      FrameView frame = options_.frameSource ? options_.frameSource() : FrameView{};
      if (!WritePng(it->second, frame)) LogError("lume: cannot write the shot " + it->second);
    }
  }

  // Ends the current tick and fires the next; a `late` event fires further ticks at once, as
  // when the main thread is late and several ticks pass before one logic step.
  void AdvanceTick() {
    int32_t toFire = 1;
    while (toFire-- > 0) {
      if (fired_ > 0) EndTick(fired_);
      if (options_.ticks && fired_ >= *options_.ticks) {
        lume::platform::DestroyMainWindow();
        return;
      }
      ++fired_;
      if (ticker_) ticker_(1);
      RunHeadlessAudioTick();
      auto found = events_.find(fired_);
      if (found == events_.end()) continue;
      for (const ScriptedEvent& event : found->second) {
        if (event.kind == ScriptedEvent::Kind::Late) {
          toFire += event.number;
        } else {
          Deliver(event);
        }
      }
    }
  }

  void Deliver(const ScriptedEvent& event) {
    switch (event.kind) {
      case ScriptedEvent::Kind::Message:
        PostMessage(event.message);
        break;
      case ScriptedEvent::Kind::MoveCursor:
        cursor_ = Point{event.x, event.y};
        break;
      case ScriptedEvent::Kind::QueueAnswer:
        g_answers.boxes.push_back(event.answer);
        break;
      case ScriptedEvent::Kind::QueueMenu:
        g_answers.menus.push_back(event.number);
        break;
      case ScriptedEvent::Kind::MenuBar:
        if (int32_t command = ui_.ChooseFromMenuBar(event.number)) PostMessage(Message{MessageKind::Command, command});
        break;
      case ScriptedEvent::Kind::QueueDialog:
        g_answers.dialogs.push_back(event.text);
        break;
      case ScriptedEvent::Kind::QueueSaveFile:
        g_answers.saveFiles.push_back(event.text);
        break;
      case ScriptedEvent::Kind::Late:
        break;
    }
  }

  HeadlessUi ui_;
  LoopIdle (*idleTest_)() = nullptr;
  HeadlessOptions options_;
  std::map<uint32_t, std::vector<ScriptedEvent>> events_;
  std::multimap<uint32_t, std::string> shots_;
  TickCallback ticker_ = nullptr;
  int tickerPeriod_ = 33;
  uint32_t fired_ = 0;
  Point cursor_;
  bool windowExists_ = false;
  bool displayExists_ = false;
  uint64_t uploadedFrames_ = 0;
  bool fullScreen_ = false;
};

}  // namespace

ScriptedAnswers& HeadlessAnswers() { return g_answers; }

bool UseHeadlessBackend(const HeadlessOptions& options, std::string& error) {
  std::map<uint32_t, std::vector<ScriptedEvent>> events;
  HeadlessOptions effective = options;
  if (!options.eventsFile.empty()) {
    LimitedRead file = ReadFileWithin(options.eventsFile, EventsFileLimit);
    if (file.outcome == LimitedRead::Outcome::TooLarge) {
      error = "the events file " + options.eventsFile + " is " + TooLargeText(EventsFileLimit);
      return false;
    }
    if (!file) {
      error = "cannot read the events file " + options.eventsFile + ": " + std::strerror(errno);
      return false;
    }
    EventsParseResult parsed = ParseEvents(std::string(file.bytes.begin(), file.bytes.end()), options.eventsFile);
    if (!parsed.error.empty()) {
      error = parsed.error;
      return false;
    }
    events = std::move(parsed.byTick);
    // A recording replays with the random numbers its window drew.
    if (parsed.seed) effective.seed = parsed.seed;
  }
  if (!options.traceFile.empty() && !OpenTrace(options.traceFile)) {
    error = "cannot write the trace file " + options.traceFile;
    return false;
  }
  HeadlessAudioDevice().SetOutputFile(options.audioOut);
  g_answers = ScriptedAnswers{};
  Queue() = MessageQueue{};
  InstallShutdownSignals();
  MarkHeadless();
  SetActiveBackend(std::make_unique<HeadlessBackend>(effective, std::move(events)));
  return true;
}


}  // namespace lume::platform
