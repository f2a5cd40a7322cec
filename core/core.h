// The lowest game layer, which every folder may use: the shell's shared words, data paths and
// the file test, the boxes, and `GameRandom`.
#pragma once

#include "core/random_generator.h"
#include "core/services.h"
#include "core/shell_state.h"
