// The generator behind the scrambled picture files: the program's linear congruential
// generator, of which the descramblers use the low 8 bits of each output. It is separate from
// `GameRandom`; every reader seeds its own before use, so nothing carries over from one file to
// the next.
#pragma once

#include "core/random_generator.h"

namespace lume::gfx {

using ScrambleRandom = core::RandomGenerator;

}  // namespace lume::gfx
