// The save game: every block at its offset in the slot's file, the history cursor written as the
// newest entry, a round trip that gives the tables back with the sounds resumed, and files that
// cannot be written or restored reported while the running game stays as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/virtual_audio.h"
#include "save/save_game.h"
#include "save/table_image.h"
#include "screens/buttons.h"
#include "script/cells.h"
#include "script/colour_settings.h"
#include "script/history.h"
#include "script/message.h"
#include "sound/sound.h"
#include "tests/unit/gfx/bitmap_builder.h"
#include "tests/unit/script/scene_fixture.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::save {
namespace {

using Bytes = std::vector<uint8_t>;
using script::test::PaintPattern;

// The slot file starts with the two 1'440'000-byte screens at offset 208, so the switches begin at
// 2'880'208. The 512 four-byte switches end at 2'882'256, where the 4-byte return offset sits.
// SavedState, 2'882'260, is where the block of interpreter, screen and sound state begins.
constexpr size_t SavedState = 2'882'260;

// memcpy reads the value in the host's byte order from any offset, aligned or not.
int32_t IntAt(const Bytes& bytes, size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Distinct bytes over a whole table.
template <class Table>
void FillPattern(Table& table, uint8_t seed) {
  // i * 7 alone repeats every 256 bytes. The i / 251 term shifts it, so bytes 256 apart still
  // differ and a block saved at the wrong offset shows in the comparisons.
  std::span<uint8_t> bytes = ImageBytes(table);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + i / 251);
}

template <size_t Size>
void SetText(std::array<char, Size>& text, const std::string& value) {
  // The whole array is zeroed first because the save copies every byte of it. The text must be
  // shorter than Size to keep its terminating zero.
  text.fill(0);
  std::memcpy(text.data(), value.data(), value.size());
}

class SaveGameTest : public script::test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The sound system runs on the virtual device, so channels can be played and traced without
    // real audio.
    ASSERT_EQ(sound::InitSoundDeviceOn(audio_), 1);
    StartSound();
    // The same wave is written under two names so channels 3 and 4 each load their own file.
    const Bytes wave = sound::testing::StereoWave(sound::testing::Sine(44100, 8000));
    WriteGameFile("loop.wav", wave);
    WriteGameFile("once.wav", wave);
  }
  void TearDown() override {
    sound::ShutdownSoundDevice();
    SceneTest::TearDown();
  }
  // Called again after the reset in the round trip test. It marks the window active, sets config
  // value 6 and builds the volume table from the config values.
  void StartSound() {
    core::Shell.WindowActive = 1;
    System.ConfigValues[6] = 9;
    sound::BuildVolumeTable(System.ConfigValues);
  }
  void MakeSlotFolder(int32_t slot) { std::filesystem::create_directories(SlotFile(slot).parent_path()); }
  // Slots below 10 get a leading zero: slot 7 is data/d07/game.dat, slot 12 is data/d12.
  std::filesystem::path SlotFile(int32_t slot) {
    return folder_ / "data" / ((slot < 10 ? "d0" : "d") + std::to_string(slot)) / "game.dat";
  }
  Bytes FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The message boxes shown so far (the trace is closed).
  std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    std::string trace = Trace();
    // The trace is split at each newline; text after the last newline is not looked at.
    for (size_t at = 0, end; (end = trace.find('\n', at)) != std::string::npos; at = end + 1) {
      std::string line = trace.substr(at, end - at);
      if (line.find("\"kind\":\"messagebox\"") != std::string::npos) boxes.push_back(line);
    }
    return boxes;
  }
  // The channel trace lines of an operation on a channel.
  int ChannelLines(const std::string& trace, const std::string& op, int channel) {
    // The trailing comma keeps channel 3 from matching channel 30 or 31.
    const std::string wanted = "\"op\":\"" + op + "\",\"channel\":" + std::to_string(channel) + ",";
    int count = 0;
    for (size_t at = trace.find(wanted); at != std::string::npos; at = trace.find(wanted, at + 1)) ++count;
    return count;
  }

  platform::VirtualAudioDevice audio_;
};

// Each value is set in a different block, so a block written at the wrong offset or left out fails
// its own line below.
TEST_F(SaveGameTest, SlotSevenHoldsEveryBlockAtItsOffset) {
  MakeSlotFolder(7);
  PaintPattern(gfx::ScreenCanvas(3), 1);
  PaintPattern(gfx::ScreenCanvas(4), 2);
  script::CellSlots.CurrentCells[51] = 9;
  script::Interpreter.Switches[5] = 1234;
  script::Interpreter.ReturnOffset = 77;
  script::ColourSettings.SetTriple(1, 11, 12, 13);
  SetText(script::Scene.LayerFileNames[1], "bg\\room.tim");
  screens::ButtonTable.Count = 17;
  screens::ButtonTable.Records[2].geometry = 41;
  script::Interpreter.SkipMode = 1;
  script::Interpreter.GaugeVisible = 1;
  script::History.Table.Count = 5;
  // With five entries, the cursor is saved as count - 1 = 4 whatever entry is shown.
  script::History.Table.Cursor = 2;
  script::History.Table.Speakers[4] = 3;
  script::Interpreter.RestartOffset = 4321;
  script::CellSlots.Cells[3][2].Width = 64;
  script::CellSlots.Slots[10].Mode = script::CellLipSync;
  sound::Sound.Channels.mode[3] = sound::PlayLooping;
  sound::Sound.Channels.wasPlaying[3] = 1;
  SetText(sound::Sound.Channels.name[3], "se\\rain.wav");
  script::Interpreter.RememberedSpeaker = 6;
  sound::Sound.EffectReplayModes[1] = 1;
  script::Scene.FillColour = {1, 2, 3};
  script::Scene.Placements[4].X = 222;
  SetText(script::MessageWindow.Speaker, "Aki");
  script::Scene.Sprites[6].X = 321;

  ASSERT_TRUE(SaveGame(7));
  Bytes file = FileBytes(SlotFile(7));
  // The file must be exactly this size; the restore test below rejects one byte less or one more.
  ASSERT_EQ(file.size(), 3'036'668u);
  struct Field {
    const char* what;
    size_t offset;
    int32_t value;
  };
  // The offsets follow from the layout. For example, cells are 32 to a slot and 44 bytes each, so
  // width (at +8) of cell 2 of slot 3 is at SavedState + 63'420 + 98 x 44 + 8. Auto mode was never
  // set, so it must read 0.
  const Field fields[] = {
      {"current cell of slot 51", 51 * 4, 9},
      {"switch 5", 2'880'208 + 5 * 4, 1234},
      {"return offset", 2'882'256, 77},
      {"green of colour 1", SavedState + 4, 12},
      {"button count", SavedState + 3452, 17},
      {"geometry of button 2", SavedState + 3456 + 2 * 24 + 20, 41},
      {"skip mode", SavedState + 4992, 1},
      {"auto mode", SavedState + 4996, 0},
      {"gauge", SavedState + 5000, 1},
      {"history cursor, written as count - 1", SavedState + 5004, 4},
      {"history count", SavedState + 5008, 5},
      {"speaker of history entry 4", SavedState + 5004 + 44'812 + 4 * 4, 3},
      {"restart offset", SavedState + 63'416, 4321},
      {"width of cell 2 of slot 3", SavedState + 63'420 + (3 * 32 + 2) * 44 + 8, 64},
      {"mode of cell slot 10", SavedState + 136'636 + 10 * 280 + 4, script::CellLipSync},
      {"mode of channel 3", SavedState + 151'196 + 3 * 4, sound::PlayLooping},
      {"channel 3 was playing", SavedState + 151'220 + 3 * 4, 1},
      {"remembered speaker", SavedState + 152'804, 6},
      {"replay mode of channel 3", SavedState + 152'808 + 4, 1},
      {"red of the fill colour", SavedState + 152'824 + 8, 3},
      {"x of placement 4", SavedState + 152'836 + 4 * 40 + 20, 222},
      {"x of sprite 6", 3'035'680 + 6 * 76 + 36, 321},
  };
  for (const Field& f : fields) EXPECT_EQ(IntAt(file, f.offset), f.value) << f.what;
  struct Text {
    const char* what;
    size_t offset;
    std::string value;
  };
  // Names are 260-byte fields: layer 1's follows layer 0's at +72, and channel 3's is three fields
  // past +151'244.
  const Text texts[] = {
      {"layer 1's picture", SavedState + 72 + 260, "bg\\room.tim"},
      {"channel 3's sound", SavedState + 151'244 + 3 * 260, "se\\rain.wav"},
      {"speaker name", SavedState + 153'356, "Aki"},
  };
  for (const Text& t : texts) {
    // The comparison stops at the first zero, which SetText placed after the text.
    EXPECT_STREQ(reinterpret_cast<const char*>(file.data() + t.offset), t.value.c_str()) << t.what;
  }
  // Canvas 3, the composed scene, is stored first and canvas 4, the stage, after it. Each is 800 x
  // 600 x 3 bytes, and together they end where the switches begin.
  EXPECT_EQ(std::memcmp(file.data() + 208, gfx::ScreenCanvas(3).Bits(), 1'440'000), 0) << "the composed scene";
  EXPECT_EQ(std::memcmp(file.data() + 208 + 1'440'000, gfx::ScreenCanvas(4).Bits(), 1'440'000), 0) << "the stage";
  // Only the file holds count - 1; the table in memory keeps its cursor.
  EXPECT_EQ(script::History.Table.Cursor, 2) << "the shown entry stays shown";
  // A save that succeeds shows no message box.
  EXPECT_TRUE(Boxes().empty());
}

// The cursor differs between the two saves, but both files hold count - 1 = 4 there, so they match
// byte for byte.
TEST_F(SaveGameTest, TwoSavesAtTheSamePointAreIdenticalWhateverEntryIsShown) {
  MakeSlotFolder(1);
  MakeSlotFolder(2);
  script::History.Table.Count = 5;
  script::History.Table.Cursor = 0;
  ASSERT_TRUE(SaveGame(1));
  script::History.Table.Cursor = 3;
  ASSERT_TRUE(SaveGame(2));
  Bytes first = FileBytes(SlotFile(1));
  EXPECT_EQ(first, FileBytes(SlotFile(2)));
  EXPECT_EQ(IntAt(first, SavedState + 5004), 4);
}

TEST_F(SaveGameTest, ARoundTripGivesTheTablesBackAndResumesTheSounds) {
  MakeSlotFolder(3);
  MakeSlotFolder(4);
  gfx::testing::BitmapLayout layout;
  WriteGameFile("pic.bmp", gfx::testing::BuildBitmap(layout).file);
  PaintPattern(gfx::ScreenCanvas(4), 3);
  FillPattern(script::CellSlots.CurrentCells, 1);
  FillPattern(script::CellSlots.Slots, 2);
  FillPattern(script::CellSlots.Cells, 3);
  for (auto& cells : script::CellSlots.Cells) {
    for (script::CellRecord& cell : cells) cell.Valid = 0;
  }
  FillPattern(script::Interpreter.Switches, 4);
  script::Interpreter.ReturnOffset = 99;
  FillPattern(script::ColourSettings.values, 5);
  SetText(script::Scene.LayerFileNames[2], "pic.bmp");
  screens::ButtonTable.Count = 17;
  FillPattern(screens::ButtonTable.Records, 6);
  script::Interpreter.SkipMode = 1;
  script::Interpreter.AutoMode = 1;
  script::Interpreter.GaugeVisible = 1;
  FillPattern(script::History.Table, 7);
  script::History.Table.Count = 5;
  script::History.Table.Cursor = 4;
  script::Interpreter.RestartOffset = 1234;
  script::Interpreter.RememberedSpeaker = 7;
  FillPattern(sound::Sound.EffectReplayModes, 8);
  FillPattern(script::Scene.FillColour, 9);
  FillPattern(script::Scene.Placements, 10);
  SetText(script::MessageWindow.Speaker, "Aki");
  FillPattern(script::Scene.Sprites, 11);
  for (script::SpriteRecord& sprite : script::Scene.Sprites) sprite.State = 0;
  script::Scene.Sprites[6].State = 3;
  // The scene at rest, as a restore leaves it: the shown sprite drawn over the stage.
  script::RestartSpritesAfterRestore();
  // A looping effect paused by an overlay, and an effect that had ended.
  sound::PlayChannel(3, "loop.wav", sound::PlayLooping);
  sound::PlayChannel(4, "once.wav", sound::PlayOnce);
  sound::StopChannel(4);
  sound::PauseAllChannels();
  ASSERT_EQ(sound::Sound.Channels.wasPlaying[3], 1);
  ASSERT_EQ(sound::Sound.Channels.wasPlaying[4], 0);
  // The switches are copied before the save so the restored table can be compared with them.
  const std::array<int32_t, 512> switches = script::Interpreter.Switches;
  core::Shell.GameMode = core::mode::LoadScreen;
  ASSERT_TRUE(SaveGame(3));
  // The colours are read after SaveGame because the save also copies them into savedCopy.
  const std::array<int32_t, 18> colours = script::ColourSettings.values;
  EXPECT_EQ(script::ColourSettings.savedCopy, colours) << "the save game's copy of the colours is taken";

  // The program folder is kept across the reset and set back, so RestoreGame reads the slot files
  // from the test folder.
  const std::string folder = core::Shell.ProgramFolder;
  app::ResetGameState();
  core::Shell.ProgramFolder = folder;
  StartSound();
  // This is the state of a load screen waiting on a message. The restore must move the wait state
  // to None, the mode to Game, and the button sheet from canvas 0 to the parts canvas.
  gfx::MainCanvas().Create(800, 600);
  script::Interpreter.WaitState = script::wait::Message;
  core::Shell.GameMode = core::mode::LoadScreen;
  screens::ButtonTable.Sheet = &gfx::ScreenCanvas(0);
  ASSERT_TRUE(RestoreGame(3));
  // One tick of the virtual device runs before the channels are checked.
  audio_.RunTick();

  EXPECT_EQ(script::Interpreter.Switches, switches);
  EXPECT_EQ(script::ColourSettings.values, colours);
  EXPECT_EQ(script::ColourSettings.savedCopy, colours);
  // Skip and auto mode were saved as 1 but come back off; the gauge keeps its saved 1.
  EXPECT_EQ(script::Interpreter.SkipMode, 0);
  EXPECT_EQ(script::Interpreter.AutoMode, 0);
  EXPECT_EQ(script::Interpreter.GaugeVisible, 1);
  // The saved restart offset, 1234, becomes the instruction pointer.
  EXPECT_EQ(script::Interpreter.Ip, 1234u);
  EXPECT_EQ(script::Interpreter.WaitState, script::wait::None);
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  EXPECT_EQ(script::History.RestoreMark, 1);
  EXPECT_EQ(&screens::ButtonSheet(), &gfx::PartsCanvas());
  EXPECT_TRUE(script::test::SamePicture(gfx::MainCanvas(), gfx::ScreenCanvas(3)));
  EXPECT_EQ(gfx::LayerCanvas(2).Width(), layout.width) << "the layer's picture is loaded again";
  EXPECT_TRUE(sound::ChannelPlaying(3)) << "the looping effect plays again";
  EXPECT_FALSE(sound::ChannelPlaying(4));

  // Saved again, the file is the same but for skip and auto mode, now off.
  ASSERT_TRUE(SaveGame(4));
  Bytes want = FileBytes(SlotFile(3));
  // Skip and auto mode are the two ints at SavedState + 4992 and + 4996; only these 8 bytes are
  // cleared in the expected file.
  std::fill_n(want.begin() + SavedState + 4992, 8, uint8_t{0});
  EXPECT_EQ(FileBytes(SlotFile(4)), want);

  const std::string trace = Trace();
  // Channel 3 was played before the save and again when resumed. Channel 4, which had ended, was
  // only played the first time.
  EXPECT_EQ(ChannelLines(trace, "play", 3), 2);
  EXPECT_EQ(ChannelLines(trace, "play", 4), 1) << "the ended effect is not played again";
  EXPECT_EQ(ChannelLines(trace, "load", 4), 1) << "but it is loaded, ready for a replay";
}

TEST_F(SaveGameTest, AFileThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
  enum class Folder { Missing, FileIsAFolder };
  // Slot 7 has no folder; for slot 8 the file's own path is made a folder, so game.dat cannot be
  // opened for writing.
  for (Folder folder : {Folder::Missing, Folder::FileIsAFolder}) {
    const int32_t slot = folder == Folder::Missing ? 7 : 8;
    SCOPED_TRACE(slot);
    if (folder == Folder::FileIsAFolder) std::filesystem::create_directories(SlotFile(slot));
    script::History.Table.Count = 5;
    script::History.Table.Cursor = 1;
    script::Interpreter.Switches[3] = 42;
    // A failed save leaves the history cursor and the switches as they were and leaves no file at
    // the slot's path.
    EXPECT_FALSE(SaveGame(slot));
    EXPECT_EQ(script::History.Table.Cursor, 1);
    EXPECT_EQ(script::Interpreter.Switches[3], 42);
    EXPECT_FALSE(std::filesystem::is_regular_file(SlotFile(slot)));
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "data" / "d07")) << "the slot's folder is not made";
  std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The boxes come in case order, each naming its slot folder and carrying the failure text.
    EXPECT_NE(boxes[i].find(i == 0 ? "d07" : "d08"), std::string::npos) << boxes[i];
    EXPECT_NE(boxes[i].find("セーブできませんでした"), std::string::npos) << boxes[i];
  }
}

TEST_F(SaveGameTest, AReadOnlyFolderKeepsTheSlotsFormerSave) {
  // The superuser could still write the file, and the save would not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  MakeSlotFolder(9);
  ASSERT_TRUE(SaveGame(9));
  const Bytes former = FileBytes(SlotFile(9));
  ::chmod(SlotFile(9).parent_path().c_str(), 0555);
  script::Interpreter.Switches[3] = 42;
  // The folder's write permission is given back before the file is read, so the read and the
  // test's clean-up can reach it.
  EXPECT_FALSE(SaveGame(9));
  ::chmod(SlotFile(9).parent_path().c_str(), 0755);
  // A save that fails must not have cut short the slot's earlier file.
  EXPECT_EQ(FileBytes(SlotFile(9)), former);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(SaveGameTest, AMissingShortOrLongFileIsNotRestoredAndTheGameIsUntouched) {
  MakeSlotFolder(9);
  script::Interpreter.Switches[3] = 42;
  script::History.Table.Count = 5;
  script::History.Table.Cursor = 4;
  PaintPattern(gfx::ScreenCanvas(3), 4);
  ASSERT_TRUE(SaveGame(9));
  const Bytes before = FileBytes(SlotFile(9));
  struct Case {
    const char* what;
    std::optional<size_t> size;
  };
  // Only a file of exactly 3'036'668 bytes is restored; one byte short or long is refused like a
  // missing file.
  const Case cases[] = {{"missing", std::nullopt}, {"short", 3'036'667}, {"long", 3'036'669}};
  MakeSlotFolder(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(SlotFile(5));
    if (c.size) WriteGameFile("data/d05/game.dat", Bytes(*c.size, 0x5A));
    // Ip and the mode are set each time so a partial restore would show.
    script::Interpreter.Ip = 55;
    core::Shell.GameMode = core::mode::LoadScreen;
    EXPECT_FALSE(RestoreGame(5));
    EXPECT_EQ(script::Interpreter.Ip, 55u);
    EXPECT_EQ(core::Shell.GameMode, core::mode::LoadScreen);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "sin.dat")) << "the game package was not loaded";
    // Saving slot 9 again writes every saved table. Matching the first save shows the failed
    // restore changed none of them.
    ASSERT_TRUE(SaveGame(9));
    EXPECT_EQ(FileBytes(SlotFile(9)), before) << "every saved table as it was";
  }
  std::vector<std::string> boxes = Boxes();
  // One box for each of the three failed restores, each naming slot 5's folder.
  ASSERT_EQ(boxes.size(), 3u);
  for (const std::string& box : boxes) EXPECT_NE(box.find("d05"), std::string::npos) << box;
}

}  // namespace
}  // namespace lume::save
