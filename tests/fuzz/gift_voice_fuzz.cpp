// Fuzzes the gift box's voice file reader. Whatever the bytes, every name must end inside its
// slot and be one plain name: the names lie next to each other in one object, so a write past
// one would land in the next, where the sanitizers cannot see it, and a name with a separator
// would reach outside the gift folder.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "screens/gift_box.h"

namespace {

lume::screens::GiftVoiceTable Table;

bool Unsafe(const lume::screens::GiftName& name) {
  if (name.back() != 0) return true;
  const size_t length = strnlen(name.data(), name.size());
  // A Shift-JIS second byte may be a backslash; only the first bytes of characters count.
  for (size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) {
      ++i;
    } else if (byte == '/' || byte == '\\' || byte < 0x20) {
      return true;
    }
  }
  return std::strcmp(name.data(), "..") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lume::screens::ReadGiftVoiceTable(std::span<const uint8_t>(data, size), Table);
  for (size_t c = 0; c < Table.Folders.size(); ++c) {
    if (Unsafe(Table.Folders[c])) __builtin_trap();
    for (const lume::screens::GiftName& file : Table.Files[c]) {
      if (Unsafe(file)) __builtin_trap();
    }
  }
  return 0;
}
