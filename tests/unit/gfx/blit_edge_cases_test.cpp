// The edge cases of the drawing primitives, one table: each row sets up canvases, draws and
// checks the bytes that the formulas decide.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gfx/blit.h"
#include "gfx/transition.h"
#include "tests/unit/gfx/blit_test_canvas.h"

namespace lume::gfx {
namespace {

using testing::Bgr;
using testing::PixelAt;
using testing::RandomCanvas;
using testing::SetPixel;
using testing::SolidCanvas;

// Bytes in blue, green, red order: full green, the colour the keyed cases pass as their key.
constexpr Bgr Green = {0, 255, 0};

// One named check; the name becomes the test's name, so it may hold only letters, digits and
// underscores.
struct EdgeCase {
  std::string name;
  std::function<void()> check;
};

// Lets a failure report name the case instead of dumping its bytes.
void PrintTo(const EdgeCase& edgeCase, std::ostream* out) { *out << edgeCase.name; }

// Steps a wipe until it reports done; the number of the step that did (0 when never).
int StepsUntilDone(const std::function<int()>& step, int limit) {
  // Counts from 1, so a wipe done on its first step gives 1 and 0 can only mean the limit ran out.
  for (int i = 1; i <= limit; ++i)
    if (step()) return i;
  return 0;
}

const EdgeCase Cases[] = {
    {"BlitNegativeDestinationShiftsTheSource",
     [] {
       Canvas source = RandomCanvas(100, 20, 1);
       Canvas destination = SolidCanvas(200, 50, {1, 2, 3});
       // A destination x of -10 drops the first 10 source columns: 90 land at x 0 to 89, and
       // column 90 keeps the fill.
       EXPECT_EQ(Blit(source, destination, 0, 0, 100, 20, -10, 5), 1);
       for (int y = 0; y < 20; ++y) {
         for (int x = 0; x < 90; ++x) ASSERT_EQ(PixelAt(destination, x, y + 5), PixelAt(source, x + 10, y));
         EXPECT_EQ(PixelAt(destination, 90, y + 5), (Bgr{1, 2, 3}));
       }
     }},
    {"BlitWidthZeroCopiesTheWholeSource",
     [] {
       Canvas source = RandomCanvas(30, 80, 2);
       Canvas destination = SolidCanvas(40, 100, {9, 9, 9});
       // A width of 0 takes the whole source, height too: all 80 rows are copied though 50 is
       // passed.
       EXPECT_EQ(Blit(source, destination, 0, 0, 0, 50, 3, 4), 1);
       for (int y = 0; y < 80; ++y)
         for (int x = 0; x < 30; ++x) ASSERT_EQ(PixelAt(destination, x + 3, y + 4), PixelAt(source, x, y));
     }},
    {"BlitClipsAgainstTheSourceAfterTheDestination",
     [] {
       // The negative dy drops two source rows; the source's right edge then cuts w to 5.
       Canvas source = RandomCanvas(20, 20, 3);
       Canvas destination = SolidCanvas(50, 50, {0, 0, 0});
       // Rows 2 to 4 of the source land on rows 0 to 2, and columns 15 to 19 on 40 to 44, so
       // column 45 stays black.
       EXPECT_EQ(Blit(source, destination, 15, 0, 10, 5, 40, -2), 1);
       for (int y = 0; y < 3; ++y) {
         for (int x = 0; x < 5; ++x) ASSERT_EQ(PixelAt(destination, 40 + x, y), PixelAt(source, 15 + x, y + 2));
         EXPECT_EQ(PixelAt(destination, 45, y), (Bgr{0, 0, 0}));
       }
     }},
    {"BlitEntirelyOutsideReturnsZero",
     [] {
       Canvas source = RandomCanvas(10, 10, 4);
       Canvas destination = SolidCanvas(10, 10, {5, 5, 5});
       // Each call here has nothing to draw: the destination starts at the right edge, the copy
       // ends at the left edge, the source x starts at the source's edge, the width is negative or
       // the source is empty; the last check shows none wrote a byte.
       EXPECT_EQ(Blit(source, destination, 0, 0, 10, 10, 10, 0), 0);
       EXPECT_EQ(Blit(source, destination, 0, 0, 10, 10, -10, 0), 0);
       EXPECT_EQ(Blit(source, destination, 10, 0, 5, 5, 0, 0), 0);
       EXPECT_EQ(Blit(source, destination, 0, 0, -3, 5, 0, 0), 0);
       Canvas empty;
       EXPECT_EQ(Blit(empty, destination, 0, 0, 0, 0, 0, 0), 0);
       EXPECT_TRUE(testing::SamePixels(destination, SolidCanvas(10, 10, {5, 5, 5})));
     }},
    {"BlitNegativeSourceIsClippedNotReadBeforeTheRow",
     [] {
       Canvas source = RandomCanvas(10, 10, 5);
       Canvas destination = SolidCanvas(20, 20, {0, 0, 0});
       // Columns -3 to -1 and rows -2 to -1 are cut, leaving 7 columns and 8 rows at destination
       // columns 8 to 14 and rows 7 to 14.
       EXPECT_EQ(Blit(source, destination, -3, -2, 10, 10, 5, 5), 1);
       // Source (0, 0) lands where source (-3, -2) would have gone plus (3, 2).
       EXPECT_EQ(PixelAt(destination, 8, 7), PixelAt(source, 0, 0));
       EXPECT_EQ(PixelAt(destination, 14, 14), PixelAt(source, 6, 7));
       EXPECT_EQ(PixelAt(destination, 7, 7), (Bgr{0, 0, 0}));
       // Column 15 is one past the last of the 7 copied columns.
       EXPECT_EQ(PixelAt(destination, 15, 14), (Bgr{0, 0, 0}));
     }},
    {"BlitWithinOneRowToTheRightSmears",
     [] {
       // Left to right over the same canvas: pixel 2 is copied from pixel 0, pixel 3 from pixel 1,
       // pixel 4 from pixel 2 (which already holds pixel 0) and so on.
       Canvas canvas = RandomCanvas(10, 1, 6);
       Bgr p0 = PixelAt(canvas, 0, 0), p1 = PixelAt(canvas, 1, 0);
       EXPECT_EQ(Blit(canvas, canvas, 0, 0, 8, 1, 2, 0), 1);
       for (int x = 0; x < 10; ++x) EXPECT_EQ(PixelAt(canvas, x, 0), x % 2 == 0 ? p0 : p1) << x;
     }},
    {"BlitOneRowDownOnTheSameCanvasRepeatsTheTopRow",
     [] {
       Canvas canvas = RandomCanvas(4, 5, 7);
       Canvas before = testing::CopyOf(canvas);
       // Rows go top down, so each row copies the one just overwritten and the top row spreads to
       // all five.
       EXPECT_EQ(Blit(canvas, canvas, 0, 0, 4, 4, 0, 1), 1);
       for (int y = 0; y < 5; ++y)
         for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(canvas, x, y), PixelAt(before, x, 0));
     }},
    {"BlitKeyedSkipsExactlyTheKey",
     [] {
       Canvas source = SolidCanvas(2, 1, Green);
       SetPixel(source, 1, 0, {0, 254, 0});
       Canvas destination = SolidCanvas(2, 1, {7, 7, 7});
       // Width and height 0 copy the whole source; the key is red 0, green 255, blue 0, and a
       // pixel one green step off it is still drawn.
       EXPECT_EQ(BlitKeyed(source, destination, 0, 0, 0, 0, 0, 0, 0, 255, 0), 1);
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{7, 7, 7}));
       EXPECT_EQ(PixelAt(destination, 1, 0), (Bgr{0, 254, 0}));
     }},
    {"BlitKeyedTakesTheKeyRedGreenBlue",
     [] {
       Canvas source = SolidCanvas(1, 1, {3, 2, 1});  // red 1, green 2, blue 3
       Canvas destination = SolidCanvas(1, 1, {7, 7, 7});
       // The key is read as red 3, green 2, blue 1, which misses a pixel whose red is 1, so the
       // pixel is drawn; the all-9 key below matches and is skipped.
       BlitKeyed(source, destination, 0, 0, 0, 0, 0, 0, 3, 2, 1);
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{3, 2, 1}));
       BlitKeyed(SolidCanvas(1, 1, {9, 9, 9}), destination, 0, 0, 0, 0, 0, 0, 9, 9, 9);
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{3, 2, 1}));
     }},
    {"BlitKeyedTintedHalvesUnderTheMarker",
     [] {
       // WindowTint is shared, so it is reset before and after to keep other cases from seeing
       // these values.
       WindowTint.reset();
       Canvas source = SolidCanvas(3, 1, {0, 127, 0});
       SetPixel(source, 1, 0, Green);
       SetPixel(source, 2, 0, {10, 20, 30});
       Canvas destination = SolidCanvas(3, 1, {200, 200, 200});
       EXPECT_EQ(BlitKeyedTinted(source, destination, 0, 0, 0, 0, 0, 0, 0, 255, 0), 1);
       // Under the marker the destination is blended with the tint by the rule checked last; with
       // the tint at 0 and then 255, 100 and 227 both fit an alpha of 128: (200 * 128 + 255 * 128)
       // / 256 = 227.
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{100, 100, 100}));
       EXPECT_EQ(PixelAt(destination, 1, 0), (Bgr{200, 200, 200}));
       EXPECT_EQ(PixelAt(destination, 2, 0), (Bgr{10, 20, 30}));
       WindowTint.tintRed = WindowTint.tintGreen = WindowTint.tintBlue = 255;
       destination = SolidCanvas(3, 1, {200, 200, 200});
       BlitKeyedTinted(source, destination, 0, 0, 0, 0, 0, 0, 0, 255, 0);
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{227, 227, 227}));
       // Each byte with its own tint byte; the key is tested before the marker.
       WindowTint.tintRed = 0;
       WindowTint.tintGreen = 100;
       WindowTint.tintBlue = 200;
       WindowTint.alpha = 64;
       destination = SolidCanvas(3, 1, {40, 80, 120});
       // The key now equals the marker colour, so the marker pixel is skipped as a key, and the
       // green pixel, no longer the key, is copied.
       BlitKeyedTinted(source, destination, 0, 0, 0, 0, 0, 0, 0, 127, 0);
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{40, 80, 120}));
       EXPECT_EQ(PixelAt(destination, 1, 0), (Bgr{0, 255, 0}));
       BlitKeyedTinted(source, destination, 0, 0, 0, 0, 0, 0, 0, 255, 0);
       // Each byte is (destination * alpha + tint * (256 - alpha)) / 256: blue is (40 * 64 + 200 *
       // 192) / 256 = 160.
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{(40 * 64 + 200 * 192) / 256, (80 * 64 + 100 * 192) / 256, 120 * 64 / 256}));
       WindowTint.reset();
     }},
    {"BlitAlphaKeyedBlendsAndTruncates",
     [] {
       Canvas source = SolidCanvas(2, 1, {255, 255, 255});
       SetPixel(source, 1, 0, Green);
       Canvas destination = SolidCanvas(2, 1, {0, 0, 0});
       // Alpha 128 gives 255 * 128 / 256 = 127.5, cut to 127; the green pixel matches the key and
       // stays black.
       EXPECT_EQ(BlitAlphaKeyed(source, destination, 128, 0, 0, 0, 0, 0, 0, 0, 255, 0), 1);
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{127, 127, 127}));
       EXPECT_EQ(PixelAt(destination, 1, 0), (Bgr{0, 0, 0}));
       // Alpha 0 draws nothing and returns 0; alpha 256 copies the source unchanged.
       EXPECT_EQ(BlitAlphaKeyed(source, destination, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0), 0);
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{127, 127, 127}));
       EXPECT_EQ(BlitAlphaKeyed(source, destination, 256, 0, 0, 0, 0, 0, 0, 0, 255, 0), 1);
       EXPECT_EQ(PixelAt(destination, 0, 0), (Bgr{255, 255, 255}));
       EXPECT_EQ(PixelAt(destination, 1, 0), (Bgr{0, 0, 0}));
     }},
    {"FillWidthZeroFillsTheWholeTarget",
     [] {
       Canvas target = RandomCanvas(7, 5, 8);
       // The colour bytes come in blue, green, red order like Bgr; a width of 0 fills the whole
       // canvas whatever the height.
       EXPECT_EQ(Fill(target, 1, 2, 3, 0, 0, 0, 3), 1);
       EXPECT_TRUE(testing::SamePixels(target, SolidCanvas(7, 5, {1, 2, 3})));
       // Columns 5 to 14 and rows 3 to 12 are cut to columns 5 and 6, rows 3 and 4.
       EXPECT_EQ(Fill(target, 9, 8, 7, 5, 3, 10, 10), 1);  // cut at the canvas edge
       EXPECT_EQ(PixelAt(target, 6, 4), (Bgr{9, 8, 7}));
       EXPECT_EQ(PixelAt(target, 4, 4), (Bgr{1, 2, 3}));
     }},
    {"CrossFadeAlphaOneRoundsDown",
     [] {
       Canvas a = SolidCanvas(4, 4, {0, 0, 0});
       Canvas b = SolidCanvas(4, 4, {255, 255, 255});
       Canvas target = SolidCanvas(4, 4, {9, 9, 9});
       // Alpha 1 moves 255 * 1 / 256, which truncates to 0; a width of 0 again means the whole
       // canvas.
       EXPECT_EQ(CrossFade(target, a, b, 1, 0, 0, 0, 0), 1);
       EXPECT_EQ(PixelAt(target, 3, 3), (Bgr{0, 0, 0}));
       // 255 * 255 / 256 is just over 254, so 254; only the 2 x 2 area at (1, 1) changes.
       CrossFade(target, a, b, 255, 1, 1, 2, 2);
       EXPECT_EQ(PixelAt(target, 1, 1), (Bgr{254, 254, 254}));
       EXPECT_EQ(PixelAt(target, 0, 0), (Bgr{0, 0, 0}));
       CrossFade(target, a, b, 256, 0, 0, 0, 0);
       EXPECT_EQ(PixelAt(target, 0, 0), (Bgr{255, 255, 255}));
     }},
    {"MaskWipeVerticalWithABlackMaskFirstChangesOnStep76",
     [] {
       TransitionState.reset();
       Canvas a = SolidCanvas(800, 600, {0, 0, 0});
       Canvas b = SolidCanvas(800, 600, {255, 255, 255});
       Canvas mask = SolidCanvas(800, 600, {0, 200, 200});  // no blue anywhere
       Canvas target = SolidCanvas(800, 600, {1, 1, 1});
       // The first call, with speed 8, sets up the wipe and returns 0; calls with speed 0 then
       // step it by 8 each.
       EXPECT_EQ(MaskWipeVertical(target, a, b, mask, 8), 0);
       for (int step = 1; step <= 75; ++step) ASSERT_EQ(MaskWipeVertical(target, a, b, mask, 0), 0);
       // Through 75 steps, progress 600, every row still shows the first picture.
       EXPECT_TRUE(testing::SamePixels(target, a));
       MaskWipeVertical(target, a, b, mask, 0);
       // progress 608: s = 600 + 600 + 64 - 608 = 656, row 0 takes weight entry 656 = 256 - 4 * 56.
       EXPECT_EQ(PixelAt(target, 0, 0), (Bgr{31, 31, 31}));
       EXPECT_EQ(PixelAt(target, 799, 0), (Bgr{31, 31, 31}));
       EXPECT_EQ(PixelAt(target, 0, 8), (Bgr{0, 0, 0}));
       // Done when the largest s reaches 0: progress 1264, step 158.
       EXPECT_EQ(StepsUntilDone([&] { return MaskWipeVertical(target, a, b, mask, 0); }, 200), 158 - 76);
       EXPECT_TRUE(testing::SamePixels(target, b));
     }},
    {"MaskWipeEdgesOfAnEarlierWipeStayWhereTheMaskHasNoEdge",
     [] {
       TransitionState.reset();
       Canvas a = SolidCanvas(800, 600, {0, 0, 0});
       Canvas target = SolidCanvas(800, 600, {0, 0, 0});
       Canvas first = SolidCanvas(800, 600, {0, 0, 0});
       SetPixel(first, 5, 40, {1, 0, 0});
       SetPixel(first, 5, 41, {1, 0, 0});
       SetPixel(first, 6, 30, {0, 9, 9});  // no blue: not an edge
       // A column's edge is the first row whose mask pixel has blue: rows 40 and 41 give 40 for
       // column 5, and column 6 has no blue, so 0.
       MaskWipeVertical(target, a, a, first, 1);
       EXPECT_EQ(TransitionState.edges[5], 40);
       EXPECT_EQ(TransitionState.edges[6], 0);
       // A negative speed selects UpwardOrLeftward; a mask with no blue leaves the recorded edges
       // as they were.
       MaskWipeVertical(target, a, a, SolidCanvas(800, 600, {0, 0, 0}), -1);
       EXPECT_EQ(TransitionState.edges[5], 40);
       EXPECT_EQ(TransitionState.mode, UpwardOrLeftward);
       // The band follows the mask: its height here, and below its width, 300, not the target's
       // 800.
       EXPECT_EQ(TransitionState.bandSize, 600);
       Canvas rows = SolidCanvas(300, 100, {0, 0, 0});
       SetPixel(rows, 250, 7, {3, 3, 3});
       SetPixel(rows, 260, 7, {3, 3, 3});
       // In a horizontal wipe the edges are per row: row 7's first blue is at column 250.
       MaskWipeHorizontal(target, a, a, rows, 2);
       EXPECT_EQ(TransitionState.edges[7], 250);
       EXPECT_EQ(TransitionState.edges[5], 40);  // row 5 of the mask has no blue
       EXPECT_EQ(TransitionState.bandSize, 300);
       EXPECT_EQ(TransitionState.speed, 2);
     }},
    {"BlindsHorizontalOneBandDoneWhenProgressReaches620",
     [] {
       TransitionState.reset();
       Canvas a = SolidCanvas(800, 600, {0, 0, 0});
       Canvas b = SolidCanvas(800, 600, {255, 255, 255});
       Canvas target = SolidCanvas(800, 600, {0, 0, 0});
       // One band of 600 covers all 600 rows, so stagger 5 is capped to 599 / 600 = 0.
       EXPECT_EQ(BlindsHorizontal(target, a, b, 600, 10, 5), 0);
       EXPECT_EQ(TransitionState.staggerCap, 0);
       // At speed 10 the wipe finishes on step 62, at progress 620.
       EXPECT_EQ(StepsUntilDone([&] { return BlindsHorizontal(target, a, b, 0, 0, 0); }, 100), 62);
       EXPECT_EQ(TransitionState.progress, 620);
       EXPECT_TRUE(testing::SamePixels(target, b));
       EXPECT_EQ(BlindsHorizontal(target, a, b, -1, 0, 0), 1);  // -1 steps too, and done stays
     }},
    {"BlindsStaggerCaps",
     [] {
       Canvas canvas = SolidCanvas(800, 600, {0, 0, 0});
       BlindsHorizontal(canvas, canvas, canvas, 100, 4, 10);
       EXPECT_EQ(TransitionState.staggerCap, 5);  // 599 / 100
       BlindsHorizontal(canvas, canvas, canvas, 100, 4, 2);
       EXPECT_EQ(TransitionState.staggerCap, 2);
       BlindsVertical(canvas, canvas, canvas, 100, 4, 3);
       EXPECT_EQ(TransitionState.staggerCap, 0);  // 3 is not above 799 / 100 = 7
       BlindsVertical(canvas, canvas, canvas, 100, 4, 8);
       EXPECT_EQ(TransitionState.staggerCap, 7);
       // A negative speed is stored as its size and selects the upward mode.
       BlindsVertical(canvas, canvas, canvas, 100, -4, 7);
       EXPECT_EQ(TransitionState.staggerCap, 0);
       EXPECT_EQ(TransitionState.mode, UpwardOrLeftward);
       EXPECT_EQ(TransitionState.speed, 4);
     }},
    {"BlindsVerticalWithoutStaggerOpensAllBandsTogether",
     [] {
       Canvas a = SolidCanvas(800, 600, {0, 0, 0});
       Canvas b = SolidCanvas(800, 600, {255, 255, 255});
       Canvas target = SolidCanvas(800, 600, {0, 0, 0});
       BlindsVertical(target, a, b, 100, 30, 3);
       BlindsVertical(target, a, b, 0, 0, 0);
       // progress 30: l = 120 - 30 = 90 in every band, so column j of each band looks alike.
       for (int band = 0; band < 8; ++band) {
         for (int j = 0; j < 100; j += 7) ASSERT_EQ(PixelAt(target, band * 100 + j, 0), PixelAt(target, j, 0));
       }
     }},
    {"BandSizeBelowOneIsOneRow",
     [] {
       Canvas a = SolidCanvas(800, 600, {0, 0, 0});
       Canvas b = SolidCanvas(800, 600, {255, 255, 255});
       Canvas target = SolidCanvas(800, 600, {0, 0, 0});
       // A band of -5 is raised to 1, and one step at speed 30 finishes.
       BlindsHorizontal(target, a, b, -5, 30, 0);
       EXPECT_EQ(TransitionState.bandSize, 1);
       EXPECT_EQ(StepsUntilDone([&] { return BlindsHorizontal(target, a, b, 0, 0, 0); }, 10), 1);
       EXPECT_TRUE(testing::SamePixels(target, b));
     }},
    {"MosaicEdgeBlocksAreCutToTheArea",
     [] {
       // Rows 576..591 hold 40, rows 592..599 hold 200: the last row of blocks is 8 rows high
       // and averages to 200 alone; the last column of blocks is a full 16 wide.
       Canvas source = SolidCanvas(800, 600, {40, 40, 40});
       for (int y = 592; y < 600; ++y)
         for (int x = 0; x < 800; ++x) SetPixel(source, x, y, {200, 200, 200});
       Canvas target = SolidCanvas(800, 600, {0, 0, 0});
       // Block 16, full weight 256 on the average and an area of 0 for the whole canvas; 600 = 37
       // * 16 + 8 leaves a last block row 8 high.
       EXPECT_EQ(MosaicTint(target, source, 16, 256, 0, 0, 0, 0, 0), 1);
       EXPECT_EQ(PixelAt(target, 0, 591), (Bgr{40, 40, 40}));
       EXPECT_EQ(PixelAt(target, 0, 592), (Bgr{200, 200, 200}));
       EXPECT_EQ(PixelAt(target, 799, 599), (Bgr{200, 200, 200}));
       // Weight 64 of the average, the rest of the colour (given blue, green, red).
       MosaicTint(target, source, 16, 64, 0, 100, 255, 0, 0);
       // Weight 64 keeps a quarter of the average: green is (200 * 64 + 100 * 192) / 256 = 125.
       EXPECT_EQ(PixelAt(target, 10, 595), (Bgr{200 * 64 / 256, (200 * 64 + 100 * 192) / 256, (200 * 64 + 255 * 192) / 256}));
     }},
    {"MosaicPartialBlocksAverageOnlyTheirPixels",
     [] {
       Canvas source = SolidCanvas(5, 3, {0, 0, 0});
       SetPixel(source, 4, 0, {30, 0, 0});
       SetPixel(source, 4, 1, {31, 0, 0});
       SetPixel(source, 3, 2, {60, 0, 0});
       Canvas target = SolidCanvas(5, 3, {9, 9, 9});
       // In the 5 x 2 area with 4-pixel blocks the second block column is one pixel wide and two
       // rows high, so 30 and 31 average to 30 after truncation.
       EXPECT_EQ(MosaicTint(target, source, 4, 256, 0, 0, 0, 5, 2), 1);
       EXPECT_EQ(PixelAt(target, 4, 1), (Bgr{30, 0, 0}));  // (30 + 31) / 2
       EXPECT_EQ(PixelAt(target, 3, 2), (Bgr{9, 9, 9}));   // outside the 5 x 2 area
       // A block size of 0 draws nothing and returns 0.
       EXPECT_EQ(MosaicTint(target, source, 0, 256, 0, 0, 0, 0, 0), 0);
     }},
};

class DrawingEdgeCase : public ::testing::TestWithParam<EdgeCase> {};

// Each table row runs as its own test.
TEST_P(DrawingEdgeCase, Holds) { GetParam().check(); }

// The name generator gives each test its case's name.
INSTANTIATE_TEST_SUITE_P(Table, DrawingEdgeCase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<EdgeCase>& param) { return param.param.name; });

}  // namespace
}  // namespace lume::gfx
