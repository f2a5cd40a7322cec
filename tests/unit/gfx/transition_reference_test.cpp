// The four wipes run from start to done (and a few steps past) against a reference written
// plainly from the formulas: the same tables, one pixel at a time. Every frame and every done
// flag must be identical.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "gfx/transition.h"
#include "tests/unit/gfx/blit_test_canvas.h"

namespace lume::gfx {
namespace {

// Reference is a plain model of the four wipes that keeps one record for all of them. Progress,
// speed, mode, done, band, cap, the weight table and the edges persist between calls and across
// wipe kinds, so a step reads whatever the last start of any kind left there.
struct Reference {
  int progress = 0, speed = 0, mode = 0, done = 0, band = 0, cap = 0;
  std::array<int, 2400> table{};
  std::array<int, 800> edges{};

  // An index past the 2400-entry table weighs 0, so that pixel shows a alone.
  int Weight(long index) const { return index < 2400 ? table[static_cast<size_t>(index)] : 0; }

  // w is b's share out of 256: 256 gives b, 0 gives a, and 64 gives (64b + 192a) / 256, truncated.
  static void Mix(Canvas& target, const Canvas& a, const Canvas& b, int x, int y, int w) {
    for (int k = 0; k < 3; ++k) {
      target.Row(y)[x * 3 + k] = static_cast<uint8_t>((b.Row(y)[x * 3 + k] * w + a.Row(y)[x * 3 + k] * (256 - w)) / 256);
    }
  }

  int MaskVertical(Canvas& target, const Canvas& a, const Canvas& b, const Canvas& mask, int arg) {
    if (arg != 0) {
      // A nonzero arg starts the wipe: its sign picks the direction and its size the speed.
      band = mask.Height(), progress = 0, done = 0, speed = std::abs(arg), mode = arg > 0 ? 0 : 1;
      table.fill(0);
      for (int i = 0; i < 600; ++i) table[i] = 256;
      // The table holds 600 full weights, then a 64-entry ramp falling by 4 from 256 to 4, then
      // zeros.
      for (int i = 0; i < 64; ++i) table[600 + i] = 256 - 4 * i;
      for (int c = 0; c < 800 && c < mask.Width(); ++c) {
        for (int y = 0; y < mask.Height(); ++y) {
          // A column's edge is the first row whose blue byte (byte 0) is nonzero. A column without
          // blue keeps the edges entry it already had.
          if (mask.Row(y)[c * 3] != 0) {
            edges[c] = y;
            break;
          }
        }
      }
      return 0;
    }
    progress += speed;
    int largest = 0;
    for (int r = 0; r < 600; ++r) {
      for (int c = 0; c < 800; ++c) {
        // Each column reads the table from offset s. With band 600, edge 100 and progress 40, s =
        // 1124, so every row lands past the full weights and shows a. Once s reaches 0 every row
        // reads 256 and shows b, so done means every column has arrived there.
        int s = std::max(600 + band - edges[c] + 64 - progress, 0);
        largest = std::max(largest, s);
        // Mode 1 reads the table from the bottom row upward, so the wipe runs up instead of down.
        Mix(target, a, b, c, r, mode == 0 ? Weight(s + r) : Weight(s + 599 - r));
      }
    }
    if (largest == 0) done = 1;
    return done;
  }

  int MaskHorizontal(Canvas& target, const Canvas& a, const Canvas& b, const Canvas& mask, int arg) {
    if (arg != 0) {
      band = mask.Width(), progress = 0, done = 0, speed = std::abs(arg), mode = arg > 0 ? 0 : 1;
      table.fill(0);
      for (int i = 0; i < 800; ++i) table[i] = 256;
      for (int i = 0; i < 64; ++i) table[800 + i] = 256 - 4 * i;
      for (int r = 0; r < 600 && r < mask.Height(); ++r) {
        for (int x = 0; x < mask.Width(); ++x) {
          if (mask.Row(r)[x * 3] != 0) {
            edges[r] = x;
            break;
          }
        }
      }
      return 0;
    }
    progress += speed;
    int largest = 0;
    for (int r = 0; r < 600; ++r) {
      for (int c = 0; c < 800; ++c) {
        // The same window as the vertical wipe, per row: the edge is the first column with blue,
        // and the offset starts at 800 + edge + 64 - progress.
        int s = std::max(800 + edges[r] + 64 - progress, 0);
        largest = std::max(largest, s);
        Mix(target, a, b, c, r, mode == 0 ? Weight(s + c) : Weight(s + 799 - c));
      }
    }
    if (largest == 0) done = 1;
    return done;
  }

  void StartBlinds(int n, int b) {
    // Unlike the mask wipes, a b of 0 counts as mode 0 here.
    band = n, done = 0, speed = std::abs(b), mode = b >= 0 ? 0 : 1, progress = 0;
    table.fill(0);
    for (int i = 0; i < n; ++i) table[i] = mode == 0 ? 256 : 0;
    for (int j = 0; j < 20; ++j) table[n + j] = mode == 0 ? 256 - 12 * j : 12 * j;
    // With n = 50 in mode 0: entries 0 to 49 are 256, entries 50 to 69 fall from 256 to 28 in
    // steps of 12, and entries 70 to 139 are 0. Mode 1 mirrors these.
    for (int i = n + 20; i < 2 * n + 40; ++i) table[i] = mode == 0 ? 0 : 256;
  }

  int LineWeight(int line, int last, int& l) const {
    if (mode == 0) {
      // In mode 0 each later band starts one step later, up to cap bands; mode 1 counts bands back
      // from the last line.
      l = std::min(line / band, cap) + band + 20 - progress;
    } else {
      l = progress - std::min((last - line) / band, cap);
    }
    l = std::clamp(l, 0, band + 20);
    // l is passed back, so after a frame the caller holds the last line's offset for its done
    // check.
    return table[line % band + l];
  }

  int BlindsHorizontal(Canvas& target, const Canvas& a, const Canvas& b, int n, int bArg, int c) {
    // An n of 0 or -1 means take a step; any other n starts the blinds.
    if (n != 0 && n != -1) {
      StartBlinds(n, bArg);
      // The stagger is capped by c and by the number of bands: n = 50 and c = 3 give min(11, 3) =
      // 3.
      cap = std::min(599 / n, c);
      return 0;
    }
    progress += speed;
    int l = 0;
    for (int i = 0; i < 600; ++i) {
      int w = LineWeight(i, 599, l);
      for (int x = 0; x < 800; ++x) Mix(target, a, b, x, i, w);
    }
    // Mode 0 is done when the last line's offset reached 0; mode 1 is done when progress minus cap
    // has passed band + 20.
    if (mode == 0 ? l == 0 : progress - cap >= band + 20) done = 1;
    return done;
  }

  int BlindsVertical(Canvas& target, const Canvas& a, const Canvas& b, int n, int bArg, int c) {
    if (n != 0 && n != -1) {
      StartBlinds(n, bArg);
      // The cap is 799 / n only when c exceeds it, otherwise 0: n = 100 and c = 8 give 7, while n
      // = 64 and c = 2 give 0.
      cap = c > 799 / n ? 799 / n : 0;
      return 0;
    }
    progress += speed;
    int l = 0;
    for (int r = 0; r < 600; ++r) {
      // Here the weight changes along each row, so it is looked up for every column, and l ends as
      // the offset of column 799.
      for (int j = 0; j < 800; ++j) Mix(target, a, b, j, r, LineWeight(j, 799, l));
    }
    // In mode 1 the done check uses 799 / band rather than cap.
    if (mode == 0 ? l == 0 : progress - 799 / band >= band + 20) done = 1;
    return done;
  }
};

class TransitionReference : public ::testing::Test {
 protected:
  // The shared transition record is cleared, so each test starts from the same state in both
  // models.
  void SetUp() override { TransitionState.reset(); }

  // Starts both, then steps both until the reference is done and three steps more.
  void RunBoth(const std::function<int(Canvas&, bool start)>& actual, const std::function<int(Canvas&, bool start)>& expected,
               int stepLimit) {
    EXPECT_EQ(actual(target_, true), 0);
    EXPECT_EQ(expected(reference_, true), 0);
    // after is -1 until the reference first reports done; the step that reports done makes it 0,
    // and three more steps make it 3.
    int after = -1;
    for (int step = 1; step <= stepLimit && after < 3; ++step) {
      int got = actual(target_, false);
      int want = expected(reference_, false);
      ASSERT_EQ(got, want) << "done flag of step " << step;
      ASSERT_TRUE(testing::SamePixels(target_, reference_)) << "frame of step " << step;
      if (want) ++after;
    }
    // If the wipe never finished within stepLimit steps, after stays below 3 and this fails.
    ASSERT_EQ(after, 3) << "the wipe did not finish within " << stepLimit << " steps";
    // After the last step both targets must show b exactly.
    EXPECT_TRUE(testing::SamePixels(target_, b_));
  }

  // Different seeds make a, b and the starting target all differ, and reference_ starts as a pixel
  // copy of target_.
  Canvas a_ = testing::RandomCanvas(800, 600, 11);
  Canvas b_ = testing::RandomCanvas(800, 600, 12);
  Canvas target_ = testing::RandomCanvas(800, 600, 13);
  Canvas reference_ = testing::CopyOf(target_);
  Reference model_;
};

// A mask whose first pixel with blue lies at a different place in every column (or row), with
// blue-less pixels above it and some columns without any.
Canvas EdgeMask(int width, int height, bool byColumn) {
  Canvas mask = testing::SolidCanvas(width, height, {0, 0, 0});
  std::mt19937 random(5);
  const int lines = byColumn ? width : height, depth = byColumn ? height : width;
  for (int line = 0; line < lines; ++line) {
    if (line % 9 == 4) continue;
    const int edge = static_cast<int>(random() % static_cast<uint32_t>(depth));
    for (int p = 0; p < depth; ++p) {
      // Pixels before the edge have zero blue but nonzero green and red, so only the blue byte can
      // mark the edge; from the edge on, blue is 1 to 255.
      const testing::Bgr colour = p < edge ? testing::Bgr{0, 200, 100} : testing::Bgr{static_cast<uint8_t>(1 + random() % 255), 0, 0};
      if (byColumn) {
        testing::SetPixel(mask, line, p, colour);
      } else {
        testing::SetPixel(mask, p, line, colour);
      }
    }
  }
  return mask;
}

TEST_F(TransitionReference, MaskWipeVerticalDownAndUp) {
  Canvas mask = EdgeMask(800, 600, true);
  // A positive arg runs the wipe down and a negative one up, at speeds 40 and 56.
  for (int arg : {40, -56}) {
    SCOPED_TRACE(arg);
    RunBoth([&](Canvas& t, bool start) { return MaskWipeVertical(t, a_, b_, mask, start ? arg : 0); },
            [&](Canvas& t, bool start) { return model_.MaskVertical(t, a_, b_, mask, start ? arg : 0); }, 100);
  }
  // A shorter mask with columns that have no edge: they keep the entries of the wipe before.
  Canvas shortMask = EdgeMask(800, 200, true);
  // With a 200-row mask the band shrinks to 200, and the columns without an edge keep the entries
  // left by the wipes above; the wipe must still finish within 100 steps.
  RunBoth([&](Canvas& t, bool start) { return MaskWipeVertical(t, a_, b_, shortMask, start ? 48 : 0); },
          [&](Canvas& t, bool start) { return model_.MaskVertical(t, a_, b_, shortMask, start ? 48 : 0); }, 100);
}

TEST_F(TransitionReference, MaskWipeVerticalStepsOnWhatABlindsStartLeft) {
  // A step without a start of its own runs on whatever the record holds: here the weights,
  // band size and direction of a blinds start, and the edges of the mask wipe before it.
  Canvas mask = EdgeMask(800, 600, true);
  // This start fills the edges table, which the blinds starts below leave in place.
  MaskWipeVertical(target_, a_, b_, mask, 40);
  model_.MaskVertical(reference_, a_, b_, mask, 40);
  for (int band : {300, -300}) {
    // The blinds start replaces the table, band, mode and speed (9, or mode 1 when negative) that
    // the mask steps then read.
    BlindsHorizontal(target_, a_, b_, std::abs(band), band > 0 ? 9 : -9, 4);
    model_.BlindsHorizontal(reference_, a_, b_, std::abs(band), band > 0 ? 9 : -9, 4);
    for (int step = 1; step <= 40; ++step) {
      ASSERT_EQ(MaskWipeVertical(target_, a_, b_, mask, 0), model_.MaskVertical(reference_, a_, b_, mask, 0));
      ASSERT_TRUE(testing::SamePixels(target_, reference_)) << "band " << band << " step " << step;
    }
  }
}

TEST_F(TransitionReference, MaskWipeHorizontalRightAndLeft) {
  Canvas mask = EdgeMask(800, 600, false);
  for (int arg : {48, -64}) {
    SCOPED_TRACE(arg);
    RunBoth([&](Canvas& t, bool start) { return MaskWipeHorizontal(t, a_, b_, mask, start ? arg : 0); },
            [&](Canvas& t, bool start) { return model_.MaskHorizontal(t, a_, b_, mask, start ? arg : 0); }, 100);
  }
}

TEST_F(TransitionReference, BlindsHorizontal) {
  // Each case is the band size, the signed speed and the cap limit. {600, 60, 5} is one band over
  // the whole screen; {1, 3, 2} uses one-line bands, where 599 / 1 leaves the cap at 2.
  const int cases[][3] = {{50, 6, 3}, {37, -5, 100}, {600, 60, 5}, {1, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c[0] << " " << c[1] << " " << c[2]);
    RunBoth([&](Canvas& t, bool start) { return BlindsHorizontal(t, a_, b_, start ? c[0] : 0, c[1], c[2]); },
            [&](Canvas& t, bool start) { return model_.BlindsHorizontal(t, a_, b_, start ? c[0] : 0, c[1], c[2]); },
            400);
  }
}

TEST_F(TransitionReference, BlindsVertical) {
  // In {33, 9, 100} the cap becomes 799 / 33 = 24; in {64, -7, 2} it is 0.
  const int cases[][3] = {{100, 8, 8}, {64, -7, 2}, {33, 9, 100}, {100, -12, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c[0] << " " << c[1] << " " << c[2]);
    RunBoth([&](Canvas& t, bool start) { return BlindsVertical(t, a_, b_, start ? c[0] : 0, c[1], c[2]); },
            [&](Canvas& t, bool start) { return model_.BlindsVertical(t, a_, b_, start ? c[0] : 0, c[1], c[2]); },
            400);
  }
}

}  // namespace
}  // namespace lume::gfx
