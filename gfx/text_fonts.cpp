/*
 * Makes the medium and small text fonts in the shared font set, all or nothing: on any failure
 * both are freed and both handles read 0.
 */
#include "gfx/text_fonts.h"

#include "gfx/text.h"

namespace lume::gfx {

int CreateFonts(std::string& error) {
  text::TextFontSet& fonts = text::TextFonts();
  // Frees any fonts made by an earlier call first.
  DeleteFonts();
  fonts.medium = platform::CreateFont(MediumFontHeight, error);
  if (fonts.medium != 0) fonts.small = platform::CreateFont(SmallFontHeight, error);
  if (fonts.medium == 0 || fonts.small == 0) {
    DeleteFonts();
    return 0;
  }
  return 1;
}

void DeleteFonts() {
  text::TextFontSet& fonts = text::TextFonts();
  if (fonts.medium != 0) platform::DeleteFont(fonts.medium);
  if (fonts.small != 0) platform::DeleteFont(fonts.small);
  fonts = {};
}

}  // namespace lume::gfx
