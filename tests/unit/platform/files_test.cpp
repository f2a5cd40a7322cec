// Resolving the system's file names against what is on disk, and the atomic writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/files.h"

namespace lume::platform {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lume-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = std::string(pattern) + "/";
  }
  void TearDown() override { std::system(("rm -rf " + root_).c_str()); }

  void Touch(const std::string& relative, const std::string& content = "x") {
    std::string path = root_ + relative;
    for (size_t at = path.find('/', root_.size()); at != std::string::npos; at = path.find('/', at + 1)) {
      ::mkdir(path.substr(0, at).c_str(), 0777);
    }
    std::ofstream(path) << content;
  }

  std::string root_;
};

TEST_F(FilesTest, NamesResolveThroughSeparatorsCaseAndShiftJis) {
  Touch("sys/ad_flame.TIM");
  Touch("デバッグ/deb_str.bin");
  Touch("ソフト/a.txt");  // the first character's trail byte is 0x5C in Shift-JIS
  struct Case {
    std::string name;
    std::string expected;
  };
  const Case cases[] = {
      {"sys\\ad_flame.TIM", "sys/ad_flame.TIM"},
      {"sys\\AD_FLAME.tim", "sys/ad_flame.TIM"},
      {"SYS/Ad_Flame.Tim", "sys/ad_flame.TIM"},
      {"デバッグ\\deb_str.bin", "デバッグ/deb_str.bin"},
      {"\x83\x66\x83\x6f\x83\x62\x83\x4f\\DEB_STR.BIN", "デバッグ/deb_str.bin"},
      {"\x83\x5c\x83\x74\x83\x67\\a.txt", "ソフト/a.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolvePath(root_ + c.name), root_ + c.expected) << c.name;
    EXPECT_TRUE(FileExists(root_ + c.name)) << c.name;
  }
  // What is not there keeps its plain form, so that it can be created.
  EXPECT_EQ(ResolvePath(root_ + "data\\sys\\hd.dat"), root_ + "data/sys/hd.dat");
  EXPECT_FALSE(FileExists(root_ + "sys\\missing.tic"));
  EXPECT_FALSE(FileExists(root_ + "sys"));
}

TEST_F(FilesTest, WritesReplaceWholeFilesAndReadsTakePrefixes) {
  const uint8_t first[] = {1, 2, 3, 4, 5};
  const uint8_t second[] = {9, 8};
  ASSERT_TRUE(WriteWholeFile(root_ + "data\\sys\\f.dat", first));
  ASSERT_TRUE(WriteWholeFile(root_ + "data\\sys\\f.dat", second));
  auto whole = ReadWholeFile(root_ + "data/sys/f.dat");
  ASSERT_TRUE(whole);
  EXPECT_EQ(*whole, std::vector<uint8_t>({9, 8}));
  ASSERT_TRUE(WriteWholeFile(root_ + "data/sys/f.dat", first));
  EXPECT_EQ(*ReadFilePrefix(root_ + "data/sys/f.dat", 3), std::vector<uint8_t>({1, 2, 3}));
  EXPECT_EQ(ReadFilePrefix(root_ + "data/sys/f.dat", 100)->size(), 5u);
  EXPECT_FALSE(ReadWholeFile(root_ + "data/sys/none.dat"));
  // No temporary file is left behind.
  EXPECT_EQ(std::system(("test -z \"$(ls " + root_ + "data/sys | grep tmp)\"").c_str()), 0);
}

TEST_F(FilesTest, LimitedReadsRefuseFilesPastTheLimitWithoutReadingThem) {
  Touch("small.bin", "12345");
  LimitedRead small = ReadFileWithin(root_ + "small.bin", 5);
  ASSERT_TRUE(small);
  EXPECT_EQ(small.bytes.size(), 5u);
  EXPECT_EQ(ReadFileWithin(root_ + "small.bin", 4).outcome, LimitedRead::Outcome::TooLarge);
  EXPECT_EQ(ReadFileWithin(root_ + "none.bin", 4).outcome, LimitedRead::Outcome::CannotOpen);
  // A sparse file of 3 GB: refused from its size, so the test takes no time, memory or disk.
  ASSERT_EQ(::truncate((root_ + "small.bin").c_str(), 3LL << 30), 0);
  LimitedRead huge = ReadFileWithin(root_ + "small.bin", 64u << 20);
  EXPECT_EQ(huge.outcome, LimitedRead::Outcome::TooLarge);
  EXPECT_TRUE(huge.bytes.empty());
}

TEST(FolderNamesTest, NamesFromGameDataMustStayInsideTheFolder) {
  struct Case {
    const char* name;
    bool inside;
  };
  const Case cases[] = {
      {"sys\\ad_flame.TIM", true},
      {"sys\\..\\bg\\x.tim", true},
      {"a/./b", true},
      {"..\\x", false},
      {"../../../../tmp/x", false},
      {"sys\\..\\..\\x", false},
      {"\\tmp\\x", false},
      {"/tmp/x", false},
      {"C:\\x", false},
      {"c:x", false},
      {"\x95\x5c\\a.tim", true},       // 表\a.tim: the trail byte 0x5C is part of 表
      {"\x95\x5c..\\..\\x", true},    // 表..\..\x: the first ".." belongs to the name 表..
      {"\x95\x5c\\..\\..\\x", false},  // 表\..\..\x climbs out
  };
  for (const Case& c : cases) EXPECT_EQ(StaysInsideFolder(c.name), c.inside) << c.name;
  // The empty name passes the check, so it must not resolve to the root folder: it names no
  // file, and a write of it would make its temporary file there.
  EXPECT_TRUE(StaysInsideFolder(""));
  EXPECT_EQ(ResolvePath(""), "");
}

TEST(ShiftJisTest, DecodesCodePage932AndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeShiftJis("\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7\x82\xa9"), "終了しますか");
  EXPECT_EQ(DecodeShiftJis("a\\b"), "a\\b");  // 0x5C stays a backslash, not a yen sign
  EXPECT_EQ(DecodeShiftJis("\x87\x40"), "①");  // an NEC row character
  EXPECT_EQ(DecodeShiftJis("ab\x82"), "ab\xEF\xBF\xBD");
  EXPECT_EQ(EncodeShiftJis("終了"), std::optional<std::string>("\x8f\x49\x97\xb9"));
  EXPECT_FALSE(EncodeShiftJis("😀"));
}

}  // namespace
}  // namespace lume::platform
