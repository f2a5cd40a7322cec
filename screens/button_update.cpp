// The three updates of the button table and the drawing of a button.
#include "core/core.h"
#include "gfx/blit.h"
#include "screens/button_geometry.h"
#include "screens/buttons.h"

namespace lume::screens {
namespace {

// PictureOnly draws the picture over whatever MainCanvas already holds; Restoring goes through
// DrawButton, which first copies the background back under the button.
enum class Redraw { PictureOnly, Restoring };
enum class ReportEdge { Release, Press };

// The picture of the button's drawn state, over whatever `MainCanvas` holds, the green key
// transparent.
void DrawPicture(const ButtonRecord& record) {
  const ButtonGeometry* g = GeometryOf(record.geometry);
  // Only states Normal to Disabled (0 to 3) index a source picture, so DrawnNothing (4) or a
  // damaged value draws nothing.
  if (!g || record.drawnState < Normal || record.drawnState > Disabled) return;
  const Point32 source = g->source[record.drawnState];
  // The key 0, 255, 0 makes pure green pixels of the sheet transparent.
  gfx::BlitKeyed(ButtonSheet(), gfx::MainCanvas(), source.x, source.y, g->width, g->height, g->screen.x,
                 g->screen.y, 0, 255, 0);
}

void Draw(int32_t index, Redraw redraw) {
  if (redraw == Redraw::Restoring) {
    DrawButton(index);
  } else {
    DrawPicture(ButtonTable.Records[static_cast<size_t>(index)]);
  }
}

int32_t Update(Redraw redraw, ReportEdge edge) {
  const core::InputState& input = core::Input;
  const bool edgeNow = edge == ReportEdge::Release ? input.LeftReleased != 0 : input.LeftPressed != 0;
  // Cleared on every call, so DragDelta is 0 unless a tracked drag moved during this step.
  ButtonTable.DragDelta = 0;
  int32_t result = -1;
  // Later buttons overwrite result, so the highest index that got the edge under the cursor is
  // reported.
  for (int32_t i = 0; i < ButtonTable.Count; ++i) {
    ButtonRecord& record = ButtonTable.Records[static_cast<size_t>(i)];
    if (!record.active) continue;
    const ButtonGeometry* g = GeometryOf(record.geometry);
    if (!g) continue;
    const int32_t old = record.drawnState;
    // Off the cursor, a button returns to its rest picture; a DrawnNothing state always differs
    // from the rest state and so forces a redraw.
    if (!g->Contains(input.CursorX, input.CursorY)) {
      if (record.drawnState != record.restState) {
        record.drawnState = record.restState;
        Draw(i, redraw);
      }
    } else {
      record.drawnState = input.LeftHeld ? Pressed : Hover;
      // The anchor is taken only once, when the held button is the drag button and no anchor
      // exists yet.
      if (input.LeftHeld && i == ButtonTable.DragButton && ButtonTable.DragAnchor == -1) {
        ButtonTable.DragAnchor = input.CursorY;
      }
      // A disabled button is not drawn here; the block below gives it its disabled picture.
      if (record.restState != Disabled && record.drawnState != old) Draw(i, redraw);
      if (edgeNow) result = i;
    }
    if (record.restState == Disabled) {
      // Cleared active makes later updates skip this record at the check above.
      record.active = 0;
      if (record.drawnState != Disabled) {
        record.drawnState = Disabled;
        Draw(i, redraw);
      }
    }
  }
  if (input.LeftHeld && ButtonTable.DragAnchor != -1) {
    // With anchor 100 and cursor 112, DragDelta becomes 12 and the anchor moves to 112; letting go
    // clears the anchor.
    ButtonTable.DragDelta = input.CursorY - ButtonTable.DragAnchor;
    ButtonTable.DragAnchor = input.CursorY;
  } else {
    ButtonTable.DragAnchor = -1;
  }
  return result;
}

}  // namespace

int32_t UpdateButtons() { return Update(Redraw::PictureOnly, ReportEdge::Release); }
int32_t UpdateButtonsRestoring() { return Update(Redraw::Restoring, ReportEdge::Release); }
int32_t UpdateButtonsOnPress() { return Update(Redraw::Restoring, ReportEdge::Press); }

void DrawButton(int32_t index) {
  // The bound is the table's capacity of 64 records, not Count.
  if (index < 0 || index >= ButtonRecordCount) return;
  const ButtonRecord& record = ButtonTable.Records[static_cast<size_t>(index)];
  const ButtonGeometry* g = GeometryOf(record.geometry);
  if (!g) return;
  // Kind 3 restores its rectangle from ScreenCanvas 3 and the other kinds from LayerCanvas 10,
  // copied to the same position.
  const gfx::Canvas& background = record.kind == SceneBackground ? gfx::ScreenCanvas(3) : gfx::LayerCanvas(10);
  gfx::Blit(background, gfx::MainCanvas(), g->screen.x, g->screen.y, g->width, g->height, g->screen.x, g->screen.y);
  DrawPicture(record);
  // The row drawer runs after the picture, so its text lies over it.
  if ((record.kind == KeywordRow || record.kind == EventRow) && ButtonTable.ListRowDrawer) {
    ButtonTable.ListRowDrawer(index, g->screen.x, g->screen.y, record.drawnState);
  }
}

}  // namespace lume::screens
