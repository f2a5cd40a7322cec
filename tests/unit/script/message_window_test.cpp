// The message window: pages of up to three lines, the reveal at each text speed, turning pages
// by click, skip and auto mode, the escapes, the history and its navigation, the colours.
#include <string>
#include <vector>

#include "app/window_procedure.h"
#include "script/handlers.h"
#include "tests/unit/script/window_fixture.h"

namespace lume::script::test {
namespace {

// Message layout, as built at 1086: opcode, message number, speaker string, line-count byte, then
// the lines. 0x29 closes the message.
constexpr uint8_t MessageOp = 0x27, MessageEndOp = 0x29, HideOp = 0x2C, EndOp = 0x7E;

// Reads a history entry's line as a string up to its first NUL byte.
std::string EntryLine(int entry, int line) { return History.Table.Entries[entry].Lines[line].data(); }

class MessageWindowTest : public WindowTest {
 protected:
  // The text speed is config value 0. The tests use speeds 0 to 3.
  void SetSpeed(int32_t speed) { save::System.ConfigValues[0] = speed; }
};

// Seven lines split into pages of three, three and one, giving one history entry per page. The
// cursor ends on the newest entry, 2, and the last entry's unused lines stay empty. Message 12 is
// marked read once the message ends.
TEST_F(MessageWindowTest, SevenLinesShowAsPagesOfThreeThreeAndOneWithAHistoryEntryEach) {
  SetSpeed(3);
  Start(Message(12, "Ren", {"l1", "l2", "l3", "l4", "l5", "l6", "l7"}));
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(Interpreter.WaitState, 1);
  EXPECT_EQ(MessageWindow.PageLineCount, 3);
  // The window is drawn over the composed scene: its frame, and the scene at half brightness
  // under the marker colour; the rest of the screen is left alone.
  EXPECT_EQ(ScreenAt(25, 460), FrameColour);
  EXPECT_EQ(ScreenAt(400, 530), TintedScene);
  EXPECT_EQ(ScreenAt(24, 460), ScreenColour);
  EXPECT_EQ(ScreenAt(775, 530), ScreenColour);
  std::vector<int> pageLines;
  // A page is counted when it has just started revealing (Position 0). Complete pages are clicked,
  // all others just get a frame, and the 20-frame limit stops the loop if WaitState never drops to
  // 0.
  for (int frame = 0; frame < 20 && Interpreter.WaitState == 1; ++frame) {
    if (MessageWindow.PageState == PageRevealing && MessageWindow.Position == 0) pageLines.push_back(MessageWindow.PageLineCount);
    if (MessageWindow.PageState == PageComplete) {
      Click();
    } else {
      Frame();
    }
  }
  EXPECT_EQ(pageLines, (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(Interpreter.WaitState, 0);
  EXPECT_EQ(save::System.ReadMessageFlags[12], 1);
  // The window left the screen with the message.
  EXPECT_EQ(ScreenAt(400, 530), SceneColour);
  EXPECT_EQ(History.Table.Count, 3);
  EXPECT_EQ(History.Table.Cursor, 2);
  EXPECT_EQ(EntryLine(0, 0) + EntryLine(0, 1) + EntryLine(0, 2), "l1l2l3");
  EXPECT_EQ(EntryLine(1, 2), "l6");
  EXPECT_EQ(EntryLine(2, 0), "l7");
  EXPECT_EQ(EntryLine(2, 1), "");
  EXPECT_EQ(HistoryStateJson(), ",\"history\":{\"count\":3,\"cursor\":2}");
}

// The first frame still returns 1 but never shows the window; the next frame goes on and returns
// 0. No page means no history entry, yet the message is marked read.
TEST_F(MessageWindowTest, AMessageWithoutLinesEndsAtOnceAndPutsTheSceneBack) {
  Start(Message(3, "Ren", {}));
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(ScreenAt(400, 530), SceneColour);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(History.Table.Count, 0);
  EXPECT_EQ(save::System.ReadMessageFlags[3], 1);
}

// Names shorter than 16 are padded in front with (16 - length) / 2 spaces. A 15-character name
// gets (16 - 15) / 2 = 0 spaces and an empty name gets 8. Longer names stay as they are. The
// history entry holds the same padded name.
TEST_F(MessageWindowTest, SpeakerNamesAreCentredOverSixteenColumns) {
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"abcdef", "     abcdef"},  // (16 - 6) / 2 = 5
      {"abcdefghijklmno", "abcdefghijklmno"},
      {"abcdefghijklmnop", "abcdefghijklmnop"},
      {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
      {"", "        "},
  };
  for (const auto& c : cases) {
    History.reset();
    Start(Message(1, c.name, {"x"}));
    Frame();
    EXPECT_EQ(std::string(MessageWindow.Speaker.data()), c.shown) << c.name;
    EXPECT_EQ(std::string(History.Table.Entries[0].Name.data()), c.shown) << c.name;
  }
  // A name too long for the history's 32 bytes is cut there.
  History.reset();
  // The history name field is 32 bytes with a terminator, so 40 characters come back as 31.
  Start(Message(1, std::string(40, 'n'), {"x"}));
  Frame();
  EXPECT_EQ(std::string(History.Table.Entries[0].Name.data()), std::string(31, 'n'));
}

// The history entry grows as characters are revealed, so its first line's length counts what is
// shown. Frame 1 only opens the page and shows 0. At speed 0 characters appear in frames 2, 7 and
// 12; at speed 1 in frames 2, 5, 8 and 11.
TEST_F(MessageWindowTest, EachTextSpeedRevealsAtItsPace) {
  // Characters shown after each frame: speed 0 one every 5 ticks, 1 one every 3, 2 two a
  // frame, 3 the whole page in the first frame after the page opened.
  const std::vector<int> expected[] = {
      {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3},
      {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4},
      {0, 2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8},
      {0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
  };
  for (int32_t speed = 0; speed < 4; ++speed) {
    SetSpeed(speed);
    History.reset();
    Start(Message(1, "", {"abcdefgh"}));
    std::vector<int> shown;
    for (size_t frame = 0; frame < expected[speed].size(); ++frame) {
      Frame();
      shown.push_back(static_cast<int>(EntryLine(0, 0).size()));
    }
    EXPECT_EQ(shown, expected[speed]) << "speed " << speed;
  }
  // The page is complete only once the reveal found no character left.
  SetSpeed(2);
  Start(Message(1, "", {"abcd"}));
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageRevealing);
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
}

// At speed 0 two frames show one character. Return completes the page at once: Line moves past the
// last line and the message countdown is cleared. The still-held key does not turn the page in the
// next frame; only the click does.
TEST_F(MessageWindowTest, AClickCompletesThePageAndASecondOneTurnsIt) {
  SetSpeed(0);
  Start(Message(1, "", {"abcdefgh", "ij"}));
  Frame();
  Frame();
  EXPECT_EQ(MessageWindow.Position, 1);
  core::Input.KeyReturn = 1;
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  EXPECT_EQ(MessageWindow.Line, 2);
  EXPECT_EQ(core::Ticks.MessageCountdown.load(), 0);
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  Click();
  EXPECT_EQ(MessageWindow.PageState, PageToRead);
  EXPECT_EQ(Frame(), 0);
}

TEST_F(MessageWindowTest, AnEmptyLineIsPassedWithoutAPause) {
  SetSpeed(2);
  Start(Message(1, "", {"ab", "", "cd"}));
  Frame();
  Frame();
  EXPECT_EQ(MessageWindow.Line, 0);
  Frame();
  EXPECT_EQ(MessageWindow.Line, 2);
  EXPECT_EQ(MessageWindow.Position, 2);
  EXPECT_EQ(EntryLine(0, 0), "ab");
  EXPECT_EQ(EntryLine(0, 1), "");
  EXPECT_EQ(EntryLine(0, 2), "cd");
}

// Message 5 is read and has seven lines, so skip mode turns its three pages unaided, three frames
// each. Frame 10 ends it and opens unread message 6, which clears SkipMode and adds a fourth
// history entry. After that message 6 waits on its complete page.
TEST_F(MessageWindowTest, SkipModeRunsThroughAReadMessageAndStopsAtAnUnreadOne) {
  SetSpeed(3);
  save::System.ReadMessageFlags[5] = 1;
  Interpreter.SkipMode = 1;
  Code code;
  code.Op(MessageOp).Int(5).Str("").Byte(7);
  for (int i = 0; i < 7; ++i) code.Str("read line");
  code.Op(MessageEndOp).Op(MessageOp).Int(6).Str("").Byte(1).Str("new").Op(MessageEndOp).Op(EndOp);
  Start(code);
  int frames = 0;
  do {
    Frame();
    ++frames;
  } while (MessageWindow.MessageNumber == 5 && frames < 50);
  // Three frames a page (open, complete, turn), no input; the tenth ends the message and opens
  // the next one.
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(History.Table.Count, 4);
  EXPECT_EQ(Interpreter.SkipMode, 0);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Interpreter.WaitState, 1);
  EXPECT_EQ(MessageWindow.MessageNumber, 6);
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
}

// Frame 2 shows the first character and frame 5 the second. Frames 6 and 7 still wait out the
// 3-tick step, and frame 8 finds nothing and completes the page. The 30th frame after that turns
// it.
TEST_F(MessageWindowTest, AutoModeTurnsThePageAfterItsPause) {
  SetSpeed(3);
  Interpreter.AutoMode = 1;
  Start(Message(1, "", {"ab"}));
  // Revealed at speed 1, one character every 3 ticks; the page completes in the frame that
  // finds nothing left, then waits 30 ticks.
  Frame();
  Frame();
  EXPECT_EQ(MessageWindow.Position, 1);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(MessageWindow.Position, 2);
  Frame();
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageRevealing);
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageToRead);
}

// Page one holds a, b and c; the click turns it, and page two ("d") makes the second entry. While
// the history is scrolled back, neither a click nor Return turns the page. HistoryForward returns
// 1 when it moves back to the newest entry, after which the click works.
TEST_F(MessageWindowTest, ClicksDoNotTurnThePageWhileTheHistoryIsScrolledBack) {
  SetSpeed(3);
  Code code = Message(1, "", {"a", "b", "c", "d"});
  Start(code);
  Frame();
  Frame();
  Click();
  Frame();
  Frame();
  ASSERT_EQ(History.Table.Count, 2);
  HistoryBack();
  Click();
  core::Input.KeyReturn = 1;
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  EXPECT_EQ(HistoryForward(), 1);
  Click();
  EXPECT_EQ(MessageWindow.PageState, PageToRead);
}

TEST_F(MessageWindowTest, EscapesAreNotDrawnAndTheSoundOnesReachTheEffectChannels) {
  SetSpeed(3);
  Start(Message(1, "", {"a#1b$2c", "#5d", "$x", "e"}));
  Frame();
  Frame();
  EXPECT_EQ(EntryLine(0, 0), "abc");
  EXPECT_EQ(EntryLine(0, 1), "d");
  EXPECT_EQ(EntryLine(0, 2), "");
  const std::string trace = Trace();
  EXPECT_NE(trace.find("\"op\":\"stop\",\"channel\":3"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"caption\":\"'#'パラメーターエラー\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"caption\":\"'$'パラメーターエラー\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"text\":\"埋め込みの数値が範囲（０～３）外です。\""), std::string::npos) << trace;
  // "#5" stops nothing: the one stop is "#1"'s.
  EXPECT_EQ(trace.find("\"op\":\"stop\""), trace.rfind("\"op\":\"stop\"")) << trace;
}

// The second page's escapes are cut off at the ends of their lines. If they read on, they would
// reach the leftover "abcdefgh" bytes in the line buffers; the entries show only x, y and z.
TEST_F(MessageWindowTest, AnEscapeCutShortByTheEndOfALineEndsThere) {
  SetSpeed(3);
  // The second page's lines are shorter than the first's: what is left behind them in the line
  // buffers must never show.
  Start(Message(1, "", {"abcdefgh", "abcdefgh", "abcdefgh", "x%1", "y#", "z>12"}));
  Frame();
  Frame();
  Click();
  Frame();
  Frame();
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  EXPECT_EQ(EntryLine(1, 0), "x");
  EXPECT_EQ(EntryLine(1, 1), "y");
  EXPECT_EQ(EntryLine(1, 2), "z");
}

// 205 records into 200 slots drop the five oldest: slot 0 holds "5" and slot 199 holds "204".
// After the step back at page 202 and two more records, the cursor index is 198. Odd pages get
// speaker 3 and even pages none, and a page without a speaker stores an empty voice.
TEST_F(MessageWindowTest, AFullHistoryDropsItsOldestEntryAndKeepsTheCursor) {
  for (int page = 0; page < 205; ++page) {
    CopyText(MessageWindow.Speaker, std::to_string(page));
    MessageWindow.CurrentSpeaker = page % 2 ? 3 : -1;
    CopyText(MessageWindow.VoiceName, "v" + std::to_string(page));
    RecordHistoryEntry();
    if (page == 202) HistoryBack();
  }
  const MessageHistoryTable& table = History.Table;
  EXPECT_EQ(table.Count, 200);
  EXPECT_EQ(table.Full, 1);
  EXPECT_EQ(table.Cursor, 198);
  EXPECT_STREQ(table.Entries[0].Name.data(), "5");
  EXPECT_STREQ(table.Entries[199].Name.data(), "204");
  EXPECT_EQ(table.Speakers[198], 3);
  EXPECT_STREQ(table.Voices[198].data(), "v203");
  // An entry without a speaker keeps no voice.
  EXPECT_EQ(table.Speakers[199], -1);
  EXPECT_STREQ(table.Voices[199].data(), "");
}

// With no history every question answers 0. The three entries have speakers 2, -1 and 5; only
// entries with a speaker keep a voice, so the middle one has none. At cursor 0, ReplayEntryVoice
// plays entry 0's voice on channel 1, and HistoryForward returns 0 once it reaches the newest
// entry.
TEST_F(MessageWindowTest, NavigationAnswersTheControlBarsQuestions) {
  EXPECT_EQ(HasNewerEntries(), 0);
  EXPECT_EQ(EntryHasVoice(), 0);
  EXPECT_EQ(CanGoBack(), 0);
  EXPECT_EQ(HistoryForward(), 0);
  for (int speaker : {2, -1, 5}) {
    MessageWindow.CurrentSpeaker = speaker;
    CopyText(MessageWindow.VoiceName, "voice\\c" + std::to_string(speaker) + ".voi");
    RecordHistoryEntry();
  }
  EXPECT_EQ(HasNewerEntries(), 0);
  EXPECT_EQ(CanGoBack(), 1);
  EXPECT_EQ(EntryHasVoice(), 1);
  HistoryBack();
  EXPECT_EQ(HasNewerEntries(), 1);
  EXPECT_EQ(EntryHasVoice(), 0);
  HistoryBack();
  HistoryBack();
  EXPECT_EQ(History.Table.Cursor, 0);
  EXPECT_EQ(CanGoBack(), 0);
  ReplayEntryVoice();
  EXPECT_EQ(HistoryForward(), 1);
  EXPECT_EQ(HistoryForward(), 1);
  EXPECT_EQ(HistoryForward(), 0);
  EXPECT_EQ(History.Table.Cursor, 2);
  const std::string trace = Trace();
  // The backslash of the file name is doubled by the trace's JSON escaping.
  EXPECT_NE(trace.find("\"op\":\"play\",\"channel\":1,\"file\":\"voice\\\\c2.voi\""), std::string::npos) << trace;
}

// Triples 1 and 2 are set to blue and triple 5 to red. Scrolled back one entry, only red text
// shows; on the newest entry, only blue. Bgr lists blue, green, red.
TEST_F(MessageWindowTest, AnOlderHistoryEntryIsDrawnInTheHistoryColour) {
  std::string error;
  ASSERT_EQ(gfx::CreateFonts(error), 1) << error;
  ColourSettings.SetTriple(1, 0, 0, 255);
  ColourSettings.SetTriple(2, 0, 0, 255);
  ColourSettings.SetTriple(5, 255, 0, 0);
  SetSpeed(3);
  Start(Message(1, "NAME", {"WWWW", "a", "b", "c"}));
  Frame();
  Frame();
  Click();
  Frame();
  HistoryBack();
  DrawHistoryEntry();
  // Count the pixels of pure text colour inside the window.
  auto count = [&](Bgr colour) {
    int n = 0;
    for (int y = WindowY; y < WindowY + WindowHeight; ++y)
      for (int x = WindowX; x < WindowX + WindowWidth; ++x) n += ScreenAt(x, y) == colour;
    return n;
  };
  constexpr Bgr Blue = {255, 0, 0}, Red = {0, 0, 255};
  EXPECT_GT(count(Red), 20);
  EXPECT_EQ(count(Blue), 0);
  HistoryForward();
  DrawHistoryEntry();
  EXPECT_GT(count(Blue), 10);
  EXPECT_EQ(count(Red), 0);
  gfx::DeleteFonts();
}

// After the restore mark, the first page of a message with no speaker takes speaker 7 from the
// newest entry and adds no entry of its own. The second page adds one, making three.
TEST_F(MessageWindowTest, TheFirstPageAfterARestoreTakesItsSpeakerFromTheHistory) {
  MessageWindow.CurrentSpeaker = 4;
  RecordHistoryEntry();
  MessageWindow.CurrentSpeaker = 7;
  RecordHistoryEntry();
  MessageWindow.CurrentSpeaker = -1;
  SetHistoryRestoreMark();
  SetSpeed(3);
  Start(Message(1, "", {"a", "b", "c", "d"}));
  Frame();
  EXPECT_EQ(MessageWindow.CurrentSpeaker, 7);
  EXPECT_EQ(History.Table.Count, 2);
  Frame();
  Click();
  Frame();
  EXPECT_EQ(History.Table.Count, 3);
}

// Each opcode sets triple i + 1 to (i, 10 + i, switch 20). Switch 20 holds 0x1FF and yields 0xFF,
// its low byte. ResetInterpreter puts back DefaultColourSettings.
TEST_F(MessageWindowTest, ColourInstructionsSetTheirTriplesAndAPackageLoadTheDefaults) {
  const uint8_t opcodes[] = {0x4D, 0x4E, 0x4F, 0x50, 0x54, 0x55};
  Code code;
  for (int i = 0; i < 6; ++i) code.Op(opcodes[i]).Imm(i).Imm(10 + i).Sw(20);
  code.Op(EndOp);
  Interpreter.Switches[20] = 0x1FF;
  Start(code);
  Frame();
  for (int triple = 1; triple <= 6; ++triple) {
    EXPECT_EQ(ColourSettings.ColourRef(triple), gfx::ColourRef(static_cast<uint8_t>(triple - 1),
                                                               static_cast<uint8_t>(9 + triple), 0xFF));
  }
  ResetInterpreter();
  EXPECT_EQ(ColourSettings.values, DefaultColourSettings);
  EXPECT_EQ(ColourSettings.ColourRef(6), gfx::ColourRef(64, 64, 64));
  EXPECT_EQ(ColourSettings.ColourRef(4), gfx::ColourRef(255, 255, 0));
}

// When the message ends the window stays drawn. The hide instruction puts back the scene under it
// and ends that frame, returning 1; the screen outside the window is left alone.
TEST_F(MessageWindowTest, TheHideInstructionPutsTheSceneBackUnderTheWindow) {
  SetSpeed(3);
  Code code;
  code.Op(MessageOp).Int(1).Str("").Byte(1).Str("a").Op(MessageEndOp).Op(HideOp).Op(EndOp);
  Start(code);
  Frame();
  EXPECT_EQ(ScreenAt(400, 530), TintedScene);
  Frame();
  // The click turns the page; the next frame ends the message, and the hide instruction ends
  // that frame.
  Click();
  EXPECT_EQ(ScreenAt(400, 530), TintedScene);
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(ScreenAt(400, 530), SceneColour);
  EXPECT_EQ(ScreenAt(24, 530), ScreenColour);
}

// In game mode 0, command 40006 reveals the rest of the half-shown page ("a" becomes "abcdef") and
// marks it complete.
TEST_F(MessageWindowTest, SaveLoadAndConfigCompleteThePageFirst) {
  SetSpeed(0);
  core::Shell.GameMode = 0;
  Start(Message(1, "", {"abcdef"}));
  Frame();
  Frame();
  EXPECT_EQ(EntryLine(0, 0), "a");
  app::RunCommand(40006);
  EXPECT_EQ(EntryLine(0, 0), "abcdef");
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  // Nothing more to reveal: a complete page stays as it is.
  RevealAll();
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
}

}  // namespace
}  // namespace lume::script::test
