// The program's resources as data: the accelerator table, the window icon, the menus and the
// debug dialogs.
#pragma once

#include <array>
#include <cstdint>

#include "platform/messages.h"
#include "res/debug_dialogs.h"
#include "res/menus.h"

namespace lume::res {

struct Accelerator {
  platform::Key key;
  int32_t modifiers;
  int32_t command;
};

// Resource 103.
inline constexpr std::array<Accelerator, 3> AcceleratorTable{{
    {platform::Key::Escape, platform::KeyModNone, command::Close},
    {platform::Key::Return, platform::KeyModAlt, command::AltEnter},
    {platform::Key::X, platform::KeyModAlt, command::Close},
}};

inline constexpr int IconSize = 32;
// The window icon, IconSize x IconSize pixels 0xAARRGGBB, top row first.
const uint32_t* WindowIcon();
// The same icon drawn SIZE x SIZE into PIXELS (SIZE * SIZE of them), for the desktop's icon files.
void DrawIcon(int size, uint32_t* pixels);

}  // namespace lume::res
