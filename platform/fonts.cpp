/*
 * Turns code points into cached grey-scale coverage bitmaps of one gothic face, which fontconfig
 * locates and FreeType rasterises. A process-wide registry holds the face file, the FreeType
 * library and the open fonts by handle. The face file is searched for on the first CreateFont and
 * kept even when absent. The library starts with the first font and shuts down when the last is
 * deleted. RenderGlyph renders a code point on its first request and serves it from that font's
 * cache until DeleteFont.
 */
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace lume::platform {
namespace {

const char* const MissingFaceMessage =
    "No font for the game's text: neither \"ＭＳ ゴシック\" nor its stand-in IPAGothic was found. "
    "Install the package fonts-ipafont-gothic (apt-get install fonts-ipafont-gothic).";

struct FaceFile {
  std::string path;
  int index = 0;
};

// The font file fontconfig picks for `family`, when that file really is one of the accepted
// families (fontconfig always returns some font, often an unrelated one).
std::optional<FaceFile> MatchFamily(FcConfig* config, const char* family,
                                    std::initializer_list<const char*> accepted) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FaceFile> found;
  FcChar8* name = nullptr;
  // Fontconfig may list several family names for one face, such as a Japanese and an English one;
  // a match on any accepted name is enough, and a match without a file path gives nothing.
  for (int i = 0; !found && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    for (const char* wanted : accepted) {
      if (std::strcmp(reinterpret_cast<const char*>(name), wanted) != 0) continue;
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) break;
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
      // The path is copied into a std::string here because the strings fontconfig hands out belong
      // to `match`, which is destroyed below.
      found = FaceFile{reinterpret_cast<const char*>(file), index};
      break;
    }
  }
  FcPatternDestroy(match);
  return found;
}

// The face is looked up once, with a configuration of its own that is released afterwards.
std::optional<FaceFile> FindFace() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<FaceFile> face = MatchFamily(config, "ＭＳ ゴシック", {"ＭＳ ゴシック", "MS Gothic"});
  // IPAGothic is tried only when neither name of the first face matched.
  if (!face) face = MatchFamily(config, "IPAGothic", {"IPAGothic", "IPAゴシック"});
  FcConfigDestroy(config);
  return face;
}

struct Glyph {
  GlyphCoverage view;
  std::vector<uint8_t> pixels;
};

struct Font {
  FT_Face face = nullptr;
  int32_t cellHeight = 0;
  int32_t baseline = 0;  // rows from the cell top to the baseline
  // Glyphs are held by pointer so that the GlyphCoverage pointers handed out stay valid when the
  // map rehashes.
  std::unordered_map<uint32_t, std::unique_ptr<Glyph>> glyphs;
};

struct FontRegistry {
  FT_Library library = nullptr;
  std::optional<FaceFile> faceFile;
  // Set after the first search, so a missing face is not searched for again.
  bool looked = false;
  // Handles count up from 1 and are not reused, so 0 stays free for "no font".
  FontHandle next = 1;
  std::map<FontHandle, Font> fonts;
};

FontRegistry& Registry() {
  static FontRegistry registry;
  return registry;
}

Font* Find(FontHandle handle) {
  auto it = Registry().fonts.find(handle);
  return it == Registry().fonts.end() ? nullptr : &it->second;
}

std::unique_ptr<Glyph> Render(const Font& font, uint32_t codePoint) {
  auto glyph = std::make_unique<Glyph>();
  FT_UInt index = FT_Get_Char_Index(font.face, codePoint);
  // Outlines only: the antialiased look does not change with the embedded bitmaps some faces
  // carry for a few sizes.
  if (FT_Load_Glyph(font.face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return glyph;
  FT_GlyphSlot slot = font.face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // A failed load or render, or an empty bitmap such as a space, leaves a glyph of zero size with
  // null coverage; it is cached like any other.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return glyph;
  const int32_t width = static_cast<int32_t>(bitmap.width);
  const int32_t height = static_cast<int32_t>(bitmap.rows);
  glyph->pixels.resize(static_cast<size_t>(width) * height);
  // Coverage is scaled to 0–255; with 256 grey levels the divisor is 255 and the values pass
  // unchanged.
  const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
  for (int32_t y = 0; y < height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int32_t x = 0; x < width; ++x) {
      glyph->pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(row[x] * 255 / levels);
    }
  }
  glyph->view.left = slot->bitmap_left;
  // FreeType gives the bitmap's top as a height above the baseline, but the cell counts rows down
  // from its top: baseline 14 and bitmap top 12 put the glyph at row 2.
  glyph->view.top = font.baseline - slot->bitmap_top;
  glyph->view.width = width;
  glyph->view.height = height;
  glyph->view.coverage = glyph->pixels.data();
  return glyph;
}

}  // namespace

FontHandle CreateFont(int32_t cellHeight, std::string& error) {
  FontRegistry& registry = Registry();
  if (cellHeight <= 0) {
    error = "a font needs a cell height above 0";
    return 0;
  }
  if (!registry.looked) {
    registry.faceFile = FindFace();
    registry.looked = true;
  }
  if (!registry.faceFile) {
    error = MissingFaceMessage;
    return 0;
  }
  if (!registry.library && FT_Init_FreeType(&registry.library) != 0) {
    registry.library = nullptr;
    error = "the font engine could not be started";
    return 0;
  }
  Font font;
  if (FT_New_Face(registry.library, registry.faceFile->path.c_str(), registry.faceFile->index, &font.face) != 0) {
    error = std::string("the font file ") + registry.faceFile->path + " could not be read. " + MissingFaceMessage;
    return 0;
  }
  // The em is the cell height; the baseline divides the cell as the face's ascent and descent
  // divide its height.
  FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(cellHeight));
  double ascent = font.face->ascender;
  double descent = -static_cast<double>(font.face->descender);
  double extent = ascent + descent;
  font.cellHeight = cellHeight;
  // With ascender 880 and descender -120 at cell height 16, the extent is 1000 and the baseline is
  // lround(16 × 880 / 1000) = 14. A face without ascent or descent puts the baseline at the cell's
  // bottom.
  font.baseline = extent > 0 ? static_cast<int32_t>(std::lround(cellHeight * ascent / extent)) : cellHeight;
  FontHandle handle = registry.next++;
  registry.fonts.emplace(handle, std::move(font));
  return handle;
}

void DeleteFont(FontHandle handle) {
  FontRegistry& registry = Registry();
  auto it = registry.fonts.find(handle);
  if (it == registry.fonts.end()) return;
  FT_Done_Face(it->second.face);
  registry.fonts.erase(it);
  // The next CreateFont starts the library again.
  if (registry.fonts.empty() && registry.library) {
    FT_Done_FreeType(registry.library);
    registry.library = nullptr;
  }
}

const GlyphCoverage* RenderGlyph(FontHandle handle, uint32_t codePoint) {
  Font* font = Find(handle);
  if (!font) return nullptr;
  auto it = font->glyphs.find(codePoint);
  if (it == font->glyphs.end()) it = font->glyphs.emplace(codePoint, Render(*font, codePoint)).first;
  return &it->second->view;
}

}  // namespace lume::platform
