// The gift box over "sys\giftbox_BG.TIc" with the sheet "sys\gift_button.TIM" and the portraits
// "sys\gift_character_flame.TIM": a tab chooses a character, a voice button plays one of the
// character's gift voices at full volume, the save button copies the chosen voice to a file the
// player names, and the extra button replays the character's extra episode once it was seen.
#include "screens/gift_box.h"

#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "save/save.h"
#include "screens/screen_pictures.h"
#include "screens/screens.h"
#include "script/event_replay.h"
#include "sound/sound.h"

namespace lume::screens {

GiftBoxScreen GiftBox;

void GiftBoxScreen::reset() { *this = GiftBoxScreen{}; }

namespace {

constexpr int32_t FullVolume = 10000;
constexpr int32_t PortraitX = 92;
constexpr int32_t PortraitY = 200;
constexpr int32_t PortraitWidth = 160;
constexpr int32_t PortraitHeight = 320;

constexpr const char* SaveFailedCaption = "ボイスを保存できませんでした";

gfx::Canvas& Portraits() { return gfx::LayerCanvas(12); }

// The tabs and voices show the choices pressed; saving needs a voice, the extra button an
// extra episode of the character that was seen; a voice without a file cannot be clicked.
void Refresh() {
  SetRadioGroup(FirstGiftTab, GiftCharacterCount, GiftBox.SelectedCharacter);
  SetRadioGroup(FirstGiftVoice, GiftVoiceCount, GiftBox.SelectedVoice);
  for (int32_t v = 0; v < GiftVoiceCount; ++v) {
    const bool playable = GiftVoicePath(GiftBox.Voices, GiftBox.SelectedCharacter, v).has_value();
    if (!playable) SetButtonEnabled(FirstGiftVoice + v, false);
  }
  SetButtonEnabled(SaveVoice, GiftBox.SelectedVoice != -1);
  GiftBox.ExtraEvent = save::FindExtraRecord(GiftBox.SelectedCharacter);
  SetButtonEnabled(ReplayExtraEvent, GiftBox.ExtraEvent != -1);
}

// The clean background over the old portrait, then the character's portrait keyed on green.
void DrawPortrait() {
  gfx::Blit(gfx::ScreenCanvas(3), gfx::MainCanvas(), PortraitX, PortraitY, PortraitWidth, PortraitHeight, PortraitX,
            PortraitY);
  const int32_t c = GiftBox.SelectedCharacter;
  gfx::BlitKeyed(Portraits(), gfx::MainCanvas(), (c % 5) * PortraitWidth, (c / 5) * PortraitHeight, PortraitWidth,
                 PortraitHeight, PortraitX, PortraitY, 0, 255, 0);
}

// Leaving, by the back button or into the extra episode, puts the configured voice volume back.
void RestoreVoiceChannel() {
  sound::StopChannel(sound::VoiceChannel);
  sound::SetChannelVolume(sound::VoiceChannel, GiftBox.SavedVoiceVolume);
}

void ChooseCharacter(int32_t c) {
  if (c == GiftBox.SelectedCharacter) return;
  GiftBox.SelectedCharacter = c;
  GiftBox.SelectedVoice = -1;
  Refresh();
  DrawPortrait();
  sound::StopChannel(sound::VoiceChannel);
}

void PlayVoice(int32_t v) {
  GiftBox.SelectedVoice = v;
  Refresh();
  const std::optional<std::string> name = GiftVoicePath(GiftBox.Voices, GiftBox.SelectedCharacter, v);
  // A voice without a file is disabled; one disabled in this very step is still reported once.
  if (name && sound::LoadChannel(sound::VoiceChannel, *name)) sound::StartChannel(sound::VoiceChannel, sound::PlayOnce);
}

void ReplayExtra() {
  RestoreVoiceChannel();
  core::Shell.ExtraKind = core::extra::GiftBox;
  script::StartReplay(GiftBox.ExtraEvent);
}

void ActOn(int32_t button) {
  if (button == LeaveGiftBox) {
    RestoreVoiceChannel();
    core::Shell.GameMode = core::Shell.ReturnMode;
  } else if (button == ReplayExtraEvent) {
    if (GiftBox.ExtraEvent != -1) ReplayExtra();
  } else if (button == SaveVoice) {
    if (GiftBox.SelectedVoice != -1) SaveGiftVoice(GiftBox.SelectedVoice);
  } else if (button >= FirstGiftTab && button < FirstGiftVoice) {
    ChooseCharacter(button - FirstGiftTab);
  } else if (button >= FirstGiftVoice && button < GiftButtonCount) {
    PlayVoice(button - FirstGiftVoice);
  }
}

// The copy is made whole beside the target and renamed over it, so a failed copy leaves the
// target as it was.
void CopyVoice(const std::string& source, const std::string& target) {
  const platform::LimitedRead bytes = platform::ReadFileWithin(source, GiftVoiceFileLimit);
  if (!bytes) {
    core::ErrorBox(source + "\n" + "ボイスファイルを読み込めません", SaveFailedCaption);
    return;
  }
  const platform::WriteResult written = platform::WriteWholeFile(target, bytes.bytes, platform::MissingFolders::Fail);
  if (!written) core::ErrorBox(target + "\n" + written.reason, SaveFailedCaption);
}

}  // namespace

int32_t SaveGiftVoice(int32_t v) {
  const std::optional<std::string> name = GiftVoicePath(GiftBox.Voices, GiftBox.SelectedCharacter, v);
  if (!name || !core::InsideGameFolder(*name)) return -1;
  const std::string file(GiftVoiceFileOf(GiftBox.Voices, GiftBox.SelectedCharacter, v));
  GiftBox.DialogFileName = file;
  GiftBox.DialogFileTitle = file;
  platform::SaveAsLayout layout;
  layout.caption = "名前を付けて保存する！";
  layout.fileName = platform::DecodeShiftJis(file);
  layout.defaultExtension = "wav";
  layout.filters = {{"wav(*.wav)", "*.wav"}, {"All files(*.*)", "*.*"}};
  const std::optional<std::string> target = platform::ShowSaveAsDialog(layout);
  if (!target) return -1;
  GiftBox.DialogFileName = *target;
  CopyVoice(core::DataPath(*name), *target);
  return 0;
}

void SetupGiftBox() {
  if (GiftBox.SelectedCharacter == -1) GiftBox.SelectedCharacter = 0;
  GiftBox.SelectedVoice = -1;
  gfx::Canvas& background = gfx::LayerCanvas(10);
  gfx::LoadFile(background, "sys\\giftbox_BG.TIc");
  gfx::CopyPicture(background, gfx::MainCanvas());
  gfx::CopyPicture(background, gfx::ScreenCanvas(3));
  LoadButtonSheet("sys\\gift_button.TIM");
  gfx::LoadFile(Portraits(), "sys\\gift_character_flame.TIM");
  core::Shell.GameMode = core::mode::GiftBox;
  LoadGiftVoiceFile();
  ClearButtons();
  AddButton(geometry::Extras, LayerBackground);
  AddButton(geometry::GiftEvent, LayerBackground);
  AddButton(geometry::GiftSave, LayerBackground);
  for (int32_t c = 0; c < GiftCharacterCount; ++c) AddButton(geometry::ExtrasTab + c, LayerBackground);
  for (int32_t v = 0; v < GiftVoiceCount; ++v) AddButton(geometry::GiftVoice + v, LayerBackground);
  Refresh();
  DrawPortrait();
  GiftBox.SavedVoiceVolume = sound::ChannelVolumeOf(sound::VoiceChannel);
  sound::SetChannelVolume(sound::VoiceChannel, FullVolume);
}

void StepGiftBox() { ActOn(UpdateButtonsRestoring()); }

}  // namespace lume::screens
