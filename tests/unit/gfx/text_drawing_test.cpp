// Text drawing: golden pictures of mixed half- and full-width text in both sizes, with and
// without shadow; the cell metrics; the shadow; the grid placement; full-width numbers; bytes
// that are not Shift-JIS characters.
#include <gtest/gtest.h>

#include <string>

#include "gfx/blit.h"
#include "gfx/text.h"
#include "platform/files.h"
#include "script/colour_settings.h"
#include "tests/unit/gfx/blit_test_canvas.h"
#include "tests/unit/support/golden_image.h"

namespace lume::gfx {
namespace {

using testing::Bgr;
using testing::PixelAt;
using testing::SolidCanvas;

constexpr Bgr Background = {96, 96, 96};
constexpr uint32_t White = ColourRef(255, 255, 255);

std::string Sjis(const char* utf8) { return platform::EncodeShiftJis(utf8).value(); }

void SetShadow(uint8_t red, uint8_t green, uint8_t blue) {
  script::ColourSettings.values[15] = red;
  script::ColourSettings.values[16] = green;
  script::ColourSettings.values[17] = blue;
}

// The shadowed variants with the script's shadow colour, as the message window draws them.
void ShadowMedium(Canvas& target, int32_t x, int32_t y, std::string_view text, uint32_t colour) {
  DrawShadowTextMedium(target, x, y, text, colour, script::ColourSettings.ShadowColour());
}
void ShadowSmall(Canvas& target, int32_t x, int32_t y, std::string_view text, uint32_t colour) {
  DrawShadowTextSmall(target, x, y, text, colour, script::ColourSettings.ShadowColour());
}
int GridSmall(int32_t x, int32_t y, std::string_view text, uint32_t colour) {
  return DrawGridText(x, y, text, colour, script::ColourSettings.ShadowColour());
}
int GridMedium(int32_t x, int32_t y, std::string_view text, uint32_t colour) {
  return DrawGridTextMedium(x, y, text, colour, script::ColourSettings.ShadowColour());
}

class TextDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_EQ(CreateFonts(error), 1) << error;
    script::ColourSettings.reset();
  }
  void TearDown() override {
    DeleteFonts();
    script::ColourSettings.reset();
    MainCanvas().Release();
  }
};

// The smallest rectangle holding every pixel that differs from the background.
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

Ink InkOf(const Canvas& canvas) {
  Ink ink;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (PixelAt(canvas, x, y) == Background) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

TEST_F(TextDrawing, MixedTextMatchesTheGoldenPictures) {
  // Letters, digits, full-width kana and kanji, half-width katakana (one byte each) and
  // full-width digits, yellow over a dark blue shadow.
  const std::string line = Sjis("Lume 1.0 あの日、空は青かった。ｶﾀｶﾅ １２３ end!");
  const uint32_t yellow = ColourRef(255, 230, 0);
  SetShadow(0, 0, 160);
  const lume::testing::GoldenTolerance tolerance{32, 8};
  Canvas medium = SolidCanvas(580, 32, Background);
  ShadowMedium(medium, 4, 3, line, yellow);
  EXPECT_TRUE(lume::testing::MatchesGolden(medium, "text_medium_shadow", tolerance));
  Canvas smallShadow = SolidCanvas(388, 22, Background);
  ShadowSmall(smallShadow, 4, 2, line, yellow);
  EXPECT_TRUE(lume::testing::MatchesGolden(smallShadow, "text_small_shadow", tolerance));
  Canvas small = SolidCanvas(388, 22, Background);
  DrawTextSmall(small, 4, 2, line, yellow);
  EXPECT_TRUE(lume::testing::MatchesGolden(small, "text_small", tolerance));
}

TEST_F(TextDrawing, CellsAre24And16HighAndHalfOrWholeWide) {
  struct Size {
    void (*draw)(Canvas&, int32_t, int32_t, std::string_view, uint32_t);
    int cell;
  };
  // The medium font only comes with a shadow: black here, then the background colour where
  // only the text's own ink is measured.
  for (Size size : {Size{DrawTextSmall, 16}, Size{ShadowMedium, 24}}) {
    script::ColourSettings.reset();
    SCOPED_TRACE(size.cell);
    // A run of characters draws as each character at its own cell: one byte is half a cell
    // wide, two bytes a whole cell.
    const std::string text = Sjis("Ab■g字");
    Canvas whole = SolidCanvas(200, 40, Background);
    size.draw(whole, 10, 5, text, White);
    Canvas pieces = SolidCanvas(200, 40, Background);
    const int half = size.cell / 2;
    size.draw(pieces, 10, 5, "A", White);
    size.draw(pieces, 10 + half, 5, "b", White);
    size.draw(pieces, 10 + 2 * half, 5, Sjis("■"), White);
    size.draw(pieces, 10 + 4 * half, 5, "g", White);
    size.draw(pieces, 10 + 5 * half, 5, Sjis("字"), White);
    EXPECT_TRUE(testing::SamePixels(whole, pieces));
    // Every glyph stays inside its cell's rows, the full block filling most of it.
    SetShadow(Background[2], Background[1], Background[0]);
    whole = SolidCanvas(200, 40, Background);
    size.draw(whole, 10, 5, text, White);
    const Ink ink = InkOf(whole);
    EXPECT_GE(ink.top, 5);
    EXPECT_LT(ink.bottom, 5 + size.cell);
    Canvas block = SolidCanvas(200, 40, Background);
    size.draw(block, 10, 5, Sjis("■"), White);
    const Ink blockInk = InkOf(block);
    EXPECT_GE(blockInk.left, 10);
    EXPECT_LT(blockInk.right, 10 + size.cell);
    EXPECT_GT(blockInk.bottom - blockInk.top, size.cell / 2);
  }
}

TEST_F(TextDrawing, ShadowIsTheTextOnePixelRightAndDownInTriple6) {
  const std::string text = Sjis("影Ag");
  Canvas plain = SolidCanvas(100, 30, Background);
  DrawTextSmall(plain, 3, 3, text, White);
  Canvas shadowed = SolidCanvas(100, 30, Background);
  ShadowSmall(shadowed, 3, 3, text, White);  // shadow black until set
  int checked = 0;
  for (int y = 0; y + 1 < 30; ++y) {
    for (int x = 0; x + 1 < 100; ++x) {
      if (PixelAt(plain, x, y) != (Bgr{255, 255, 255}) || PixelAt(plain, x + 1, y + 1) != Background) continue;
      ASSERT_EQ(PixelAt(shadowed, x + 1, y + 1), (Bgr{0, 0, 0})) << x << "," << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 10);
  // The shadow takes the low bytes of triple 6 (red, green, blue).
  script::ColourSettings.values[15] = 0x110;
  script::ColourSettings.values[16] = 0x220;
  script::ColourSettings.values[17] = 0x330;
  Canvas coloured = SolidCanvas(100, 30, Background);
  ShadowSmall(coloured, 3, 3, text, White);
  for (int y = 0; y + 1 < 30; ++y) {
    for (int x = 0; x + 1 < 100; ++x) {
      if (PixelAt(shadowed, x, y) == (Bgr{0, 0, 0})) {
        ASSERT_EQ(PixelAt(coloured, x, y), (Bgr{0x30, 0x20, 0x10}));
      }
    }
  }
}

TEST_F(TextDrawing, GridPlacesCharactersByByteOffset) {
  MainCanvas().Create(800, 600);
  const std::string text = "ab" + Sjis("あ") + "c";
  struct Grid {
    int (*grid)(int32_t, int32_t, std::string_view, uint32_t);
    void (*draw)(Canvas&, int32_t, int32_t, std::string_view, uint32_t);
    int pitch;
  };
  for (Grid g : {Grid{GridSmall, ShadowSmall, 8}, Grid{GridMedium, ShadowMedium, 12}}) {
    SCOPED_TRACE(g.pitch);
    Fill(MainCanvas(), Background[0], Background[1], Background[2], 0, 0, 0, 0);
    EXPECT_EQ(g.grid(20, 30, text, White), 1);
    Canvas expected = SolidCanvas(800, 600, Background);
    g.draw(expected, 20, 30, "a", White);
    g.draw(expected, 20 + g.pitch, 30, "b", White);
    g.draw(expected, 20 + 2 * g.pitch, 30, Sjis("あ"), White);
    g.draw(expected, 20 + 4 * g.pitch, 30, "c", White);  // the two-byte character advanced 16 or 24
    EXPECT_TRUE(testing::SamePixels(MainCanvas(), expected));
  }
}

TEST_F(TextDrawing, BytesThatAreNoCharacterDrawAReplacementAndGoOn) {
  MainCanvas().Create(800, 600);
  Canvas replacement = SolidCanvas(100, 30, Background);
  DrawTextSmall(replacement, 0, 0, "\x81", White);  // a lead byte without its trail
  ASSERT_NE(InkOf(replacement).right, -1);
  // A lead byte followed by a byte that cannot trail it, and bytes no character starts with.
  for (const char* bad : {"\x81\x20", "\xFF", "\xA0", "\x80"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(bad)));
    Canvas drawn = SolidCanvas(100, 30, Background);
    DrawTextSmall(drawn, 0, 0, std::string(bad) + "A", White);
    Canvas expected = SolidCanvas(100, 30, Background);
    DrawTextSmall(expected, 0, 0, bad, White);
    DrawTextSmall(expected, 8, 0, std::string(bad).substr(1) + "A", White);
    EXPECT_TRUE(testing::SamePixels(drawn, expected));
    EXPECT_NE(InkOf(drawn).right, -1);
  }
  // A high byte just before the end of a grid text is drawn alone; nothing past it is read.
  const char text[] = {'a', '\x82', 0, 'X', 'X'};
  EXPECT_EQ(GridSmall(0, 0, std::string_view(text, sizeof text), White), 1);
  Canvas expected = SolidCanvas(800, 600, {0, 0, 0});
  ShadowSmall(expected, 0, 0, "a", White);
  ShadowSmall(expected, 8, 0, "\x82", White);
  EXPECT_TRUE(testing::SamePixels(MainCanvas(), expected));
}

TEST(FullWidthNumbers, DigitsBecomeFullWidth) {
  EXPECT_EQ(std::string(FullWidthNumber2(7)), "\x82\x4f\x82\x56");
  EXPECT_EQ(std::string(FullWidthNumber2(123)), "\x82\x50\x82\x51\x82\x52");
  EXPECT_EQ(std::string(FullWidthNumber(0)), "\x82\x4f");
  EXPECT_EQ(std::string(FullWidthNumber(2147483647)), Sjis("２１４７４８３６４７"));
  EXPECT_EQ(std::string(FullWidthNumber(-5)), Sjis("－５"));  // never converted by the game
  const char* buffer = FullWidthNumber(1);
  FullWidthNumber(99);
  EXPECT_EQ(std::string(buffer), "\x82\x58\x82\x58");  // one buffer, overwritten
}

}  // namespace
}  // namespace lume::gfx
