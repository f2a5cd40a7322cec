// A table's raw image: the bytes a system file holds for it. The records are laid out as their
// files (save/system_records.h) and the files are little-endian, as this machine must be, so a
// table's memory is its image and is read and written in place.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace lume::save {

static_assert(std::endian::native == std::endian::little, "the system files are the tables' memory images");

template <class Table>
std::span<uint8_t> ImageBytes(Table& table) {
  static_assert(std::is_trivially_copyable_v<Table>);
  return {reinterpret_cast<uint8_t*>(&table), sizeof table};
}

template <class Table>
std::span<const uint8_t> ImageBytes(const Table& table) {
  static_assert(std::is_trivially_copyable_v<Table>);
  return {reinterpret_cast<const uint8_t*>(&table), sizeof table};
}

// Fills the start of `image` from `bytes` and returns the bytes used: a shorter run leaves the
// rest of the image as it was, a longer one is used only as far as the image goes.
inline size_t FillImage(std::span<uint8_t> image, std::span<const uint8_t> bytes) {
  size_t used = std::min(image.size(), bytes.size());
  if (used) std::memcpy(image.data(), bytes.data(), used);
  return used;
}

}  // namespace lume::save
