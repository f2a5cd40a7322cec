// Golden frames of the scene transitions, taken by the headless program (`--shot`) from one
// scene script: the timed fades at steps 16 and 20, a slide in each direction, both mosaics and
// a sprite fading in over 0 steps. The ticks at which the goldens are taken pin the number of
// frames of each transition: a transition one frame longer or shorter moves every later one.
#include "headless_scene.h"
#include "scene_fixture.h"
#include "tests/unit/support/golden_image.h"

namespace lume::script::test {
namespace {

// Tick 1 loads the title script; tick 2 runs its first frame.
constexpr const char* Script = R"(
  LoadLayer 0, "bands.bmp"
  LoadLayer 1, "rings.bmp"
  LoadLayer 2, "figure.bmp"
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  ShowScene                           ; 2: the bands
  LayerBlit 1, 0, 0, 0, 0, 0, 0
  FadeToScene 0, 16, 0, 0, 0, 0       ; 3; levels 0, 16, ..., 256 at 4..20
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  FadeToScene 0, 20, 0, 0, 0, 0       ; 21; levels 0, 20, ..., 240 at 22..34
  ShowScene                           ; 35: the bands whole
  LayerBlit 1, 0, 0, 0, 0, 0, 0
  SlideIn 0x72, 800, 0                ; 36; the bands unmoved at 37, the rings at 38
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  SlideIn 0x64, 200, 0                ; 39; p = 0, 200, 400 at 40..42, the end at 43
  LayerBlit 1, 0, 0, 0, 0, 0, 0
  SlideIn 0x75, 200, 0                ; 44; p = 200 at 46, the end at 48
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  SlideIn 0x72, 200, 0                ; 49; p = 200 at 51, the end at 54
  LayerBlit 1, 0, 0, 0, 0, 0, 0
  SlideIn 0x6C, 200, 0                ; 55; p = 200 at 57, the end at 60
  MosaicOut 16, 7, 0, 30, 60, 90      ; 61; sizes 2, 9, 16 at 62..64
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  MosaicIn 16, 7, 0, 30, 60, 90       ; 64; sizes 16, 9, 2, 1 at 65..68
  HideSprites
  SpriteSetup 0, 2, 0, 0, 255, 0, 0, 0, 0, 0
  SpriteFadeIn 2, 340, 300, 0, 6, 0
  SpriteRun 1                         ; 68; the figure at once at 69
  Wait 100
)";

TEST(SceneGolden, TransitionFrames) {
  HeadlessScene scene("golden");
  const gfx::Canvas bands = BandsPicture(), rings = RingsPicture();
  scene.AddPicture("bands.bmp", bands);
  scene.AddPicture("rings.bmp", rings);
  scene.AddPicture("figure.bmp", FigurePicture());
  struct Golden {
    uint32_t tick;
    const char* name;
  };
  const Golden goldens[] = {
      {19, "scene_fade16_step16"}, {20, "scene_fade16_step17"}, {34, "scene_fade20_step13"},
      {41, "scene_slide_down_200"}, {46, "scene_slide_up_200"},   {51, "scene_slide_right_200"},
      {57, "scene_slide_left_200"}, {63, "scene_mosaic_out_9"},   {66, "scene_mosaic_in_9"},
      {69, "scene_sprite_steps0"},
  };
  std::vector<uint32_t> ticks = {35, 37, 38};
  for (const Golden& golden : goldens) ticks.push_back(golden.tick);
  std::map<uint32_t, gfx::Canvas> shots = scene.Run(Script, 72, ticks);
  ASSERT_EQ(shots.size(), ticks.size());
  for (const Golden& golden : goldens) EXPECT_TRUE(testing::MatchesGolden(shots[golden.tick], golden.name)) << golden.tick;
  EXPECT_TRUE(SamePicture(shots[35], bands)) << "the fade of step 20 ended at level 240 in its 13th frame";
  EXPECT_TRUE(SamePicture(shots[37], bands)) << "the first step of a slide at full speed shows the snapshot unmoved";
  EXPECT_TRUE(SamePicture(shots[38], rings)) << "the second shows the whole scene";
}

}  // namespace
}  // namespace lume::script::test
