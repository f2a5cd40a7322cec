// The configuration screen: text speed, window or full screen, the skip function, the animation
// option and three volume sliders (music, effects and the voice of one of twelve characters).
// The player edits a copy of the settings; OK makes it the settings and writes them, back drops it.
#include <algorithm>
#include <array>

#include "core/core.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "screens/screen_pictures.h"
#include "screens/screens.h"
#include "script/message.h"
#include "sound/sound.h"

namespace lume::screens {
namespace {

// The settings this screen edits, by their field in the configuration.
constexpr int32_t TextSpeed = 0;
constexpr int32_t MusicLevel = 4;
constexpr int32_t EffectsLevel = 6;
constexpr int32_t VoiceCharacter = 7;
constexpr int32_t FirstVoiceLevel = 20;
constexpr int32_t Animation = 33;
constexpr int32_t CharacterCount = 12;

// The buttons by their index in the table.
enum ConfigButton : int32_t {
  SkipOff = 0,
  SkipOn = 1,
  AnimationOff = 2,
  AnimationOn = 3,
  Window = 4,
  FullScreen = 5,
  FirstSpeed = 6,
  Defaults = 10,
  Ok = 11,
  Back = 12,
  FirstCharacter = 13,
  ButtonCount = FirstCharacter + CharacterCount,
};

// A button that stores a value in a field of the copy.
struct Choice {
  int32_t field;
  int32_t value;
};
constexpr std::array<Choice, 10> Choices = {{
    {save::ConfigSkipEnabled, 0},
    {save::ConfigSkipEnabled, 1},
    {Animation, 0},
    {Animation, 1},
    {save::ConfigFullScreen, 0},
    {save::ConfigFullScreen, 1},
    {TextSpeed, 0},
    {TextSpeed, 1},
    {TextSpeed, 2},
    {TextSpeed, 3},
}};

// The sliders' rows: the hit area is x 254..694 and y to y + 24; the knob of level v stands at
// 254 + 44v, level 9 at 655 so that it stays on the track.
constexpr std::array<int32_t, 3> SliderTop = {163, 195, 227};
constexpr int32_t SliderLeft = 254;
constexpr int32_t SliderRight = 694;
constexpr int32_t SliderHeight = 24;
constexpr int32_t TopLevel = 9;

std::array<int32_t, save::ConfigValueCount>& Copy() { return Screens.ConfigEditCopy; }

// The field slider k edits: music, effects, or the voice of the chosen character.
int32_t* SliderField(size_t k) {
  auto& copy = Copy();
  if (k == 0) return &copy[MusicLevel];
  if (k == 1) return &copy[EffectsLevel];
  const int32_t character = copy[VoiceCharacter];
  // A damaged configuration can name no character: the slider then edits nothing.
  if (character < 0 || character >= CharacterCount) return nullptr;
  return &copy[static_cast<size_t>(FirstVoiceLevel + character)];
}

int32_t KnobX(int32_t level) { return level >= TopLevel ? 655 : SliderLeft + 44 * std::max(level, 0); }

void DrawSlider(size_t k) {
  gfx::Canvas& main = gfx::MainCanvas();
  const int32_t y = SliderTop[k];
  gfx::Blit(gfx::LayerCanvas(10), main, SliderLeft, y, 440, SliderHeight, SliderLeft, y);
  gfx::BlitKeyed(ButtonSheet(), main, 0, 132, 416, 16, 257, y + 4, 0, 255, 0);
  const int32_t* field = SliderField(k);
  gfx::BlitKeyed(ButtonSheet(), main, 416, 132, 24, 24, KnobX(field ? *field : 0), y, 0, 255, 0);
}

void RedrawSettings() {
  const auto& copy = Copy();
  SetRadioGroup(FirstSpeed, 4, copy[TextSpeed]);
  SetRadioGroup(Window, 2, copy[save::ConfigFullScreen]);
  SetRadioGroup(SkipOff, 2, copy[save::ConfigSkipEnabled]);
  SetRadioGroup(AnimationOff, 2, copy[Animation]);
  DrawSlider(0);
  DrawSlider(1);
  SetRadioGroup(FirstCharacter, CharacterCount, copy[VoiceCharacter]);
  DrawSlider(2);
}

// A slider follows the pointer while the left button is held inside its row: true when one did.
bool DragSlider() {
  const core::InputState& input = core::Input;
  for (size_t k = 0; k < SliderTop.size(); ++k) {
    if (input.CursorX < SliderLeft || input.CursorX > SliderRight) continue;
    if (input.CursorY < SliderTop[k] || input.CursorY > SliderTop[k] + SliderHeight) continue;
    if (!input.LeftHeld) continue;
    int32_t* field = SliderField(k);
    if (field) *field = std::min((input.CursorX - SliderLeft) * TopLevel / 401, TopLevel);
    RedrawSettings();
    return true;
  }
  return false;
}

// OK: the copy becomes the settings, is written, and is heard and seen on the way back.
void Confirm() {
  save::System.ConfigValues = Copy();
  save::SaveConfig();
  sound::ApplyConfigVolumes(save::System.ConfigValues, script::MessageWindow.CurrentSpeaker);
  CloseScreenOverGame(false);
  core::ApplyFullScreenSetting(save::System.ConfigValues[save::ConfigFullScreen]);
}

}  // namespace

void SetupConfigScreen() {
  Copy() = save::System.ConfigValues;
  gfx::Canvas& background = gfx::LayerCanvas(10);
  gfx::LoadFile(background, "sys\\Config_BG.TIc");
  gfx::CopyPicture(background, gfx::MainCanvas());
  LoadButtonSheet("sys\\config_parts2.TIM");
  core::Shell.GameMode = core::mode::ConfigScreen;
  ClearButtons();
  for (int32_t i = 0; i < ButtonCount; ++i) AddButton(geometry::Config + i, LayerBackground);
  RedrawSettings();
}

void StepConfigScreen() {
  DragSlider();
  const int32_t clicked = UpdateButtonsRestoring();
  if (clicked < 0 || clicked >= ButtonCount) return;
  if (clicked < static_cast<int32_t>(Choices.size())) {
    const Choice& choice = Choices[static_cast<size_t>(clicked)];
    Copy()[static_cast<size_t>(choice.field)] = choice.value;
  } else if (clicked >= FirstCharacter) {
    Copy()[VoiceCharacter] = clicked - FirstCharacter;
  } else if (clicked == Defaults) {
    Copy() = save::System.DefaultConfig;
  } else if (clicked == Ok) {
    Confirm();
    return;
  } else if (clicked == Back) {
    CloseScreenOverGame(false);
    return;
  }
  RedrawSettings();
}

}  // namespace lume::screens
