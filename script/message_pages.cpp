// The message instruction and its wait step: the lines stay in the bytecode after the
// instruction and are read page by page, up to three lines a page, as the pages open; each page
// is revealed at the configured text speed and waits for the reader.
#include <string>

#include "core/core.h"
#include "script/control_bar_calls.h"
#include "script/day_badge.h"
#include "save/save.h"
#include "script/handlers.h"
#include "script/history.h"
#include "script/script.h"
#include "sound/sound.h"

namespace lume::script {

bool CurrentMessageRead() {
  int32_t number = MessageWindow.MessageNumber;
  return number >= 0 && number < save::MessageFlagCount && save::System.ReadMessageFlags[number] != 0;
}

namespace {

// Reveal pacing, in ticks of `MessageCountdown`.
constexpr int32_t SlowCharacterTicks = 5;
constexpr int32_t MediumCharacterTicks = 3;
constexpr int32_t AutoPageTicks = 30;

// Reads the next page into the line buffers; false when the message has no more lines.
bool ReadPage() {
  MessageWindowState& window = MessageWindow;
  if (window.RemainingLines <= 0) return false;
  window.Line = 0;
  window.Position = 0;
  window.EscapeBytes = 0;
  window.PageLineCount = 0;
  for (auto& line : window.Lines) line[0] = 0;
  while (window.PageLineCount < LinesPerPage && window.RemainingLines > 0) {
    ReadString(window.Lines[window.PageLineCount++]);
    --window.RemainingLines;
  }
  return true;
}

// The text speed of the configuration: 0 slowest .. 3 the whole page at once. A value the
// configuration screen cannot set (a damaged "sys.dat") is taken as the nearest speed.
int32_t TextSpeed() {
  int32_t speed = save::System.ConfigValues[0];
  return speed < 0 ? 0 : speed > 3 ? 3 : speed;
}

void CompletePage() {
  while (RevealCharacter()) {
  }
  MessageWindow.PageState = PageComplete;
}

// Page state 1: one frame of the reveal.
void PaceReveal() {
  core::InputState& input = core::Input;
  if (input.LeftReleased || input.KeyReturn) {
    input.KeyReturn = 0;
    core::Ticks.MessageCountdown = 0;
    CompletePage();
    return;
  }
  if (CurrentMessageRead() && Interpreter.SkipMode) {
    CompletePage();
    return;
  }
  if (core::Ticks.MessageCountdown.load() != 0) return;
  switch (Interpreter.AutoMode ? 1 : TextSpeed()) {
    case 0:
      if (RevealCharacter()) {
        core::Ticks.MessageCountdown = SlowCharacterTicks;
      } else {
        MessageWindow.PageState = PageComplete;
      }
      break;
    case 1:
      if (RevealCharacter()) {
        core::Ticks.MessageCountdown = MediumCharacterTicks;
      } else {
        MessageWindow.PageState = PageComplete;
        // The pause before the page turns by itself.
        if (Interpreter.AutoMode) core::Ticks.MessageCountdown = AutoPageTicks;
      }
      break;
    case 2:
      if (!RevealCharacter() || !RevealCharacter()) MessageWindow.PageState = PageComplete;
      break;
    default:
      CompletePage();
      break;
  }
}

// Page state 2: whether the reader (or auto or skip mode) turns the page.
bool PageTurns() {
  core::InputState& input = core::Input;
  if (Interpreter.AutoMode && !sound::IsChannelPlaying(sound::VoiceChannel) && core::Ticks.MessageCountdown.load() == 0) {
    return true;
  }
  if (CurrentMessageRead() && Interpreter.SkipMode) return true;
  if (AtNewestEntry() && (input.LeftReleased || input.KeyReturn)) {
    input.KeyReturn = 0;
    return true;
  }
  return false;
}

}  // namespace

// "'" (message number, speaker, line count; the lines follow). A name shorter than 16 bytes is
// centred over 16 columns by leading spaces.
void MessageInstruction(const Operands& ops) {
  MarkRestartOffset();
  MessageWindowState& window = MessageWindow;
  window.MessageNumber = ops.value[0];
  std::string_view name = ops.text[0];
  const int32_t pad = (16 - static_cast<int32_t>(name.size())) / 2;
  if (pad > 0) {
    std::string centred(static_cast<size_t>(pad), ' ');
    centred += name;
    CopyText(window.Speaker, centred);
  } else {
    CopyText(window.Speaker, name);
  }
  window.PageState = PageToRead;
  window.RemainingLines = ops.value[1];
  Interpreter.WaitState = wait::Message;
  Menu.SelectedItem = -1;
  MessageStep();
  DrawDayBadge(true);
}

// The step of `WaitState` 1: 1 while the message is busy, 0 once its last page was read away.
int MessageStep() {
  MessageWindowState& window = MessageWindow;
  core::InputState& input = core::Input;
  if (!window.WindowVisible) {
    if (input.LeftReleased || input.KeySpace) {
      input.KeySpace = 0;
      ShowMessageWindow();
    }
    return 1;
  }
  if (window.PageState != PageToRead) {
    // While a page is shown the player may save, load or configure from the pop-up menu; the
    // dispatcher clears the offer every pass, so every pass that shows a page makes it again.
    core::Shell.MenuSaveEnabled = 1;
    if (ControlBar.Step && ControlBar.Step()) return 1;
  }
  switch (window.PageState) {
    case PageToRead:
      if (!ReadPage()) {
        RestoreWindowArea();
        return 0;
      }
      window.PageState = PageRevealing;
      RestoreWindowArea();
      DrawWindow();
      RecordHistoryEntry();
      core::InputFlush();
      return 1;
    case PageRevealing:
      PaceReveal();
      return 1;
    default:
      if (PageTurns()) window.PageState = PageToRead;
      return 1;
  }
}

void RevealAll() {
  if (Interpreter.WaitState != wait::Message || MessageWindow.PageState != PageRevealing) return;
  CompletePage();
}

// ")": the message was read to its end. A message number outside the flags marks nothing.
void EndOfMessage(const Operands&) {
  MessageWindow.CurrentSpeaker = -1;
  MessageWindow.VoiceName.fill(0);
  Interpreter.RememberedSpeaker = -1;
  int32_t number = MessageWindow.MessageNumber;
  if (number >= 0 && number < save::MessageFlagCount) save::System.ReadMessageFlags[number] = 1;
}

// ",": the window leaves the screen.
void HideWindowInstruction(const Operands&) { RestoreWindowArea(); }

}  // namespace lume::script
