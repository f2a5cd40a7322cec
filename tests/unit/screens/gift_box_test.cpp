// The gift box: the first visit, characters and voices chosen, voices heard at full volume
// whatever the configuration says and the configured volume back on every way out, the extra
// episode replayed and returning to the box, saving a voice to a file (replacing one only after
// the question, a failed copy shown and harmless), and the voice file read into the tables,
// hostile files included. The voices are real WAVE files played on the virtual sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/scripted_answers.h"
#include "platform/virtual_audio.h"
#include "save/save.h"
#include "screens/gift_box.h"
#include "screens/screens.h"
#include "screens/table_file.h"
#include "sound/sound.h"
#include "tests/unit/gfx/blit_test_canvas.h"
#include "tests/unit/screens/dispatcher_steps.h"
#include "tests/unit/script/scene_fixture.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::script::test {
namespace {

using screens::ButtonTable;
using screens::GiftBox;

// The extra episode of these tests: it adds 1 to switch 9, waits a tick and ends its replay.
constexpr const char* GameScript = R"(
switch 9 counter
label extra
  SwAdd $counter, 1
  Wait 1
  EndReplay
  End
)";

// A view over the string's bytes with no copy; it is valid only while the string lives, which
// holds since each call reads it at once.
std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Characters 0..2 have the folders c0..c2 and the voices v00.wav .. v11.wav; character 1 has
// only voice 0; the others have nothing.
std::string VoiceFile() {
  // The first line is a comment, which the reader skips.
  std::string file = "# folder | voices\n";
  for (int c = 0; c < 3; ++c) {
    file += "c" + std::to_string(c);
    // Names take a leading zero below 10, v00.wav .. v11.wav, the same names VoicePath writes;
    // character 1 gets only v00.wav.
    for (int v = 0; v < (c == 1 ? 1 : 12); ++v) file += " | v" + std::string(v < 10 ? "0" : "") + std::to_string(v) + ".wav";
    file += "\n";
  }
  return file;
}

// Plays the box's voices on the virtual sound device with the voice channel silent, writes twelve
// voice files for each of characters 0..2 and the voice file naming them, and assembles the extra
// episode into a game package.
class GiftBoxTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    core::Shell.WindowActive = 1;
    // Everything the device mixes is appended to mixed_, which LoudestMixed reads.
    audio_.Capture(&mixed_);
    ASSERT_EQ(sound::InitSoundDeviceOn(audio_), 1);
    // Set only once the device is up, so TearDown shuts it only then: a failed ASSERT returns from
    // SetUp early.
    soundStarted_ = true;
    // The voice channel silent, as a configuration with the voice level 0 leaves it.
    sound::SetChannelLevel(sound::VoiceChannel, 0);
    ASSERT_EQ(sound::ChannelVolumeOf(sound::VoiceChannel), 0);
    // Voice v of character c: a sine whose amplitude tells them apart.
    for (int c = 0; c < 3; ++c) {
      std::filesystem::create_directories(folder_ / "gift" / ("c" + std::to_string(c)));
      for (int v = 0; v < 12; ++v) {
        WriteGameFile(VoicePath(c, v), sound::testing::StereoWave(sound::testing::Sine(4410, Amplitude(c, v))));
      }
    }
    WriteGameFile(screens::GiftVoiceFileName, Bytes(VoiceFile()));
    for (save::EventRecord& record : save::System.EventTable) record.Category = -1;
    tools::AsmResult game = tools::AssembleScenario(GameScript, "game.txt");
    ASSERT_TRUE(game.errors.empty()) << game.errors.front();
    WriteGameFile("sin.dat", {'g', 'a', 'm', 'e'});
    for (const char* extension : PackageExtensions) WriteGameFile(std::string("game") + extension, game.files.File(extension));
    // The first label, the start of `extra`, becomes the start of the extra records.
    std::memcpy(&extraStart_, game.files.lb.data(), sizeof extraStart_);
    // Leaving the box goes to this mode, as the volume test checks.
    core::Shell.ReturnMode = core::mode::TitleLoad;
  }
  void TearDown() override {
    if (soundStarted_) sound::ShutdownSoundDevice();
    SceneTest::TearDown();
  }

  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  // Paths here use '/', while the program's trace shows the same files with backslashes.
  static std::string VoicePath(int c, int v) {
    return "gift/c" + std::to_string(c) + "/v" + (v < 10 ? "0" : "") + std::to_string(v) + ".wav";
  }
  // 1000 + 1000c + 50v: character 2's voice 3 is 1000 + 2000 + 150 = 3150. Each file written gets
  // its own amplitude, at most 3550 for character 2's voice 11.
  static int16_t Amplitude(int c, int v) { return static_cast<int16_t>(1000 + 1000 * c + 50 * v); }

  // Character c's extra episode, seen or not.
  void ExtraRecord(int32_t n, int32_t c, int32_t seen) {
    // The record's category is the character whose extra episode it is.
    save::EventRecord& record = save::System.EventTable[static_cast<size_t>(n)];
    record.Category = c;
    record.Title.fill(0);
    std::memcpy(record.Title.data(), "Extra", 5);
    record.Seen = seen;
    record.StartOffset = extraStart_;
    record.ColourSettings[0] = -1;
  }

  // The pictures are loaded by the set-up; the test's own stand in for the missing files.
  void Open() {
    core::Shell.GameMode = core::mode::GiftBoxSetUp;
    // The set-up runs on this tick through the dispatcher.
    Tick();
    ASSERT_EQ(core::Shell.GameMode, core::mode::GiftBox);
  }
  // One logic step of the frame loop with its sound mixed.
  void Tick(int32_t x = 0, int32_t y = 599, bool release = false) {
    // The device runs before the logic step, so sound started by this step is first mixed on the
    // next Tick.
    audio_.RunTick();
    screens::testing::DispatcherStep(x, y, release);
  }
  void Click(int32_t button) {
    const screens::Point32 at = screens::testing::InsideButton(button);
    Tick(at.x, at.y);
    Tick(at.x, at.y, true);
  }
  int32_t RestState(int32_t button) { return ButtonTable.Records[static_cast<size_t>(button)].restState; }
  static bool VoicePlaying() { return sound::ChannelPlaying(sound::VoiceChannel); }
  // The loudest sample mixed since mixed_ was last cleared.
  int16_t LoudestMixed() const {
    int16_t loudest = 0;
    for (int16_t s : mixed_) loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(s)));
    return loudest;
  }
  // Made on every call, so each test may call it as often as it needs.
  std::string SaveFolder() {
    std::filesystem::create_directories(folder_ / "saved");
    return (folder_ / "saved").string();
  }

  platform::VirtualAudioDevice audio_;
  std::vector<int16_t> mixed_;
  bool soundStarted_ = false;
  int32_t extraStart_ = 0;
};

TEST_F(GiftBoxTest, TheFirstVisitShowsCharacterZeroWithoutAVoiceAndTheExtraButtonByTheSeenFlag) {
  for (int32_t seen : {0, 1}) {
    SCOPED_TRACE(seen);
    // Emptying GiftBox makes each pass a first visit: character 0 and no voice chosen.
    GiftBox.reset();
    ExtraRecord(7, 0, seen);
    Open();
    EXPECT_EQ(GiftBox.SelectedCharacter, 0);
    EXPECT_EQ(GiftBox.SelectedVoice, -1);
    EXPECT_EQ(RestState(screens::FirstGiftTab), screens::Pressed);
    EXPECT_EQ(RestState(screens::FirstGiftTab + 1), screens::Normal);
    EXPECT_EQ(RestState(screens::FirstGiftVoice), screens::Normal);
    EXPECT_EQ(RestState(screens::SaveVoice), screens::Disabled);
    // The extra button follows record 7's seen flag; ExtraEvent holds the record number, or -1
    // without one.
    EXPECT_EQ(RestState(screens::ReplayExtraEvent), seen ? screens::Normal : screens::Disabled);
    EXPECT_EQ(GiftBox.ExtraEvent, seen ? 7 : -1);
    // Inside the box the voice channel is at 10000, though SetUp left it at level 0.
    EXPECT_EQ(sound::ChannelVolumeOf(sound::VoiceChannel), 10000);
    // Left, so the next pass opens the box afresh.
    Click(screens::LeaveGiftBox);
  }
}

TEST_F(GiftBoxTest, AVoiceIsHeardAtFullVolumeEvenWhenTheConfiguredLevelIsZero) {
  Open();
  Click(screens::FirstGiftTab + 2);
  // Cleared just before the voice, so only the voice is measured.
  mixed_.clear();
  Click(screens::FirstGiftVoice + 3);
  EXPECT_EQ(GiftBox.SelectedVoice, 3);
  EXPECT_TRUE(VoicePlaying());
  EXPECT_EQ(RestState(screens::FirstGiftVoice + 3), screens::Pressed);
  EXPECT_EQ(RestState(screens::SaveVoice), screens::Normal);
  for (int i = 0; i < 5; ++i) Tick();
  // The sine's own peak: nothing taken off it.
  EXPECT_EQ(LoudestMixed(), Amplitude(2, 3));

  Click(screens::LeaveGiftBox);
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleLoad);
  EXPECT_FALSE(VoicePlaying());
  // Leaving gives the channel back its configured level, 0.
  EXPECT_EQ(sound::ChannelVolumeOf(sound::VoiceChannel), 0);
  EXPECT_EQ(GiftBox.SelectedCharacter, 2) << "the character outlives the screen";
  Open();
  EXPECT_EQ(GiftBox.SelectedVoice, -1) << "the voice does not";
  // The trace shows the voice loaded as gift\c2\v03.wav, the program's path with backslashes.
  EXPECT_NE(Trace().find(R"("op":"load","channel":1,"file":"gift\\c2\\v03.wav")"), std::string::npos);
}

TEST_F(GiftBoxTest, TheShownCharactersTabChangesNothingAndAnotherStopsTheVoice) {
  Open();
  Click(screens::FirstGiftVoice + 5);
  ASSERT_TRUE(VoicePlaying());
  // The tab of the character shown, 0.
  Click(screens::FirstGiftTab);
  EXPECT_TRUE(VoicePlaying()) << "the character shown: the voice goes on";
  EXPECT_EQ(GiftBox.SelectedVoice, 5);
  EXPECT_EQ(RestState(screens::SaveVoice), screens::Normal);

  Click(screens::FirstGiftTab + 1);
  EXPECT_FALSE(VoicePlaying());
  EXPECT_EQ(GiftBox.SelectedCharacter, 1);
  EXPECT_EQ(GiftBox.SelectedVoice, -1);
  EXPECT_EQ(RestState(screens::SaveVoice), screens::Disabled);
  // Character 1 has one voice: the others cannot be clicked.
  EXPECT_EQ(RestState(screens::FirstGiftVoice), screens::Normal);
  // Character 1 has one voice in the voice file, so row 1 is disabled and a click there starts
  // nothing.
  EXPECT_EQ(RestState(screens::FirstGiftVoice + 1), screens::Disabled);
  Click(screens::FirstGiftVoice + 1);
  EXPECT_FALSE(VoicePlaying());
  EXPECT_EQ(GiftBox.SelectedVoice, -1);
}

TEST_F(GiftBoxTest, VoiceButtonsFiveAndSixShowEachOthersPicturesInTheirOwnPlaces) {
  const screens::ButtonGeometry* five = screens::GeometryOf(screens::geometry::GiftVoice + 5);
  const screens::ButtonGeometry* six = screens::GeometryOf(screens::geometry::GiftVoice + 6);
  // Button 5 is drawn in row 5's place, 208 + 5 * 24 = 328, from row 6's pictures in the sheet,
  // 240 + 6 * 24 = 384; button 6 is the other way round, and button 7 keeps its own row, 240 + 7 *
  // 24 = 408.
  EXPECT_EQ(five->screen.y, 5 * 24 + 208);
  EXPECT_EQ(five->source[0].y, 6 * 24 + 240);
  EXPECT_EQ(six->screen.y, 6 * 24 + 208);
  EXPECT_EQ(six->source[2].y, 5 * 24 + 240);
  EXPECT_EQ(screens::GeometryOf(screens::geometry::GiftVoice + 7)->source[1].y, 7 * 24 + 240);
}

TEST_F(GiftBoxTest, TheExtraEpisodeGivesTheVolumeBackAndItsEndReturnsToTheGiftBox) {
  // Record 7 of category 1: character 1's extra episode, seen.
  ExtraRecord(7, 1, 1);
  Open();
  Click(screens::FirstGiftTab + 1);
  Click(screens::FirstGiftVoice);
  ASSERT_TRUE(VoicePlaying());
  // The replay stops the voice and gives the channel its configured level, 0, before the episode
  // runs.
  Click(screens::ReplayExtraEvent);
  EXPECT_FALSE(VoicePlaying());
  EXPECT_EQ(sound::ChannelVolumeOf(sound::VoiceChannel), 0);
  EXPECT_EQ(core::Shell.ExtraKind, core::extra::GiftBox);
  // 200 ticks bound the fade and the script; with ExtraKind at GiftBox, EndReplay comes back to
  // GiftBoxSetUp.
  for (int ticks = 0; ticks < 200 && core::Shell.GameMode != core::mode::GiftBoxSetUp; ++ticks) Tick();
  ASSERT_EQ(core::Shell.GameMode, core::mode::GiftBoxSetUp);
  // The episode's SwAdd ran once.
  EXPECT_EQ(Interpreter.Switches[9], 1);
  Tick();
  EXPECT_EQ(core::Shell.GameMode, core::mode::GiftBox);
  EXPECT_EQ(GiftBox.SelectedCharacter, 1);
  // Back in the box the channel is at full volume again, and the character chosen before the
  // replay is kept.
  EXPECT_EQ(sound::ChannelVolumeOf(sound::VoiceChannel), 10000);
}

TEST_F(GiftBoxTest, ASavedVoiceIsItsFileByteForByteAndReplacesAFileOnlyAfterYes) {
  Open();
  Click(screens::FirstGiftVoice + 4);
  const std::vector<uint8_t> voice = sound::testing::ReadFile((folder_ / VoicePath(0, 4)).string());
  const std::string folder = SaveFolder();
  auto& answers = platform::HeadlessAnswers();

  // The folder chosen: the file takes the name the dialog offered, the voice's own.
  answers.saveFiles = {folder};
  // The dialog answers with a folder: the file is written there under the name offered, kept in
  // DialogFileTitle.
  Click(screens::SaveVoice);
  EXPECT_EQ(sound::testing::ReadFile(folder + "/v04.wav"), voice);
  EXPECT_EQ(GiftBox.DialogFileTitle, "v04.wav");

  const std::string other = folder + "/other.wav";
  const std::vector<uint8_t> kept = {'k', 'e', 'p', 't'};
  sound::testing::WriteFile(other, kept);
  answers.saveFiles = {other};
  // The file exists, so the program asks before replacing it; No returns -1 and leaves the file as
  // it was.
  answers.boxes = {platform::BoxAnswer::No};
  EXPECT_EQ(screens::SaveGiftVoice(4), -1) << "No to the question is a cancel";
  EXPECT_EQ(sound::testing::ReadFile(other), kept);
  answers.saveFiles = {other};
  answers.boxes = {platform::BoxAnswer::Yes};
  // Yes returns 0, and the file then holds the voice.
  EXPECT_EQ(screens::SaveGiftVoice(4), 0);
  EXPECT_EQ(sound::testing::ReadFile(other), voice);
  // No temporary file stays beside the target.
  EXPECT_FALSE(std::filesystem::exists(other + ".tmp"));

  // An empty answer is the dialog cancelled: -1.
  answers.saveFiles = {""};
  EXPECT_EQ(screens::SaveGiftVoice(4), -1);
}

TEST_F(GiftBoxTest, AFailedCopyIsShownInABoxAndLeavesTheTargetAsItWas) {
  Open();
  Click(screens::FirstGiftVoice + 2);
  const std::string target = SaveFolder() + "/voice.wav";
  const std::vector<uint8_t> kept = {'k', 'e', 'p', 't'};
  sound::testing::WriteFile(target, kept);
  auto& answers = platform::HeadlessAnswers();

  // Without the voice's file the copy fails after the Yes; the failure is shown in a box answered
  // with Ok, SaveGiftVoice still returns 0, and the target keeps its bytes.
  std::filesystem::remove(folder_ / VoicePath(0, 2));
  answers.saveFiles = {target};
  answers.boxes = {platform::BoxAnswer::Yes, platform::BoxAnswer::Ok};
  EXPECT_EQ(screens::SaveGiftVoice(2), 0);
  EXPECT_EQ(sound::testing::ReadFile(target), kept);

  // A target in a folder that does not exist: there is no file to replace, so the only box is the
  // failure's, and the folder is not made.
  const std::string unreachable = SaveFolder() + "/missing/voice.wav";
  answers.saveFiles = {unreachable};
  answers.boxes = {platform::BoxAnswer::Ok};
  EXPECT_EQ(screens::SaveGiftVoice(3), 0);
  EXPECT_FALSE(std::filesystem::exists(SaveFolder() + "/missing"));

  const std::string trace = Trace();
  // The failure's box begins its text with the voice's file name and names the reason on the next
  // line.
  EXPECT_NE(trace.find("v02.wav\\nボイスファイルを読み込めません\",\"caption\":\"ボイスを保存できませんでした\""),
            std::string::npos);
  EXPECT_NE(trace.find("missing/voice.wav\\n"), std::string::npos);
}

TEST_F(GiftBoxTest, WithoutTheVoiceFileTheBoxOpensAndNoVoiceCanBeClicked) {
  std::filesystem::remove(folder_ / screens::GiftVoiceFileName);
  Open();
  // Every voice button is disabled when no table was read.
  for (int32_t v = 0; v < screens::GiftVoiceCount; ++v) {
    EXPECT_EQ(RestState(screens::FirstGiftVoice + v), screens::Disabled) << v;
  }
  Click(screens::FirstGiftVoice);
  EXPECT_FALSE(VoicePlaying());
  // The tabs still work: character 4 can be chosen.
  Click(screens::FirstGiftTab + 4);
  EXPECT_EQ(GiftBox.SelectedCharacter, 4);
}

// ---- The voice file ----

std::string Sjis(const std::string& utf8) { return platform::EncodeShiftJis(utf8).value(); }

struct FileCase {
  const char* name;
  std::string line;
  std::string folder;   // what character 0's folder holds
  std::string voice0;   // and its first voice
  const char* problem;  // a part of the one problem reported, or null for none
};

TEST(GiftVoiceFileTest, EachLineFillsItsCharacterWithPlainNamesOnly) {
  // 59 'a' and ".wav" make 63 bytes, the longest name that fits; the longer case puts one more 'a'
  // in front, 64 bytes.
  const std::string long63 = std::string(59, 'a') + ".wav";
  const FileCase cases[] = {
      {"plain, with a byte-order mark, a comment and CR LF", "\xEF\xBB\xBF# voices\r\n\r\n mina |\tv1.WAV | v2.wav\r\n",
       "mina", "v1.WAV", nullptr},
      {"Japanese names", "ミナ | ありがとう.wav", Sjis("ミナ"), Sjis("ありがとう.wav"), nullptr},
      {"a name of 63 bytes fits", "m | " + long63, "m", long63, nullptr},
      {"a longer name is left empty, never cut", "m | a" + long63, "m", "", "longer than 63"},
      {"a folder that climbs out", ".. | v.wav", "", "v.wav", "plain name"},
      {"a file in another folder", "m | ../../x.wav", "m", "", "plain name"},
      {"a backslash", "m\\n | v.wav", "", "v.wav", "plain name"},
      {"not a WAVE file", "m | v.voi", "m", "", ".wav"},
      {"not UTF-8", "m | \xFF.wav", "m", "", "not UTF-8"},
      {"a character without a Shift-JIS form", "🎁 | v.wav", "", "v.wav", "Shift-JIS form"},
      {"fourteen fields", "m |1.wav|2.wav|3.wav|4.wav|5.wav|6.wav|7.wav|8.wav|9.wav|10.wav|11.wav|12.wav|13.wav", "m",
       "1.wav", "thirteen fields"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    screens::GiftVoiceTable table;
    table.Files[4][11].fill('z');  // the reader starts from an empty table
    const std::vector<std::string> problems = screens::ReadGiftVoiceTable(BytesOf(c.line), table);
    EXPECT_EQ(screens::FieldText(table.Folders[0]), c.folder);
    EXPECT_EQ(screens::GiftVoiceFileOf(table, 0, 0), c.voice0);
    EXPECT_EQ(screens::GiftVoiceFileOf(table, 4, 11), "");
    if (c.problem) {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
      // Each problem begins with the file's name and its line number: rfind from position 0 checks
      // that prefix.
      EXPECT_EQ(problems[0].rfind("gift_voices.txt line ", 0), 0u) << problems[0];
    } else {
      EXPECT_TRUE(problems.empty()) << problems.front();
    }
  }
}

TEST(GiftVoiceFileTest, LinesPastTheTenthCharacterAreIgnoredAndPathsNeedAFolderAndAFile) {
  std::string file;
  // 300 lines, characters c0..c299, each with the one voice v.wav.
  for (int c = 0; c < 300; ++c) file += "c" + std::to_string(c) + " | v.wav\n";
  file.replace(file.find("c3 |"), 4, "   |");
  screens::GiftVoiceTable table;
  const std::vector<std::string> problems = screens::ReadGiftVoiceTable(BytesOf(file), table);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("line 11:"), std::string::npos) << problems[0];
  // A path joins "gift", the folder and the file with backslashes.
  EXPECT_EQ(screens::GiftVoicePath(table, 9, 0), std::optional<std::string>("gift\\c9\\v.wav"));
  EXPECT_EQ(screens::GiftVoicePath(table, 9, 1), std::nullopt) << "no file";
  // Character 3 has a voice but no folder.
  EXPECT_EQ(screens::GiftVoicePath(table, 3, 0), std::nullopt) << "no folder";
  // Character 10 lies past the table and voice -1 before it.
  EXPECT_EQ(screens::GiftVoicePath(table, 10, 0), std::nullopt);
  EXPECT_EQ(screens::GiftVoicePath(table, 0, -1), std::nullopt);
}

TEST(GiftVoiceFileTest, TheSamplesVoiceFileGivesEveryCharacterTwelveVoicesWithoutAProblem) {
  std::optional<std::vector<uint8_t>> bytes =
      platform::ReadWholeFile(std::string(LUME_SOURCE_DIR) + "/sample/gift_voices.txt");
  ASSERT_TRUE(bytes);
  screens::GiftVoiceTable table;
  const std::vector<std::string> problems = screens::ReadGiftVoiceTable(*bytes, table);
  EXPECT_TRUE(problems.empty()) << problems.front();
  // Every character and every voice slot of the sample have a path.
  for (int32_t c = 0; c < screens::GiftCharacterCount; ++c) {
    for (int32_t v = 0; v < screens::GiftVoiceCount; ++v) EXPECT_TRUE(screens::GiftVoicePath(table, c, v)) << c << " " << v;
  }
}

}  // namespace
}  // namespace lume::script::test
