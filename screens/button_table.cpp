// The button table and the operations that fill and change it.
#include "screens/button_geometry.h"
#include "screens/buttons.h"

namespace lume::screens {

ButtonTableState ButtonTable;

void ButtonTableState::reset() { *this = ButtonTableState{}; }

namespace {

// Records named by an index outside the table are left alone (an index from a screen that
// kept one past a lost 64th button, or from a damaged save).
ButtonRecord* Record(int32_t index) {
  if (index < 0 || index >= ButtonRecordCount) return nullptr;
  return &ButtonTable.Records[static_cast<size_t>(index)];
}

}  // namespace

void SetButtonSheet(gfx::Canvas& sheet) { ButtonTable.Sheet = &sheet; }

gfx::Canvas& ButtonSheet() { return ButtonTable.Sheet ? *ButtonTable.Sheet : gfx::PartsCanvas(); }

void ClearButtons() {
  for (ButtonRecord& record : ButtonTable.Records) record.active = 0;
  ButtonTable.DragButton = -1;
  ButtonTable.Count = 0;
}

void AddButton(int32_t geometry, int32_t kind) {
  if (ButtonTable.Count >= MaxButtons || !GeometryOf(geometry)) return;
  ButtonRecord& record = ButtonTable.Records[static_cast<size_t>(ButtonTable.Count)];
  record.active = 1;
  record.kind = kind;
  record.geometry = geometry;
  record.drawnState = DrawnNothing;
  record.restState = Normal;
  ++ButtonTable.Count;
}

void SetButtonEnabled(int32_t index, bool on) {
  ButtonRecord* record = Record(index);
  if (!record) return;
  const int32_t old = record->restState;
  if (on) {
    record->restState = Normal;
    record->active = 1;
  } else {
    // Still active: the next update draws the disabled picture once and then skips it.
    record->restState = Disabled;
  }
  if (record->restState != old) record->drawnState = DrawnNothing;
}

void SetButtonPicture(int32_t index, int32_t geometry) {
  ButtonRecord* record = Record(index);
  if (!record || !GeometryOf(geometry)) return;
  record->geometry = geometry;
  record->drawnState = DrawnNothing;
}

void SetRadioGroup(int32_t first, int32_t count, int32_t chosen) {
  for (int32_t i = 0; i < count; ++i) {
    if (ButtonRecord* record = Record(first + i)) record->restState = i == chosen ? Pressed : Normal;
  }
}

void ActivateFirstButtons() {
  for (int32_t i = 0; i <= 16; ++i) ButtonTable.Records[static_cast<size_t>(i)].active = 1;
}

void RedrawAllButtons() {
  for (int32_t i = 0; i < ButtonTable.Count; ++i) RedrawButton(i);
}

void RedrawButton(int32_t index) {
  ButtonRecord* record = Record(index);
  if (!record) return;
  record->drawnState = DrawnNothing;
  record->active = 1;
}

}  // namespace lume::screens
