// The menu resources: the pop-up menus, one sub-menu each, shown at the pointer, and the debug
// menu of the menu bar.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lume::res {

// The command numbers that the accelerators and the menus send to the main window.
namespace command {
enum Id : int32_t {
  Close = 1001,             // Esc, Alt+X: the close message, which asks the exit question
  AltEnter = 1002,          // Alt+Enter: nothing
  LabelJump = 40001,        // debug menu
  SwitchInfo = 40002,       // debug menu
  EventJump = 40003,        // debug menu: nothing
  Save = 40004,
  Load = 40005,
  Config = 40006,
  BackToTitle = 40007,
  ExitGame = 40008,
  UnlockAll = 40009,        // debug menu
  DebugWindow = 40011,      // debug menu
  BackToEventMenu = 40012,
  BackToGiftMenu = 40013,
};
}  // namespace command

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
     {{{command::Save, "SAVE", true},
       {command::Load, "LOAD", true},
       {command::Config, "CONFIG", true},
       {command::BackToTitle, "スタート画面に戻る", false},
       {command::ExitGame, "ゲームを終了する", false}}}},
    {"IDR_MENU_2S",
     {{{command::Save, "SAVE", false},
       {command::Load, "LOAD", false},
       {command::Config, "CONFIG", false},
       {command::BackToTitle, "スタート画面に戻る", false},
       {command::ExitGame, "ゲームを終了する", false}}}},
    {"IDR_MENU_2EV",
     {{{command::Save, "SAVE", true},
       {command::Load, "LOAD", true},
       {command::Config, "CONFIG", true},
       {command::BackToEventMenu, "イベントメニューに戻る", false},
       {command::ExitGame, "ゲームを終了する", false}}}},
    {"IDR_MENU_2GI",
     {{{command::Save, "SAVE", true},
       {command::Load, "LOAD", true},
       {command::Config, "CONFIG", true},
       {command::BackToGiftMenu, "ギフトメニューに戻る", false},
       {command::ExitGame, "ゲームを終了する", false}}}},
}};

// The debug menu (menu resource 104): the one pop-up of the main window's menu bar in debug
// mode; its name is the pop-up's title.
inline constexpr MenuResource DebugMenu{"デバッグ用",
                                        {{{command::LabelJump, "ラベルジャンプ", false},
                                          {command::SwitchInfo, "スイッチ情報", false},
                                          {command::EventJump, "イベントジャンプ", false},
                                          {command::UnlockAll, "メモリーＣＧ・イベントフラグを全てＯＮにする", false},
                                          {command::DebugWindow, "デバッグウインドウ", false}}}};

// The pop-up menu resource of that name, compared without regard to case; null when there is none.
const MenuResource* FindMenu(std::string_view name);

}  // namespace lume::res
