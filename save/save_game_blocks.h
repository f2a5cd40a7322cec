// The blocks of a save game file: where each table's image stands in the file. One table serves
// both the write and the read.
#pragma once

#include <cstdint>
#include <span>

namespace lume::save {

// Copies every table into its place in `image` (the file's size). A canvas without its 800 x 600
// picture is written black.
void StoreBlocks(std::span<uint8_t> image);
// Copies every block of `image` (the file's size) back into its table.
void LoadBlocks(std::span<const uint8_t> image);

}  // namespace lume::save
