// The CG gallery: ten category tabs over a 4 x 3 grid of the event pictures' thumbnails, in
// colour under the pointer and in monochrome otherwise, a placeholder for those not unlocked
// yet. A click on an unlocked one shows its picture full-screen; further clicks step through
// its variants, a right click returns to the grid exactly as it was.
//
// Where the gallery mends the program it follows: a record none of whose picture files exists
// opens nothing (the grid stays, instead of a viewer with nothing to show) and the trace and
// the log name the files looked for; a record in a page slot outside 0..11 is not shown; a
// thumbnail's name is cut at the last backslash that separates folders, not at the second byte
// of a Japanese character (cg_gallery_page.cpp).
#include <string>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/picture_size.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "screens/cg_gallery.h"
#include "screens/screen_pictures.h"
#include "screens/screens.h"
#include "script/package.h"

namespace lume::screens {
namespace {

// The buttons by their index in the table: back to the title, the switch to the event replay
// list, the switch to this screen (disabled here), then the ten category tabs.
enum CgButton : int32_t { Back = 0, ToEventReplay = 1, ToGallery = 2, FirstTab = 3 };
constexpr int32_t CategoryCount = 10;

// The grid as the monochrome page shows it, the thumbnail under the pointer in colour: the
// unlocked record clicked this step, or -1. Locked and empty slots neither light up nor react.
int32_t HoverAndChoose() {
  gfx::Canvas& main = gfx::MainCanvas();
  gfx::Blit(gfx::LayerCanvas(0), main, CgGrid.x, CgGrid.y, CgGrid.w, CgGrid.h, CgGrid.x, CgGrid.y);
  const core::InputState& input = core::Input;
  int32_t chosen = -1;
  for (int32_t slot = 0; slot < CgPageSlots; ++slot) {
    const int32_t record = CgGallery.CgPageItems[static_cast<size_t>(slot)];
    if (record < 0 || !CgRecordUnlocked(record)) continue;
    const CgArea at = CgSlotArea(slot);
    if (input.CursorX < at.x || input.CursorX >= at.x + at.w || input.CursorY < at.y || input.CursorY >= at.y + at.h) {
      continue;
    }
    gfx::Blit(gfx::LayerCanvas(1), main, at.x, at.y, at.w, at.h, at.x, at.y);
    if (input.LeftReleased) chosen = record;
  }
  return chosen;
}

// The next of the record's pictures, from its top-left corner; a picture taller than the
// screen shows its top and holds the screen for two ticks.
void ShowNextVariant() {
  auto& variants = CgGallery.CgVariants;
  gfx::Canvas& picture = gfx::LayerCanvas(2);
  gfx::LoadFile(picture, variants.Names[static_cast<size_t>(variants.Next)]);
  gfx::CopyPicture(picture, gfx::MainCanvas());
  if (picture.Height() > platform::PictureHeight) core::Ticks.WaitCountdown = 2;
  variants.Next = (variants.Next + 1) % variants.Count;
}

void ReportMissingPictures(int32_t record) {
  std::string list, shown;
  for (const std::string& name : CgVariantNames(record)) {
    const std::string utf8 = platform::DecodeShiftJis(name);
    list += (list.empty() ? "[" : ",") + platform::JsonQuote(utf8);
    shown += (shown.empty() ? "" : ", ") + utf8;
  }
  platform::LogError("lume: CG record " + std::to_string(record) + " has none of its pictures: " + shown);
  platform::Trace("gallery", {{"record", int64_t{record}}, {"missing", platform::RawJson{list + "]"}}});
}

// Keeps the grid for the way back and shows the record's first picture.
void OpenPicture(int32_t record) {
  CgGallery.ChosenRecord = record;
  gfx::CopyPicture(gfx::MainCanvas(), gfx::ScreenCanvas(0));
  BuildCgVariants(record);
  if (CgGallery.CgVariants.Count == 0) {
    ReportMissingPictures(record);
    CgGallery.ChosenRecord = -1;
    return;
  }
  ShowNextVariant();
  CgGallery.Viewing = 1;
}

void ShowCategory(int32_t category) {
  Screens.ExtraCategory = category;
  SetRadioGroup(FirstTab, CategoryCount, category);
  SetButtonEnabled(ToGallery, false);
  FillCgPageItems();
  DrawCgPage();
}

}  // namespace

void SetupCgMode() {
  script::LoadGamePackage();
  gfx::Canvas& background = gfx::LayerCanvas(10);
  gfx::LoadFile(background, "sys\\CGmode_BG.TIc");
  gfx::CopyPicture(background, gfx::ScreenCanvas(3));
  LoadButtonSheet("sys\\gift_button.TIM");
  gfx::CopyPicture(gfx::ScreenCanvas(3), gfx::MainCanvas());
  core::Shell.GameMode = core::mode::CgMode;
  ClearButtons();
  for (int32_t i = 0; i < FirstTab; ++i) AddButton(geometry::Extras + i, LayerBackground);
  for (int32_t t = 0; t < CategoryCount; ++t) AddButton(geometry::ExtrasTab + t, LayerBackground);
  // The screen opens on its grid even when it was left some other way than by its buttons
  // while a picture was shown.
  CgGallery.Viewing = 0;
  CgGallery.ChosenRecord = -1;
  ShowCategory(Screens.ExtraCategory);
  UpdateButtons();
}

void StepCgMode() {
  const core::InputState& input = core::Input;
  if (CgGallery.Viewing) {
    if (input.RightReleased) {
      gfx::CopyPicture(gfx::ScreenCanvas(0), gfx::MainCanvas());
      CgGallery.Viewing = 0;
      CgGallery.ChosenRecord = -1;
    } else if (input.LeftReleased) {
      ShowNextVariant();
    }
    return;
  }
  const int32_t clicked = UpdateButtons();
  const int32_t chosen = HoverAndChoose();
  if (chosen >= 0) {
    OpenPicture(chosen);
    return;
  }
  if (clicked == Back) {
    core::Shell.GameMode = core::mode::TitleLoad;
  } else if (clicked == ToEventReplay) {
    core::Shell.GameMode = core::mode::EventReplaySetUp;
  } else if (clicked >= FirstTab && clicked < FirstTab + CategoryCount && clicked - FirstTab != Screens.ExtraCategory) {
    ShowCategory(clicked - FirstTab);
  }
}

}  // namespace lume::screens
