// The window's scale and the mapping between window pixels and the game's 800 x 600 pixels.
#include <gtest/gtest.h>

#include "platform/picture_placement.h"
#include "platform/window_scale.h"

namespace lume::platform {
namespace {

// ParseWindowScale accepts only the exact strings "1" to "4" and "fit". "fit" comes back as scale
// 1 with the fit flag set. The loop shows that an empty string, zero, a value past four, a sign, a
// decimal, a leading zero, upper case, a suffix and a leading space are all rejected.
TEST(WindowScaleTest, ParsesOneToFourAndFit) {
  EXPECT_EQ(ParseWindowScale("1"), (WindowScale{1, false}));
  EXPECT_EQ(ParseWindowScale("4"), (WindowScale{4, false}));
  EXPECT_EQ(ParseWindowScale("fit"), (WindowScale{1, true}));
  for (const char* bad : {"", "0", "5", "-1", "2.0", "02", "FIT", "2x", " 2"}) {
    EXPECT_FALSE(ParseWindowScale(bad)) << "'" << bad << "'";
  }
  EXPECT_EQ(FormatWindowScale(WindowScale{3, false}), "3");
  EXPECT_EQ(FormatWindowScale(WindowScale{1, true}), "fit");
}

// FitWindowScale takes the work area's width and height and the menu bar's height. It picks the
// largest factor whose 800 x 600 picture fits, but never less than 1. For 2560 x 1600, the width
// allows 3 but the height allows only 2, so the result is 2.
TEST(WindowScaleTest, FitIsTheLargestWholeFactorInTheWorkArea) {
  EXPECT_EQ(FitWindowScale(1920, 1080, 0), 1);
  EXPECT_EQ(FitWindowScale(2560, 1600, 0), 2);
  EXPECT_EQ(FitWindowScale(3840, 2160, 0), 3);
  // The menu bar's height comes off the height first. 1222 - 22 = 1200 = 2 x 600 fits scale 2. One
  // pixel less leaves 1199, so the scale drops to 1.
  EXPECT_EQ(FitWindowScale(1600, 1222, 22), 2);
  EXPECT_EQ(FitWindowScale(1600, 1221, 22), 1);
  EXPECT_EQ(FitWindowScale(3840, 2400, 0), 4);
  // A work area smaller than the game still gets scale 1, not 0.
  EXPECT_EQ(FitWindowScale(640, 480, 0), 1);
}

TEST(WindowScaleTest, EveryWindowPixelOfAWholeScaleMapsToItsGamePixel) {
  for (int scale = 1; scale <= MaxWindowScale; ++scale) {
    for (int menuBar : {0, 22}) {
      // A window exactly scale times the game's size, plus the menu bar, places the picture below
      // the bar with no border.
      PicturePlacement placement = PlacePicture(800 * scale, 600 * scale + menuBar, menuBar);
      EXPECT_EQ(placement.x, 0);
      EXPECT_EQ(placement.y, menuBar);
      EXPECT_EQ(placement.width, 800 * scale);
      EXPECT_EQ(placement.height, 600 * scale);
      for (int game : {0, 1, 399, 799}) {
        for (int within = 0; within < scale; ++within) {
          // The y coordinate uses game * 3 / 4 so it stays inside 600 rows (799 gives 599). Every
          // offset within the scale-by-scale block of a game pixel must map back to that one
          // pixel.
          Point point = OutputToPicture(placement, game * scale + within, menuBar + game * 3 / 4 * scale + within);
          EXPECT_EQ(point.x, game);
          EXPECT_EQ(point.y, game * 3 / 4);
        }
      }
      // Above the picture (the menu bar) and left of it lie outside the game's picture.
      EXPECT_LT(OutputToPicture(placement, -1, menuBar - 1).y, 0);
      // Both a row above the picture and a column left of it give a negative coordinate rather
      // than a clamped one.
      EXPECT_LT(OutputToPicture(placement, -1, menuBar).x, 0);
      // One window pixel past the right edge gives 800, one past the last game column, so the
      // result is not clamped there either.
      EXPECT_EQ(OutputToPicture(placement, 800 * scale, 0).x, 800);
    }
  }
}

TEST(WindowScaleTest, FullScreenLetterboxesWithTheAspectKept) {
  // 1080 / 600 = 1.8, so the picture is 1.8 x 800 = 1440 wide. (1920 - 1440) / 2 = 240 pixels of
  // border on each side. The window's centre (960, 540) then maps to the game's centre (400, 300).
  PicturePlacement wide = PlacePicture(1920, 1080, 0);
  EXPECT_EQ(wide.width, 1440);
  EXPECT_EQ(wide.height, 1080);
  EXPECT_EQ(wide.x, 240);
  EXPECT_EQ(wide.y, 0);
  Point centre = OutputToPicture(wide, 240 + 720, 540);
  EXPECT_EQ(centre.x, 400);
  EXPECT_EQ(centre.y, 300);
  // Here the width limits the scale to 1, and the spare (1000 - 600) / 2 = 200 rows go above and
  // below.
  PicturePlacement tall = PlacePicture(800, 1000, 0);
  EXPECT_EQ(tall.width, 800);
  EXPECT_EQ(tall.height, 600);
  EXPECT_EQ(tall.y, 200);
  // A window of no size still maps without dividing by zero.
  PicturePlacement none = PlacePicture(0, 0, 22);
  EXPECT_GT(none.width, 0);
  EXPECT_GT(none.height, 0);
}

}  // namespace
}  // namespace lume::platform
