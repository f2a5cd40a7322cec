// The six colour triples the script sets: 1 message text, 2 speaker name, 3 and 4 menu items,
// 5 older history text, 6 text shadow. Each triple is red, green, blue as 32-bit values of which
// only the low byte counts; the 18 values are stored as they stand in save games. A package
// load sets the defaults; before the first one all are 0 (black).
#pragma once

#include <array>
#include <cstdint>

namespace lume::script {

inline constexpr int ColourTripleCount = 6;

// The triples' defaults: white text, name and menu item, yellow for the other menu items,
// light grey older history text and a dark grey shadow.
inline constexpr std::array<int32_t, ColourTripleCount * 3> DefaultColourSettings = {
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 192, 192, 192, 64, 64, 64};

struct ColourSettingsTable {
  std::array<int32_t, ColourTripleCount * 3> values{};
  // The copy of the values that a save game holds: taken when a game is saved or restored, and
  // only then. An event record snapshots this copy when it is registered, and a replay lays the
  // record's snapshot over it; the colours drawn are `values` all the same.
  std::array<int32_t, ColourTripleCount * 3> savedCopy{};

  // Triple t (1..6) as a colour reference 0x00BBGGRR.
  uint32_t ColourRef(int triple) const {
    const int32_t* rgb = values.data() + (triple - 1) * 3;
    return (static_cast<uint32_t>(rgb[0]) & 0xFF) | (static_cast<uint32_t>(rgb[1]) & 0xFF) << 8 |
           (static_cast<uint32_t>(rgb[2]) & 0xFF) << 16;
  }
  // The text shadow: triple 6.
  uint32_t ShadowColour() const { return ColourRef(6); }
  void SetTriple(int triple, int32_t red, int32_t green, int32_t blue) {
    int32_t* rgb = values.data() + (triple - 1) * 3;
    rgb[0] = red;
    rgb[1] = green;
    rgb[2] = blue;
  }
  void SetDefaults() { values = DefaultColourSettings; }
  void reset() {
    values.fill(0);
    savedCopy.fill(0);
  }
};
extern ColourSettingsTable ColourSettings;

}  // namespace lume::script
