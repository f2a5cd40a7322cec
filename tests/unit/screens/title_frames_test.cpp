// Frames of the title menu and of the control bar as the program shows them: the built `lume`
// run headless on a copy of the sample game (its title button sheet and parts sheet) whose title
// and game scripts are the tests' own and whose scene is a backdrop of flat tiles, so the frames
// follow neither the sample's pictures nor its scripts. The `--shot` pictures are compared with
// the goldens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture_decode.h"
#include "tests/unit/support/golden_image.h"
#include "tests/unit/support/headless_run.h"

namespace lume::screens::test {
namespace {

using lume::testing::Area;
using lume::testing::MatchesGolden;
using lume::testing::WholePicture;

// The sheets' labels and the page's text are drawn by the platform's font renderer: a little
// room for its antialiasing.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};

constexpr Area TitleButtons{40, 237, 240, 328};  // the six title buttons, 56 pixels apart
constexpr Area Window{25, 460, 750, 132};        // the message window with the control bar
constexpr Area Bar{356, 463, 416, 32};           // the control bar's thirteen buttons
constexpr Area Gauge{544, 0, 256, 40};

// The scene of both scripts: 40 x 40 tiles of flat colours with dark lines between them, so a
// button drawn over it shows where its key colour lets the scene through and where a restored
// background went.
std::vector<uint8_t> Backdrop() {
  platform::Picture24 picture;
  picture.Allocate(800, 600);
  for (int y = 0; y < 600; ++y) {
    uint8_t* row = picture.Row(y);
    for (int x = 0; x < 800; ++x) {
      const bool line = x % 40 == 0 || y % 40 == 0;
      row[x * 3] = line ? 40 : static_cast<uint8_t>(90 + x / 40 * 6);       // blue
      row[x * 3 + 1] = line ? 40 : static_cast<uint8_t>(70 + y / 40 * 8);   // green
      row[x * 3 + 2] = line ? 40 : static_cast<uint8_t>(200 - y / 40 * 6);  // red
    }
  }
  return platform::EncodeBitmap(picture);
}

constexpr const char* ShowBackdrop = R"(
  LoadLayer 0, "sys\\frames_backdrop.bmp"
  LayerBlit 0, 0, 0, 0, 0, 800, 600
  ShowScene
)";

// The title script shows the backdrop and ends: the title menu is set up at tick 4 and runs.
// The game script is day 1 with the gauge's ten switches at levels 2, 0, 1, 2, 3, 4, 0, 0, 3
// and 4, then two messages over and over (the second time round both are read and may be
// skipped).
constexpr const char* GameScript = R"(
switch 0 day = 1
switch 1 g1 = 400
switch 2 g2 = 1
switch 3 g3 = 21
switch 4 g4 = 41
switch 5 g5 = 61
switch 6 g6 = 81
switch 7 g7 = 0
switch 8 g8 = 20
switch 9 g9 = 80
switch 10 g10 = 9999

label start "frames"
  LoadLayer 0, "sys\\frames_backdrop.bmp"
  LayerBlit 0, 0, 0, 0, 0, 800, 600
  ShowScene
again:
  Message 1, "", "一ページ目。"
  MessageEnd
  Message 2, "ミナ", "二ページ目、", "三行の", "ページ。"
  MessageEnd
  Goto again
)";

class TitleFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(game_.Build("title-frames." + name));
    ASSERT_TRUE(game_.WriteFile("sys/frames_backdrop.bmp", Backdrop()));
    ASSERT_TRUE(game_.WritePackage("title/title", std::string(ShowBackdrop) + "  End\n"));
    ASSERT_TRUE(game_.WritePackage("game/game", GameScript));
    // Text speed 3 (a page shows whole at once); skipping read messages allowed.
    save::ConfigTable config{};
    config[0] = 3;
    config[save::ConfigSkipEnabled] = 1;
    ASSERT_TRUE(game_.WriteConfig(config));
  }

  lume::testing::HeadlessGame game_;
};

TEST_F(TitleFramesTest, TheTitleMenuShowsEachButtonNormalHoveredAndPressed) {
  // Hover on button 1, press on button 3 and release away from every button: nothing is chosen
  // and the buttons are drawn as at first.
  ASSERT_TRUE(game_.Run(14,
                        {"1 move 600 100", "6 move 160 317", "8 move 160 429", "8 down left", "10 move 600 100",
                         "11 up left"},
                        {5, 7, 9, 12}));
  EXPECT_NE(game_.Trace().find(R"({"tick":4,"kind":"gamemode","from":5,"to":6})"), std::string::npos) << game_.Trace();
  EXPECT_TRUE(MatchesGolden(game_.Shot(5, WholePicture), "title_menu", TextTolerance));
  EXPECT_TRUE(MatchesGolden(game_.Shot(7, TitleButtons), "title_menu_hover1", TextTolerance));
  EXPECT_TRUE(MatchesGolden(game_.Shot(9, TitleButtons), "title_menu_pressed3", TextTolerance));
  EXPECT_TRUE(lume::testing::SamePixels(game_.Shot(12, TitleButtons), game_.Shot(5, TitleButtons)))
      << "released away from the buttons, the menu should look as at first";
  EXPECT_NE(game_.State().find("\"GameMode\":6,"), std::string::npos) << game_.State();
}

TEST_F(TitleFramesTest, TheControlBarShowsThePageTheGaugeSkipAndAutoAndGoesWithTheHiddenWindow) {
  // New game; the second page; the gauge shown and hidden again; the window hidden by Space and
  // shown by a click; the first page again (read now), skip on, a click that ends it; auto on.
  // The pointer leaves each toggle at once, so the frames show its picture, not its hover.
  ASSERT_TRUE(game_.Run(68,
                        {"1 move 600 100", "6 click 160 261", "20 click 400 300", "28 click 692 479", "30 move 400 300",
                         "34 click 692 479", "36 move 400 300", "38 key Space", "42 click 400 300", "46 click 400 300",
                         "50 click 372 478", "52 move 400 300", "58 click 400 300", "62 click 404 478",
                         "64 move 400 300"},
                        {26, 32, 40, 54, 66}));
  // A page waits: history back open, skip closed (the page is unread), the gauge and the
  // keyword list open (the day is given).
  EXPECT_TRUE(MatchesGolden(game_.Shot(26, Window), "control_bar_page", TextTolerance));
  EXPECT_TRUE(MatchesGolden(game_.Shot(32, Bar), "control_bar_gauge_on", TextTolerance));
  EXPECT_TRUE(MatchesGolden(game_.Shot(32, Gauge), "gauge_shown", TextTolerance));
  // Hidden: the scene alone, without the window, the bar, the day badge or the gauge.
  EXPECT_TRUE(MatchesGolden(game_.Shot(40, WholePicture), "control_bar_window_hidden", TextTolerance));
  EXPECT_TRUE(MatchesGolden(game_.Shot(54, Bar), "control_bar_skip_on", TextTolerance));
  EXPECT_TRUE(MatchesGolden(game_.Shot(66, Bar), "control_bar_auto_on", TextTolerance));
}

}  // namespace
}  // namespace lume::screens::test
