// The choice and map menus' state that the interpreter reads: the answer of a choice.
#pragma once

#include <array>
#include <cstdint>

namespace lume::script {

inline constexpr int MaxMenuItems = 12;

struct MenuState {
  int32_t ItemCount = 0;
  // The item under the pointer (the answer once the menu closed); -1 for none.
  int32_t SelectedItem = -1;
  std::array<int32_t, MaxMenuItems> ChoiceLabels{};
  void reset();
};
extern MenuState Menu;

}  // namespace lume::script
