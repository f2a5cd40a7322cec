// The message window: the message on screen, its pages of up to three lines revealed character
// by character, and the operations the control bar and the pop-up menu call.
#pragma once

#include <array>
#include <cstdint>

namespace lume::script {

inline constexpr int LineBufferCount = 12;
inline constexpr int LineBufferSize = 512;
inline constexpr int SpeakerBufferSize = 64;
inline constexpr int LinesPerPage = 3;
inline constexpr int VoiceNameSize = 260;

// Where the window stands on `MainCanvas`, and where its text goes.
inline constexpr int32_t WindowX = 25;
inline constexpr int32_t WindowY = 460;
inline constexpr int32_t WindowWidth = 750;
inline constexpr int32_t WindowHeight = 132;
inline constexpr int32_t SpeakerX = 32;
inline constexpr int32_t SpeakerY = 465;
inline constexpr int32_t TextX = 37;
inline constexpr int32_t TextY = 503;
inline constexpr int32_t CharacterPitch = 12;
inline constexpr int32_t LinePitch = 24;

// Page states.
inline constexpr int32_t PageToRead = 0;
inline constexpr int32_t PageRevealing = 1;
inline constexpr int32_t PageComplete = 2;

struct MessageWindowState {
  // The message number, 0..39999: its entry in the read-message flags.
  int32_t MessageNumber = 0;
  // Lines of the message not read yet from the bytecode.
  int32_t RemainingLines = 0;
  int32_t PageState = PageToRead;
  int32_t PageLineCount = 0;
  // The reveal: the line, the byte position within it (the column of the next character), and
  // the escape bytes skipped within it (so the next byte is at position + skipped).
  int32_t Line = 0;
  int32_t Position = 0;
  int32_t EscapeBytes = 0;
  // The page's lines; the choice and map menus keep their item texts in the same buffers.
  std::array<std::array<char, LineBufferSize>, LineBufferCount> Lines{};
  // The speaker's name after centring; a save game keeps it.
  std::array<char, SpeakerBufferSize> Speaker{};
  // The character of the current voice (-1 for none), whose voice volume channel 1 plays at,
  // and the voice's file name.
  int32_t CurrentSpeaker = -1;
  std::array<char, VoiceNameSize> VoiceName{};
  // 0 while the player has hidden the window.
  int32_t WindowVisible = 1;
  void reset();
};
extern MessageWindowState MessageWindow;

// Reveals the next character of the page (an escape counts as one): 0 when the page has no
// more characters.
int RevealCharacter();
// Reveals the rest of the page at once; nothing when no page is being revealed. The pop-up
// menu's SAVE, LOAD and CONFIG and the control bar complete the page with it.
void RevealAll();
// True when the message on screen was read to its end before (its read-message flag is set).
bool CurrentMessageRead();

// The window on `MainCanvas`: its area put back from the composed scene, the window's picture
// (translucent where the parts sheet has the `WindowTint` marker colour), and the picture with
// the speaker's name over it.
void RestoreWindowArea();
void DrawWindowFrame();
void DrawWindow();

// The player hides the window (from the control bar): the picture with it is kept in
// `ScreenCanvases` 5 and the scene without it shown. Showing it puts the kept picture back and
// forgets the input that asked for it.
void HideMessageWindow();
void ShowMessageWindow();

}  // namespace lume::script
