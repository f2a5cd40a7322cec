// The event replay list: ten category tabs over the scenes of the chosen category, in two
// columns of ten rows. The row of an unlocked scene shows its title and replays it; a scene not
// yet seen keeps its place as a disabled row. Back returns to the title, the left switch opens
// the CG gallery (the right one, this screen, is disabled).
#include <array>
#include <cstring>
#include <string_view>

#include "core/core.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "screens/screen_pictures.h"
#include "screens/screens.h"
#include "script/colour_settings.h"
#include "script/script.h"

namespace lume::screens {
namespace {

// The buttons by their index in the table.
enum ReplayButton : int32_t {
  Back = 0,
  ThisScreen = 1,
  ToGallery = 2,
  FirstTab = 3,
  FirstRow = FirstTab + save::CategoryCount,
  ButtonCount = FirstRow + 20,
};
constexpr int32_t RowCount = ButtonCount - FirstRow;

constexpr uint32_t TitleColour = gfx::ColourRef(240, 110, 130);

// The event record of each row, -1 for a row that cannot be replayed. The list is built again
// whenever a category is shown, so nothing of it outlives the screen.
std::array<int32_t, RowCount> RowRecords;

// Every record of the category takes the next row, in record order; an unlocked one that is no
// extra episode (the gift box plays those) can be replayed from it. Records past the twentieth
// of a category have no row.
void BuildList() {
  RowRecords.fill(-1);
  size_t row = 0;
  for (int32_t n = 0; n < save::EventCount && row < RowRecords.size(); ++n) {
    const save::EventRecord& record = save::System.EventTable[static_cast<size_t>(n)];
    if (record.Category != Screens.ExtraCategory) continue;
    if (record.Seen != 0 && !save::IsExtraTitle(record)) RowRecords[row] = n;
    ++row;
  }
}

// The title of a row's scene over its button (kind `EventRow`).
void DrawRowTitle(int32_t button, int32_t x, int32_t y, int32_t) {
  const int32_t row = button - FirstRow;
  if (row < 0 || row >= RowCount || RowRecords[static_cast<size_t>(row)] == -1) return;
  const auto& title = save::System.EventTable[static_cast<size_t>(RowRecords[static_cast<size_t>(row)])].Title;
  const std::string_view text(title.data(), strnlen(title.data(), title.size()));
  gfx::DrawShadowTextSmall(gfx::MainCanvas(), x + 27, y + 3, text, TitleColour, script::ColourSettings.ShadowColour());
}

// The buttons and the list of the current category, drawn by one button step.
void ShowCategory() {
  BuildList();
  ClearButtons();
  for (int32_t i = 0; i < FirstTab; ++i) AddButton(geometry::Extras + i, LayerBackground);
  for (int32_t t = 0; t < save::CategoryCount; ++t) AddButton(geometry::ExtrasTab + t, LayerBackground);
  for (int32_t k = 0; k < RowCount; ++k) AddButton(geometry::ExtrasRow + k, EventRow);
  ButtonTable.ListRowDrawer = DrawRowTitle;
  SetRadioGroup(FirstTab, save::CategoryCount, Screens.ExtraCategory);
  SetButtonEnabled(ThisScreen, false);
  for (int32_t k = 0; k < RowCount; ++k) SetButtonEnabled(FirstRow + k, RowRecords[static_cast<size_t>(k)] != -1);
  UpdateButtonsRestoring();
}

void Replay(int32_t row) {
  const int32_t record = RowRecords[static_cast<size_t>(row)];
  // A row disabled in this step is still reported once.
  if (record == -1) return;
  core::Shell.ExtraKind = core::extra::EventReplay;
  script::StartReplay(record);
}

}  // namespace

void SetupEventReplay() {
  gfx::Canvas& background = gfx::LayerCanvas(10);
  gfx::LoadFile(background, "sys\\ivent_BG.TIc");
  gfx::CopyPicture(background, gfx::ScreenCanvas(3));
  LoadButtonSheet("sys\\gift_button.TIM");
  gfx::CopyPicture(gfx::ScreenCanvas(3), gfx::MainCanvas());
  core::Shell.GameMode = core::mode::EventReplay;
  script::Interpreter.WaitState = script::wait::None;
  ShowCategory();
}

void StepEventReplay() {
  // The fade that opens a replay runs here; the replay's script runs from the next step on.
  if (script::Interpreter.WaitState != script::wait::None) {
    script::StepWaitState();
    if (script::Interpreter.WaitState == script::wait::None) core::Shell.GameMode = core::mode::ExtraScript;
    return;
  }
  const int32_t clicked = UpdateButtonsRestoring();
  if (clicked == Back) {
    core::Shell.GameMode = core::mode::TitleLoad;
  } else if (clicked == ToGallery) {
    core::Shell.GameMode = core::mode::CgModeSetUp;
  } else if (clicked >= FirstTab && clicked < FirstRow) {
    if (clicked - FirstTab == Screens.ExtraCategory) return;
    Screens.ExtraCategory = clicked - FirstTab;
    gfx::CopyPicture(gfx::ScreenCanvas(3), gfx::MainCanvas());
    ShowCategory();
  } else if (clicked >= FirstRow && clicked < ButtonCount) {
    Replay(clicked - FirstRow);
  }
}

}  // namespace lume::screens
