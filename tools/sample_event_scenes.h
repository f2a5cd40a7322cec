// The sample game's event pictures (CGs), drawn here in code in the style of its scenes. Each is
// 800 x 600 except Ren's study, 800 x 700: taller than the screen, the gallery shows its top.
#pragma once

#include "platform/picture_decode.h"

namespace lume::tools {

// Mina by the window of the morning room: smiling (the picture), laughing with her eyes shut
// (variant a), or drowsy in the warmer light of later morning (variant c).
enum class MorningLook { Smiling, Laughing, Drowsy };
platform::Picture24 MinaMorning(MorningLook look);

// Ren reading at his desk in the study by lamplight; below the screen's edge, the desk's
// drawers and the rug.
platform::Picture24 RenStudy();

// The two on the pier against the sunset over the lake; `late`: after sunset (variant a), the
// sky deep and starry and the lighthouse lit.
platform::Picture24 LakeEvening(bool late);

// The lighthouse ending: the two before the lighthouse at dusk, seen against its lamp; `near`
// (variant a): the two themselves, close, the tower behind them.
platform::Picture24 LighthouseEnding(bool near);

// The lake ending: a small boat with the two on the misty morning lake, rowing away from the
// lighthouse.
platform::Picture24 LakeEnding();

// Rain on the window, the lake grey beyond it, a cup steaming on the sill.
platform::Picture24 RainWindow();

}  // namespace lume::tools
