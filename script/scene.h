// Scene graphics: the script composes the next picture in `ScreenCanvases` 3 from the pictures
// it loaded into the `LayerCanvases`, and shows it with a cut, a timed fade, a slide, a mosaic,
// a wipe steered by the script or a cross-fade steered step by step. Characters are sprites: a
// layer with a colour key, a source rectangle, a position and a depth, which fade and move in.
//
// Roles of the screen canvases: 0 the picture under an open menu, and a scratch copy of the
// message window area while sprites are redrawn under a shown message; 1 the picture before a
// transition and the fill colour; 2 the picture after a script-steered transition; 3 the
// composed scene; 4 the stage (the scene without sprites); 5 the snapshot of the shown picture
// taken when a fade, slide or mosaic-out starts; 7 the scene kept while an overlay screen runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lume::script {

struct Operands;

inline constexpr int LayerCount = 13;
inline constexpr int LayerFileNameSize = 260;
// Layers with a depth of 0..7 are on the stage.
inline constexpr int32_t StageDepths = 8;

// One per layer. The save game stores the 13 records byte for byte, so the layout is fixed.
struct SpriteRecord {
  int32_t State;  // 0 hidden, 1 fading in, 2 fading out, 3 shown
  int32_t Depth;  // 0..7 on the stage, -1 off it
  int32_t KeyRed, KeyGreen, KeyBlue;
  int32_t SourceX, SourceY, SourceWidth, SourceHeight;
  int32_t X, Y;
  int32_t Steps;    // length of the fade, at least 1
  int32_t Counter;  // steps done so far
  int32_t MotionX, MotionY;
  std::array<int32_t, 3> Reserved;  // nothing reads or writes these
  // The speaker whose voice drives this layer's lip-sync cells.
  int32_t Character;
};
static_assert(sizeof(SpriteRecord) == 76);
static_assert(offsetof(SpriteRecord, Depth) == 4 && offsetof(SpriteRecord, KeyRed) == 8);
static_assert(offsetof(SpriteRecord, SourceX) == 20 && offsetof(SpriteRecord, X) == 36);
static_assert(offsetof(SpriteRecord, Steps) == 44 && offsetof(SpriteRecord, Counter) == 48);
static_assert(offsetof(SpriteRecord, MotionX) == 52 && offsetof(SpriteRecord, Reserved) == 60);
static_assert(offsetof(SpriteRecord, Character) == 72);

inline constexpr int32_t PlacementKindKeyed = 2;

// One per layer: the last keyed drawing of the layer onto the scene. The cells of a layer find
// the layer on screen through its destination. Saved byte for byte.
struct PlacementRecord {
  int32_t Kind;  // PlacementKindKeyed whenever set
  int32_t SourceX, SourceY, Width, Height;
  int32_t X, Y;
  int32_t KeyRed, KeyGreen, KeyBlue;
};
static_assert(sizeof(PlacementRecord) == 40);
static_assert(offsetof(PlacementRecord, X) == 20 && offsetof(PlacementRecord, KeyRed) == 28);

struct FadeProgress {
  int32_t Level = 0;  // 0..256
  int32_t Step = 0;
  int32_t Interval = 0;
  // The rectangle of the last fade instruction; a width or height of 0 is the whole screen.
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

struct SlideProgress {
  int32_t Direction = 0;  // the byte: 0x64 down, 0x6C left, 0x72 right, 0x75 up
  int32_t Speed = 0;
  int32_t Interval = 0;
  int32_t Pixels = 0;  // how far the snapshot has moved
};

struct MosaicProgress {
  int32_t StartSize = 0;
  int32_t EndSize = 0;
  int32_t Step = 0;
  int32_t Interval = 0;
  int32_t Blue = 0, Green = 0, Red = 0;
  int32_t BlockSize = 0;
};

struct SceneState {
  // Saved with the game.
  std::array<std::array<char, LayerFileNameSize>, LayerCount> LayerFileNames{};
  std::array<int32_t, 3> FillColour{};  // blue, green, red
  std::array<SpriteRecord, LayerCount> Sprites{};
  std::array<PlacementRecord, LayerCount> Placements{};

  // Not saved: the layers on the stage, by depth and then layer number (rebuilt by "s" and by
  // a restore), the progress of the running transition and the sprites' interval.
  std::array<int32_t, LayerCount> DrawOrder{};
  int32_t DrawOrderCount = 0;
  FadeProgress Fade;
  SlideProgress Slide;
  MosaicProgress Mosaic;
  int32_t SpriteInterval = 0;
  // While set, each step of the script-steered cross-fade ends with the day badge.
  int32_t FadeBadge = 0;

  void reset();
};
extern SceneState Scene;

// A package load: the layer file names are emptied, the fill colour becomes black and
// `ScreenCanvases` 1 is filled with it. Pictures and sprite records stay.
void ResetSceneOnPackageLoad();

// Rebuilds the picture from the stage and the shown sprites into `MainCanvas` and the composed
// scene. While a message is shown its window stays on screen as it was.
void RedrawSprites();

// Fades the shown picture to the fill colour (`WaitState` 5), in the rectangle of the last fade
// instruction. The remembered speaker is left alone.
void StartFadeToFill(int32_t step, int32_t interval);

// After a save game was restored: the sprites that were fading in appear at once, and the stage
// and the sprites are drawn on `MainCanvas`.
void RestartSpritesAfterRestore();

// Whether the "Call" that follows a sprite run sets `FadeBadge`: the previous instruction was
// "s" with an interval of 0.
bool SpriteRunAskedForBadge();

// Wait state steps (1 while running, 0 when complete, after the state's closing action).
int StepFadeFromFill();  // 4
int StepFadeToFill();    // 5
int StepFadeToScene();   // 6
int StepSlideIn();       // 7
int StepSlideOut();      // 8
int StepMosaicIn();      // 9
int StepMosaicOut();     // 10
int StepSprites();       // 12

// The instructions.
void LoadLayer(const Operands& ops);
void LayerBlit(const Operands& ops);
void LayerBlitKeyed(const Operands& ops);
void LayerBlitAlpha(const Operands& ops);
void LayerBlitShadow(const Operands& ops);
void LayerStretch(const Operands& ops);
void FillScene(const Operands& ops);
void SetFillColour(const Operands& ops);
void SetShadow(const Operands& ops);
void ShowScene(const Operands& ops);
void SceneFromScreen(const Operands& ops);
void FadeInScene(const Operands& ops);
void FadeToFill(const Operands& ops);
void FadeToScene(const Operands& ops);
void SlideIn(const Operands& ops);
void SlideOut(const Operands& ops);
void MosaicIn(const Operands& ops);
void MosaicOut(const Operands& ops);
void CrossFadeBegin(const Operands& ops);
void CrossFadeKeep(const Operands& ops);
void CrossFadeStep(const Operands& ops);
void BlindsColumns(const Operands& ops);
void BlindsRows(const Operands& ops);
void MaskWipeH(const Operands& ops);
void MaskWipeV(const Operands& ops);
void HideSprites(const Operands& ops);
void SpriteSetup(const Operands& ops);
void SpriteFadeIn(const Operands& ops);
void SpriteFadeOut(const Operands& ops);
void SpriteRun(const Operands& ops);

}  // namespace lume::script
