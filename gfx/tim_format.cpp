#include "gfx/tim_format.h"

#include <array>
#include <cstring>

#include "gfx/scramble_random.h"
#include "platform/picture_decode.h"

namespace lume::gfx {
namespace {

constexpr size_t SeedOffsets[4] = {18, 42, 98, 118};
constexpr size_t ScrambledStart = 512;
constexpr size_t WidthOffset = 584;
constexpr size_t HeightOffset = 668;
constexpr size_t StrideOffset = 698;
constexpr size_t MagicOffset = 734;
constexpr char Magic[] = "TIM Data Ver 1.00";  // compared with its terminating zero
constexpr size_t KeySize = 4096;

using Header = std::array<uint8_t, TimHeaderSize>;
using KeyTable = std::array<uint8_t, KeySize>;

int32_t ReadInt32(const Header& header, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | header[at + i];
  return static_cast<int32_t>(value);
}

void WriteInt32(Header& header, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) header[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

uint32_t SeedOf(const Header& header) {
  uint32_t seed = 0;
  for (int i = 3; i >= 0; --i) seed = (seed << 8) | header[SeedOffsets[i]];
  return seed;
}

// The generator after the scrambled header: the key table holds its next 4096 outputs.
KeyTable MakeKeyTable(ScrambleRandom& random) {
  KeyTable key;
  for (uint8_t& entry : key) entry = random.NextByte();
  return key;
}

}  // namespace

const char* TimStatusText(TimStatus status) {
  switch (status) {
    case TimStatus::Ok:
      return "ok";
    case TimStatus::ShortHeader:
      return "file shorter than the 1024-byte header";
    case TimStatus::WrongMagic:
      return "not \"TIM Data Ver 1.00\"";
    case TimStatus::BadSize:
      return "width or height out of range";
    case TimStatus::BadStride:
      return "row stride does not match the width";
    case TimStatus::ShortPixels:
      return "pixel data shorter than height x stride";
    case TimStatus::TooLarge:
      return "pixel area past the limit of 64 MiB";
    case TimStatus::NoMemory:
      return "out of memory";
  }
  return "unknown";
}

namespace {

struct TimLayout {
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  size_t pixelBytes = 0;
};

// Descrambles and checks the header; `random` is left where the key table starts.
TimStatus ReadHeader(std::span<const uint8_t> file, ScrambleRandom& random, TimLayout& layout) {
  if (file.size() < TimHeaderSize) return TimStatus::ShortHeader;
  Header header;
  std::memcpy(header.data(), file.data(), TimHeaderSize);
  random = ScrambleRandom(SeedOf(header));
  for (size_t i = ScrambledStart; i < TimHeaderSize; ++i) header[i] = static_cast<uint8_t>(header[i] - random.NextByte());
  if (std::memcmp(header.data() + MagicOffset, Magic, sizeof Magic) != 0) return TimStatus::WrongMagic;

  layout.width = ReadInt32(header, WidthOffset);
  layout.height = ReadInt32(header, HeightOffset);
  layout.stride = ReadInt32(header, StrideOffset);
  if (layout.width < 1 || layout.width > platform::MaxPictureSide || layout.height < 1 ||
      layout.height > platform::MaxPictureSide) {
    return TimStatus::BadSize;
  }
  if (layout.stride != platform::RowStride(layout.width)) return TimStatus::BadStride;
  layout.pixelBytes = static_cast<size_t>(layout.height) * static_cast<size_t>(layout.stride);
  if (layout.pixelBytes > TimPixelLimit) return TimStatus::TooLarge;
  return TimStatus::Ok;
}

}  // namespace

size_t TimBytesNeeded(std::span<const uint8_t> header) {
  ScrambleRandom random(0);
  TimLayout layout;
  if (ReadHeader(header, random, layout) != TimStatus::Ok) return TimHeaderSize;
  return TimHeaderSize + layout.pixelBytes;
}

// Pictures are refused, not padded or repacked, when the header's stride differs from the one
// the width calls for or the pixel area is short: every blit, fade and save game counts on
// ((width * 3 + 3) / 4) * 4 bytes a row, and a well-made file always has both right. The
// refusal happens before the canvas is touched, so its old picture stays.
TimStatus ReadTim(std::span<const uint8_t> file, Canvas& canvas) {
  ScrambleRandom random(0);
  TimLayout layout;
  if (TimStatus status = ReadHeader(file, random, layout); status != TimStatus::Ok) return status;
  const size_t pixelBytes = layout.pixelBytes;
  if (file.size() - TimHeaderSize < pixelBytes) return TimStatus::ShortPixels;
  const int32_t width = layout.width, height = layout.height, stride = layout.stride;

  KeyTable key = MakeKeyTable(random);
  if (!canvas.Allocate(width, height, stride, static_cast<uint32_t>(pixelBytes))) return TimStatus::NoMemory;
  const uint8_t* source = file.data() + TimHeaderSize;
  uint8_t* target = canvas.Bits();
  // Block by block of the key's length, so the inner loop is a plain vector subtraction.
  for (size_t block = 0; block < pixelBytes; block += KeySize) {
    size_t count = std::min(KeySize, pixelBytes - block);
    for (size_t i = 0; i < count; ++i) target[block + i] = static_cast<uint8_t>(source[block + i] - key[i]);
  }
  return TimStatus::Ok;
}

std::vector<uint8_t> WriteTim(const Canvas& canvas, uint32_t seed) {
  int32_t width = canvas.Width();
  int32_t height = canvas.Height();
  size_t pixelBytes = static_cast<size_t>(height) * static_cast<size_t>(canvas.stride);
  std::vector<uint8_t> file(TimHeaderSize + pixelBytes, 0);

  Header header{};
  for (int i = 0; i < 4; ++i) header[SeedOffsets[i]] = static_cast<uint8_t>(seed >> (8 * i));
  WriteInt32(header, WidthOffset, width);
  WriteInt32(header, HeightOffset, height);
  WriteInt32(header, StrideOffset, canvas.stride);
  std::memcpy(header.data() + MagicOffset, Magic, sizeof Magic);
  ScrambleRandom random(seed);
  for (size_t i = ScrambledStart; i < TimHeaderSize; ++i) header[i] = static_cast<uint8_t>(header[i] + random.NextByte());
  std::memcpy(file.data(), header.data(), TimHeaderSize);

  KeyTable key = MakeKeyTable(random);
  uint8_t* target = file.data() + TimHeaderSize;
  for (size_t i = 0; i < pixelBytes; ++i) target[i] = static_cast<uint8_t>(canvas.Bits()[i] + key[i & (KeySize - 1)]);
  return file;
}

}  // namespace lume::gfx
