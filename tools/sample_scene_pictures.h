// The pictures of the sample game's scenes: backgrounds and the shape of the shaped wipes.
#pragma once

#include "platform/picture_decode.h"
#include "tools/sample_game.h"

namespace lume::tools {

bool WriteSampleScenePictures(SampleWriter& writer);

// The morning room, "bg\room.TIM": a window onto the lake between pink curtains, a bookshelf,
// a plant and the sunlight on the wooden floor.
platform::Picture24 MorningRoom();

// The lake in the morning mist, "bg\lakeside.TIM": the low sun, the hills, the lighthouse on its
// spit, their reflection and reeds in front.
platform::Picture24 Lakeside();

// The lighthouse at dusk, "bg\lighthouse.TIM": its beam across the sky and the sea.
platform::Picture24 Lighthouse();

}  // namespace lume::tools
