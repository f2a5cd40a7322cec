// The music room screen over "sys\BGM_Src_BG.TIc" with the sheet "sys\BGM_button.TIM": a click
// on a row chooses a track without playing it, the buttons play, pause, stop and move to the
// previous or next track, and the music channel plays at full volume until the room is left.
#include <cstring>
#include <string>

#include "core/core.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "screens/music_room.h"
#include "screens/screen_pictures.h"
#include "screens/screens.h"
#include "sound/sound.h"

namespace lume::screens {

MusicRoomScreen MusicRoom;

void MusicRoomScreen::reset() { *this = MusicRoomScreen{}; }

namespace {

constexpr int32_t ButtonCount = 5;
constexpr int32_t FullVolume = 10000;

// A row that names a track file can be chosen; one without a stem plays nothing and cannot be.
bool Playable(int32_t k) { return !TrackStemOf(MusicRoom.Tracks, k).empty(); }

// The buttons the room's state enables.
bool ButtonEnabled(int32_t button) {
  const int32_t state = MusicRoom.MusicRoomState;
  switch (button) {
    case PreviousTrack:
    case NextTrack:
      return MusicRoom.SelectedTrack >= 0;
    case PlayOrPause:
      return state != NoTrackChosen;
    case StopTrack:
      return state == TrackPaused || state == TrackPlaying;
    default:
      return true;
  }
}

// The play button shows play while a track is paused or stopped, pause otherwise; every button
// is drawn again by the next update.
void UpdateRoomButtons() {
  const int32_t state = MusicRoom.MusicRoomState;
  const bool showsPlay = state == TrackPaused || state == TrackStopped;
  SetButtonPicture(PlayOrPause, showsPlay ? geometry::MusicRoomPlay : geometry::MusicRoom + PlayOrPause);
  for (int32_t button = 0; button < ButtonCount; ++button) SetButtonEnabled(button, ButtonEnabled(button));
  RedrawAllButtons();
}

std::string TrackFileOf(int32_t k) {
  const auto& type = save::System.MusicType;
  return "bgm\\" + std::string(TrackStemOf(MusicRoom.Tracks, k)) + "." +
         std::string(type.data(), strnlen(type.data(), type.size()));
}

// The chosen track from its beginning, its time counted from 0 by the tick counter.
void StartSelectedTrack() {
  MusicRoom.LastStartedTrack = MusicRoom.SelectedTrack;
  sound::PlayChannel(sound::MusicChannel, TrackFileOf(MusicRoom.SelectedTrack), sound::PlayOnce);
  MusicRoom.MusicRoomState = TrackPlaying;
  core::Ticks.TickCounter = 0;
}

void Choose(int32_t k) {
  MusicRoom.SelectedTrack = k;
  DrawTrackDescription(k);
}

// The next row in that direction that plays, going round the fourteen; rows without a track
// are passed over.
int32_t NeighbourTrack(int32_t direction) {
  int32_t k = MusicRoom.SelectedTrack;
  for (int32_t tried = 0; tried < TrackCount; ++tried) {
    k = (k + direction + TrackCount) % TrackCount;
    if (Playable(k)) return k;
  }
  return MusicRoom.SelectedTrack;
}

// A playing track's time follows the tick counter until the channel falls silent at its end.
// While the window is inactive the window has paused the music, which has not ended: the time
// holds and the track goes on when the window is active again.
void FollowPlayingTrack() {
  if (core::Shell.MusicPausedByDeactivation) {
    core::Ticks.TickCounter = static_cast<uint32_t>(MusicRoom.ShownTime);
    return;
  }
  if (!sound::ChannelPlaying(sound::MusicChannel)) MusicRoom.MusicRoomState = TrackStopped;
  MusicRoom.ShownTime = static_cast<int32_t>(core::Ticks.TickCounter.load());
}

// The row under the pointer; a click on one chooses it and stops the music.
void HoverAndClickList() {
  const int32_t x = core::Input.CursorX;
  const int32_t y = core::Input.CursorY;
  int32_t row = -1;
  if (x >= 59 && x < 376 && y >= 58 && y < 378) {
    row = (y - 58) / 32;
  } else if (x >= 424 && x < 741 && y >= 58 && y < 186) {
    row = (y - 58) / 32 + 10;
  }
  MusicRoom.HoveredTrack = row >= 0 && Playable(row) ? row : -1;
  if (MusicRoom.HoveredTrack == -1 || !core::Input.LeftReleased) return;
  sound::StopChannel(sound::MusicChannel);
  MusicRoom.MusicRoomState = TrackStopped;
  MusicRoom.ShownTime = 0;
  Choose(MusicRoom.HoveredTrack);
}

void PlayOrPauseTrack() {
  switch (MusicRoom.MusicRoomState) {
    case TrackPaused:
      sound::ResumeChannel(sound::MusicChannel);
      core::Ticks.TickCounter = static_cast<uint32_t>(MusicRoom.ShownTime);
      MusicRoom.MusicRoomState = TrackPlaying;
      break;
    case TrackPlaying:
      sound::PauseMusicStream();
      MusicRoom.ShownTime = static_cast<int32_t>(core::Ticks.TickCounter.load());
      MusicRoom.MusicRoomState = TrackPaused;
      break;
    case TrackStopped:
      StartSelectedTrack();
      break;
  }
}

void ActOn(int32_t button) {
  if (button < 0 || button >= ButtonCount) return;
  switch (button) {
    case PreviousTrack:
    case NextTrack:
      Choose(NeighbourTrack(button == NextTrack ? 1 : -1));
      StartSelectedTrack();
      break;
    case PlayOrPause:
      PlayOrPauseTrack();
      break;
    case StopTrack:
      sound::StopChannel(sound::MusicChannel);
      MusicRoom.MusicRoomState = TrackStopped;
      MusicRoom.ShownTime = 0;
      break;
    case LeaveRoom:
      sound::StopChannel(sound::MusicChannel);
      sound::SetChannelVolume(sound::MusicChannel, MusicRoom.SavedMusicVolume);
      core::Shell.GameMode = core::Shell.ReturnMode;
      break;
  }
}

}  // namespace

void SetupMusicRoom() {
  gfx::Canvas& background = gfx::LayerCanvas(10);
  gfx::LoadFile(background, "sys\\BGM_Src_BG.TIc");
  gfx::CopyPicture(background, gfx::MainCanvas());
  LoadButtonSheet("sys\\BGM_button.TIM");
  core::Shell.GameMode = core::mode::MusicRoom;
  MusicRoom.reset();
  LoadTrackFile();
  ClearButtons();
  for (int32_t button = 0; button < ButtonCount; ++button) AddButton(geometry::MusicRoom + button, LayerBackground);
  UpdateRoomButtons();
  DrawTrackList();
  // The clean screen with the list, which the steps copy rectangles back from.
  gfx::CopyPicture(gfx::MainCanvas(), gfx::ScreenCanvas(3));
  gfx::CopyPicture(gfx::MainCanvas(), gfx::ScreenCanvas(0));
  save::LoadMusicFileInfo();
  MusicRoom.SavedMusicVolume = sound::ChannelVolumeOf(sound::MusicChannel);
  sound::SetChannelVolume(sound::MusicChannel, FullVolume);
}

void StepMusicRoom() {
  if (MusicRoom.MusicRoomState == TrackPlaying) FollowPlayingTrack();
  DrawShownTime();
  HoverAndClickList();
  RedrawTrackList();
  ActOn(UpdateButtons());
  // The clean button strip, then every button over it.
  UpdateRoomButtons();
  gfx::Blit(gfx::ScreenCanvas(0), gfx::MainCanvas(), 24, 554, 192, 30, 24, 554);
  UpdateButtons();
}

}  // namespace lume::screens
