// The CG gallery's page: which record stands in each of the twelve slots of the category shown,
// the two page canvases (monochrome and colour thumbnails) built once per category, and the
// picture files a chosen record offers.
#include <algorithm>
#include <cstring>

#include "core/core.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "screens/cg_gallery.h"
#include "screens/screens.h"

namespace lume::screens {

CgGalleryState CgGallery;

void CgGalleryState::reset() { *this = CgGalleryState{}; }

namespace {

// A lead byte of a two-byte Shift-JIS character: its second byte can be 0x5C, the backslash.
bool IsShiftJisLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

const save::CgRecord& RecordAt(int32_t record) { return save::System.CgTable[static_cast<size_t>(record)]; }

// The record's picture path; a damaged table may leave it without its terminating zero.
std::string_view PicturePath(int32_t record) {
  const auto& path = RecordAt(record).PicturePath;
  return {path.data(), strnlen(path.data(), path.size())};
}

// The picture path without its extension (the last four characters).
std::string_view PictureBase(std::string_view path) {
  return path.substr(0, path.size() - std::min<size_t>(path.size(), 4));
}

constexpr uint8_t KeyRed = 0, KeyGreen = 255, KeyBlue = 0;

}  // namespace

std::string ThumbnailStem(std::string_view picturePath) {
  const std::string_view base = PictureBase(picturePath);
  // The last backslash that separates folders: the second byte of a Japanese character can be
  // a backslash too, which must not cut the name.
  size_t start = 0;
  for (size_t i = 0; i < base.size(); ++i) {
    const auto c = static_cast<unsigned char>(base[i]);
    if (IsShiftJisLead(c)) {
      ++i;
    } else if (c == '\\') {
      start = i + 1;
    }
  }
  return std::string(base.substr(start));
}

void FillCgPageItems() {
  auto& items = CgGallery.CgPageItems;
  items.fill(-1);
  for (int32_t i = 0; i < save::CgCount; ++i) {
    const save::CgRecord& record = RecordAt(i);
    if (record.Category != Screens.ExtraCategory) continue;
    // A damaged table can name any slot: a record outside the page is not shown.
    if (record.PageSlot < 0 || record.PageSlot >= CgPageSlots) continue;
    items[static_cast<size_t>(record.PageSlot)] = i;
  }
}

bool CgRecordUnlocked(int32_t record) { return RecordAt(record).Unlocked != 0; }

void DrawCgPage() {
  gfx::Canvas& mono = gfx::LayerCanvas(0);
  gfx::Canvas& colour = gfx::LayerCanvas(1);
  gfx::Canvas& loaded = gfx::LayerCanvas(2);
  for (gfx::Canvas* page : {&mono, &colour}) {
    page->Create(800, 600);
    gfx::Blit(gfx::LayerCanvas(10), *page, CgGrid.x, CgGrid.y, CgGrid.w, CgGrid.h, CgGrid.x, CgGrid.y);
  }
  for (int32_t slot = 0; slot < CgPageSlots; ++slot) {
    const int32_t record = CgGallery.CgPageItems[static_cast<size_t>(slot)];
    if (record < 0) continue;
    const CgArea at = CgSlotArea(slot);
    if (CgRecordUnlocked(record)) {
      const std::string stem = ThumbnailStem(PicturePath(record));
      gfx::LoadFile(loaded, "thumbs\\color\\" + stem + "-2.tic");
      gfx::Blit(loaded, colour, 0, 0, at.w, at.h, at.x, at.y);
      gfx::LoadFile(loaded, "thumbs\\mono\\" + stem + "-1.tic");
      gfx::Blit(loaded, mono, 0, 0, at.w, at.h, at.x, at.y);
    } else {
      gfx::LoadFile(loaded, "thumbs\\nodate.tim");
      for (gfx::Canvas* page : {&colour, &mono}) {
        gfx::BlitKeyed(loaded, *page, 0, 0, at.w, at.h, at.x, at.y, KeyRed, KeyGreen, KeyBlue);
      }
    }
  }
  gfx::Blit(mono, gfx::MainCanvas(), CgGrid.x, CgGrid.y, CgGrid.w, CgGrid.h, CgGrid.x, CgGrid.y);
}

std::array<std::string, CgMaxVariants> CgVariantNames(int32_t record) {
  const std::string base(PictureBase(PicturePath(record)));
  return {base + ".tic", base + "a.tic", base + "b.tic", base + "c.tic", base + "d.tic"};
}

void BuildCgVariants(int32_t record) {
  auto& variants = CgGallery.CgVariants;
  variants = {};
  for (const std::string& name : CgVariantNames(record)) {
    if (core::FileExistsTest(name)) variants.Names[static_cast<size_t>(variants.Count++)] = name;
  }
}

}  // namespace lume::screens
