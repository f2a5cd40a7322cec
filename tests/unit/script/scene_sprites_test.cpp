// Sprites on the stage, the redraw under a shown message, and the composition instructions.
#include "platform/picture_decode.h"
#include "scene_fixture.h"

namespace lume::script::test {
namespace {

using SceneSprites = SceneTest;
using SceneComposition = SceneTest;

// Blue 200 with green and red 0, so a sprite of blue 0 blended over it changes only the blue byte,
// which is what `BlendedBlue` predicts.
constexpr Bgr StageColour{200, 0, 0};
// Matches the key (0, 255, 0) that `OnStage` passes to `SpriteSetup`, so the frame this colour
// paints is never drawn.
constexpr Bgr KeyGreen{0, 255, 0};

// A 40 x 30 picture of one colour inside a key-green frame 5 pixels wide.
void MakeSpriteLayer(int layer, Bgr colour) {
  gfx::Canvas& canvas = gfx::LayerCanvas(layer);
  canvas.Create(40, 30);
  Paint(canvas, KeyGreen);
  // Leaves a 5-pixel key border: the colour covers x 5..34 and y 5..24, so a probe at offset 5
  // hits the sprite and one at offset 4 hits whatever is under it.
  gfx::Fill(canvas, colour[0], colour[1], colour[2], 5, 5, 30, 20);
}

// Blue of a sprite of blue 0 over the stage at alpha.
int BlendedBlue(int alpha) { return (StageColour[0] * (256 - alpha)) / 256; }

// Scene and screen start in different colours, the scene 200 blue and the screen {1, 1, 1}, so
// each test can tell whether a step reached the screen or only the scene.
class SpriteScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Paint(scene::Composed(), StageColour);
    Paint(gfx::MainCanvas(), {1, 1, 1});
    // Layer 2 becomes a red sprite, Bgr {0, 0, 255}, inside the green frame.
    MakeSpriteLayer(2, {0, 0, 255});
  }
  // "o" and the sprite of layer 2 on the stage at depth 0, keyed green, the whole picture.
  static std::string OnStage() { return "HideSprites\nSpriteSetup 3, 2, 0, 0, 255, 0, 0, 0, 40, 30\n"; }
};

TEST_F(SpriteScene, FadeInWithStepsZeroAppearsAtOnceWhereItWasPut) {
  // Steps 0 runs as one step: the sprite starts one motion (5, -7) back from (300, 200), so X
  // reads 295 before the run and 300 once it is drawn.
  LoadText(OnStage() + "SpriteFadeIn 2, 300, 200, 0, 5, -7\nSpriteRun 1\nEnd");
  Tick();
  EXPECT_EQ(Interpreter.AnimationEnabled, 0);
  EXPECT_EQ(Interpreter.WaitState, 12);
  EXPECT_EQ(Scene.Sprites[2].Steps, 1);
  EXPECT_EQ(Scene.Sprites[2].X, 295) << "moved back by one motion";
  Tick();
  EXPECT_EQ(Interpreter.WaitState, 0);
  EXPECT_EQ(Interpreter.AnimationEnabled, 1);
  EXPECT_EQ(Scene.Sprites[2].State, 3);
  // (305, 205) is the first pixel inside the frame and (334, 224) the last, 300 + 5 + 30 - 1 and
  // 200 + 5 + 20 - 1.
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 305, 205), (Bgr{0, 0, 255}));
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 304, 205), StageColour) << "the key frame is not drawn";
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 334, 224), (Bgr{0, 0, 255}));
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), scene::Composed()));
  // The placement records kind 2, the whole 40 x 30 picture, the final position and the green key.
  const PlacementRecord& p = Scene.Placements[2];
  EXPECT_EQ((std::array<int32_t, 10>{p.Kind, p.SourceX, p.SourceY, p.Width, p.Height, p.X, p.Y, p.KeyRed,
                                      p.KeyGreen, p.KeyBlue}),
            (std::array<int32_t, 10>{2, 0, 0, 40, 30, 300, 200, 0, 255, 0}));
}

// Four steps of motion (10, 0) ending at x 100 start four motions back at 60, so the drawn x
// values are 70, 80, 90, 100 and alpha grows by 64; step 0 gives blue 200 * 192 / 256 = 150.
TEST_F(SpriteScene, FadeInAndOutOverTheirSteps) {
  LoadText(OnStage() + "SpriteFadeIn 2, 100, 100, 4, 10, 0\nSpriteRun 2\nSpriteFadeOut 2, 2, 0, 3\nSpriteRun 0\n"
                     "SpriteFadeOut 2, 2, 0, 3\nSpriteRun 1\nEnd");
  Tick();
  struct Seen {
    int x, blue;
  };
  std::vector<Seen> seen;
  for (int tick = 0; tick < 20 && Interpreter.WaitState != 0; ++tick) {
    // Only ticks on which a step was drawn are recorded.
    if (!Tick()) continue;
    int x = Scene.Sprites[2].X;
    seen.push_back({x, PixelAt(gfx::MainCanvas(), x + 5, 105)[0]});
    EXPECT_EQ(PixelAt(gfx::MainCanvas(), x + 4, 105), StageColour);
  }
  ASSERT_EQ(seen.size(), 4u);
  for (int step = 0; step < 4; ++step) {
    EXPECT_EQ(seen[step].x, 70 + 10 * step);
    EXPECT_EQ(seen[step].blue, BlendedBlue(64 * (step + 1))) << step;
  }
  // The interval spaced the steps: every second tick.
  EXPECT_FALSE(Tick());
  EXPECT_TRUE(Tick());
  // "s" of interval 0: the fade-out ends at once in the scene; the screen keeps its picture.
  EXPECT_EQ(Scene.Sprites[2].State, 0);
  EXPECT_EQ(PixelAt(scene::Composed(), 105, 105), StageColour);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 105, 105), (Bgr{0, 0, 255}));
  // A fade-out over 2 steps: half, then gone, moving from where the sprite is.
  Scene.Sprites[2].State = 3;
  Tick();
  std::vector<int> blues;
  for (int tick = 0; tick < 20 && Interpreter.WaitState != 0; ++tick) {
    if (Tick()) blues.push_back(PixelAt(gfx::MainCanvas(), 105, 111)[0]);
  }
  EXPECT_EQ(blues, (std::vector<int>{BlendedBlue(128), StageColour[0]}));
  // Two motions of (0, 3) from y 100; the probe row 111 lies inside the sprite at y 103 (rows
  // 108..127).
  EXPECT_EQ(Scene.Sprites[2].Y, 106);
  EXPECT_EQ(Scene.Sprites[2].State, 0);
}

// Interval 0 draws the finished sprite into the composed scene only: the screen keeps {1, 1, 1}
// and the stage under the sprites keeps its colour.
TEST_F(SpriteScene, RunOfIntervalZeroDrawsIntoTheSceneOnly) {
  LoadText(OnStage() + "SpriteFadeIn 2, 10, 20, 8, 0, 0\nSpriteRun 0\nEnd");
  Tick();
  EXPECT_EQ(Interpreter.WaitState, 0);
  EXPECT_EQ(Scene.Sprites[2].State, 3);
  EXPECT_EQ(PixelAt(scene::Composed(), 15, 25), (Bgr{0, 0, 255}));
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 15, 25), (Bgr{1, 1, 1}));
  EXPECT_EQ(PixelAt(scene::Stage(), 15, 25), StageColour);
}

// Thirty steps of motion (4, 4) collapse into one step at the final place (100, 100).
TEST_F(SpriteScene, SkipModePutsFadingSpritesInPlaceInOneStep) {
  Interpreter.SkipMode = 1;
  LoadText(OnStage() + "SpriteFadeIn 2, 100, 100, 30, 4, 4\nSpriteRun 5\nEnd");
  std::vector<Bgr> steps = RunSteps(105, 105);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0], (Bgr{0, 0, 255}));
  EXPECT_EQ(Scene.Sprites[2].X, 100);
}

// Layer 2 is set up again at depth 1, replacing `OnStage`'s depth 0. Depth 0 comes first, then
// layers in ascending order within a depth, and each is drawn over the ones before. At x 12 only
// layers 7 and 2 overlap, at x 38 layers 2 and 5, and at x 43 only layer 5.
TEST_F(SpriteScene, DrawOrderByDepthThenLayer) {
  MakeSpriteLayer(5, {0, 100, 0});
  MakeSpriteLayer(7, {0, 0, 100});
  MakeSpriteLayer(3, {50, 50, 50});
  LoadText(OnStage() +
           "SpriteSetup 0, 7, 1, 0, 255, 0, 0, 0, 0, 0\nSpriteSetup 0, 5, 0, 0, 255, 0, 0, 0, 0, 0\n"
           "SpriteSetup 0, 2, 1, 0, 255, 0, 0, 0, 0, 0\nSpriteSetup 0, 3, 8, 0, 255, 0, 0, 0, 0, 0\n"
           "SpriteFadeIn 7, 0, 0, 1, 0, 0\nSpriteFadeIn 5, 10, 0, 1, 0, 0\nSpriteFadeIn 2, 5, 0, 1, 0, 0\n"
           "SpriteFadeIn 3, 0, 0, 1, 0, 0\nSpriteRun 0\nEnd");
  Tick();
  ASSERT_EQ(Scene.DrawOrderCount, 3) << "depth 8 is off the stage";
  EXPECT_EQ((std::array<int32_t, 3>{Scene.DrawOrder[0], Scene.DrawOrder[1], Scene.DrawOrder[2]}),
            (std::array<int32_t, 3>{5, 2, 7}));
  EXPECT_EQ(PixelAt(scene::Composed(), 12, 10), (Bgr{0, 0, 100})) << "layer 7 over layer 2 at the same depth";
  EXPECT_EQ(PixelAt(scene::Composed(), 38, 10), (Bgr{0, 0, 255})) << "layer 2 over layer 5";
  EXPECT_EQ(PixelAt(scene::Composed(), 43, 10), (Bgr{0, 100, 0}));
  EXPECT_EQ(Scene.Sprites[3].State, 1) << "not on the stage, so not run";
}

// Only character and depth change to 9 and 4; the key and the source rectangle keep `OnStage`'s
// (0, 255, 0) and 0, 0, 40, 30.
TEST_F(SpriteScene, SetupWithKeyRedMinusOneKeepsKeyAndRectangle) {
  LoadText(OnStage() + "SpriteSetup 9, 2, 4, -1, 1, 2, 3, 4, 5, 6\nEnd");
  Tick();
  const SpriteRecord& s = Scene.Sprites[2];
  EXPECT_EQ((std::array<int32_t, 9>{s.Character, s.Depth, s.KeyRed, s.KeyGreen, s.KeyBlue, s.SourceX, s.SourceY,
                                     s.SourceWidth, s.SourceHeight}),
            (std::array<int32_t, 9>{9, 4, 0, 255, 0, 0, 0, 40, 30}));
}

// While `WaitState` is 1 the redraw leaves the message window's pixels on the screen and repaints
// the sprite around them. Once it is 0, the whole sprite is redrawn.
TEST_F(SpriteScene, RedrawUnderAShownMessageKeepsItsWindow) {
  LoadText(OnStage() + "SpriteFadeIn 2, 20, 450, 1, 0, 0\nSpriteRun 0\nShowScene\nEnd");
  Tick();
  Tick();
  gfx::Fill(gfx::MainCanvas(), 9, 9, 9, WindowX, WindowY, WindowWidth, WindowHeight);
  gfx::Fill(gfx::LayerCanvas(2), 0, 200, 0, 5, 5, 30, 20);  // a cell changed the sprite's picture
  // A nonzero wait state stands for a message being shown.
  Interpreter.WaitState = 1;
  RedrawSprites();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 25, 460), (Bgr{9, 9, 9})) << "the window stays";
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 25, 459), (Bgr{0, 200, 0})) << "the sprite is redrawn around it";
  EXPECT_EQ(PixelAt(scene::Composed(), 25, 460), (Bgr{0, 200, 0})) << "the scene has no window";
  Interpreter.WaitState = 0;
  RedrawSprites();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 25, 460), (Bgr{0, 200, 0}));
}

// One tick leaves the sprite part-way through its 10-step fade-in; clearing the draw order and
// animation mimics a restored state.
TEST_F(SpriteScene, RestoreShowsSpritesThatWereFadingIn) {
  LoadText(OnStage() + "SpriteFadeIn 2, 60, 60, 10, 1, 1\nEnd");
  Tick();
  Scene.DrawOrderCount = 0;
  Interpreter.AnimationEnabled = 0;
  RestartSpritesAfterRestore();
  // Restarting puts the fading sprite straight into its shown state, drawn on both screen and
  // scene at (60, 60), and turns animation on again.
  EXPECT_EQ(Scene.Sprites[2].State, 3);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 65, 65), (Bgr{0, 0, 255}));
  EXPECT_EQ(PixelAt(scene::Composed(), 65, 65), (Bgr{0, 0, 255}));
  EXPECT_EQ(Interpreter.AnimationEnabled, 1);
}

// Negative steps, layers 13 and 99 and layer -1 still give a single run step, and layer 2 still
// ends shown.
TEST_F(SpriteScene, SpritesOfOddStepsAndLayersStaySafe) {
  LoadText(OnStage() + "SpriteFadeIn 2, 0, 0, -5, 0, 0\nSpriteFadeIn 13, 0, 0, 1, 0, 0\nSpriteSetup 0, -1, 0, 0, 0, 0, 0, 0, 0, 0\n"
                     "SpriteFadeOut 99, 1, 0, 0\nSpriteRun 1\nEnd");
  EXPECT_EQ(RunSteps().size(), 1u);
  EXPECT_EQ(Scene.Sprites[2].State, 3);
}

TEST_F(SceneComposition, FillColourPaintsScreenCanvasOneOnlyWhenItChanges) {
  LoadText("SetFillColour 1, 2, 3\nSwSet $1, 1\nSetFillColour 1, 2, 3\nSwSet $1, 2\nSetFillColour 0, 2, 3\nEnd");
  // Two instructions a frame, so each call to `RunScriptFrame` runs one `SetFillColour` and the
  // instruction after it.
  Interpreter.InstructionBudget = 2;
  RunScriptFrame();
  EXPECT_EQ(PixelAt(scene::Before(), 0, 0), (Bgr{1, 2, 3}));
  Paint(scene::Before(), {77, 77, 77});
  RunScriptFrame();
  EXPECT_EQ(PixelAt(scene::Before(), 0, 0), (Bgr{77, 77, 77})) << "the same colour leaves the canvas alone";
  RunScriptFrame();
  EXPECT_EQ(PixelAt(scene::Before(), 799, 599), (Bgr{0, 2, 3}));
  EXPECT_EQ(Scene.FillColour, (std::array<int32_t, 3>{0, 2, 3}));
}

// The keyed, alpha and shadow copies with width 0 draw the whole 40 x 30 picture; the stretch maps
// the coloured 30 x 20 part onto 60 x 40 at (500, 100), ending at (559, 139).
TEST_F(SceneComposition, LayerCopiesIntoTheScene) {
  MakeSpriteLayer(4, {10, 20, 30});
  MakeSpriteLayer(0, {40, 50, 60});
  Paint(scene::Composed(), {1, 1, 1});
  Interpreter.RememberedSpeaker = 3;
  LoadText(
      "LayerBlit 4, 100, 100, 5, 5, 10, 10\n"                  // plain copy of a 10 x 10 part
      "LayerBlitKeyed 4, 0, 255, 0, 200, 100, 0, 0, 0, 0\n"   // keyed, remembered as the placement
      "LayerBlitAlpha 4, 128, 0, 255, 0, 300, 100, 0, 0, 0, 0\n"
      "SetShadow 0, 255, 0, 0, 0, 0, 0x100\n"                  // the green frame becomes the marker
      "LayerBlitShadow 4, 255, 255, 255, 400, 100, 0, 0, 0, 0\n"
      "LayerStretch 4, 5, 5, 30, 20, 500, 100, 60, 40\n"
      "End");
  RunScriptFrame();
  const gfx::Canvas& c = scene::Composed();
  EXPECT_EQ(PixelAt(c, 100, 100), (Bgr{10, 20, 30}));
  EXPECT_EQ(PixelAt(c, 110, 100), (Bgr{1, 1, 1}));
  EXPECT_EQ(PixelAt(c, 200, 100), (Bgr{1, 1, 1}));
  EXPECT_EQ(PixelAt(c, 205, 105), (Bgr{10, 20, 30}));
  // Alpha 128 of (10, 20, 30) over (1, 1, 1): blue (10 * 128 + 1 * 128) / 256 = 5, truncated.
  EXPECT_EQ(PixelAt(c, 305, 105), (Bgr{5, 10, 15}));
  EXPECT_EQ(PixelAt(c, 400, 100), (Bgr{0, 0, 0})) << "marker pixels tint the scene with alpha 0 (low byte)";
  EXPECT_EQ(PixelAt(c, 559, 139), (Bgr{10, 20, 30}));
  EXPECT_EQ(gfx::WindowTint.markerGreen, 255);
  EXPECT_EQ(gfx::WindowTint.alpha, 0);
  // Only the keyed copy set the placement of layer 4; the alpha, shadow and stretch copies left it
  // at x 200.
  EXPECT_EQ(Scene.Placements[4].X, 200);
  EXPECT_EQ(Scene.Placements[4].Kind, 2);
  EXPECT_EQ(Interpreter.RememberedSpeaker, 3);
  LoadText("LayerBlit 0, 0, 0, 0, 0, 0, 0\nEnd");
  RunScriptFrame();
  EXPECT_EQ(Interpreter.RememberedSpeaker, -1) << "drawing layer 0 forgets the speaker";
  Interpreter.RememberedSpeaker = 3;
  LoadText("LayerStretch 0, 0, 0, 0, 0, 0, 0, 800, 600\nEnd");
  RunScriptFrame();
  EXPECT_EQ(Interpreter.RememberedSpeaker, -1);
}

TEST_F(SceneComposition, ShowFillAndTakeBack) {
  LoadText("FillScene 5, 6, 7\nShowScene\nSwSet $1, 1\nEnd");
  // `ShowScene` ends the frame, so the `SwSet` after it has not run yet.
  Tick();
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 799, 0), (Bgr{5, 6, 7}));
  EXPECT_EQ(Interpreter.Switches[1], 0) << "showing ends the frame";
  Paint(gfx::MainCanvas(), {8, 8, 8});
  LoadText("SceneFromScreen\nEnd");
  // `SceneFromScreen` copies the screen back into the composed scene.
  Tick();
  EXPECT_EQ(PixelAt(scene::Composed(), 0, 599), (Bgr{8, 8, 8}));
}

TEST_F(SceneComposition, LoadLayerRemembersTheFileAndHidesTheSprite) {
  platform::Picture24 picture;
  picture.Allocate(3, 2);
  picture.Row(0)[0] = 99;
  WriteGameFile("pic.bmp", platform::EncodeBitmap(picture));
  // A shown sprite on layer 6, which the load must hide.
  Scene.Sprites[6].State = 3;
  std::string longName(300, 'a');
  LoadText("LoadLayer 6, \"pic.bmp\"\nLoadLayer 13, \"pic.bmp\"\nLoadLayer -1, \"pic.bmp\"\nLoadLayer 7, \"" +
           longName + "\"\nEnd");
  // Layers 13 and -1 are skipped, and layer 7 records its too-long name cut to `LayerFileNameSize
  // - 1` characters.
  RunScriptFrame();
  EXPECT_EQ(gfx::LayerCanvas(6).Width(), 3);
  EXPECT_EQ(PixelAt(gfx::LayerCanvas(6), 0, 0)[0], 99);
  EXPECT_STREQ(Scene.LayerFileNames[6].data(), "pic.bmp");
  EXPECT_EQ(Scene.Sprites[6].State, 0);
  EXPECT_EQ(std::string(Scene.LayerFileNames[7].data()), longName.substr(0, LayerFileNameSize - 1));
}

TEST_F(SceneComposition, LayersOutsideTheTableAreLeftAlone) {
  MakeSpriteLayer(0, {40, 50, 60});
  Paint(scene::Composed(), {1, 1, 1});
  // Layer 0 holds a picture, so a number that reached it would change pixel (0, 0) of the scene.
  for (const char* layer : {"13", "-1", "0x7FFFFFFF"}) {
    std::string l = layer;
    LoadText("LayerBlit " + l + ", 0, 0, 0, 0, 0, 0\nLayerBlitKeyed " + l + ", 0, 0, 0, 0, 0, 0, 0, 0, 0\n" +
             "LayerBlitAlpha " + l + ", 256, 0, 0, 0, 0, 0, 0, 0, 0, 0\nLayerBlitShadow " + l +
             ", 0, 0, 0, 0, 0, 0, 0, 0, 0\nLayerStretch " + l + ", 0, 0, 0, 0, 0, 0, 10, 10\n" +
             "SpriteFadeIn " + l + ", 0, 0, 1, 0, 0\nSpriteFadeOut " + l + ", 1, 0, 0\nEnd");
    RunScriptFrame();
    EXPECT_EQ(PixelAt(scene::Composed(), 0, 0), (Bgr{1, 1, 1})) << layer;
  }
}

TEST_F(SceneComposition, PackageLoadForgetsLayerNamesAndTheFillColour) {
  Scene.LayerFileNames[3][0] = 'x';
  Scene.FillColour = {1, 2, 3};
  Scene.Sprites[3].State = 3;
  Paint(scene::Before(), {4, 4, 4});
  // The reset clears the layer names and fill colour and paints the before picture black, but the
  // sprite records survive.
  ResetInterpreter();
  EXPECT_EQ(Scene.LayerFileNames[3][0], 0);
  EXPECT_EQ(Scene.FillColour, (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(PixelAt(scene::Before(), 400, 300), (Bgr{0, 0, 0}));
  EXPECT_EQ(Scene.Sprites[3].State, 3) << "sprite records stay";
}

}  // namespace
}  // namespace lume::script::test
