// The pop-up menu resources: one sub-menu each, shown at the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lume::res {

struct MenuItemResource {
  int32_t command;
  std::string_view text;  // UTF-8
  bool grayed;
};

struct MenuResource {
  std::string_view name;
  std::array<MenuItemResource, 5> items;
};

inline constexpr std::array<MenuResource, 4> PopupMenus{{
    {"IDR_MENU_2",
     {{{40004, "SAVE", true},
       {40005, "LOAD", true},
       {40006, "CONFIG", true},
       {40007, "スタート画面に戻る", false},
       {40008, "ゲームを終了する", false}}}},
    {"IDR_MENU_2S",
     {{{40004, "SAVE", false},
       {40005, "LOAD", false},
       {40006, "CONFIG", false},
       {40007, "スタート画面に戻る", false},
       {40008, "ゲームを終了する", false}}}},
    {"IDR_MENU_2EV",
     {{{40004, "SAVE", true},
       {40005, "LOAD", true},
       {40006, "CONFIG", true},
       {40012, "イベントメニューに戻る", false},
       {40008, "ゲームを終了する", false}}}},
    {"IDR_MENU_2GI",
     {{{40004, "SAVE", true},
       {40005, "LOAD", true},
       {40006, "CONFIG", true},
       {40013, "ギフトメニューに戻る", false},
       {40008, "ゲームを終了する", false}}}},
}};

// The menu resource of that name, compared without regard to case; null when there is none.
const MenuResource* FindMenu(std::string_view name);

}  // namespace lume::res
