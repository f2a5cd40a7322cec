// Comparing a canvas with a stored golden picture (tests/golden/NAME.png).
//
// On a mismatch the failure names the number of differing pixels, their bounding box and the
// first one, and writes NAME.actual.png and NAME.diff.png into the build folder's golden-out/.
// Goldens are written only on request: run the tests with LUME_UPDATE_GOLDEN=1 to (re)create
// the goldens of the tests that run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gfx/canvas.h"

namespace lume::testing {

struct GoldenTolerance {
  int channel = 0;  // a pixel differs when a channel differs by more than this
  int pixels = 0;   // the comparison fails when more pixels than this differ
};

::testing::AssertionResult MatchesGolden(const gfx::Canvas& canvas, const std::string& name,
                                         GoldenTolerance tolerance = {});

}  // namespace lume::testing
