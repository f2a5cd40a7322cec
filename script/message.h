// The message window's state: the message on screen and its pages of up to three lines.
#pragma once

#include <array>
#include <cstdint>

namespace lume::script {

inline constexpr int LineBufferCount = 12;
inline constexpr int LineBufferSize = 512;
inline constexpr int SpeakerBufferSize = 64;
inline constexpr int LinesPerPage = 3;
inline constexpr int VoiceNameSize = 64;

struct MessageWindowState {
  // The message number, 0..39999: its entry in the read-message flags.
  int32_t MessageNumber = 0;
  // Lines of the message not read yet from the bytecode.
  int32_t RemainingLines = 0;
  // 0 the next page must be read, 1 characters are being revealed, 2 the page is complete.
  int32_t PageState = 0;
  int32_t PageLineCount = 0;
  // The page's lines; the choice menu keeps its item texts in the same buffers.
  std::array<std::array<char, LineBufferSize>, LineBufferCount> Lines{};
  std::array<char, SpeakerBufferSize> Speaker{};
  // The character of the current voice (-1 for none), whose voice volume channel 1 plays at,
  // and the voice's file name.
  int32_t CurrentSpeaker = -1;
  std::array<char, VoiceNameSize> VoiceName{};
  void reset();
};
extern MessageWindowState MessageWindow;

}  // namespace lume::script
