// "{": a movie through the player program. The script goes on in the same frame once the player
// has exited; whether it could be started is not looked at.
#include "script/handlers.h"
#include "video/video.h"

namespace lume::script {

void PlayMovieInstruction(const Operands& ops) { video::PlayMovie(ops.text[0]); }

}  // namespace lume::script
