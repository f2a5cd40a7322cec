// The message instruction and the reading of its pages. The lines stay in the bytecode after
// the instruction and are read page by page, up to three lines a page, as the pages open.
// Drawing the window, revealing the characters and the history come with the message window
// (#7); until then a page is complete as soon as it is read.
#include "app/app.h"
#include "save/save.h"
#include "script/handlers.h"
#include "script/script.h"

namespace lume::script {

MessageWindowState MessageWindow;

void MessageWindowState::reset() { *this = MessageWindowState{}; }

namespace {

// Reads the next page into the line buffers; false when the message has no more lines.
bool ReadPage() {
  MessageWindowState& window = MessageWindow;
  if (window.RemainingLines <= 0) return false;
  window.PageLineCount = 0;
  for (auto& line : window.Lines) line[0] = 0;
  while (window.PageLineCount < LinesPerPage && window.RemainingLines > 0) {
    ReadString(window.Lines[window.PageLineCount++]);
    --window.RemainingLines;
  }
  return true;
}

}  // namespace

// "'" (message number, speaker, line count; the lines follow).
void MessageInstruction(const Operands& ops) {
  MarkRestartOffset();
  MessageWindow.MessageNumber = ops.value[0];
  CopyText(MessageWindow.Speaker, ops.text[0]);
  MessageWindow.PageState = 0;
  MessageWindow.RemainingLines = ops.value[1];
  Interpreter.WaitState = 1;
  Menu.SelectedItem = -1;
  MessageStep();
}

int MessageStep() {
  MessageWindowState& window = MessageWindow;
  if (window.PageState == 0) {
    if (!ReadPage()) return 0;
    window.PageState = 2;
    app::InputFlush();
    return 1;
  }
  bool read = window.MessageNumber >= 0 && window.MessageNumber < save::MessageFlagCount &&
              save::System.ReadMessageFlags[window.MessageNumber] != 0;
  if (read && Interpreter.SkipMode) {
    window.PageState = 0;
  } else if (app::Input.LeftReleased || app::Input.KeyReturn) {
    app::Input.KeyReturn = 0;
    window.PageState = 0;
  }
  return 1;
}

// ")": the message was read to its end. A message number outside the flags marks nothing.
void EndOfMessage(const Operands&) {
  MessageWindow.CurrentSpeaker = -1;
  MessageWindow.VoiceName.fill(0);
  Interpreter.RememberedSpeaker = -1;
  int32_t number = MessageWindow.MessageNumber;
  if (number >= 0 && number < save::MessageFlagCount) save::System.ReadMessageFlags[number] = 1;
}

}  // namespace lume::script
