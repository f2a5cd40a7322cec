// The display takes `MainCanvas`'s picture again exactly when something wrote on the canvas: a
// step in which any drawing reaches it uploads a frame, a step in which none does uploads nothing.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/app.h"
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "gfx/picture_readers.h"
#include "platform/picture_decode.h"
#include "platform/platform.h"

namespace lume::app {
namespace {

// Each test starts from reset game state on the headless backend, with an 800 by 600 display and
// main and parts canvases, so that copies from the parts canvas have a created source to read.
class CanvasPresentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    std::string error;
    ASSERT_TRUE(platform::UseHeadlessBackend(platform::HeadlessOptions{}, error)) << error;
    ASSERT_EQ(platform::CreateMainWindow(platform::WindowLayout{}, "test"), platform::CreateWindowResult::Created);
    ASSERT_EQ(platform::CreateDisplay(800, 600), platform::DisplayResult::Ok);
    ASSERT_EQ(gfx::MainCanvas().Create(800, 600), 1);
    ASSERT_EQ(gfx::PartsCanvas().Create(800, 600), 1);
    gfx::Fill(gfx::PartsCanvas(), 10, 20, 30, 0, 0, 0, 0);
  }
  // Destroying the canvas set lets the next test's SetUp create both canvases afresh.
  void TearDown() override { gfx::DestroyCanvasSet(); }

  // Frames the display took in for one presentation.
  static uint64_t UploadsOfOnePresent() {
    // Counts the display's uploads around one presentation; for example, a counter going from 3 to
    // 4 gives 1. PresentMainCanvas must also return 0, its success value.
    const uint64_t before = platform::UploadedFrames();
    EXPECT_EQ(PresentMainCanvas(), 0);
    return platform::UploadedFrames() - before;
  }
};

TEST_F(CanvasPresentTest, OnlyAStepThatDrawsOnTheCanvasUploadsAFrame) {
  struct Case {
    const char* name;
    std::function<void(gfx::Canvas&)> draw;
  };
  const Case cases[] = {
      {"fill", [](gfx::Canvas& main) { gfx::Fill(main, 1, 2, 3, 10, 10, 1, 1); }},
      {"copy", [](gfx::Canvas& main) { gfx::Blit(gfx::PartsCanvas(), main, 0, 0, 4, 4, 0, 0); }},
      {"keyed copy", [](gfx::Canvas& main) { gfx::BlitKeyed(gfx::PartsCanvas(), main, 0, 0, 4, 4, 5, 5, 0, 0, 0); }},
      {"cross-fade", [](gfx::Canvas& main) { gfx::CrossFade(main, main, gfx::PartsCanvas(), 128, 0, 0, 8, 8); }},
      {"scaled copy", [](gfx::Canvas& main) { gfx::PartsCanvas().StretchTo(main, 0, 0, 8, 8, 0, 0, 4, 4); }},
      // Writers that are not drawing primitives: a decoded picture loaded in, and raw pixel
      // access as a save game's restore uses.
      {"picture load",
       [](gfx::Canvas& main) {
         platform::Picture24 picture;
         ASSERT_TRUE(picture.Allocate(800, 600));
         ASSERT_EQ(gfx::FillCanvas(main, picture), 1);
       }},
      {"raw pixels", [](gfx::Canvas& main) { main.Bits()[0] = 0xFF; }},
      {"released", [](gfx::Canvas& main) { main.Release(); }},
      {"picture replaced", [](gfx::Canvas& main) {
         gfx::Canvas other;
         ASSERT_EQ(other.Create(800, 600), 1);
         main = std::move(other);
       }},
  };
  // The canvas created in SetUp is new, so the first presentation uploads it.
  EXPECT_EQ(UploadsOfOnePresent(), 1u) << "the first frame";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Creating the canvas again gives every case the same starting point, whatever the previous
    // case did to it, including releasing or replacing it.
    ASSERT_EQ(gfx::MainCanvas().Create(800, 600), 1);
    EXPECT_EQ(UploadsOfOnePresent(), 1u) << "a new picture";
    // A second presentation with nothing drawn uploads nothing, so the upload has cleared the
    // canvas's changed state before the case draws.
    EXPECT_EQ(UploadsOfOnePresent(), 0u) << "nothing drawn";

    c.draw(gfx::MainCanvas());
    EXPECT_EQ(UploadsOfOnePresent(), 1u) << "drawn on";
    EXPECT_EQ(UploadsOfOnePresent(), 0u) << "nothing drawn since";
  }
}

// The main canvas serves only as a blit source and as a read through a const reference, and the
// fill goes to another canvas, so none of these writes to it.
TEST_F(CanvasPresentTest, ReadingTheCanvasOrDrawingElsewhereUploadsNothing) {
  EXPECT_EQ(UploadsOfOnePresent(), 1u);
  const gfx::Canvas& main = gfx::MainCanvas();
  gfx::Blit(main, gfx::PartsCanvas(), 0, 0, 800, 600, 0, 0);
  gfx::Fill(gfx::ScreenCanvas(0), 1, 2, 3, 0, 0, 0, 0);
  EXPECT_EQ(main.Row(0)[0], 0);
  EXPECT_EQ(UploadsOfOnePresent(), 0u);
}

TEST_F(CanvasPresentTest, AFailedPresentationIsTriedAgain) {
  gfx::Fill(gfx::MainCanvas(), 1, 2, 3, 0, 0, 0, 0);
  platform::ReleaseDisplay();
  // With the display released, presenting fails and reports a nonzero result.
  EXPECT_NE(PresentMainCanvas(), 0);
  ASSERT_EQ(platform::CreateDisplay(800, 600), platform::DisplayResult::Ok);
  // The fill made before the failure still leads to exactly one upload once a display exists
  // again.
  EXPECT_EQ(UploadsOfOnePresent(), 1u);
}

}  // namespace
}  // namespace lume::app
