// Package files: partial fills, the debug name tables, "sin.dat" and missing files.
#include "platform/trace.h"
#include "save/save.h"
#include "save/system_text_files.h"
#include "script_fixture.h"

namespace lume::script::test {
namespace {

using PackageTest = ScriptTest;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(PackageTest, GameStemFromSinDat) {
  struct Case {
    std::string text;
    std::string stem;
  };
  const Case cases[] = {
      {"main\r\n", "main"},
      {"main", "main"},
      {std::string("ma\0in", 5), "ma"},
      {"game\\game\r\nrest", "game\\game"},
      {"", ""},
      {std::string(300, 'a'), std::string(259, 'a')},  // cut to fit the 260-byte buffer
  };
  for (const Case& c : cases) EXPECT_EQ(save::ParseGameStem(Bytes(c.text)), c.stem) << c.text;
}

TEST_F(PackageTest, ShortSwitchFileLeavesTheOtherSwitches) {
  Interpreter.Switches.fill(77);
  WriteGameFile("p.sw", {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF});
  LoadPackage("p");
  EXPECT_EQ(Interpreter.Switches[0], 1);
  EXPECT_EQ(Interpreter.Switches[1], -2);
  EXPECT_EQ(Interpreter.Switches[2], 77);
  EXPECT_EQ(Interpreter.Switches[511], 77);
}

// A missing package file would leave a blank game: the box names it, and no empty file is
// left behind to make the next start blank without a word. The debug name files may be missing.
TEST_F(PackageTest, MissingPackageFilesAreNamedInABoxAndNotMade) {
  core::Shell.DebugMode = 1;
  WriteGameFile("sin.dat", Bytes("sub\\g\r\n"));
  WriteGameFile("sub/g.sd", {0x58});
  EXPECT_EQ(LoadGamePackage(), 0);
  EXPECT_STREQ(Package.PackageStem.data(), "sub\\g");
  EXPECT_EQ(Package.Code[0], 0x58);
  const std::string trace = Trace();
  for (const char* extension : PackageExtensions) {
    const std::string path = core::DataPath(std::string("sub\\g") + extension);
    const bool named = trace.find(platform::JsonQuote(path) + ",\"caption\":\"FILE LOAD ERROR\"") != std::string::npos;
    const bool required = std::string_view(extension) == ".sw" || std::string_view(extension) == ".lb";
    EXPECT_EQ(named, required) << extension << ": " << trace;
    if (std::string_view(extension) != ".sd") {
      EXPECT_FALSE(std::filesystem::exists(folder_ / "sub" / (std::string("g") + extension))) << extension;
    }
  }
}

// "sin.dat" is game data: a stem that leaves the game folder is refused with the box naming it,
// and neither the package load nor the unlock tables named after the stem create anything.
TEST_F(PackageTest, StemsLeavingTheGameFolderAreRefusedAndCreateNothing) {
  const std::filesystem::path outside = folder_.string() + "-outside";
  std::filesystem::create_directories(outside);
  const std::string leaf = outside.filename().string();
  const std::string stems[] = {"..\\" + leaf + "\\x", "../" + leaf + "/x", "sub\\..\\..\\" + leaf + "\\x",
                               (outside / "x").string()};
  for (const std::string& stem : stems) {
    WriteGameFile("sin.dat", Bytes(stem + "\r\n"));
    EXPECT_EQ(LoadGamePackage(), 0) << stem;
    save::LoadUnlockTables();
    save::SaveUnlockTables();
    EXPECT_TRUE(std::filesystem::is_empty(outside)) << stem;
  }
  const std::string trace = Trace();
  for (const std::string& stem : stems) {
    EXPECT_NE(trace.find(platform::JsonQuote(core::DataPath(stem)) + ",\"caption\":\"FILE LOAD ERROR\""),
              std::string::npos)
        << stem;
  }
  std::filesystem::remove_all(outside);
}

TEST_F(PackageTest, DebugNameFilesAreReadOnlyInDebugMode) {
  std::vector<uint8_t> names(64, 0);
  names[0] = 'd';
  WriteGameFile("p.swn", names);
  LoadPackage("p");
  EXPECT_EQ(Package.SwitchNames[0][0], 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "p.lbn"));
  core::Shell.DebugMode = 1;
  LoadPackage("p");
  EXPECT_EQ(Package.SwitchNames[0][0], 'd');
}

TEST_F(PackageTest, LabelNamesOf300Bytes) {
  for (LabelNameRecord& record : Package.LabelNames) {
    record.First.fill('x');
    record.Second.fill('y');
  }
  std::vector<uint8_t> bytes(300, 'n');
  bytes[63] = 0;
  FillPackageTable(".lbn", bytes);
  EXPECT_EQ(Package.LabelNames[1].Second[0], 'n');
  EXPECT_EQ(Package.LabelNames[2].First[43], 'n');  // 44 bytes of record 2's first text
  EXPECT_EQ(Package.LabelNames[2].First[44], 'x');  // the rest keeps what it held
  EXPECT_EQ(Package.LabelNames[2].Second[0], 0);    // record 2's second text is empty
  EXPECT_EQ(Package.LabelNames[3].First[0], 0);
  EXPECT_EQ(Package.LabelNames[4095].Second[0], 0);
}

TEST_F(PackageTest, CodeIsTruncatedAtTheImageSize) {
  std::vector<uint8_t> code(CodeSize + 10, 0x2B);
  code[CodeSize - 1] = 0x7E;
  code[CodeSize] = 0x51;
  WriteGameFile("big.sd", code);
  Package.Labels[7] = 5;
  std::vector<uint8_t> labels(8, 0);
  labels[0] = 9;
  WriteGameFile("big.lb", labels);
  LoadPackage("big");
  EXPECT_EQ(Package.Code[CodeSize - 1], 0x7E);
  EXPECT_EQ(Package.Labels[0], 9);
  EXPECT_EQ(Package.Labels[7], 5);
  Interpreter.Ip = CodeSize - 1;
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Ip, CodeSize);
}

}  // namespace
}  // namespace lume::script::test
