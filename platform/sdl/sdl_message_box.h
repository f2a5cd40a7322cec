// The message box: a small window of its own above the main window, drawn with Dear ImGui in
// this process. (A box shown by a helper process could outlive a killed game, holding the
// display connection and everything the game had open.) The box is modal: it runs its own event
// loop until answered; what comes meanwhile for the other windows waits for their loop.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace lume::platform {

struct BoxChoice {
  const char* label;
  BoxAnswer answer;
};

struct BoxRequest {
  std::string text;
  std::string caption;
  BoxIcon icon = BoxIcon::None;
  std::vector<BoxChoice> choices;
  BoxAnswer onReturn = BoxAnswer::Ok;  // the Return key
  BoxAnswer onEscape = BoxAnswer::Ok;  // Escape, the close box, a termination signal
};

// The answer chosen. `onEscape` also when the box cannot be shown; its text then goes to
// standard error instead.
BoxAnswer RunMessageBox(SDL_Window* owner, const BoxRequest& request);

}  // namespace lume::platform
