// The choice and map menus: plates over the current picture, the one under the pointer
// highlighted, answered by a left-button release on a plate.
#pragma once

#include <array>
#include <cstdint>

namespace lume::script {

inline constexpr int MaxMenuItems = 12;
inline constexpr int MapItemCount = 11;

// A plate's rectangle on `MainCanvas`; its edges belong to it.
struct MenuItemRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool Contains(int32_t x, int32_t y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

struct MenuState {
  int32_t ItemCount = 0;
  // The item under the pointer (the answer once the menu closed); -1 for none.
  int32_t SelectedItem = -1;
  std::array<int32_t, MaxMenuItems> ChoiceLabels{};
  std::array<MenuItemRect, MaxMenuItems> Items{};
  // The map: which places can be chosen, and the switch that receives the answer.
  std::array<uint8_t, MaxMenuItems> Available{};
  int32_t ResultSwitch = 0;
  void reset();
};
extern MenuState Menu;

// The steps of `WaitState` 2 and 3: 1 while the menu is open, 0 once it was answered (the
// picture under the menu is back on screen; the map's answer is in its switch).
int ChoiceStep();
int MapStep();

}  // namespace lume::script
