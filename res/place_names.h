// The names of the map's eleven places, in map item order: game data of the bundled game,
// Shift-JIS text.
#pragma once

#include <array>

namespace lume::res {

inline constexpr int PlaceNameCount = 11;
// Each name's room in the table, with its terminating zero.
inline constexpr int PlaceNameSize = 128;

extern const std::array<const char*, PlaceNameCount> PlaceNames;

}  // namespace lume::res
