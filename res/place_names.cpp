#include "res/place_names.h"

namespace lume::res {

// The house by the lake: the left column of the map (items 0..4), then the right one (5..10).
const std::array<const char*, PlaceNameCount> PlaceNames = {
    "\x8C\xBA\x8A\xD6",                                  // 玄関 (the entrance hall)
    "\x8B\x8F\x8A\xD4",                                  // 居間 (the living room)
    "\x91\xE4\x8F\x8A",                                  // 台所 (the kitchen)
    "\x8F\x91\x8D\xD6",                                  // 書斎 (the study)
    "\x8B\x71\x8A\xD4",                                  // 客間 (the guest room)
    "\x90\x51\x8E\xBA",                                  // 寝室 (the bedroom)
    "\x89\xAE\x8D\xAA\x97\xA0\x95\x94\x89\xAE",          // 屋根裏部屋 (the attic)
    "\x92\x86\x92\xEB",                                  // 中庭 (the courtyard)
    "\x89\xB7\x8E\xBA",                                  // 温室 (the greenhouse)
    "\x93\x79\x91\xA0",                                  // 土蔵 (the storehouse)
    "\x8C\xCE\x82\xCC\x82\xD9\x82\xC6\x82\xE8",          // 湖のほとり (the lakeside)
};

}  // namespace lume::res
