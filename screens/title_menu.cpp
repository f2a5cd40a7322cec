// The title menu: six buttons in a column over the title picture that the title script drew into
// `ScreenCanvases` 3: new game, load, CG mode, music room, gift box and quit.
#include "core/core.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "screens/screen_pictures.h"
#include "screens/screens.h"
#include "sound/sound.h"

namespace lume::screens {
namespace {

enum TitleButton : int32_t { NewGame = 0, Load = 1, CgMode = 2, MusicRoom = 3, GiftBox = 4, Quit = 5 };
constexpr int32_t TitleButtonCount = 6;

// The screen a title button opens; the screens opened with a return come back to the title.
struct TitleChoice {
  int32_t mode;
  bool returnsToTitle;
};
constexpr TitleChoice Choices[] = {
    {core::mode::NewGame, false},         {core::mode::LoadScreenSetUp, true},
    {core::mode::CgModeSetUp, true},      {core::mode::MusicRoomSetUp, true},
    {core::mode::GiftBoxSetUp, true},
};

}  // namespace

void SetupTitleMenu() {
  sound::PauseAllChannels();
  save::LoadMusicFileInfo();
  LoadButtonSheet("sys\\Title_parts.TIM");
  gfx::Canvas& title = gfx::ScreenCanvas(3);
  // The caption under the menu, part of the title picture from now on.
  gfx::BlitKeyed(ButtonSheet(), title, 0, 288, 216, 32, 292, 568, 0, 255, 0);
  gfx::CopyPicture(title, gfx::MainCanvas());
  core::Shell.GameMode = core::mode::TitleMenu;
  ClearButtons();
  for (int32_t i = 0; i < TitleButtonCount; ++i) AddButton(geometry::Title + i, SceneBackground);
  UpdateButtonsRestoring();
}

void StepTitleMenu() {
  const int32_t chosen = UpdateButtonsRestoring();
  if (chosen < 0 || chosen >= TitleButtonCount) return;
  if (chosen == Quit) {
    if (!core::ExitConfirmation()) return;
    core::Shell.QuitRequested = 1;
  } else {
    const TitleChoice& choice = Choices[chosen];
    if (choice.returnsToTitle) core::Shell.ReturnMode = core::mode::TitleLoad;
    core::Shell.GameMode = choice.mode;
  }
  sound::StopChannel(sound::MusicChannel);
}

}  // namespace lume::screens
