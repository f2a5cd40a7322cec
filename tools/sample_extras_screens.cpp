// The backgrounds are the dusk scenery of the other menu screens. The category tabs cover the
// top 80 rows and the switches between the two screens stand at y 80..142 left and right; the
// screen's caption sits on a plate between them. Below, a panel carries the gallery's grid
// (thumbnail frames at 136 + 136 c, 190 + 106 r, each 120 x 90, dark where no picture is) or
// the replay list's two columns of ten rows (x 96..704, y 186..506); the back button stands on
// the hills at (276, 528).
#include "tools/sample_extras_screens.h"

#include <cmath>
#include <string>
#include <vector>

#include "gfx/tic_format.h"
#include "tools/img_files.h"
#include "tools/sample_dusk.h"
#include "tools/sample_extras_sheet.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"

namespace lume::tools {
namespace {

constexpr Colour Shadow{36, 20, 62};
constexpr Colour Gold{255, 214, 150};

// The caption between the two switches: golden letters on the sky between two thin rules
// that end in lozenges, a heading rather than a plate, so it does not read as a button.
void CaptionHeading(Painter& p, const char* caption, int32_t characters, std::vector<FontLabel>& labels) {
  const int32_t left = 304, right = 496, middleY = 111;
  const int32_t textLeft = 400 - characters * 12, textRight = 400 + characters * 12;
  p.Fill(left + 4, middleY, textLeft - 10 - left - 4, 1, Gold);
  p.Fill(textRight + 10, middleY, right - 4 - textRight - 10, 1, Gold);
  p.Lozenge(left, middleY, 3, Gold);
  p.Lozenge(right, middleY, 3, Gold);
  labels.push_back({textLeft, middleY - 16, textRight - textLeft, 32, caption, {255, 236, 160}, Shadow});
}

Painter GalleryBackground(std::vector<FontLabel>& labels) {
  Painter p(800, 600);
  DuskScenery(p, 7, 984);
  CaptionHeading(p, "ギャラリー", 5, labels);
  DuskPanel(p, {112, 168, 576, 346}, 0.64);
  // Each thumbnail's frame: a thin lilac line two pixels outside it, the cell itself a dark
  // plate with a faint lozenge, which a thumbnail covers whole.
  for (int32_t slot = 0; slot < 12; ++slot) {
    const int32_t x = 136 + 136 * (slot % 4), y = 190 + 106 * (slot / 4);
    p.Fill(x - 3, y - 3, 126, 96, Mix(Frame, {22, 16, 46}, 0.35));
    p.Fill(x - 2, y - 2, 124, 94, {30, 24, 56});
    for (int32_t j = 0; j < 90; ++j) p.Fill(x, y + j, 120, 1, Mix({44, 36, 80}, {28, 22, 52}, j / 89.0));
    p.Lozenge(x + 60, y + 45, 5, {70, 60, 112});
  }
  return p;
}

Painter ReplayBackground(std::vector<FontLabel>& labels) {
  Painter p(800, 600);
  DuskScenery(p, 19, 996);
  CaptionHeading(p, "イベント回想", 6, labels);
  DuskPanel(p, {76, 168, 648, 350}, 0.64);
  // A faint rule under each row's place, so an empty column still reads as a list.
  for (int32_t column = 0; column < 2; ++column) {
    for (int32_t row = 0; row < 10; ++row) {
      p.Fill(96 + 320 * column + 8, 186 + 32 * row + 25, 272, 1, Mix(Frame, {22, 16, 46}, 0.7));
    }
  }
  return p;
}

// The placeholder: a dark plate with rounded corners (the key outside them), fine diagonal
// hatching, a golden padlock and "未開放" under it.
Painter NoDataThumbnail(std::vector<FontLabel>& labels) {
  Painter p(120, 90);
  p.Fill(0, 0, 120, 90, Key);
  for (int32_t j = 0; j < 90; ++j) {
    for (int32_t i = 0; i < 120; ++i) {
      const int32_t depth = Depth(i, j, 120, 90, 9);
      if (depth < 0) continue;
      Colour c = depth < 2 ? Frame : Mix({62, 52, 104}, {30, 24, 58}, j / 89.0);
      if (depth >= 2 && (i + j) % 7 == 0) c = Mix(c, Frame, 0.12);
      p.Put(i, j, c);
    }
  }
  const Colour lock = Gold, lockDark{176, 120, 70};
  // The shackle: a half ring over the body.
  for (int32_t j = 14; j < 34; ++j) {
    for (int32_t i = 46; i < 74; ++i) {
      const double d = std::hypot(i - 59.5, j - 31.0);
      if (d >= 9.5 && d <= 13.5 && j <= 32) p.Put(i, j, d > 12.5 ? lockDark : lock);
    }
  }
  p.Panel(44, 30, 32, 24, 4, lockDark, lock, Mix(lock, lockDark, 0.6));
  p.Fill(59, 37, 3, 6, {60, 36, 40});
  p.Lozenge(60, 37, 2, {60, 36, 40});
  labels.push_back({0, 58, 120, 24, "未開放", {226, 214, 236}, Shadow, LabelFont::Small});
  return p;
}

// Draws the labels and writes the picture: ".tic" with the default key, ".TIM"/".tim" with a
// fixed seed, so the sample's files are the same from build to build.
bool WriteLabelled(SampleWriter& writer, const char* name, Painter& p, const std::vector<FontLabel>& labels,
                   uint32_t seed) {
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  if (KindOfName(name) == PictureFileKind::Tic) {
    return writer.Write(name, gfx::WriteTic(platform::EncodeBitmap(p.Picture()), gfx::DefaultTicKey));
  }
  return writer.Write(name, TimFileOf(p.Picture(), seed));
}

}  // namespace

bool WriteSampleExtrasScreens(SampleWriter& writer) {
  struct Picture {
    const char* name;
    Painter (*draw)(std::vector<FontLabel>&);
    uint32_t seed;
  };
  const Picture pictures[] = {{"sys/CGmode_BG.TIc", GalleryBackground, 0},
                              {"sys/ivent_BG.TIc", ReplayBackground, 0},
                              {"sys/gift_button.TIM", ExtrasSheet, 0x6A7B8C9D},
                              {"thumbs/nodate.tim", NoDataThumbnail, 0x6A7B8C9E}};
  for (const Picture& picture : pictures) {
    std::vector<FontLabel> labels;
    Painter p = picture.draw(labels);
    if (!WriteLabelled(writer, picture.name, p, labels, picture.seed)) return false;
  }
  return true;
}

}  // namespace lume::tools
