// Graphics: canvases, picture files, blits and transitions, text.
#pragma once

#include "gfx/canvas.h"
#include "gfx/picture_load.h"
