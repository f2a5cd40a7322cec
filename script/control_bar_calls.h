// The control bar beside the message window belongs to the screens, which sit above the script;
// the message window reaches it through these two calls, which the program fills in at start-up.
// Left empty (as in the script's own tests), the window runs without a control bar.
#pragma once

#include <cstdint>

namespace lume::script {

struct ControlBarCalls {
  // Builds the bar afresh for the page just opened.
  void (*SetUp)() = nullptr;
  // One step of the bar while a page is shown: 1 when it handled an input.
  int32_t (*Step)() = nullptr;
};
extern ControlBarCalls ControlBar;

}  // namespace lume::script
