// The message window's state: the message on screen and its pages of up to three lines.
#pragma once

#include <array>
#include <cstdint>

namespace lume::script {

inline constexpr int LineBufferCount = 12;
inline constexpr int LineBufferSize = 512;
inline constexpr int SpeakerBufferSize = 64;
inline constexpr int LinesPerPage = 3;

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
  void reset();
};
extern MessageWindowState MessageWindow;

}  // namespace lume::script
