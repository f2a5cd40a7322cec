// Fuzzes the keyword file reader. Whatever the bytes, every title and line must end inside its
// slot and every count stay within the table: the slots lie next to each other in one object,
// so a write past one would land in the next, where the sanitizers cannot see it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "screens/keyword_list.h"

namespace {

lume::screens::KeywordTable Table;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lume::screens::ReadKeywordTable(std::span<const uint8_t>(data, size), Table);
  for (size_t k = 0; k < lume::screens::KeywordCount; ++k) {
    if (Table.Titles[k].back() != 0) __builtin_trap();
    if (Table.LineCounts[k] < 0 || Table.LineCounts[k] > lume::screens::KeywordLineCount) __builtin_trap();
    for (const lume::screens::KeywordLine& line : Table.Lines[k]) {
      if (line.back() != 0) __builtin_trap();
    }
  }
  return 0;
}
