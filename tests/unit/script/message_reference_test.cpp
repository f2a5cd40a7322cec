// A held-back check of the message window: every frame of a scripted message, at each text
// speed, equals a picture computed here from the window's rules (where the window, the name and
// each character go, when each character appears, how the window's marker pixels darken the
// scene), without calling the window's code.
#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/script/window_fixture.h"

namespace lume::script::test {
namespace {

struct Glyph {
  int page;
  int line;
  int column;  // in bytes
  std::string bytes;
};

class MessageReferenceTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::string error;
    ASSERT_EQ(gfx::CreateFonts(error), 1) << error;
    // A busy scene and screen, and a window picture of every kind of pixel: key, marker and
    // colours of its own.
    gfx::ScreenCanvas(3) = lume::testing::RandomCanvas(800, 600, 3);
    gfx::MainCanvas() = lume::testing::RandomCanvas(800, 600, 4);
    gfx::Canvas& sheet = gfx::PartsCanvas();
    for (int y = 0; y < 132; ++y) {
      for (int x = 0; x < 750; ++x) {
        const int kind = (x / 7 + y / 5) % 4;
        const Bgr colour = kind == 0   ? KeyColour
                           : kind == 1 ? Bgr{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90}
                                       : MarkerColour;
        lume::testing::SetPixel(sheet, x, y, colour);
      }
    }
    ColourSettings.SetTriple(1, 250, 240, 200);
    ColourSettings.SetTriple(2, 120, 220, 255);
  }
  void TearDown() override {
    gfx::DeleteFonts();
    WindowTest::TearDown();
  }

  // The window opened over the scene: its area from the scene, the window picture keyed on pure
  // green with marker pixels halving the scene, then the name one character per 12 pixels.
  void OpenWindow(gfx::Canvas& expected, const std::string& name) {
    const gfx::Canvas& scene = gfx::ScreenCanvas(3);
    const gfx::Canvas& sheet = gfx::PartsCanvas();
    for (int y = 0; y < 132; ++y) {
      for (int x = 0; x < 750; ++x) {
        const Bgr under = PixelAt(scene, 25 + x, 460 + y);
        const Bgr source = PixelAt(sheet, x, y);
        Bgr out = source;
        if (source == KeyColour) out = under;
        if (source == MarkerColour) out = {static_cast<uint8_t>(under[0] / 2), static_cast<uint8_t>(under[1] / 2),
                                           static_cast<uint8_t>(under[2] / 2)};
        lume::testing::SetPixel(expected, 25 + x, 460 + y, out);
      }
    }
    for (size_t k = 0; k < name.size(); ++k) {
      gfx::DrawShadowTextMedium(expected, 32 + 12 * static_cast<int>(k), 465, name.substr(k, 1),
                                gfx::ColourRef(120, 220, 255), script::ColourSettings.ShadowColour());
    }
  }
  void DrawGlyph(gfx::Canvas& expected, const Glyph& glyph) {
    gfx::DrawShadowTextMedium(expected, 37 + 12 * glyph.column, 503 + 24 * glyph.line, glyph.bytes,
                              gfx::ColourRef(250, 240, 200), script::ColourSettings.ShadowColour());
  }
};

// The frame after the page opened in which character j of the page appears.
int RevealFrame(int speed, int j) {
  switch (speed) {
    case 0: return 1 + 5 * j;
    case 1: return 1 + 3 * j;
    case 2: return 1 + j / 2;
    default: return 1;
  }
}

TEST_F(MessageReferenceTest, EveryFrameOfAPageMatchesTheReference) {
  // "Ren" centred over 16 columns: (16 - 3) / 2 = 6 spaces. The empty second line takes no
  // time; the second page opens after a click on the complete first one.
  const std::string name = "      Ren";
  const std::string kanji = "\x8E\x9A";  // a two-byte character
  const std::vector<Glyph> glyphs = {
      {0, 0, 0, "A"}, {0, 0, 1, "b"}, {0, 0, 2, kanji}, {0, 0, 4, "c"}, {0, 2, 0, "x"}, {0, 2, 1, "y"},
      {1, 0, 0, "e"}, {1, 0, 1, "n"}, {1, 0, 2, "d"},
  };
  const int pageGlyphs[2] = {6, 3};
  for (int speed = 0; speed < 4; ++speed) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    save::System.ConfigValues[0] = speed;
    gfx::MainCanvas() = lume::testing::RandomCanvas(800, 600, 4);
    History.reset();
    Code code;
    code.Op(0x27).Int(1).Str("Ren").Byte(4).Str("Ab" + kanji + "c").Str("").Str("xy").Str("end");
    code.Op(0x29).Op(0x7E);
    Start(code);
    gfx::Canvas expected = lume::testing::CopyOf(gfx::MainCanvas());
    size_t next = 0;
    int frame = 0;
    for (int page = 0; page < 2; ++page) {
      OpenWindow(expected, name);
      // The page opens in the first frame of the message, or in the frame after the click.
      const int opened = frame + 1;
      const int last = opened + RevealFrame(speed, pageGlyphs[page] - 1);
      for (++frame; frame <= last + 5; ++frame) {
        while (next < glyphs.size() && glyphs[next].page == page &&
               opened + RevealFrame(speed, static_cast<int>(next) - (page ? pageGlyphs[0] : 0)) == frame) {
          DrawGlyph(expected, glyphs[next++]);
        }
        Frame();
        ASSERT_TRUE(lume::testing::SamePixels(gfx::MainCanvas(), expected)) << "frame " << frame;
      }
      // The page is complete and waits: a click turns it.
      EXPECT_EQ(MessageWindow.PageState, PageComplete);
      Click();
      ASSERT_TRUE(lume::testing::SamePixels(gfx::MainCanvas(), expected)) << "frame " << frame;
    }
    EXPECT_EQ(next, glyphs.size());
  }
}

}  // namespace
}  // namespace lume::script::test
