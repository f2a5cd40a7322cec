// The music room: the time shown, choosing, playing, pausing and stopping tracks, previous and
// next going round, the buttons each state allows, the volume while the room is open and after
// it, and the track file read into the table, hostile files included. The room plays real Ogg
// Vorbis tracks on the virtual sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/virtual_audio.h"
#include "screens/music_room.h"
#include "screens/screens.h"
#include "screens/table_file.h"
#include "sound/sound.h"
#include "sound/sound_objects.h"
#include "sound/voi_decoder.h"
#include "sound/voi_file.h"
#include "tests/unit/gfx/blit_test_canvas.h"
#include "tests/unit/script/scene_fixture.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::script::test {
namespace {

using screens::MusicRoom;

constexpr const char* TrackSound = "alarm-clock-elapsed.oga";  // 6 s: longer than any test plays

// Gives a view over the string's own bytes with no copy, so the view is valid only while the
// string lives; the tests pass it straight into ReadTrackTable within the same statement.
std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Fourteen tracks t00 .. t13, each the same six-second sound.
std::string FullTrackFile() {
  // A line starting with '#' is a comment the reader skips, as the byte-order-mark case below
  // shows with no problem reported; fields are split on '|'.
  std::string file = "# stem | title | first line | second line\n";
  for (int k = 0; k < 14; ++k) {
    char line[96];
    // For k = 3 this writes "t03 | Track 03 | The first line of 03. | The second.", about 53
    // bytes, well inside the 96-byte buffer; the stems t00..t13 match the .voi names the set-up
    // writes.
    std::snprintf(line, sizeof line, "t%02d | Track %02d | The first line of %02d. | The second.\n", k, k, k);
    file += line;
  }
  return file;
}

// Every test starts from the same place: a real sound device capturing into mixed_, fourteen
// identical tracks, the full track file, the digit sheet, and the room already open in MusicRoom
// mode with no track chosen.
class MusicRoomTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ogg_ = sound::testing::ReadFile(sound::testing::FreedesktopSounds + TrackSound);
    // When the sound is absent the test is skipped before soundStarted_ is set, so TearDown does
    // not shut down a device that was never started.
    if (ogg_.empty()) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
    core::Shell.WindowActive = 1;
    // Each RunTick mixes one tick of sound and appends its samples to mixed_; the tests clear the
    // vector before a stretch they want to inspect.
    audio_.Capture(&mixed_);
    ASSERT_EQ(sound::InitSoundDeviceOn(audio_), 1);
    sound::StartMusicStream();
    soundStarted_ = true;
    // Music at level 2 (7900), as the configuration has it.
    save::System.ConfigValues[4] = 2;
    // The volume table turns the configured level into the music channel's volume; the leaving
    // test expects 7900 from this level once the room hands the volume back.
    sound::BuildVolumeTable(save::System.ConfigValues);
    std::filesystem::create_directories(folder_ / "bgm");
    for (int k = 0; k < 14; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, "bgm/t%02d.voi", k);
      WriteGameFile(name, sound::WrapVoi(ogg_, 7));
    }
    WriteGameFile("bgm_type.dat", {'v', 'o', 'i'});
    // Tests that need other rows overwrite this file or remove it and then call OpenRoom again,
    // since the room takes its table when it opens.
    WriteGameFile(screens::TrackFileName, Bytes(FullTrackFile()));
    // The background, and a sheet of flat pictures: digit d blue 100 + d, the colon blue 200.
    gfx::LayerCanvas(10) = lume::testing::SolidCanvas(800, 600, {30, 60, 30});
    gfx::Canvas& sheet = gfx::LayerCanvas(11);
    sheet = lume::testing::SolidCanvas(584, 120, {0, 255, 0});
    // Digit 0 sits at x 198 and digit d from 1 to 9 at 22 (d - 1), all at y 72 and 22 by 21
    // pixels; digit 3, for example, is blue 103 at x 44. TimeShown reads these colours back off
    // the main canvas.
    for (int d = 0; d <= 9; ++d) gfx::Fill(sheet, static_cast<uint8_t>(100 + d), 50, 50, d == 0 ? 198 : 22 * (d - 1), 72, 22, 21);
    gfx::Fill(sheet, 200, 50, 50, 220, 72, 14, 21);
    // Leaving the room is expected to switch GameMode to this return mode.
    core::Shell.ReturnMode = core::mode::TitleLoad;
    OpenRoom();
  }
  void TearDown() override {
    if (soundStarted_) {
      sound::ShutdownMusicStream();
      sound::ShutdownSoundDevice();
    }
    SceneTest::TearDown();
  }

  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  // Going through the set-up mode is what loads the track file and prepares the room; the assert
  // checks the set-up handed over to the room's own mode.
  void OpenRoom() {
    core::Shell.GameMode = core::mode::MusicRoomSetUp;
    screens::SetupMusicRoom();
    ASSERT_EQ(core::Shell.GameMode, core::mode::MusicRoom);
  }

  // One frame: a tick counted and its sound mixed, then the room's step with the pointer at
  // (x, y).
  void Frame(int32_t x = 400, int32_t y = 20, bool released = false) {
    // The tick is counted before the step so the room sees this frame's tick, and RunTick mixes
    // exactly one tick of sound per frame.
    core::Ticks.TickCounter.fetch_add(1);
    audio_.RunTick();
    core::Input.CursorX = x;
    core::Input.CursorY = y;
    core::Input.LeftReleased = released ? 1 : 0;
    screens::StepMusicRoom();
    // The release lasts for this one frame only, so the next frame is not taken as a second click.
    core::Input.LeftReleased = 0;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // The room acts on the release, so a click is a hovering frame at the point followed by a
  // releasing frame at the same point.
  void Click(int32_t x, int32_t y) {
    Frame(x, y);
    Frame(x, y, true);
  }
  // Rows 0 to 9 fill the left column and 10 to 13 the right, 32 pixels apart from y 68; row 12,
  // for example, is clicked at (500, 132).
  void ClickRow(int32_t k) { Click(k < 10 ? 100 : 500, 68 + 32 * (k % 10)); }
  void ClickButton(int32_t button) {
    const screens::ButtonGeometry* g = screens::GeometryOf(screens::geometry::MusicRoom + button);
    // Offsets 18 and 15 put the pointer inside the button's screen rectangle rather than on its
    // edge.
    Click(g->screen.x + 18, g->screen.y + 15);
  }
  // Chooses row k and plays it.
  void PlayRow(int32_t k) {
    ClickRow(k);
    ClickButton(screens::PlayOrPause);
    ASSERT_EQ(MusicRoom.MusicRoomState, screens::TrackPlaying);
  }

  // The four digits the time display shows, '?' where no digit of the sheet is.
  std::string TimeShown() {
    std::string digits;
    // The four digit cells are minutes tens and units, then, past the colon, seconds tens and
    // units; each is sampled at x + 11, the middle of a 22-pixel digit.
    for (int x : {32, 54, 90, 112}) {
      const Bgr p = PixelAt(gfx::MainCanvas(), x + 11, 423);
      // Only a pixel with blue 100 to 109 and green 50 is a digit from the sheet, so the
      // background or a missing digit shows as '?'.
      digits += p[0] >= 100 && p[0] <= 109 && p[1] == 50 ? static_cast<char>('0' + p[0] - 100) : '?';
    }
    return digits;
  }
  // Channel 0's name is the file it plays, such as "bgm\\t00.voi", with a backslash separator.
  static std::string MusicName() { return sound::Sound.Channels.name[0].data(); }
  static bool MusicPlaying() { return sound::ChannelPlaying(sound::MusicChannel); }
  // The track's samples as the stream plays them.
  std::vector<int16_t> TrackSamples() {
    sound::WaveImage image;
    // The whole of t00.voi is decoded into a wave image; its samples start after the image's
    // header, and the test compares the mixed output against them sample by sample.
    const int32_t length = sound::DecodeVoiToWave((folder_ / "bgm" / "t00.voi").string(), 2, image);
    // A failed decode or an image with nothing past its header gives an empty vector, which the
    // caller asserts against.
    if (length <= sound::WaveImageHeaderBytes) return {};
    return sound::testing::ToSamples(
        std::vector<uint8_t>(image.bytes.get() + sound::WaveImageHeaderBytes, image.bytes.get() + length));
  }

  std::vector<uint8_t> ogg_;
  platform::VirtualAudioDevice audio_;
  std::vector<int16_t> mixed_;
  bool soundStarted_ = false;
};

TEST_F(MusicRoomTest, TheTimeShowsMinutesAndSecondsAtThirtyTicksASecond) {
  PlayRow(0);
  struct Case {
    uint32_t ticks;
    const char* shown;
  };
  // Past 99 minutes the minutes go round from 00; a count past the signed range is still read
  // as a count of ticks.
  const Case cases[] = {{0, "0000"},      {29, "0000"},       {1830, "0101"},      {30 * 3599, "5959"},
                        {30 * 5999, "9959"}, {30 * 6005, "0005"}, {0xFFFFFFFF, "9256"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    // Set one below so the frame's increment lands exactly on c.ticks; for 0 the counter wraps to
    // 0xFFFFFFFF and back to 0.
    core::Ticks.TickCounter = c.ticks - 1;  // the frame counts one more
    Frame();
    ASSERT_EQ(MusicRoom.MusicRoomState, screens::TrackPlaying);
    EXPECT_EQ(TimeShown(), c.shown);
  }
}

TEST_F(MusicRoomTest, AClickOnTheListStopsTheTrackAndPlayStartsItFromItsBeginning) {
  const std::vector<int16_t> track = TrackSamples();
  ASSERT_FALSE(track.empty());
  PlayRow(0);
  Frames(20);
  ASSERT_TRUE(MusicPlaying());
  ClickRow(0);
  EXPECT_EQ(MusicRoom.MusicRoomState, screens::TrackStopped);
  EXPECT_EQ(MusicRoom.SelectedTrack, 0);
  EXPECT_FALSE(MusicPlaying()) << "a click on the list stops the music and plays nothing";
  EXPECT_EQ(TimeShown(), "0000");
  mixed_.clear();
  Frames(5);
  // Every sample being zero over five frames shows nothing at all is mixed after the stop.
  EXPECT_TRUE(std::all_of(mixed_.begin(), mixed_.end(), [](int16_t s) { return s == 0; }));

  ClickButton(screens::PlayOrPause);
  EXPECT_EQ(MusicRoom.MusicRoomState, screens::TrackPlaying);
  EXPECT_EQ(MusicName(), "bgm\\t00.voi");
  mixed_.clear();
  Frames(30);
  // Heard at full volume from the track's first sample, not from where it was stopped.
  ASSERT_LE(mixed_.size(), track.size());
  EXPECT_TRUE(std::equal(mixed_.begin(), mixed_.end(), track.begin()));
}

TEST_F(MusicRoomTest, PauseHoldsTheTimeAndPlayGoesOnFromIt) {
  PlayRow(3);
  Frames(45);
  ClickButton(screens::PlayOrPause);
  ASSERT_EQ(MusicRoom.MusicRoomState, screens::TrackPaused);
  EXPECT_FALSE(MusicPlaying());
  const int32_t paused = MusicRoom.ShownTime;
  // 45 frames plus the pause click's hover and release frames, both still counted while the track
  // plays, give 47 ticks, which is one whole second on the display.
  EXPECT_EQ(paused, 47);
  Frames(100);
  EXPECT_EQ(MusicRoom.ShownTime, paused);
  EXPECT_EQ(TimeShown(), "0001");
  ClickButton(screens::PlayOrPause);
  ASSERT_EQ(MusicRoom.MusicRoomState, screens::TrackPlaying);
  EXPECT_TRUE(MusicPlaying());
  Frames(10);
  EXPECT_EQ(MusicRoom.ShownTime, paused + 10);
  EXPECT_EQ(MusicName(), "bgm\\t03.voi") << "resuming does not start the track again";
}

TEST_F(MusicRoomTest, PreviousAndNextGoRoundTheFourteenAndPlay) {
  struct Case {
    int32_t from;
    int32_t button;
    int32_t to;
  };
  // The cases cover both wraps, 13 to 0 and 0 to 13, and the step between the two columns at rows
  // 9 and 10.
  const Case cases[] = {{13, screens::NextTrack, 0},
                        {0, screens::PreviousTrack, 13},
                        {9, screens::NextTrack, 10},
                        {10, screens::PreviousTrack, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ClickRow(c.from);
    ASSERT_EQ(MusicRoom.SelectedTrack, c.from);
    ClickButton(c.button);
    EXPECT_EQ(MusicRoom.SelectedTrack, c.to);
    EXPECT_EQ(MusicRoom.MusicRoomState, screens::TrackPlaying);
    char name[16];
    std::snprintf(name, sizeof name, "bgm\\t%02d.voi", c.to);
    EXPECT_EQ(MusicName(), name);
    EXPECT_TRUE(MusicPlaying());
  }
}

// Button 1's geometry and the rest states of buttons 0..3 for each state the room passes through.
TEST_F(MusicRoomTest, TheButtonsFollowTheStateAndDisabledOnesDoNothing) {
  // Button 1's geometry shows whether it offers pause or play, and records 0 to 3 are checked in
  // order for their rest state.
  auto expectButtons = [](int32_t geometry, std::array<int32_t, 4> rest) {
    EXPECT_EQ(screens::ButtonTable.Records[1].geometry, geometry);
    for (size_t b = 0; b < rest.size(); ++b) EXPECT_EQ(screens::ButtonTable.Records[b].restState, rest[b]) << b;
  };
  const int32_t pause = screens::geometry::MusicRoom + 1;
  const int32_t play = screens::geometry::MusicRoomPlay;
  constexpr int32_t On = screens::Normal, Off = screens::Disabled;
  Frame();
  expectButtons(pause, {Off, Off, Off, Off});
  // Every button is marked for drawing each step; a disabled one must still take no click.
  for (int32_t button : {screens::PreviousTrack, screens::PlayOrPause, screens::StopTrack, screens::NextTrack}) {
    ClickButton(button);
    EXPECT_EQ(MusicRoom.MusicRoomState, screens::NoTrackChosen) << button;
    EXPECT_EQ(MusicRoom.SelectedTrack, -1) << button;
    EXPECT_FALSE(MusicPlaying()) << button;
  }
  ClickRow(4);
  // Once a track is chosen but not playing, only record 2 stays disabled; the same holds again
  // after a stop.
  expectButtons(play, {On, On, Off, On});
  ClickButton(screens::PlayOrPause);
  expectButtons(pause, {On, On, On, On});
  ClickButton(screens::PlayOrPause);
  expectButtons(play, {On, On, On, On});
  ClickButton(screens::StopTrack);
  EXPECT_EQ(MusicRoom.MusicRoomState, screens::TrackStopped);
  EXPECT_FALSE(MusicPlaying());
  expectButtons(play, {On, On, Off, On});
}

TEST_F(MusicRoomTest, TheRoomPlaysAtFullVolumeAndLeavingGivesTheConfiguredVolumeBack) {
  // The room raises the music channel to full volume as soon as it opens, before any track plays.
  ASSERT_EQ(sound::ChannelVolumeOf(sound::MusicChannel), 10000);
  PlayRow(1);
  EXPECT_EQ(sound::TheMusicStream().GetStreamVolume(), 10000);
  ClickButton(screens::LeaveRoom);
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleLoad);
  EXPECT_FALSE(MusicPlaying());
  // The level 2 set in SetUp gives 7900 once the room is left.
  EXPECT_EQ(sound::ChannelVolumeOf(sound::MusicChannel), 7900);
}

TEST_F(MusicRoomTest, RowsWithoutATrackCannotBeChosenAndPreviousAndNextPassOverThem) {
  std::filesystem::remove(folder_ / screens::TrackFileName);
  // Reopening reloads the table, now with every row empty.
  OpenRoom();
  ClickRow(0);
  EXPECT_EQ(MusicRoom.SelectedTrack, -1) << "without the track file no row can be chosen";
  EXPECT_FALSE(MusicPlaying());

  // Tracks on rows 2 and 11 only; the lines of just "|" keep the rows between them empty.
  WriteGameFile(screens::TrackFileName, Bytes("|\n|\nt02 | Two\n|\n|\n|\n|\n|\n|\n|\n|\nt11 | Eleven\n"));
  OpenRoom();
  // Hovering over row 5, which has no track, without releasing must not mark it.
  Frame(100, 68 + 32 * 5);
  EXPECT_EQ(MusicRoom.HoveredTrack, -1);
  ClickRow(5);
  EXPECT_EQ(MusicRoom.SelectedTrack, -1);
  ClickRow(2);
  ClickButton(screens::NextTrack);
  // From row 2, next passes over the empty rows 3 to 10; from 11 it wraps past 12, 13, 0 and 1
  // back to 2.
  EXPECT_EQ(MusicRoom.SelectedTrack, 11);
  ClickButton(screens::NextTrack);
  EXPECT_EQ(MusicRoom.SelectedTrack, 2);
  ClickButton(screens::PreviousTrack);
  EXPECT_EQ(MusicRoom.SelectedTrack, 11);
  EXPECT_EQ(MusicName(), "bgm\\t11.voi");
}

TEST_F(MusicRoomTest, WhileTheWindowIsInactiveTheTrackHasNotEndedAndItsTimeHolds) {
  PlayRow(0);
  Frames(40);
  // What the window does when it loses the activation.
  sound::PauseMusicStream();
  core::Shell.MusicPausedByDeactivation = 1;
  Frames(60);
  EXPECT_EQ(MusicRoom.MusicRoomState, screens::TrackPlaying);
  const int32_t held = MusicRoom.ShownTime;
  EXPECT_EQ(held, 40);
  sound::ResumeMusicStream();
  core::Shell.MusicPausedByDeactivation = 0;
  Frames(10);
  EXPECT_EQ(MusicRoom.MusicRoomState, screens::TrackPlaying);
  EXPECT_EQ(MusicRoom.ShownTime, held + 10);
}

// ---- The track file ----

// A row as text: stem, title and description in Shift-JIS.
struct Row {
  std::string stem, title, description;
  // The defaulted comparison checks stem, title and description together, so a test can compare a
  // whole row in one expectation.
  bool operator==(const Row&) const = default;
};

// Lets gtest print a row in failure messages with the Shift-JIS title and description decoded back
// to readable text.
void PrintTo(const Row& row, std::ostream* out) {
  *out << "{\"" << row.stem << "\", \"" << platform::DecodeShiftJis(row.title) << "\", \""
       << platform::DecodeShiftJis(row.description) << "\"}";
}

// The row's views are copied into strings so the row can be compared and printed on its own.
Row RowOf(const screens::TrackTable& table, int32_t k) {
  return {std::string(screens::TrackStemOf(table, k)), std::string(screens::TrackTitleOf(table, k)),
          std::string(screens::TrackDescriptionOf(table, k))};
}

// The value is taken unchecked, so only text that has a Shift-JIS form may be passed here.
std::string Sjis(const std::string& utf8) { return platform::EncodeShiftJis(utf8).value(); }

struct FileCase {
  const char* name;
  std::string file;
  Row row;             // what row 0 holds
  const char* problem;  // a part of the one problem reported, or null for none
};

TEST(TrackFileTest, EachLineFillsItsRowWithinTheRowsSizes) {
  const std::string ascii120(120, 'a');
  // The cases pin the limits: "abc" and eight kana is 3 + 16 = 19 title bytes and fits, while
  // "abcd" needs 20 and loses a whole kana; 120 + newline + 6 is 127 description bytes and fits,
  // while 121 + newline + 6 is 128 and keeps only "あい".
  const FileCase cases[] = {
      {"plain, with a byte-order mark, a comment and CR LF", "\xEF\xBB\xBF# tracks\r\n\r\n bgm01 |\t朝 | 一行目 | 二行目 \r\n",
       {"bgm01", Sjis("朝"), Sjis("一行目\n二行目")}, nullptr},
      {"one line of description", "x | t | only", {"x", "t", "only"}, nullptr},
      {"no description", "x-1_Y | t", {"x-1_Y", "t", ""}, nullptr},
      {"a title of 19 bytes fits", "x | abcあいうえおかきく", {"x", Sjis("abcあいうえおかきく"), ""}, nullptr},
      {"a longer title is cut between characters", "x | abcdあいうえおかきく",
       {"x", Sjis("abcdあいうえおかき"), ""}, "title"},
      {"a second line that fits exactly", "x | t | " + ascii120 + " | あいう",
       {"x", "t", ascii120 + "\n" + Sjis("あいう")}, nullptr},
      {"a second line cut between characters", "x | t | " + ascii120 + "a | あいう",
       {"x", "t", ascii120 + "a\n" + Sjis("あい")}, "description"},
      {"a first line filling the description drops the second", "x | t | " + std::string(200, 'b') + " | c",
       {"x", "t", std::string(127, 'b')}, "description"},
      {"a stem that names a path", "../x | t", {"", "t", ""}, "stem"},
      {"a stem too long", std::string(20, 's') + " | t", {"", "t", ""}, "stem"},
      {"a title that is not UTF-8", "x | \xFF\xFE | d", {"x", "", "d"}, "not UTF-8"},
      {"a character without a Shift-JIS form", "x | t | 🎵", {"x", "t", ""}, "Shift-JIS form"},
      {"five fields", "x | t | a | b | c", {"x", "t", "a\nb"}, "four fields"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    screens::TrackTable table;
    // Row 5 is dirtied first, so its expected empty result shows the reader clears rows that the
    // file never reaches.
    table[5].Title.fill('z');  // the reader starts from empty rows
    const std::vector<std::string> problems = screens::ReadTrackTable(BytesOf(c.file), table);
    EXPECT_EQ(RowOf(table, 0), c.row);
    EXPECT_EQ(RowOf(table, 5), Row{});
    if (c.problem) {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
      // rfind from position 0 tests that the problem starts with the file name and line.
      EXPECT_EQ(problems[0].rfind("music_room.txt line ", 0), 0u) << problems[0];
    } else {
      // gtest builds the message only when the expectation fails, that is when the vector has an
      // element, so front() has something to return.
      EXPECT_TRUE(problems.empty()) << problems.front();
    }
    // Even after a cut, each field's last byte stays zero, so every field still ends as a C
    // string.
    for (const screens::TrackRow& row : table) {
      EXPECT_EQ(row.Stem.back(), 0);
      EXPECT_EQ(row.Title.back(), 0);
      EXPECT_EQ(row.Description.back(), 0);
    }
  }
}

TEST(TrackFileTest, LinesPastTheFourteenthRowAreIgnoredAndNamed) {
  std::string file;
  // Five hundred lines, each with a 300-byte title, so every row that is read must also be cut.
  for (int k = 0; k < 500; ++k) file += "s" + std::to_string(k) + " | " + std::string(300, 't') + "\n";
  screens::TrackTable table;
  const std::vector<std::string> problems = screens::ReadTrackTable(BytesOf(file), table);
  EXPECT_EQ(screens::TrackStemOf(table, 13), "s13");
  EXPECT_EQ(screens::TrackTitleOf(table, 13), std::string(19, 't'));
  // Fourteen cut titles, then the fifteenth line ends the reading.
  ASSERT_EQ(problems.size(), 15u);
  EXPECT_NE(problems.back().find("line 15:"), std::string::npos) << problems.back();
}

TEST(TrackFileTest, TheSamplesTrackFileFillsEveryRowWithoutAProblem) {
  std::optional<std::vector<uint8_t>> bytes =
      platform::ReadWholeFile(std::string(LUME_SOURCE_DIR) + "/sample/music_room.txt");
  ASSERT_TRUE(bytes);
  screens::TrackTable table;
  const std::vector<std::string> problems = screens::ReadTrackTable(*bytes, table);
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (int32_t k = 0; k < screens::TrackCount; ++k) {
    char stem[8];
    // The sample's stems number from bgm01, one above the row index; eight bytes fit "bgm14" and
    // its terminator.
    std::snprintf(stem, sizeof stem, "bgm%02d", k + 1);
    EXPECT_EQ(screens::TrackStemOf(table, k), stem);
    EXPECT_FALSE(screens::TrackTitleOf(table, k).empty()) << k;
    // Each description holds a newline, so every sample row fills both description lines.
    EXPECT_NE(screens::TrackDescriptionOf(table, k).find('\n'), std::string_view::npos) << k;
  }
}

TEST_F(MusicRoomTest, AMissingOrOversizedTrackFileLeavesEveryRowEmpty) {
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "over 1 MiB");
    // The full file is loaded first so row 0 holds "t00", and an empty table afterwards shows the
    // second load cleared what the first left.
    WriteGameFile(screens::TrackFileName, Bytes(FullTrackFile()));
    screens::LoadTrackFile();
    ASSERT_EQ(screens::TrackStemOf(MusicRoom.Tracks, 0), "t00");
    if (missing) {
      std::filesystem::remove(folder_ / screens::TrackFileName);
    } else {
      // The full file plus TableFileLimit bytes is over the limit by the file's own length.
      WriteGameFile(screens::TrackFileName, Bytes(FullTrackFile() + std::string(screens::TableFileLimit, '#')));
    }
    screens::LoadTrackFile();
    for (int32_t k = 0; k < screens::TrackCount; ++k) EXPECT_EQ(RowOf(MusicRoom.Tracks, k), Row{}) << k;
  }
}

}  // namespace
}  // namespace lume::script::test
