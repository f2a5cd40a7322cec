/*
 * Looks up a pop-up menu resource by name, ignoring letter case.
 */
#include "res/menus.h"

namespace lume::res {

const MenuResource* FindMenu(std::string_view name) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const MenuResource& menu : PopupMenus) {
    if (menu.name.size() != name.size()) continue;
    bool same = true;
    // Only A to Z are folded to lower case, so every other byte must match exactly.
    for (size_t i = 0; i < name.size() && same; ++i) same = lower(menu.name[i]) == lower(name[i]);
    if (same) return &menu;
  }
  return nullptr;
}

}  // namespace lume::res
