#include <charconv>

#include "gfx/text.h"

namespace lume::gfx {
namespace {

// The ten full-width digits 0..9 and the full-width space, two Shift-JIS bytes each (the
// formatted numbers hold no blanks, so the space is never taken).
constexpr char FullWidthDigits[] = "\x82\x4f\x82\x50\x82\x51\x82\x52\x82\x53\x82\x54\x82\x55\x82\x56\x82\x57\x82\x58\x81\x40";
// The full-width minus sign. The game converts no negative numbers; one given anyway gets a
// full-width sign instead of a lookup before the start of the digit table.
constexpr char FullWidthMinus[] = "\x81\x7c";

// Two bytes per character of the longest "%d" result and the closing zero byte.
char NumberBuffer[24];

// n formatted as "%d", or as "%02d" (zero-padded to at least `minimumDigits` characters).
const char* Convert(int32_t n, int minimumDigits) {
  char digits[12];
  char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  char formatted[13];
  char* f = formatted;
  for (long pad = minimumDigits - (end - digits); pad > 0; --pad) *f++ = '0';
  for (const char* d = digits; d != end; ++d) *f++ = *d;
  *f = 0;
  char* out = NumberBuffer;
  for (const char* c = formatted; *c != 0; ++c, out += 2) {
    const char* pair;
    if (*c == '-') {
      pair = FullWidthMinus;
    } else {
      pair = FullWidthDigits + 2 * (*c - '0');
    }
    out[0] = pair[0];
    out[1] = pair[1];
  }
  *out = 0;
  return NumberBuffer;
}

}  // namespace

const char* FullWidthNumber(int32_t n) { return Convert(n, 1); }
const char* FullWidthNumber2(int32_t n) { return Convert(n, 2); }

}  // namespace lume::gfx
