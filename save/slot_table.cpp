// "data\sys\f.dat": the save slots' summaries, in slot order.
#include "save/save.h"
#include "save/system_file_io.h"
#include "save/table_image.h"

namespace lume::save {
namespace {

constexpr const char* SlotTableFile = "data\\sys\\f.dat";

// An empty slot as a new table holds it.
constexpr SaveSlotInfo EmptySlot{.Day = -1, .Reserved1 = 0, .Reserved2 = 999, .Label = {}, .Comment = {}};

}  // namespace

void LoadSlotTable() {
  System.SaveSlotTable.fill(EmptySlot);
  if (!ReadSystemFile(SlotTableFile, ImageBytes(System.SaveSlotTable))) WriteSlotTable();
}

void WriteSlotTable() { WriteSystemFile(SlotTableFile, ImageBytes(System.SaveSlotTable)); }

}  // namespace lume::save
