// The six colour triples the script sets: 1 message text, 2 speaker name, 3 and 4 menu items,
// 5 older history text, 6 text shadow. Each triple is red, green, blue as 32-bit values of which
// only the low byte counts; the 18 values are stored as they stand in save games. All are 0
// (black) until the script or a loaded game sets them.
#pragma once

#include <array>
#include <cstdint>

namespace lume::script {

inline constexpr int ColourTripleCount = 6;

struct ColourSettingsTable {
  std::array<int32_t, ColourTripleCount * 3> values{};

  // Triple t (1..6) as a colour reference 0x00BBGGRR.
  uint32_t ColourRef(int triple) const {
    const int32_t* rgb = values.data() + (triple - 1) * 3;
    return (static_cast<uint32_t>(rgb[0]) & 0xFF) | (static_cast<uint32_t>(rgb[1]) & 0xFF) << 8 |
           (static_cast<uint32_t>(rgb[2]) & 0xFF) << 16;
  }
  void reset() { values.fill(0); }
};
extern ColourSettingsTable ColourSettings;

}  // namespace lume::script
