// The instructions of the unlock tables ("V", "W", "Y", "Z", "[") and the lookups of the extra
// screens: what each records or unlocks, in which GameMode, and the boxes of "Y".
#include <cstring>
#include <string>
#include <vector>

#include "script/colour_settings.h"
#include "script/scene.h"
#include "script_fixture.h"

namespace lume::script::test {
namespace {

// The title is zeroed first, so a short title leaves zeros after it; the copy writes only the
// title's own bytes, with no terminator.
void SetRecord(int32_t n, int32_t category, const char* title, int32_t seen = 0) {
  save::EventRecord& record = save::System.EventTable[static_cast<size_t>(n)];
  record.Category = category;
  record.Title.fill(0);
  std::memcpy(record.Title.data(), title, std::strlen(title));
  record.Seen = seen;
}

// Every record not in use, as a shipped table has them.
void EmptyTables() {
  // Category -1 marks a record as not in use; category 0 is an ordinary category.
  for (save::EventRecord& record : save::System.EventTable) record.Category = -1;
  for (save::CgRecord& record : save::System.CgTable) record.Category = -1;
}

// Both tables, to tell that an instruction changed nothing.
std::vector<uint8_t> TableBytes() {
  // Both tables are copied byte for byte, so comparing two snapshots shows any write to either
  // table.
  std::vector<uint8_t> bytes(sizeof save::System.EventTable + sizeof save::System.CgTable);
  std::memcpy(bytes.data(), save::System.EventTable.data(), sizeof save::System.EventTable);
  std::memcpy(bytes.data() + sizeof save::System.EventTable, save::System.CgTable.data(), sizeof save::System.CgTable);
  return bytes;
}

class EventRecordsTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    EmptyTables();
  }
  // Runs one instruction with an Int32 operand, then the end.
  void Run(uint8_t opcode, int32_t operand) {
    Code code;
    // The 0x7E opcode ends the script, so each frame runs exactly the one instruction under test.
    code.Op(opcode).Int(operand).Op(0x7E);
    Load(code);
    RunScriptFrame();
  }
  // "Y" with switch 7 holding the category.
  void ExEventSet(int32_t category) {
    Interpreter.Switches[7] = category;
    // The operand names switch 7, not the category itself.
    Run(0x59, 7);
  }
};

TEST_F(EventRecordsTest, RegisteringInTheGameTakesTheSnapshotOfTheMoment) {
  core::Shell.GameMode = core::mode::Game;
  // Every switch gets a distinct value, so a partial or shifted copy in the record would fail the
  // comparison.
  for (int32_t i = 0; i < SwitchCount; ++i) Interpreter.Switches[static_cast<size_t>(i)] = i * 3 - 100;
  Scene.FillColour = {10, 20, 30};
  ColourSettings.SetDefaults();
  // The saved copy gets values that differ from the defaults, which tells the record's source
  // apart from the live colour settings.
  for (size_t i = 0; i < ColourSettings.savedCopy.size(); ++i) ColourSettings.savedCopy[i] = static_cast<int32_t>(i + 1);
  for (uint8_t opcode : {uint8_t{0x56}, uint8_t{0x57}}) {
    // "V" is tried on record 4 and "W" on 511, the last index the table accepts.
    const int32_t n = opcode == 0x56 ? 4 : 511;
    Run(opcode, n);
    const save::EventRecord& record = save::System.EventTable[static_cast<size_t>(n)];
    EXPECT_EQ(record.Seen, 1) << n;
    EXPECT_EQ(record.Switches, Interpreter.Switches) << n;
    EXPECT_EQ(record.FillColour, Scene.FillColour) << n;
    // The save game's copy, not the colours drawn.
    EXPECT_EQ(record.ColourSettings, ColourSettings.savedCopy) << n;
    EXPECT_EQ(record.Category, -1) << "the shipped fields stay";
  }
}

TEST_F(EventRecordsTest, RegisteringChangesNothingOutsideTheGameOrTheTable) {
  struct Case {
    int32_t mode;
    int32_t record;
  };
  // A replay, the title script; numbers just outside the table.
  for (Case c : {Case{core::mode::ExtraScript, 4}, Case{core::mode::TitleScript, 4}, Case{core::mode::Game, 512},
                 Case{core::mode::Game, -1}}) {
    core::Shell.GameMode = c.mode;
    const std::vector<uint8_t> before = TableBytes();
    for (uint8_t opcode : {uint8_t{0x56}, uint8_t{0x57}}) Run(opcode, c.record);
    EXPECT_TRUE(TableBytes() == before) << "mode " << c.mode << " record " << c.record;
    EXPECT_EQ(core::Shell.GameMode, c.mode);
  }
}

TEST_F(EventRecordsTest, ExEventSetUnlocksTheFirstExtraEpisodeOfTheCategory) {
  SetRecord(5, 2, "Extra");
  SetRecord(9, 2, "EXTRA");
  // Only an exact, case-insensitive "EXTRA" counts: "Extra" at 5 matches and "EXTRAS" does not. Of
  // the matches in category 2, the lowest index, 5, wins over 9.
  SetRecord(3, 2, "EXTRAS");   // not the extra episode
  SetRecord(1, 1, "EXTRA");    // another category
  ExEventSet(2);
  EXPECT_EQ(save::System.EventTable[5].Seen, 1);
  EXPECT_EQ(save::System.EventTable[9].Seen, 0);
  EXPECT_EQ(save::System.EventTable[3].Seen, 0);
  EXPECT_EQ(save::System.EventTable[1].Seen, 0);
  // A successful unlock opens no message box.
  EXPECT_EQ(Trace().find("messagebox"), std::string::npos);
}

TEST_F(EventRecordsTest, ExEventSetOutsideTheCategoriesOrWithoutAnEpisodeSaysSo) {
  // Category 3 has only a record with no episode title and category 4 has an episode, so 3 gets
  // the "not registered" box.
  SetRecord(2, 3, "雨の日");
  SetRecord(8, 4, "EXTRA");
  struct Case {
    int32_t category;
    const char* text;
    const char* caption;
  };
  // Categories 10 and -1 are rejected with the parameter-error caption; 3 is in range but has no
  // episode.
  const Case cases[] = {
      {10, "ExEventSet 10（０～10の範囲です)", "パラメーターエラー"},
      {-1, "ExEventSet -1（０～10の範囲です)", "パラメーターエラー"},
      {3, "ExEventSet 3（登録されていません)", "ExEventSet:"},
  };
  const std::vector<uint8_t> before = TableBytes();
  for (const Case& c : cases) ExEventSet(c.category);
  EXPECT_TRUE(TableBytes() == before) << "nothing is unlocked";
  const std::string trace = Trace();
  // Each search starts where the last box was found, so the three boxes must appear in the order
  // of the cases.
  size_t at = 0;
  for (const Case& c : cases) {
    const std::string box = std::string("\"text\":\"") + c.text + "\",\"caption\":\"" + c.caption + "\"";
    at = trace.find(box, at);
    EXPECT_NE(at, std::string::npos) << box << "\n" << trace;
  }
}

TEST_F(EventRecordsTest, CgInstructionsUnlockTheirRecordWithinTheTable) {
  core::Shell.GameMode = core::mode::ExtraScript;  // in any GameMode
  Run(0x5A, 0);
  Run(0x5B, 511);
  EXPECT_EQ(save::System.CgTable[0].Unlocked, 1);
  EXPECT_EQ(save::System.CgTable[511].Unlocked, 1);
  const std::vector<uint8_t> before = TableBytes();
  // 0x7FFFFFFF is far past the table, and -1 and 512 are just outside it; none of them writes
  // anything.
  for (int32_t n : {-1, 512, 0x7FFFFFFF}) Run(0x5A, n);
  EXPECT_TRUE(TableBytes() == before);
}

TEST_F(EventRecordsTest, FindExtraRecordWantsTheLowestUnlockedEpisodeOfTheCategory) {
  SetRecord(3, 1, "EXTRA");           // locked
  SetRecord(6, 1, "extra", 1);
  SetRecord(7, 1, "EXTRA", 1);
  SetRecord(2, 1, "一日目", 1);       // unlocked, but no episode
  SetRecord(10, 5, "eXtRa", 1);
  struct Case {
    int32_t category;
    int32_t found;
  };
  // Category 1 skips locked record 3 and takes 6 over 7; category 5 matches "eXtRa" at 10;
  // category 0 has no records, and -1 and 10 lie outside the categories, so all three return -1.
  for (Case c : {Case{1, 6}, Case{5, 10}, Case{0, -1}, Case{-1, -1}, Case{10, -1}}) {
    EXPECT_EQ(save::FindExtraRecord(c.category), c.found) << c.category;
  }
}

TEST_F(EventRecordsTest, UnlockAllRecordsLeavesRecordsNotInUseAlone) {
  // Category 0 counts as in use, so only these two event records and the two CG records given a
  // category are unlocked.
  SetRecord(0, 0, "朝");
  SetRecord(40, 9, "EXTRA");
  save::System.CgTable[3].Category = 2;
  save::System.CgTable[511].Category = 0;
  save::UnlockAllRecords();
  int events = 0, cgs = 0;
  for (const save::EventRecord& record : save::System.EventTable) events += record.Seen;
  for (const save::CgRecord& record : save::System.CgTable) cgs += record.Unlocked;
  EXPECT_EQ(events, 2);
  EXPECT_EQ(save::System.EventTable[40].Seen, 1);
  EXPECT_EQ(cgs, 2);
  EXPECT_EQ(save::System.CgTable[511].Unlocked, 1);
}

}  // namespace
}  // namespace lume::script::test
