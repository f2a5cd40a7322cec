// The CG gallery's own state and its page (local to screens/): the records of the category
// shown in their page slots, the two page canvases, and the picture files a chosen record offers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lume::screens {

inline constexpr int32_t CgPageSlots = 12;
inline constexpr int32_t CgMaxVariants = 5;
inline constexpr int32_t CgThumbWidth = 120;
inline constexpr int32_t CgThumbHeight = 90;

// The area of the twelve thumbnails, four across and three down.
struct CgArea {
  int32_t x, y, w, h;
};
inline constexpr CgArea CgGrid{136, 190, 528, 302};

struct CgGalleryState {
  // For each page slot the `CgTable` index shown there, -1 for an empty slot.
  std::array<int32_t, CgPageSlots> CgPageItems{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // The record whose thumbnail was just clicked, -1 for none.
  int32_t ChosenRecord = -1;
  // Non-zero while a picture is shown full-screen.
  int32_t Viewing = 0;
  // The chosen record's picture files that exist, and the one the next left click shows.
  struct Variants {
    std::array<std::string, CgMaxVariants> Names;
    int32_t Count = 0;
    int32_t Next = 0;
  } CgVariants;
  void reset();
};
extern CgGalleryState CgGallery;

// Where the thumbnail of a page slot (0..11) stands on the screen.
inline CgArea CgSlotArea(int32_t slot) {
  return {136 + 136 * (slot % 4), 190 + 106 * (slot / 4), CgThumbWidth, CgThumbHeight};
}

// The name a record's thumbnails are made from: its picture path without the last four
// characters (the extension) and without the folders before it.
std::string ThumbnailStem(std::string_view picturePath);
// `CgPageItems` for `ExtraCategory`: every record of that category in its page slot, a later
// record replacing an earlier one.
void FillCgPageItems();
bool CgRecordUnlocked(int32_t record);
// Builds the page canvases (`LayerCanvases` 0 monochrome, 1 colour) from `CgPageItems`: an
// unlocked record's thumbnails, the placeholder for a locked one, the background elsewhere;
// then shows the monochrome page.
void DrawCgPage();
// The files a record's pictures may be in, in the order they are shown: the base picture, then
// the variants a..d (a `CgTable` index).
std::array<std::string, CgMaxVariants> CgVariantNames(int32_t record);
// `CgVariants` for a record: those of its files that exist, the first to be shown next.
void BuildCgVariants(int32_t record);

}  // namespace lume::screens
