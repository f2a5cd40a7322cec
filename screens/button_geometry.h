// Every button geometry of the program in one table, numbered: a button record names its
// geometry by that number, which a save game keeps. Each screen's geometries are a run of the
// table starting at its own first number.
#pragma once

#include <cstdint>

namespace lume::screens {

struct Point32 {
  int32_t x = 0;
  int32_t y = 0;
};

// A button's size, the source of its picture in the button sheet for each of the four states
// (normal, hover, pressed, disabled), and its top-left corner on `MainCanvas`.
struct ButtonGeometry {
  int32_t width = 0;
  int32_t height = 0;
  Point32 source[4];
  Point32 screen;
  bool Contains(int32_t x, int32_t y) const {
    return screen.x <= x && x < screen.x + width && screen.y <= y && y < screen.y + height;
  }
};

namespace geometry {
// The control bar's sixteen records: 0..9 its buttons, then the toggles' pictures.
inline constexpr int32_t ControlBar = 0;
inline constexpr int32_t SkipOff = ControlBar + 10;
inline constexpr int32_t AutoOff = ControlBar + 11;
inline constexpr int32_t GaugeHidden = ControlBar + 12;
inline constexpr int32_t SkipOn = ControlBar + 13;
inline constexpr int32_t AutoOn = ControlBar + 14;
inline constexpr int32_t GaugeShown = ControlBar + 15;
// The title menu's six buttons.
inline constexpr int32_t Title = 16;
// The save and load screens: the arrows, the save and load actions, dropping the selection,
// back, and the scroll thumb.
inline constexpr int32_t SlotList = Title + 6;
inline constexpr int32_t SlotScrollUp = SlotList;
inline constexpr int32_t SlotScrollDown = SlotList + 1;
inline constexpr int32_t SlotSave = SlotList + 2;
inline constexpr int32_t SlotLoad = SlotList + 3;
inline constexpr int32_t SlotDrop = SlotList + 4;
inline constexpr int32_t SlotBack = SlotList + 5;
inline constexpr int32_t SlotThumb = SlotList + 6;
// The configuration screen's 25 buttons: skip, animation, window, text speed, defaults, OK and
// back (0..12), then the twelve characters whose voice the third slider shows.
inline constexpr int32_t Config = SlotList + 7;
inline constexpr int32_t ConfigCharacter = Config + 13;
// The keyword list: leave, then the twelve keywords' rows.
inline constexpr int32_t Keyword = Config + 25;
inline constexpr int32_t KeywordRow = Keyword + 1;
// The CG gallery and the event replay list share their buttons: back to the title, the two
// switches between the screens (the right one at 512, 80 shows the replay list, the left one at
// 24, 80 the gallery), the ten category tabs, then the replay list's twenty rows.
inline constexpr int32_t Extras = Keyword + 13;
inline constexpr int32_t ExtrasTab = Extras + 3;
inline constexpr int32_t ExtrasRow = Extras + 13;
// The music room: previous, play or pause, stop, next and leave; then the play button's second
// picture (play), which it shows while a track is paused or stopped.
inline constexpr int32_t MusicRoom = Extras + 33;
inline constexpr int32_t MusicRoomPlay = MusicRoom + 5;
// The gift box's own buttons (its back button and character tabs are the extra screens'): the
// character's extra episode, saving the chosen voice, then the twelve voices.
inline constexpr int32_t GiftBox = MusicRoom + 6;
inline constexpr int32_t GiftEvent = GiftBox;
inline constexpr int32_t GiftSave = GiftBox + 1;
inline constexpr int32_t GiftVoice = GiftBox + 2;
// The slot machine: the stop buttons under reels 0, 1 and 2, then the one that stops all three.
inline constexpr int32_t SlotMachine = GiftVoice + 12;
inline constexpr int32_t Count = SlotMachine + 4;
}  // namespace geometry

// The geometry of that number; null when the number names none.
const ButtonGeometry* GeometryOf(int32_t number);

// The scroll thumb is the one button that moves: its top on the screen.
void SetThumbTop(int32_t y);
// Every geometry as the program defines it (the thumb at its first place).
void ResetGeometries();

}  // namespace lume::screens
