// Movies: the game does not decode them; a separate player program, "play.bin", shows them while
// the game's window waits hidden.
#pragma once

#include <cstddef>
#include <string_view>

namespace lume::video {

// The longest movie argument: the command line "play.bin %s" is built in 260 bytes, its
// terminating zero included.
inline constexpr size_t MaxMovieArgument = 250;

// Plays the movie that `argument` (the script's Shift-JIS text) names: starts "play.bin" with
// the command line "play.bin " + argument, found in the program's folder, then the game folder,
// then PATH; hides the window (out of full screen first when the configuration asks for full
// screen) until the player has exited; then shows it again, back in full screen. 1 when the
// player ran, 0 when it could not be started or the argument is longer than `MaxMovieArgument`
// (then nothing is started and the window is left as it is).
int PlayMovie(std::string_view argument);

}  // namespace lume::video
