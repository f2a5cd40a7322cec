#include "tools/sample_font_labels.h"

#include <cstring>
#include <optional>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/text.h"
#include "platform/files.h"

namespace lume::tools {
namespace {

uint32_t ColourRefOf(Colour c) {
  return gfx::ColourRef(static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b));
}

// The fonts are the game library's process-wide ones; they are let go however drawing ends.
struct FontsInUse {
  ~FontsInUse() { gfx::DeleteFonts(); }
};

}  // namespace

bool DrawFontLabels(platform::Picture24& picture, std::span<const FontLabel> labels, std::string& error) {
  std::vector<std::string> texts;
  for (const FontLabel& label : labels) {
    std::optional<std::string> sjis = platform::EncodeShiftJis(label.utf8);
    if (!sjis) {
      error = "the label \"" + label.utf8 + "\" has no Shift-JIS form";
      return false;
    }
    texts.push_back(std::move(*sjis));
  }
  if (!gfx::CreateFonts(error)) return false;
  FontsInUse fonts;
  // Text is drawn over what the picture holds, antialiased, so it goes onto a canvas copy of it.
  gfx::Canvas canvas;
  if (!canvas.Create(picture.width, picture.height)) {
    error = "no memory for the labels' canvas";
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
  for (int32_t y = 0; y < picture.height; ++y) std::memcpy(canvas.Row(y), picture.Row(y), rowBytes);
  for (size_t n = 0; n < labels.size(); ++n) {
    const FontLabel& label = labels[n];
    const bool small = label.font == LabelFont::Small;
    const int32_t cell = small ? gfx::SmallFontHeight : gfx::MediumFontHeight;
    // Every Shift-JIS byte is half a cell wide.
    const int32_t textWidth = static_cast<int32_t>(texts[n].size()) * cell / 2;
    const int32_t x = label.left + (label.width - textWidth) / 2;
    const int32_t y = label.top + (label.height - cell) / 2;
    const auto draw = small ? gfx::DrawShadowTextSmall : gfx::DrawShadowTextMedium;
    draw(canvas, x, y, texts[n], ColourRefOf(label.ink), ColourRefOf(label.shadow));
  }
  for (int32_t y = 0; y < picture.height; ++y) std::memcpy(picture.Row(y), canvas.Row(y), rowBytes);
  return true;
}

}  // namespace lume::tools
