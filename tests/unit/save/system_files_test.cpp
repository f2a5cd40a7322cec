// The system files: what a first start leaves behind, partial and long files, the records' byte
// layouts, the stem read at each access, the global flag's write, the music file info, and
// failed writes reported while the game goes on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/trace.h"
#include "save/save.h"
#include "save/table_image.h"
#include "screens/screens.h"
#include "tests/unit/script/script_fixture.h"

namespace lume::save {
namespace {

using Bytes = std::vector<uint8_t>;

// The ".ev" file is 10 bytes of global flags followed by 512 event records of 2200 bytes; the
// ".cg" file is 512 records of 2200 bytes alone.
constexpr size_t EventFileSize = 10 + 512 * 2200;
constexpr size_t CgFileSize = 512 * 2200;

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

// Writes little-endian whatever the host's order: -1 becomes FF FF FF FF.
void PutInt(Bytes& bytes, size_t offset, int32_t value) {
  for (int b = 0; b < 4; ++b) bytes[offset + b] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * b));
}

// Reads the four bytes back little-endian, shifting each into place.
int32_t IntAt(const Bytes& bytes, size_t offset) {
  uint32_t value = 0;
  for (int b = 0; b < 4; ++b) value |= static_cast<uint32_t>(bytes[offset + b]) << (8 * b);
  return static_cast<int32_t>(value);
}

void PutText(Bytes& bytes, size_t offset, const std::string& text) {
  std::memcpy(bytes.data() + offset, text.data(), text.size());
}

// A fixed seed makes each case's bytes the same on every run; each byte is the low 8 bits of one
// draw.
Bytes RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  return bytes;
}

// A new slot table as written from the layout: day -1, 0, 999, then an empty label and comment.
Bytes FreshSlotFile() {
  // 100 slots of 84 bytes each: the label runs from +12 to +44 and the comment from +44 to +84,
  // both left zero.
  Bytes bytes(100 * 84, 0);
  for (size_t slot = 0; slot < 100; ++slot) {
    PutInt(bytes, slot * 84, -1);
    PutInt(bytes, slot * 84 + 8, 999);
  }
  return bytes;
}

// The tables as the files would hold them.
Bytes Image(std::span<const uint8_t> part) { return {part.begin(), part.end()}; }
Bytes ReadFlagsImage() { return Image(ImageBytes(System.ReadMessageFlags)); }
Bytes SlotTableImage() { return Image(ImageBytes(System.SaveSlotTable)); }
// Global flags then the event table, in the order the ".ev" file holds them.
Bytes EventFileImage() {
  Bytes bytes = Image(ImageBytes(System.GlobalFlags));
  Bytes events = Image(ImageBytes(System.EventTable));
  bytes.insert(bytes.end(), events.begin(), events.end());
  return bytes;
}
Bytes CgFileImage() { return Image(ImageBytes(System.CgTable)); }

// Every system table filled with a byte no loader writes, to see what a load leaves alone.
void FillSystemWithJunk() { std::memset(static_cast<void*>(&System), 0xAB, sizeof System); }

// Where two images first differ, for a readable failure.
::testing::AssertionResult SameBytes(const Bytes& got, const Bytes& want) {
  // Sizes are compared first, so the byte loop never reads past either image.
  if (got.size() != want.size()) return ::testing::AssertionFailure() << "size " << got.size() << " vs " << want.size();
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i] != want[i]) {
      // int{} prints the bytes as numbers rather than as characters.
      return ::testing::AssertionFailure() << "first difference at byte " << i << ": " << int{got[i]} << " vs "
                                           << int{want[i]};
    }
  }
  return ::testing::AssertionSuccess();
}

class SystemFilesTest : public script::test::ScriptTest {
 protected:
  Bytes FileBytes(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(folder_ / name); }
  uintmax_t Size(const std::string& name) { return std::filesystem::file_size(folder_ / name); }
  void MakeSysFolder() { std::filesystem::create_directories(folder_ / "data" / "sys"); }
  // The start-up's loads of the system files, in their order.
  void StartUp() {
    // The loads run in the order a start-up uses.
    LoadReadFlags();
    LoadSlotTable();
    LoadUnlockTables();
  }
  // The trace's lines of kind "file".
  std::vector<std::string> FileTraceLines() {
    std::vector<std::string> lines;
    std::string trace = Trace();
    // Same line split as in the save game tests: only lines ending in a newline are looked at.
    for (size_t at = 0, end; (end = trace.find('\n', at)) != std::string::npos; at = end + 1) {
      std::string line = trace.substr(at, end - at);
      if (line.find("\"kind\":\"file\"") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
};

// The folder exists but holds no system files. Junk in every table shows which ones the loads set
// and which they leave alone.
TEST_F(SystemFilesTest, FirstStartLeavesFreshFilesBehind) {
  MakeSysFolder();
  FillSystemWithJunk();
  Bytes eventsBefore = EventFileImage();
  Bytes cgBefore = CgFileImage();
  StartUp();

  EXPECT_TRUE(SameBytes(FileBytes("data/sys/hd.dat"), Bytes(40000, 0)));
  EXPECT_TRUE(SameBytes(ReadFlagsImage(), Bytes(40000, 0)));
  Bytes slots = FileBytes("data/sys/f.dat");
  EXPECT_TRUE(SameBytes(slots, FreshSlotFile()));
  // The last slot's day is -1, which shows that all 100 slots were written, not only the first.
  EXPECT_EQ(IntAt(slots, 99 * 84), -1);
  EXPECT_TRUE(SameBytes(SlotTableImage(), FreshSlotFile()));
  // No "sin.dat": it is left behind empty, and the stem is empty.
  for (const char* name : {"sin.dat", ".ev", ".cg"}) {
    ASSERT_TRUE(Exists(name)) << name;
    EXPECT_EQ(Size(name), 0u) << name;
  }
  EXPECT_TRUE(SameBytes(EventFileImage(), eventsBefore)) << "an empty file leaves its table as it was";
  EXPECT_TRUE(SameBytes(CgFileImage(), cgBefore));
  EXPECT_TRUE(FileTraceLines().empty()) << "nothing failed";
}

TEST_F(SystemFilesTest, ShortAndLongFilesFillOnlyWhatTheyHold) {
  MakeSysFolder();
  WriteGameFile("sin.dat", Text("g"));
  // What a load leaves past a short file: hd.dat clears all flags, f.dat sets every slot empty,
  // the unlock tables keep what they held.
  enum class Rest { Cleared, EmptySlots, Kept };
  struct Case {
    // Each case names the file, its full size, a short length, the load that reads it, the image
    // of the table it fills, and what a short file leaves past its end.
    const char* file;
    size_t size;
    size_t shortSize;  // ends inside a record
    void (*load)();
    Bytes (*image)();
    Rest rest;
  };
  const Case cases[] = {
      {"data/sys/hd.dat", 40000, 7, LoadReadFlags, ReadFlagsImage, Rest::Cleared},
      {"data/sys/f.dat", 8400, 84 + 7, LoadSlotTable, SlotTableImage, Rest::EmptySlots},
      {"g.ev", EventFileSize, 5, LoadUnlockTables, EventFileImage, Rest::Kept},  // half the flags
      {"g.ev", EventFileSize, 10 + 2200 + 13, LoadUnlockTables, EventFileImage, Rest::Kept},
      {"g.cg", CgFileSize, 2200 + 13, LoadUnlockTables, CgFileImage, Rest::Kept},
  };
  uint32_t seed = 1;
  for (const Case& c : cases) {
    // Each file is tried cut short and again 50 bytes longer than its table.
    for (size_t length : {c.shortSize, c.size + 50}) {
      SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(length) + " bytes");
      Bytes file = RandomBytes(length, seed++);
      WriteGameFile(c.file, file);
      FillSystemWithJunk();
      // For the unlock tables, the expected bytes are the junk image taken just after the fill,
      // since those loads keep what lies past a short file.
      Bytes want = c.rest == Rest::Kept ? c.image() : c.rest == Rest::Cleared ? Bytes(c.size, 0) : FreshSlotFile();
      // The file's leading min(length, size) bytes are expected in the table. A 91-byte f.dat
      // gives slot 0 whole and the first 7 bytes of slot 1, with the rest of slot 1 as a fresh
      // slot.
      std::copy(file.begin(), file.begin() + static_cast<ptrdiff_t>(std::min(length, c.size)), want.begin());
      c.load();
      EXPECT_TRUE(SameBytes(c.image(), want));
      // The load must neither rewrite nor cut the file it read.
      EXPECT_EQ(Size(c.file), length) << "a file that opens is only read";
    }
  }
}

TEST_F(SystemFilesTest, RecordLayoutsRoundTripThroughTheirFiles) {
  MakeSysFolder();
  // The stem is read from sin.dat with its line end dropped, so the unlock tables come from g.ev
  // and g.cg.
  WriteGameFile("sin.dat", Text("g\r\n"));
  struct Field {
    size_t offset;
    int32_t value;
    int32_t (*get)();
  };
  // Slot 3 of f.dat.
  Bytes slots = FreshSlotFile();
  const Field slotFields[] = {
      {3 * 84 + 0, 12, [] { return System.SaveSlotTable[3].Day; }},
      {3 * 84 + 4, 7, [] { return System.SaveSlotTable[3].Reserved1; }},
      {3 * 84 + 8, 998, [] { return System.SaveSlotTable[3].Reserved2; }},
  };
  for (const Field& f : slotFields) PutInt(slots, f.offset, f.value);
  PutText(slots, 3 * 84 + 12, "Day 12, evening");
  // 36 characters fit the 40-byte comment field with zeros after them.
  PutText(slots, 3 * 84 + 44, std::string(36, 'c'));
  // The flags, then event 5 of the ".ev" file.
  Bytes events(EventFileSize, 0);
  events[0] = 1;
  events[9] = 1;
  // Event 5 starts at 10 + 5 x 2200 = 11'010. Inside it, switches run from +64 to +2112, the three
  // colour ints from +2112, and the 18 colour settings from +2128 to the record's end at +2200.
  const size_t event = 10 + 5 * 2200;
  const Field eventFields[] = {
      {event + 0, 1, [] { return System.EventTable[5].Seen; }},
      {event + 4, 4, [] { return System.EventTable[5].Category; }},
      {event + 8, 123456, [] { return System.EventTable[5].StartOffset; }},
      {event + 64, -3, [] { return System.EventTable[5].Switches[0]; }},
      {event + 64 + 511 * 4, 70000, [] { return System.EventTable[5].Switches[511]; }},
      {event + 2112, 10, [] { return System.EventTable[5].FillColour[0]; }},  // blue
      {event + 2120, 30, [] { return System.EventTable[5].FillColour[2]; }},  // red
      {event + 2124, 77, [] { return System.EventTable[5].Unused; }},
      {event + 2128, -1, [] { return System.EventTable[5].ColourSettings[0]; }},
      {event + 2128 + 17 * 4, 64, [] { return System.EventTable[5].ColourSettings[17]; }},
  };
  for (const Field& f : eventFields) PutInt(events, f.offset, f.value);
  PutText(events, event + 12, "Extra 3");
  // Picture 7 of the ".cg" file.
  Bytes cgs(CgFileSize, 0);
  // Picture 7 starts at 7 x 2200 = 15'400. Its last field, Unused2, runs from +2128 to +2200, so
  // byte 71 is the record's last byte.
  const size_t cg = 7 * 2200;
  const Field cgFields[] = {
      {cg + 0, 1, [] { return System.CgTable[7].Unlocked; }},
      {cg + 4, 9, [] { return System.CgTable[7].Category; }},
      {cg + 8, 5, [] { return System.CgTable[7].Unused; }},
      {cg + 2124, 11, [] { return System.CgTable[7].PageSlot; }},
  };
  for (const Field& f : cgFields) PutInt(cgs, f.offset, f.value);
  PutText(cgs, cg + 12, "cg\\ev07.bmp");
  cgs[cg + 2128 + 71] = 0x5A;
  WriteGameFile("data/sys/f.dat", slots);
  WriteGameFile("g.ev", events);
  WriteGameFile("g.cg", cgs);

  StartUp();
  for (std::span<const Field> fields : {std::span<const Field>(slotFields), std::span<const Field>(eventFields),
                                        std::span<const Field>(cgFields)}) {
    for (const Field& f : fields) EXPECT_EQ(f.get(), f.value) << "file offset " << f.offset;
  }
  EXPECT_STREQ(System.SaveSlotTable[3].Label.data(), "Day 12, evening");
  EXPECT_EQ(std::string(System.SaveSlotTable[3].Comment.data()), std::string(36, 'c'));
  EXPECT_EQ(System.GlobalFlags[0], 1);
  EXPECT_EQ(System.GlobalFlags[9], 1);
  EXPECT_STREQ(System.EventTable[5].Title.data(), "Extra 3");
  EXPECT_EQ(System.EventTable[5].FillColour[1], 0);
  EXPECT_STREQ(System.CgTable[7].PicturePath.data(), "cg\\ev07.bmp");
  EXPECT_EQ(System.CgTable[7].Unused2[71], 0x5A);

  // Written back, every byte is where it was read from.
  std::filesystem::remove(folder_ / "data/sys/f.dat");
  std::filesystem::remove(folder_ / "g.ev");
  std::filesystem::remove(folder_ / "g.cg");
  WriteSlotTable();
  SaveUnlockTables();
  EXPECT_TRUE(SameBytes(FileBytes("data/sys/f.dat"), slots));
  EXPECT_TRUE(SameBytes(FileBytes("g.ev"), events));
  EXPECT_TRUE(SameBytes(FileBytes("g.cg"), cgs));
}

TEST_F(SystemFilesTest, UnlockTablesAreWrittenUnderTheStemOfTheMoment) {
  WriteGameFile("sin.dat", Text("first\r\n"));
  // The stem's folder must exist; writing the unlock tables makes no folder for them.
  std::filesystem::create_directories(folder_ / "sub");
  StartUp();
  EXPECT_EQ(Size("first.ev"), 0u);
  EXPECT_EQ(Size("first.cg"), 0u);

  // A backslash in the stem names a folder: sub\second is written as sub/second.ev.
  WriteGameFile("sin.dat", Text("sub\\second"));
  System.GlobalFlags[2] = 1;
  System.CgTable[511].PageSlot = 11;
  SaveUnlockTables();
  EXPECT_EQ(Size("first.ev"), 0u) << "the stem read at start-up is not kept";
  Bytes events = FileBytes("sub/second.ev");
  ASSERT_EQ(events.size(), EventFileSize);
  EXPECT_EQ(events[2], 1);
  Bytes cgs = FileBytes("sub/second.cg");
  ASSERT_EQ(cgs.size(), CgFileSize);
  // PageSlot of the last picture, at +2124 of record 511, shows the ".cg" file is written in full.
  EXPECT_EQ(IntAt(cgs, 511 * 2200 + 2124), 11);
}

TEST_F(SystemFilesTest, AGlobalFlagSetByTheScriptIsWrittenAtOnce) {
  WriteGameFile("sin.dat", Text("g"));
  // The flag set is the one numbered by switch 20's value, 4, not flag 20.
  script::Interpreter.Switches[20] = 4;
  System.EventTable[1].Seen = 1;
  script::test::Code code;
  code.Op(0x61).Int(20);  // global flag (switch 20 = 4) = 1
  code.Op(0x7E);
  Load(code);
  RunUntilEnd();
  Bytes events = FileBytes("g.ev");
  ASSERT_EQ(events.size(), EventFileSize);
  // Flag 4 is byte 4 of the file, and the rest of the ".ev" file is written with it.
  EXPECT_EQ(events[4], 1);
  EXPECT_EQ(IntAt(events, 10 + 2200), 1) << "the event table follows the flags";
  // Setting the flag writes the ".cg" file too, at its full size.
  EXPECT_EQ(Size("g.cg"), CgFileSize);
}

TEST_F(SystemFilesTest, MusicFileInfoIsReadWhenTheTitleMenuStarts) {
  struct Case {
    Bytes file;
    std::string text;
  };
  // The text stops at a line end or at a zero byte. 300 bytes of text are cut to 259 so the
  // 260-byte buffer keeps its zero. An empty file leaves the buffer all zero.
  const Case cases[] = {
      {Text(".ogg\r\n"), ".ogg"},
      {Text(std::string(".voi\0junk", 9)), ".voi"},
      {Text(std::string(300, 'p')), std::string(259, 'p')},  // the buffer keeps its zero
      {{}, ""},
  };
  for (const Case& c : cases) {
    WriteGameFile("bgm_type.dat", c.file);
    WriteGameFile("bgm_path.dat", c.file);
    System.MusicType.fill('x');
    System.MusicPath.fill('x');
    LoadMusicFileInfo();
    std::array<char, 260> want{};
    std::memcpy(want.data(), c.text.data(), c.text.size());
    // The expected array is zero past the text, so the load must clear the 'x' fill too.
    EXPECT_EQ(System.MusicType, want) << c.text;
    EXPECT_EQ(System.MusicPath, want) << c.text;
  }

  std::filesystem::remove(folder_ / "bgm_type.dat");
  WriteGameFile("bgm_path.dat", Text("bgm\\"));
  System.MusicType.fill('x');
  // The title menu needs the main canvas and every screen canvas; they are destroyed again once it
  // is set up.
  gfx::MainCanvas().Create(800, 600);
  for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(800, 600);
  screens::SetupTitleMenu();
  gfx::DestroyCanvasSet();
  EXPECT_STREQ(System.MusicPath.data(), "bgm\\");
  EXPECT_EQ(System.MusicType, (std::array<char, 260>{}));
  ASSERT_TRUE(Exists("bgm_type.dat")) << "a missing text file is left behind empty";
  EXPECT_EQ(Size("bgm_type.dat"), 0u);
}

TEST_F(SystemFilesTest, FailedWritesAreReportedAndTheGameGoesOn) {
  struct Failure {
    std::string op;
    std::string path;
  };
  struct Case {
    const char* what;
    const char* stem;  // "sin.dat"
    bool sysIsAFile;   // "data/sys" is a file, not a folder
    void (*action)();
    std::vector<Failure> failed;
  };
  const Case cases[] = {
      {"no data\\sys folder", "g", false, LoadReadFlags, {{"write", "data\\sys\\hd.dat"}}},
      {"no data\\sys folder", "g", false, LoadSlotTable, {{"write", "data\\sys\\f.dat"}}},
      {"no data\\sys folder", "g", false, SaveConfig, {{"write", "data\\sys\\sys.dat"}}},
      {"data\\sys is a file", "g", true, SaveReadFlags, {{"write", "data\\sys\\hd.dat"}}},
      {"data\\sys is a file", "g", true, WriteSlotTable, {{"write", "data\\sys\\f.dat"}}},
      {"the stem's folder is missing", "none\\g", false, LoadUnlockTables,
       {{"create", "none\\g.ev"}, {"create", "none\\g.cg"}}},
      {"the stem's folder is missing", "none\\g", false, SaveUnlockTables,
       {{"write", "none\\g.ev"}, {"write", "none\\g.cg"}}},
  };
  std::vector<Failure> allFailed;
  // Day 5 is set so the slot table's load can be seen to reset it in memory even when its write
  // fails.
  System.SaveSlotTable[0].Day = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with no data folder at all.
    std::filesystem::remove_all(folder_ / "data");
    if (c.sysIsAFile) WriteGameFile("data/sys", Text("not a folder"));
    WriteGameFile("sin.dat", Text(c.stem));
    ::testing::internal::CaptureStderr();
    c.action();
    std::string errors = ::testing::internal::GetCapturedStderr();
    for (const Failure& failure : c.failed) {
      // Each failure is reported on stderr as "cannot <op> the system file <path>" and is kept for
      // the trace check below.
      EXPECT_NE(errors.find("cannot " + failure.op + " the system file " + failure.path), std::string::npos) << errors;
      allFailed.push_back(failure);
    }
    EXPECT_FALSE(std::filesystem::is_directory(folder_ / "data" / "sys")) << "no folder is made for a file";
    EXPECT_FALSE(Exists("none")) << "no folder is made for a file";
  }
  // The slot table's load did its work in memory all the same.
  EXPECT_EQ(System.SaveSlotTable[0].Day, -1);
  EXPECT_EQ(System.SaveSlotTable[0].Reserved2, 999);
  // And a folder made later gets its file.
  MakeSysFolder();
  SaveReadFlags();
  EXPECT_EQ(Size("data/sys/hd.dat"), 40000u);

  std::vector<std::string> lines = FileTraceLines();
  // The trace holds one line for each failure, in case order, with its op, its JSON-quoted path
  // and an error field.
  ASSERT_EQ(lines.size(), allFailed.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const Failure& failure = allFailed[i];
    std::string fields =
        "\"op\":\"" + failure.op + "\",\"path\":" + platform::JsonQuote(failure.path) + ",\"error\":\"";
    EXPECT_NE(lines[i].find(fields), std::string::npos) << lines[i];
  }
}

TEST_F(SystemFilesTest, AFileInAReadOnlyFolderIsKeptAndTheFailureReported) {
  MakeSysFolder();
  WriteGameFile("data/sys/hd.dat", Bytes(40000, 1));
  const std::filesystem::path sys = folder_ / "data" / "sys";
  std::filesystem::permissions(sys, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Whether the user can still write is checked directly. If so, the permissions are given back
  // before skipping.
  if (::access(sys.c_str(), W_OK) == 0) {
    std::filesystem::permissions(sys, std::filesystem::perms::owner_all);
    GTEST_SKIP() << "this user writes into read-only folders (root); run the test as another user";
  }
  // Zeros differ from the file's ones, so any overwrite of the old file would show.
  System.ReadMessageFlags.fill(0);
  ::testing::internal::CaptureStderr();
  SaveReadFlags();
  std::string errors = ::testing::internal::GetCapturedStderr();
  // Permissions are given back before any check, so the folder can be removed after the test.
  std::filesystem::permissions(sys, std::filesystem::perms::owner_all);
  EXPECT_NE(errors.find("cannot write the system file data\\sys\\hd.dat"), std::string::npos) << errors;
  EXPECT_TRUE(SameBytes(FileBytes("data/sys/hd.dat"), Bytes(40000, 1))) << "the old file is whole";
  std::vector<std::string> lines = FileTraceLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"error\":"), std::string::npos) << lines[0];
}

TEST_F(SystemFilesTest, APerUserCopyIsReadFirstWrittenAloneAndMadeAsNeeded) {
  MakeSysFolder();
  WriteGameFile("sin.dat", Text("g\r\n"));
  WriteGameFile("data/sys/hd.dat", Bytes(40000, 1));
  WriteGameFile("data/sys/f.dat", FreshSlotFile());
  const std::filesystem::path own = folder_ / "own";
  // The user folder is used as a prefix, so it ends in a separator.
  core::Shell.UserFolder = own.string() + "/";
  // Nothing of its own yet: the game folder's files are read.
  StartUp();
  EXPECT_EQ(System.ReadMessageFlags[39999], 1);
  System.ReadMessageFlags[0] = 0;
  // The writes go only to the user's copy; its folders are made as the files are written.
  SaveReadFlags();
  SaveUnlockTables();
  EXPECT_TRUE(SameBytes(FileBytes("data/sys/hd.dat"), Bytes(40000, 1))) << "the game folder is not written";
  ASSERT_TRUE(std::filesystem::exists(own / "data" / "sys" / "hd.dat"));
  EXPECT_EQ(std::filesystem::file_size(own / "g.ev"), EventFileSize);
  // From now on the copy is what is read.
  System.ReadMessageFlags.fill(7);
  LoadReadFlags();
  EXPECT_EQ(System.ReadMessageFlags[0], 0);
  EXPECT_EQ(System.ReadMessageFlags[1], 1);
  EXPECT_TRUE(FileTraceLines().empty()) << "nothing failed";
}

}  // namespace
}  // namespace lume::save
