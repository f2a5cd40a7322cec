// The records of the system files. Each file is the raw image of a fixed table of these records,
// little-endian and without a header, so each struct is laid out exactly as its bytes on disk:
// the static_asserts below hold every offset and size the files rely on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace lume::save {

inline constexpr int SaveSlotCount = 100;
inline constexpr int EventCount = 512;
inline constexpr int CgCount = 512;
inline constexpr int EventSwitchCount = 512;
// The text files ("sin.dat", "bgm_path.dat", "bgm_type.dat") are received in 260 bytes.
inline constexpr int SystemTextSize = 260;

// One save slot as the save and load screens list it ("data\sys\f.dat").
struct SaveSlotInfo {
  int32_t Day;  // -1: the slot is empty
  int32_t Reserved1;  // 0 in a new table
  int32_t Reserved2;  // 999 in a new table
  std::array<char, 32> Label;  // zero-terminated
  std::array<char, 40> Comment;  // zero-terminated, at most 36 characters
};

// One event the extra screens can replay (stem + ".ev", after the global flags).
struct EventRecord {
  int32_t Seen;
  int32_t Category;  // -1: not in use
  int32_t StartOffset;  // where the replay starts in the code image
  std::array<char, 52> Title;  // zero-terminated; "EXTRA" (any case) marks the ten extra events
  std::array<int32_t, EventSwitchCount> Switches;
  std::array<int32_t, 3> FillColour;  // blue, green, red
  int32_t Unused;
  std::array<int32_t, 18> ColourSettings;  // a first value of -1: none recorded
};

// One picture of the CG gallery (stem + ".cg").
struct CgRecord {
  int32_t Unlocked;
  int32_t Category;  // the gallery page, 0..9; -1: not in use
  int32_t Unused;
  std::array<char, 2112> PicturePath;  // zero-terminated, relative to the game folder
  int32_t PageSlot;  // 0..11
  std::array<uint8_t, 72> Unused2;
};

static_assert(std::is_trivially_copyable_v<SaveSlotInfo> && std::is_standard_layout_v<SaveSlotInfo>);
static_assert(sizeof(SaveSlotInfo) == 84);
static_assert(offsetof(SaveSlotInfo, Reserved1) == 4 && offsetof(SaveSlotInfo, Reserved2) == 8);
static_assert(offsetof(SaveSlotInfo, Label) == 12 && offsetof(SaveSlotInfo, Comment) == 44);

static_assert(std::is_trivially_copyable_v<EventRecord> && std::is_standard_layout_v<EventRecord>);
static_assert(sizeof(EventRecord) == 2200);
static_assert(offsetof(EventRecord, Category) == 4 && offsetof(EventRecord, StartOffset) == 8);
static_assert(offsetof(EventRecord, Title) == 12 && offsetof(EventRecord, Switches) == 64);
static_assert(offsetof(EventRecord, FillColour) == 2112 && offsetof(EventRecord, Unused) == 2124);
static_assert(offsetof(EventRecord, ColourSettings) == 2128);

static_assert(std::is_trivially_copyable_v<CgRecord> && std::is_standard_layout_v<CgRecord>);
static_assert(sizeof(CgRecord) == 2200);
static_assert(offsetof(CgRecord, Category) == 4 && offsetof(CgRecord, Unused) == 8);
static_assert(offsetof(CgRecord, PicturePath) == 12 && offsetof(CgRecord, PageSlot) == 2124);
static_assert(offsetof(CgRecord, Unused2) == 2128);

}  // namespace lume::save
