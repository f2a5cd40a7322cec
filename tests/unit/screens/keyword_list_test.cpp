// The keyword list: the keyword file read into its table (the "@" rules, both line ends, and
// files that would write past the table), the rows and their titles, choosing a keyword, its
// description wrapped in the panel, and leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "gfx/text.h"
#include "gfx/tic_format.h"
#include "gfx/tim_format.h"
#include "platform/picture_decode.h"
#include "screens/keyword_list.h"
#include "screens/screens.h"
#include "script/colour_settings.h"
#include "tests/unit/script/scene_fixture.h"

namespace lume::script::test {
namespace {

using screens::KeywordList;
using screens::KeywordTable;

// "あ" in Shift-JIS: a two-byte character.
const std::string TwoByte = "\x82\xa0";

std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

struct Keyword {
  std::string title;
  std::vector<std::string> lines;
  bool operator==(const Keyword&) const = default;
};

void PrintTo(const Keyword& keyword, std::ostream* out) {
  *out << "{\"" << keyword.title << "\", " << keyword.lines.size() << " lines:";
  for (const std::string& line : keyword.lines) *out << " \"" << line << "\"";
  *out << "}";
}

// The table's keywords up to the last one with a title or a line.
std::vector<Keyword> KeywordsIn(const KeywordTable& table) {
  std::vector<Keyword> keywords;
  for (int32_t k = 0; k < screens::KeywordCount; ++k) {
    Keyword keyword{std::string(screens::KeywordTitleOf(table, k)), {}};
    for (int32_t i = 0; i < table.LineCounts[static_cast<size_t>(k)]; ++i) {
      keyword.lines.emplace_back(screens::KeywordLineOf(table, k, i));
    }
    keywords.push_back(keyword);
  }
  while (!keywords.empty() && keywords.back() == Keyword{}) keywords.pop_back();
  return keywords;
}

// Every title and line slot ends with its zero and every count is within the table.
void ExpectWithinTable(const KeywordTable& table) {
  for (size_t k = 0; k < screens::KeywordCount; ++k) {
    EXPECT_EQ(table.Titles[k].back(), 0);
    EXPECT_GE(table.LineCounts[k], 0);
    EXPECT_LE(table.LineCounts[k], screens::KeywordLineCount);
    for (const screens::KeywordLine& line : table.Lines[k]) EXPECT_EQ(line.back(), 0);
  }
}

TEST(KeywordFile, AtLinesStartAndNameKeywordsAndOtherLinesDescribeThem) {
  std::string thirteen;
  std::vector<Keyword> twelve;
  for (int k = 0; k < 13; ++k) {
    const std::string n = std::to_string(k);
    thirteen += "@K" + n + "\nline " + n + "\n";
    if (k < 12) twelve.push_back({"K" + n, {"line " + n}});
  }
  struct Case {
    const char* what;
    std::string file;
    std::vector<Keyword> keywords;
  };
  // One table for all cases: each file replaces what the one before left.
  const Case cases[] = {
      {"a first @ line, then two lines", "@Mina\nfirst\nsecond\n", {{"Mina", {"first", "second"}}}},
      {"lines before the first @ are the untitled first keyword's", "a\n\n@T\nc\n", {{"", {"a", ""}}, {"T", {"c"}}}},
      {"an @ right after another renames the keyword", "@A\n@B\nx\n@C\n", {{"B", {"x"}}, {"C", {}}}},
      {"CR LF line ends; a last line without one is kept whole", "@A\r\nx\r\n\r\nthe last line",
       {{"A", {"x", "", "the last line"}}}},
      {"a 13th keyword ends reading", thirteen, twelve},
      {"an empty file", "", {}},
  };
  auto table = std::make_unique<KeywordTable>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screens::ReadKeywordTable(BytesOf(c.file), *table);
    EXPECT_EQ(KeywordsIn(*table), c.keywords);
  }
}

TEST(KeywordFile, FilesBeyondTheLimitsAreCutOrDroppedWithinTheTable) {
  std::string manyLines = "@A\n";
  std::vector<std::string> first32;
  for (int i = 0; i < 40; ++i) {
    manyLines += std::to_string(i) + "\n";
    if (i < 32) first32.push_back(std::to_string(i));
  }
  manyLines += "@B\nb\n";
  std::string binary;
  for (int i = 0; i < 256 * 300; ++i) binary += static_cast<char>(i * 7 % 256);
  struct Case {
    const char* what;
    std::string file;
    std::optional<std::vector<Keyword>> keywords;  // none: only that the table holds
  };
  const Case cases[] = {
      {"a title past 63 bytes is cut", "@" + std::string(100, 'T') + "\nx", {{{std::string(63, 'T'), {"x"}}}}},
      {"a cut never splits a two-byte character",
       "@" + std::string(62, 'T') + TwoByte + "\n" + std::string(510, 'x') + TwoByte + "\n",
       {{{std::string(62, 'T'), {std::string(510, 'x')}}}}},
      {"a line past 511 bytes is cut and the rest starts no line", "@A\n" + std::string(2000, 'x') + "\nnext",
       {{{"A", {std::string(511, 'x'), "next"}}}}},
      {"lines past a keyword's 32nd are dropped", manyLines, {{{"A", first32}, {"B", {"b"}}}}},
      {"a file without @ lines describes the untitled first keyword", "one\ntwo\nthree",
       {{{"", {"one", "two", "three"}}}}},
      {"a lead byte that ends the file is kept", "@T\nab\x82", {{{"T", {"ab\x82"}}}}},
      {"binary bytes", binary, std::nullopt},
  };
  auto table = std::make_unique<KeywordTable>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screens::ReadKeywordTable(BytesOf(c.file), *table);
    ExpectWithinTable(*table);
    if (c.keywords) {
      EXPECT_EQ(KeywordsIn(*table), *c.keywords);
    }
  }
}

// The screen over a game picture, with the fonts; the game folder is the current folder, as the
// program makes it. Its background is black and its sheet the key colour alone, so the rows
// and the panel show the background and only text is inked.
class KeywordListTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::string error;
    ASSERT_EQ(gfx::CreateFonts(error), 1) << error;
    ColourSettings.SetDefaults();
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    platform::Picture24 black;
    ASSERT_TRUE(black.Allocate(800, 600));
    WriteGameFile("sys/keyword_BG.TIc", gfx::WriteTic(platform::EncodeBitmap(black), gfx::DefaultTicKey));
    gfx::Canvas sheet;
    ASSERT_TRUE(sheet.Create(336, 673));
    gfx::Fill(sheet, 0, 255, 0, 0, 0, 0, 0);
    WriteGameFile("sys/key_ive_parts.TIM", gfx::WriteTim(sheet, 1));
    gamePicture_.Create(800, 600);
    PaintPattern(gamePicture_, 5);
  }
  void TearDown() override {
    std::filesystem::current_path(previousFolder_);
    gfx::DeleteFonts();
    SceneTest::TearDown();
  }

  void WriteKeywords(const std::string& text) {
    WriteGameFile("keyword.dat", std::vector<uint8_t>(text.begin(), text.end()));
  }
  // Opened from the game, as the control bar opens it.
  void Open() {
    gfx::CopyPicture(gamePicture_, gfx::MainCanvas());
    core::Shell.GameMode = core::mode::Game;
    screens::OpenScreenOverGame(core::mode::KeywordListSetUp, true);
    screens::SetupKeywordList();
  }
  void Step(int32_t x, int32_t y, bool release = false) {
    core::Input.CursorX = x;
    core::Input.CursorY = y;
    core::Input.LeftReleased = release ? 1 : 0;
    screens::StepKeywordList();
    core::Input.LeftReleased = 0;
  }
  // A click on (x, y), then the pointer away from every button.
  void Click(int32_t x, int32_t y) {
    Step(x, y);
    Step(x, y, true);
    Step(780, 20);
  }
  void ChooseKeyword(int32_t k) { Click(200, 161 + 29 * k); }
  // The leave button clicked: the list's steps end there.
  void Leave() {
    Step(400, 560);
    Step(400, 560, true);
  }

  // The leftmost and rightmost x of the pixels in the rectangle for which `inked` holds; {-1, -1}
  // when there are none.
  template <typename Inked>
  std::pair<int, int> InkedSpan(int left, int top, int width, int height, Inked inked) {
    std::pair<int, int> span{-1, -1};
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) {
        if (!inked(PixelAt(gfx::MainCanvas(), x, y))) continue;
        if (span.first < 0 || x < span.first) span.first = x;
        span.second = std::max(span.second, x);
      }
    }
    return span;
  }
  // The description's panel line n: its characters are white over black.
  std::pair<int, int> PanelLineSpan(int n) {
    return InkedSpan(374, 149 + 19 * n, 426, 19, [](Bgr p) { return p[0] > 96 && p[1] > 96 && p[2] > 96; });
  }

  std::filesystem::path previousFolder_;
  gfx::Canvas gamePicture_;
};

TEST_F(KeywordListTest, RowsShowTheTitlesAndAChosenKeywordRestsPressedUntilAnotherIsChosen) {
  WriteKeywords("@Mina\nfirst\n@Ren\nsecond\n@Lake\nthird\n");
  Open();
  EXPECT_EQ(core::Shell.GameMode, core::mode::KeywordList);
  EXPECT_EQ(KeywordList.Selected, -1);
  // The titles in rose at (row x + 47, row y + 7); the rows without a keyword stay dark.
  auto rose = [](Bgr p) { return p[2] > 200 && p[1] < 150; };
  for (int32_t k : {0, 2, 3}) {
    SCOPED_TRACE(k);
    const auto [first, last] = InkedSpan(104, 147 + 29 * k, 248, 29, rose);
    if (k == 3) {
      EXPECT_EQ(first, -1);
    } else {
      EXPECT_GE(first, 151);
      EXPECT_LE(first, 154);
      EXPECT_LE(last, 151 + 8 * 4);
    }
  }
  auto restStates = [] {
    std::vector<int32_t> states;
    for (int32_t i = 0; i < 13; ++i) states.push_back(screens::ButtonTable.Records[static_cast<size_t>(i)].restState);
    return states;
  };
  std::vector<int32_t> expected(13, screens::Normal);
  EXPECT_EQ(restStates(), expected);
  ChooseKeyword(2);
  EXPECT_EQ(KeywordList.Selected, 2);
  expected[3] = screens::Pressed;
  EXPECT_EQ(restStates(), expected);
  EXPECT_EQ(screens::ButtonTable.Records[3].drawnState, screens::Pressed);
  ChooseKeyword(0);
  EXPECT_EQ(KeywordList.Selected, 0);
  expected[3] = screens::Normal;
  expected[1] = screens::Pressed;
  EXPECT_EQ(restStates(), expected);
  EXPECT_EQ(screens::ButtonTable.Records[3].drawnState, screens::Normal) << "the former choice is drawn again";

  Leave();
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), gamePicture_)) << "leaving gives the game picture back";
}

TEST_F(KeywordListTest, ADescriptionWrapsAfter38BytesNeverSplittingACharacter) {
  struct Case {
    const char* what;
    std::string description;
    std::vector<int> columns;  // the byte columns inked on panel lines 0 to 3
  };
  const Case cases[] = {
      {"40 bytes: 38, then 2", std::string(40, '#'), {38, 2, 0, 0}},
      {"a two-byte character at column 37 stays on its line", std::string(37, '#') + TwoByte + "#", {39, 1, 0, 0}},
      {"a line of 38 bytes is followed by an empty panel line", std::string(38, '#') + "\n#", {38, 0, 1, 0}},
      {"each line starts a panel line", "##\n\n###", {2, 0, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteKeywords("@K\n" + c.description);
    Open();
    ChooseKeyword(0);
    for (int n = 0; n < 4; ++n) {
      SCOPED_TRACE(n);
      const auto [first, last] = PanelLineSpan(n);
      const int columns = c.columns[static_cast<size_t>(n)];
      if (columns == 0) {
        EXPECT_EQ(first, -1);
        continue;
      }
      // The first character at column 0 (x 393), the last one ending at its column's end.
      EXPECT_GE(first, 392);
      EXPECT_LE(first, 396);
      EXPECT_LE(last, 393 + 8 * columns);
      EXPECT_GE(last, 393 + 8 * columns - 5);
    }
    Leave();
  }
}

TEST_F(KeywordListTest, ChoosingTheChosenKeywordAgainDrawsTheSameDescription) {
  WriteKeywords("@A\nthe description of A\n" + TwoByte + "\n@B\nof B\n");
  Open();
  ChooseKeyword(0);
  gfx::Canvas shown;
  shown.Create(800, 600);
  gfx::CopyPicture(gfx::MainCanvas(), shown);
  gfx::Fill(gfx::MainCanvas(), 0, 0, 255, 374, 117, 336, 394);
  ChooseKeyword(0);
  EXPECT_EQ(KeywordList.Selected, 0);
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), shown));
}

TEST_F(KeywordListTest, TheFileIsReadAtEveryOpeningAndAMissingOneKeepsTheLastTable) {
  WriteKeywords("@One\n");
  Open();
  EXPECT_EQ(screens::KeywordTitleOf(KeywordList.Table, 0), "One");
  Leave();
  WriteKeywords("@Two\nchanged while the game runs\n");
  Open();
  EXPECT_EQ(screens::KeywordTitleOf(KeywordList.Table, 0), "Two");
  ChooseKeyword(0);
  Leave();
  std::filesystem::remove(folder_ / "keyword.dat");
  Open();
  EXPECT_EQ(screens::KeywordTitleOf(KeywordList.Table, 0), "Two");
  EXPECT_EQ(KeywordList.Selected, -1) << "each opening starts with no keyword chosen";
}

TEST_F(KeywordListTest, EveryKeywordOfABinaryFileIsShownWithoutHarm) {
  std::string binary;
  for (int i = 0; i < 256 * 40; ++i) binary += static_cast<char>(i % 3 == 0 ? '@' : i % 251);
  WriteKeywords(binary);
  Open();
  for (int32_t k = 0; k < screens::KeywordCount; ++k) ChooseKeyword(k);
  EXPECT_EQ(KeywordList.Selected, 11);
  Leave();
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
}

}  // namespace
}  // namespace lume::script::test
