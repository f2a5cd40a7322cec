// Package files: partial fills, the debug name tables, "sin.dat" and missing files.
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

TEST_F(PackageTest, MissingFilesAreLeftBehindEmpty) {
  core::Shell.DebugMode = 1;
  WriteGameFile("sin.dat", Bytes("sub\\g\r\n"));
  std::filesystem::create_directories(folder_ / "sub");
  LoadGamePackage();
  EXPECT_STREQ(Package.PackageStem.data(), "sub\\g");
  for (const char* extension : PackageExtensions) {
    std::filesystem::path file = folder_ / "sub" / (std::string("g") + extension);
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(std::filesystem::file_size(file), 0u) << file;
  }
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
