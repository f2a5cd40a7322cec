// The timed fades, slides and mosaics, step by step through the frame loop's ticks, and the
// transitions the script steers itself: the cross-fade and the wipes.
#include <vector>

#include "scene_fixture.h"

namespace lume::script::test {
namespace {

using SceneTransitions = SceneTest;

std::vector<int> Blues(const std::vector<Bgr>& pixels) {
  std::vector<int> blues;
  for (const Bgr& p : pixels) blues.push_back(p[0]);
  return blues;
}

// A cross-fade from 0 to 255 at `level`.
int Level(int level) { return 255 * level / 256; }

Bgr Colour(int blue, int green, int red) {
  return {static_cast<uint8_t>(blue), static_cast<uint8_t>(green), static_cast<uint8_t>(red)};
}

TEST_F(SceneTransitions, FadeLevelsByStep) {
  struct Case {
    int step;
    std::vector<int> levels;  // drawn, one per step, the last in the step that completes
  };
  const Case cases[] = {
      {16, {0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 256}},
      {20, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240}},  // no frame at 256
      {256, {0, 256}},
      {300, {0}},
      {0, {256}},  // a level that never grows completes at once, showing the end picture
      {-8, {256}},
  };
  for (const Case& c : cases) {
    Interpreter.reset();
    Paint(scene::Before(), {0, 0, 0});
    Paint(scene::Composed(), {255, 255, 255});
    LoadText("FadeInScene 0, " + std::to_string(c.step) + ", 0, 0, 0, 0\nSwSet $1, 1\nEnd");
    std::vector<int> expected;
    for (int level : c.levels) expected.push_back(Level(level));
    EXPECT_EQ(Blues(RunSteps()), expected) << "step " << c.step;
    EXPECT_EQ(Interpreter.Switches[1], 0) << "the frame ends when a fade completes";
    Tick();
    EXPECT_EQ(Interpreter.Switches[1], 1);
  }
}

TEST_F(SceneTransitions, FadeIntervalSpacesTheSteps) {
  for (int interval : {0, 3}) {
    Interpreter.reset();
    LoadText("FadeInScene " + std::to_string(interval) + ", 64, 0, 0, 0, 0\nEnd");
    Tick();
    std::vector<int> ran;
    for (int tick = 1; tick <= 16 && Interpreter.WaitState != 0; ++tick) {
      if (Tick()) ran.push_back(tick);
    }
    std::vector<int> expected = interval == 0 ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{1, 4, 7, 10, 13};
    EXPECT_EQ(ran, expected) << "interval " << interval;
  }
}

TEST_F(SceneTransitions, FadeFromTheShownPictureAndToTheFillColour) {
  // "6": from the shown picture (kept in ScreenCanvases 5) to the scene.
  Paint(gfx::MainCanvas(), {0, 0, 0});
  Paint(scene::Composed(), {255, 255, 255});
  LoadText("FadeToScene 0, 128, 0, 0, 0, 0\nEnd");
  EXPECT_EQ(Blues(RunSteps()), (std::vector<int>{0, Level(128), 255}));

  // 0x07: to the fill colour; then the scene is cleared to it, and the speaker forgotten.
  Interpreter.reset();
  Interpreter.RememberedSpeaker = 4;
  Paint(gfx::MainCanvas(), {255, 255, 255});
  LoadText("SetFillColour 0, 20, 40\nFadeToFill 0, 128, 0, 0, 0, 0\nEnd");
  std::vector<Bgr> steps = RunSteps();
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1], Colour(Level(128), (255 + 20) * 128 / 256, (255 + 40) * 128 / 256));
  EXPECT_EQ(steps[2], (Bgr{0, 20, 40}));
  EXPECT_EQ(PixelAt(scene::Composed(), 799, 599), (Bgr{0, 20, 40}));
  EXPECT_EQ(Interpreter.RememberedSpeaker, -1);

  // `StartFadeToFill` does the same from outside the script, in the last fade's rectangle, and
  // leaves the speaker alone.
  Interpreter.reset();
  Interpreter.RememberedSpeaker = 4;
  Paint(gfx::MainCanvas(), {255, 255, 255});
  Scene.Fade.Width = 10;
  Scene.Fade.Height = 10;
  StartFadeToFill(256, 0);
  EXPECT_EQ(Interpreter.WaitState, 5);
  while (Interpreter.WaitState != 0) StepWaitState();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 9, 9), (Bgr{0, 20, 40}));
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 10, 9), (Bgr{255, 255, 255}));
  EXPECT_EQ(Interpreter.RememberedSpeaker, 4);
}

TEST_F(SceneTransitions, FadeRectangle) {
  Paint(gfx::MainCanvas(), {9, 9, 9});
  Paint(scene::Before(), {0, 0, 0});
  Paint(scene::Composed(), {255, 255, 255});
  LoadText("FadeInScene 0, 256, 100, 50, 200, 100\nEnd");
  RunSteps();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 100, 50)[0], 255);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 299, 149)[0], 255);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 99, 50)[0], 9);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 300, 149)[0], 9);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 100, 150)[0], 9);
}

TEST_F(SceneTransitions, SlideAtFullSpeedShowsTheSnapshotThenTheScene) {
  PaintPattern(gfx::MainCanvas(), 1);
  PaintPattern(scene::Composed(), 2);
  gfx::Canvas shown;
  shown.Create(800, 600);
  gfx::Blit(gfx::MainCanvas(), shown, 0, 0, 0, 0, 0, 0);
  LoadText("SlideIn 0x72, 800, 0\nEnd");
  Tick();
  EXPECT_EQ(Interpreter.WaitState, 7);
  Tick();
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), shown)) << "the first step shows the snapshot unmoved";
  EXPECT_EQ(Interpreter.WaitState, 7);
  Tick();
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), scene::Composed())) << "the second shows the whole scene";
  EXPECT_EQ(Interpreter.WaitState, 0);
}

// The frame of p = 200 in each direction: where a pixel of the snapshot and one of the strip
// land. The snapshot's colour is (x + 1, ..., y + 7), the scene's (x + 2, ..., y + 14).
TEST_F(SceneTransitions, SlideDirections) {
  struct Probe {
    int x, y;      // on screen
    int fromX, fromY;
    bool scene;    // from the scene ("C") or black ("D"); otherwise the snapshot
  };
  struct Case {
    int direction;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {0x64, {{5, 200, 5, 0, false}, {5, 599, 5, 399, false}, {5, 0, 5, 400, true}, {5, 199, 5, 599, true}}},
      {0x75, {{5, 0, 5, 200, false}, {5, 399, 5, 599, false}, {5, 400, 5, 0, true}, {5, 599, 5, 199, true}}},
      {0x72, {{200, 5, 0, 5, false}, {799, 5, 599, 5, false}, {0, 5, 600, 5, true}, {199, 5, 799, 5, true}}},
      {0x6C, {{0, 5, 200, 5, false}, {599, 5, 799, 5, false}, {600, 5, 0, 5, true}, {799, 5, 199, 5, true}}},
  };
  for (bool slideIn : {true, false}) {
    for (const Case& c : cases) {
      Interpreter.reset();
      PaintPattern(gfx::MainCanvas(), 1);
      PaintPattern(scene::Composed(), 2);
      gfx::Canvas shown, black;
      shown.Create(800, 600);
      black.Create(800, 600);
      gfx::Blit(gfx::MainCanvas(), shown, 0, 0, 0, 0, 0, 0);
      LoadText(std::string(slideIn ? "SlideIn " : "SlideOut ") + std::to_string(c.direction) + ", 200, 0\nEnd");
      Tick();
      Tick();  // p = 0
      Tick();  // p = 200
      for (const Probe& probe : c.probes) {
        Bgr expected = !probe.scene ? PixelAt(shown, probe.fromX, probe.fromY)
                       : slideIn    ? PixelAt(scene::Composed(), probe.fromX, probe.fromY)
                                    : Bgr{0, 0, 0};
        EXPECT_EQ(PixelAt(gfx::MainCanvas(), probe.x, probe.y), expected)
            << (slideIn ? "C " : "D ") << c.direction << " at " << probe.x << ", " << probe.y;
      }
      int steps = 2;
      while (Interpreter.WaitState != 0 && steps < 10) steps += Tick() ? 1 : 0;
      EXPECT_EQ(steps, c.direction == 0x64 || c.direction == 0x75 ? 4 : 5) << c.direction;
      EXPECT_TRUE(SamePicture(gfx::MainCanvas(), slideIn ? scene::Composed() : black)) << c.direction;
    }
  }
}

TEST_F(SceneTransitions, SlidesThatWouldNeverEndCompleteAtOnce) {
  for (const char* text : {"SlideIn 0x00, 100, 0", "SlideIn 0x72, 0, 0", "SlideOut 0x41, 100, 0", "SlideOut 0x64, -5, 0"}) {
    Interpreter.reset();
    PaintPattern(gfx::MainCanvas(), 1);
    PaintPattern(scene::Composed(), 2);
    LoadText(std::string(text) + "\nEnd");
    EXPECT_EQ(RunSteps().size(), 1u) << text;
    Bgr end = text[5] == 'I' ? PixelAt(scene::Composed(), 300, 300) : Bgr{0, 0, 0};
    EXPECT_EQ(PixelAt(gfx::MainCanvas(), 300, 300), end) << text;
  }
}

TEST_F(SceneTransitions, MosaicWeightsFollowTheBlockSize) {
  // Uniform pictures: every block averages to the picture's colour, so the screen shows
  // (200 * weight + 40 * (256 - weight)) / 256 in blue.
  auto mixed = [](int weight) { return (200 * weight + 40 * (256 - weight)) / 256; };
  struct Case {
    const char* text;
    std::vector<int> weights;
  };
  const Case cases[] = {
      {"MosaicIn 16, 5, 0, 40, 0, 0", {0, 85, 170, 256}},  // sizes 16, 11, 6, 1
      {"MosaicIn 1, 5, 0, 40, 0, 0", {256}},               // starts at its end: at once
      {"MosaicIn -3, 5, 0, 40, 0, 0", {256}},
      {"MosaicIn 16, 0, 0, 40, 0, 0", {0, 256}},           // a step of 0 goes to the end
      {"MosaicOut 10, 4, 0, 40, 0, 0", {256, 128, 0}},     // sizes 2, 6, 10
      {"MosaicOut 2, 4, 0, 40, 0, 0", {0}},
      {"MosaicOut 0, 4, 0, 40, 0, 0", {0}},
      {"MosaicOut 9, 100, 0, 40, 0, 0", {256, 0}},
  };
  for (const Case& c : cases) {
    Interpreter.reset();
    Paint(gfx::MainCanvas(), {200, 0, 0});
    Paint(scene::Composed(), {200, 0, 0});
    LoadText(std::string(c.text) + "\nSwSet $1, 1\nEnd");
    std::vector<int> expected;
    for (int weight : c.weights) expected.push_back(mixed(weight));
    EXPECT_EQ(Blues(RunSteps()), expected) << c.text;
    EXPECT_EQ(Interpreter.Switches[1], 1) << c.text << ": execution goes on when a mosaic completes";
  }
}

TEST_F(SceneTransitions, MosaicOutClearsTheSceneToTheFillColour) {
  Interpreter.RememberedSpeaker = 2;
  PaintPattern(gfx::MainCanvas(), 1);
  LoadText("SetFillColour 1, 2, 3\nMosaicOut 4, 1, 0, 9, 9, 9\nEnd");
  Tick();
  EXPECT_EQ(Interpreter.RememberedSpeaker, -1);
  RunSteps();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 0, 0), (Bgr{9, 9, 9}));
  EXPECT_EQ(PixelAt(scene::Composed(), 0, 0), (Bgr{1, 2, 3}));
}

TEST_F(SceneTransitions, CrossFadeSteppedByTheScript) {
  Paint(gfx::MainCanvas(), {0, 0, 0});
  Paint(scene::Composed(), {255, 255, 255});
  Interpreter.Switches[5] = 64;
  LoadText("CrossFadeBegin\nCrossFadeStep $5\nCrossFadeStep 300\nCrossFadeStep -4\nEnd");
  Tick();
  EXPECT_EQ(Interpreter.AnimationEnabled, 0);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 0, 0)[0], Level(64));
  Tick();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 0, 0)[0], 255) << "clamped to 256";
  Tick();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 0, 0)[0], 0) << "clamped to 0";

  // In `SkipMode` a step goes to the end, and a level read from a switch sets it to 256.
  Interpreter.reset();
  Interpreter.SkipMode = 1;
  Interpreter.Switches[5] = 10;
  Paint(gfx::MainCanvas(), {0, 0, 0});
  LoadText("CrossFadeBegin\nCrossFadeStep $5\nCrossFadeStep 3\nEnd");
  Tick();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 0, 0)[0], 255);
  EXPECT_EQ(Interpreter.Switches[5], 256);
  Paint(gfx::MainCanvas(), {0, 0, 0});
  Tick();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 0, 0)[0], 255);
}

TEST_F(SceneTransitions, CrossFadeStepWritesItsSwitchThroughTheSetter) {
  // The watch hears of the switch once a step, and the skipped step's 256 is in it by then.
  static std::vector<std::pair<int32_t, int32_t>> heard;
  heard.clear();
  SwitchWatch = [](int32_t index) { heard.emplace_back(index, Interpreter.Switches[index]); };
  Interpreter.Switches[5] = 10;
  LoadText("CrossFadeBegin\nCrossFadeStep $5\nEnd");
  Tick();
  Interpreter.SkipMode = 1;
  LoadText("CrossFadeBegin\nCrossFadeStep $5\nEnd");
  Tick();
  SwitchWatch = nullptr;
  EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{5, 10}, {5, 256}}));
}

TEST_F(SceneTransitions, CrossFadeKeepsTheBeforePictureOfTheFillColour) {
  Paint(gfx::MainCanvas(), {7, 7, 7});
  Paint(scene::Composed(), {255, 255, 255});
  LoadText("SetFillColour 0, 0, 100\nCrossFadeKeep\nCrossFadeStep 0\nEnd");
  Tick();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 0, 0), (Bgr{0, 0, 100}));
  EXPECT_TRUE(SamePicture(scene::After(), scene::Composed()));
}

TEST_F(SceneTransitions, BadgeOfTheCrossFadeAfterASpriteRunDrawnAtOnce) {
  LoadText("SpriteRun 0\nCall sub\nsub:\nCrossFadeStep 128\nCrossFadeStep 256\nSpriteRun 2\nCall sub2\nsub2:\nEnd");
  Tick();
  Tick();
  EXPECT_EQ(Scene.FadeBadge, 1);
  Tick();
  EXPECT_EQ(Scene.FadeBadge, 0) << "the step at 256 clears it";
  Tick();
  while (Interpreter.WaitState != 0) Tick();
  while (!Tick()) {
  }
  EXPECT_EQ(Scene.FadeBadge, 0) << "only after a run of interval 0";
}

// Each wipe started once and stepped once a frame by the script until its result switch is 1:
// the number of steps, and the scene it leaves.
TEST_F(SceneTransitions, WipesSteppedUntilTheirResultSwitch) {
  struct Case {
    const char* start;
    const char* step;
    int steps;
  };
  const Case cases[] = {
      {"BlindsRows $3, 600, 10, 5", "BlindsRows $3, 0, -1, 0", 62},  // one band, done at 620
      {"BlindsColumns $3, 100, 40, 3", "BlindsColumns $3, 0, 0, -1", 3},  // unstaggered, done at 120
      {"MaskWipeV $3, 64", "MaskWipeV $3, 0", 20},  // a black shape: done at 600 + 600 + 64
      {"MaskWipeH $3, -100", "MaskWipeH $3, 0", 9},  // done at 800 + 64
  };
  gfx::LayerCanvas(10).Create(800, 600);
  for (const Case& c : cases) {
    Interpreter.reset();
    Paint(gfx::MainCanvas(), {0, 0, 0});
    PaintPattern(scene::Composed(), 3);
    LoadText(std::string("CrossFadeBegin\n") + c.start + "\nSwSet $1, 1\nloop:\n  SwAdd $4, 1\n  " + c.step +
             "\n  if $3 == 0 goto loop\nEnd");
    Tick();
    EXPECT_EQ(Interpreter.Switches[1], 1) << c.start << ": a start does not end the frame";
    EXPECT_EQ(Interpreter.Switches[4], 1) << c.start << ": a step ends the frame";
    for (int tick = 0; tick < 200 && Interpreter.Switches[3] == 0; ++tick) Tick();
    EXPECT_EQ(Interpreter.Switches[4], c.steps) << c.start;
    EXPECT_TRUE(SamePicture(gfx::MainCanvas(), scene::After())) << c.start;
    EXPECT_TRUE(SamePicture(scene::Composed(), scene::After())) << c.start << ": the finished wipe is the scene";
  }
}

TEST_F(SceneTransitions, WipeStepsInSkipModeTurnTheScreenBlack) {
  gfx::LayerCanvas(10).Create(800, 600);
  for (const char* step : {"BlindsRows $3, 0, -1, 0", "BlindsColumns $3, -1, 0, -1", "MaskWipeH $3, 0", "MaskWipeV $3, 0"}) {
    Interpreter.reset();
    Interpreter.SkipMode = 1;
    Paint(gfx::MainCanvas(), {50, 50, 50});
    Paint(scene::Composed(), {90, 90, 90});
    LoadText(std::string("CrossFadeBegin\nBlindsRows $3, 600, 10, 5\n") + step + "\nEnd");
    Tick();
    EXPECT_EQ(Interpreter.Switches[3], 1) << step;
    EXPECT_EQ(PixelAt(gfx::MainCanvas(), 400, 300), (Bgr{0, 0, 0})) << step;
    EXPECT_EQ(PixelAt(scene::Composed(), 400, 300), (Bgr{0, 0, 0})) << step;
  }
}

}  // namespace
}  // namespace lume::script::test
