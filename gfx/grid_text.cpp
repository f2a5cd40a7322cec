#include "gfx/text.h"

namespace lume::gfx {
namespace {

// One text call per character: the character at byte offset k goes to x + pitch * k.
int DrawGrid(int32_t x, int32_t y, std::string_view text, uint32_t colour, uint32_t shadow, int32_t pitch,
             void (*draw)(Canvas&, int32_t, int32_t, std::string_view, uint32_t, uint32_t)) {
  Canvas& target = MainCanvas();
  size_t k = 0;
  while (k < text.size() && text[k] != 0) {
    size_t bytes = static_cast<uint8_t>(text[k]) >= 0x80 ? 2 : 1;
    // A high byte at the very end of the text (before the zero byte) is drawn alone and ends
    // the text, instead of taking the terminator as its second byte and running past it.
    if (bytes == 2 && (k + 1 >= text.size() || text[k + 1] == 0)) bytes = 1;
    draw(target, static_cast<int32_t>(x + pitch * static_cast<int64_t>(k)), y, text.substr(k, bytes), colour, shadow);
    k += bytes;
  }
  return 1;
}

}  // namespace

int DrawGridText(int32_t x, int32_t y, std::string_view text, uint32_t colour, uint32_t shadow) {
  return DrawGrid(x, y, text, colour, shadow, 8, DrawShadowTextSmall);
}

int DrawGridTextMedium(int32_t x, int32_t y, std::string_view text, uint32_t colour, uint32_t shadow) {
  return DrawGrid(x, y, text, colour, shadow, 12, DrawShadowTextMedium);
}

}  // namespace lume::gfx
