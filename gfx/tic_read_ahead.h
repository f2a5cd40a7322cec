// A `.tic` picture read and decoded on a thread of its own, so that the work overlaps with what
// the caller does meanwhile (at start-up: opening the window and the display).
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>

#include "gfx/canvas.h"
#include "gfx/tic_format.h"

namespace lume::gfx {

class TicReadAhead {
 public:
  // Starts reading `name` (relative to the game folder, which must be the current one).
  explicit TicReadAhead(const std::string& name);
  // Waits for the thread if it is still at work.
  ~TicReadAhead();
  TicReadAhead(const TicReadAhead&) = delete;
  TicReadAhead& operator=(const TicReadAhead&) = delete;

  // Loads the picture into `canvas` with the result `LoadFile(canvas, name)` would have: the
  // picture decoded ahead when it was decoded under the key now in use, else through
  // `LoadFile` itself, which also shows the box a failure calls for. Called once.
  int LoadInto(Canvas& canvas);

 private:
  std::string name_;
  uint32_t key_;
  std::future<std::optional<TicPicture>> decoded_;
};

}  // namespace lume::gfx
