// The CG gallery as the program shows it: the built `lume` run headless on the sample game, whose
// CG table here has its first three pictures unlocked, opened from the title menu. The frames
// are compared with the goldens and with the sample's own picture files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/tic_format.h"
#include "platform/files.h"
#include "save/system_records.h"
#include "tests/unit/support/golden_image.h"
#include "tests/unit/support/headless_run.h"

namespace lume::screens::test {
namespace {

using lume::testing::Area;
using lume::testing::MatchesGolden;
using lume::testing::SamePixels;
using lume::testing::WholePicture;

// The tabs' and captions' labels are drawn by the platform's font renderer.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};
constexpr Area Grid{136, 190, 528, 302};

// A CG table of the test's own: Mina's morning (page slot 0, variants a and c) and Ren's study (slot 5,
// taller than the screen) on the first page; the lake at evening (slot 0, variant a) and the
// rainy window (slot 1, still locked) on the second.
std::vector<uint8_t> CgTable() {
  std::vector<save::CgRecord> records(save::CgCount);
  for (save::CgRecord& record : records) record.Category = -1;
  struct Entry {
    int32_t unlocked, category, slot;
    const char* path;
  };
  const Entry entries[] = {{1, 0, 0, "cg\\mina_morning.tic"},
                           {1, 0, 5, "cg\\ren_study.tic"},
                           {1, 1, 0, "cg\\lake_evening.tic"},
                           {0, 1, 1, "cg\\rain_window.tic"}};
  for (size_t i = 0; i < std::size(entries); ++i) {
    records[i].Unlocked = entries[i].unlocked;
    records[i].Category = entries[i].category;
    records[i].PageSlot = entries[i].slot;
    std::strcpy(records[i].PicturePath.data(), entries[i].path);
  }
  std::vector<uint8_t> bytes(records.size() * sizeof(save::CgRecord));
  std::memcpy(bytes.data(), records.data(), bytes.size());
  return bytes;
}

class CgGalleryFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.Build("cg-gallery-frames"));
    // "sin.dat" names the package "game\game": its CG table is "game\game.cg".
    ASSERT_TRUE(game_.WriteFile("game/game.cg", CgTable()));
  }

  // The top 800 x 600 of a picture file of the sample.
  gfx::Canvas Picture(const std::string& name) {
    gfx::Canvas picture, top;
    std::optional<std::vector<uint8_t>> file = platform::ReadWholeFile((game_.Folder() / name).string());
    if (file && gfx::ReadTic(*file, gfx::DefaultTicKey, picture).ok && top.Create(800, 600)) {
      for (int y = 0; y < 600; ++y) std::memcpy(top.Row(y), picture.Row(y), 800 * 3);
    }
    return top;
  }

  lume::testing::HeadlessGame game_;
};

TEST_F(CgGalleryFramesTest, TheSamplesPicturesFromTheTitleMenuThroughTheVariantsAndBack) {
  // The title menu runs from tick 43: the CG button is clicked; the pointer rests on Mina's
  // morning, which opens and steps through a, c and back to the base; a right click returns.
  // Ren's study opens and closes; the second tab shows the lake and the locked rainy window,
  // which neither lights up nor opens; back goes to the title.
  ASSERT_TRUE(game_.Run(116,
                        {"1 move 600 100", "60 click 160 373", "64 move 196 235", "68 click 196 235",
                         "72 click 400 300", "76 click 400 300", "80 click 400 300", "84 down right", "85 up right",
                         "88 click 332 341", "94 down right", "95 up right", "98 click 240 20", "100 move 700 570",
                         "104 move 332 235", "106 click 332 235", "112 click 400 560"},
                        {66, 70, 74, 78, 82, 85, 89, 102, 105, 108}));
  const std::string trace = game_.Trace();
  EXPECT_NE(trace.find(R"({"tick":62,"kind":"gamemode","from":23,"to":24})"), std::string::npos) << trace;
  EXPECT_NE(trace.find(R"({"tick":113,"kind":"gamemode","from":24,"to":3})"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("messagebox"), std::string::npos) << "every file the gallery loads is there: " << trace;

  EXPECT_TRUE(MatchesGolden(game_.Shot(66, WholePicture), "cg_gallery_hover", TextTolerance));
  const char* const shown[] = {"cg/mina_morning.tic", "cg/mina_morninga.tic", "cg/mina_morningc.tic",
                               "cg/mina_morning.tic"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(SamePixels(game_.Shot(70 + 4 * i, WholePicture), Picture(shown[i]))) << "tick " << 70 + 4 * i;
  }
  EXPECT_TRUE(SamePixels(game_.Shot(85, WholePicture), game_.Shot(66, WholePicture)))
      << "the right click should give back the grid as it was";
  EXPECT_TRUE(SamePixels(game_.Shot(89, WholePicture), Picture("cg/ren_study.tic")));

  EXPECT_TRUE(MatchesGolden(game_.Shot(102, WholePicture), "cg_gallery_second_tab", TextTolerance));
  for (int tick : {105, 108}) {
    EXPECT_TRUE(SamePixels(game_.Shot(tick, Grid), game_.Shot(102, Grid))) << "tick " << tick;
  }
}

}  // namespace
}  // namespace lume::screens::test
