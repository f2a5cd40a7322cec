// Window messages as the game's window procedure receives them. They carry the meanings the
// system gives its window messages, in our own types.
#pragma once

#include <cstdint>

namespace lume::platform {

enum class MessageKind : uint8_t {
  None,
  Quit,             // param1: exit code
  Destroy,
  Move,
  Size,             // param1: SizeType
  Paint,
  Close,
  ActivateApp,      // param1: 1 activated, 0 deactivated
  NcActivate,       // param1: 1 activated, 0 deactivated
  GetMinMaxInfo,
  ContextMenu,      // param1, param2: logical client position of the pointer
  KeyDown,          // param1: Key, param2: KeyModifier bits
  Command,          // param1: command number
  // Pointer messages, kept together and in this order: `RemoveMessages` takes a range.
  LeftDown,
  LeftDoubleClick,
  LeftUp,
  RightDown,
  RightDoubleClick,
  RightUp,
  MouseWheel,       // param1: signed wheel word, negative toward the user
  QueryNewPalette,
  // For the modeless list window, not the main window: param1 the command (a button of the
  // window, 2 its close box, or one the program posted), param2 the selected line (-1: none).
  ListWindowCommand,
};

enum class SizeType : int32_t { Restored = 0, Minimized = 1, Maximized = 2, MaxShow = 3, MaxHide = 4 };

enum class Key : int32_t { Other = 0, Return, Space, Left, Right, Escape, X };

enum KeyModifier : int32_t { KeyModNone = 0, KeyModAlt = 1 };

// One step of the wheel, as the system's wheel word carries it (delta in the high word).
inline constexpr int32_t WheelStepUp = 120 << 16;
inline constexpr int32_t WheelStepDown = -(120 << 16);

struct Message {
  MessageKind kind = MessageKind::None;
  int32_t param1 = 0;
  int32_t param2 = 0;
};

}  // namespace lume::platform
