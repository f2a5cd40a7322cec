// The debug tools' dialog resources: the dialogs' names, their control numbers as the code
// uses them, and their buttons.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lume::res {

namespace control {
enum Id : int32_t {
  Ok = 1,              // "EDIT", "JUMP", "OK"
  Cancel = 2,          // "ｷｬﾝｾﾙ", and every dialog's close box
  Register = 1006,     // the switch list's "登録": watch the switch
  Unregister = 1007,   // the switch list's "削除": stop watching it
  WatchRemove = 1009,  // the watch window's "削除"
  WatchClear = 1010,   // the watch window's "全て削除"
  WatchRefresh = 9999, // posted to the watch window: fill its list again
};
}  // namespace control

struct ButtonResource {
  int32_t id;
  std::string_view label;  // UTF-8
  bool endsDialog;
};

inline constexpr std::string_view SwitchListDialog = "IDD_DIALOG_SW";
inline constexpr std::string_view SwitchSetDialog = "IDD_DIALOG3";
inline constexpr std::string_view LabelListDialog = "IDD_DIALOG2";
inline constexpr std::string_view WatchWindowDialog = "IDD_DIALOG_MOD";

// The default button first.
inline constexpr std::array<ButtonResource, 4> SwitchListButtons{{
    {control::Ok, "EDIT", true},
    {control::Register, "登録", false},
    {control::Unregister, "削除", false},
    {control::Cancel, "ｷｬﾝｾﾙ", true},
}};
inline constexpr std::array<ButtonResource, 2> LabelListButtons{{
    {control::Ok, "JUMP", true},
    {control::Cancel, "ｷｬﾝｾﾙ", true},
}};
inline constexpr std::array<ButtonResource, 2> WatchWindowButtons{{
    {control::WatchRemove, "削除", false},
    {control::WatchClear, "全て削除", false},
}};

// The set dialog's own texts.
inline constexpr std::string_view SwitchSetCaption = "スイッチ設定ダイアログ";
inline constexpr std::string_view SwitchSetLabel = "変数名";

}  // namespace lume::res
