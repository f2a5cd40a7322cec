// What the game and the extra screens do with the records of the unlock tables: the extra
// episode of a category found and unlocked, a CG record unlocked, and everything unlocked at once.
#include <cstring>
#include <string>

#include "core/core.h"
#include "save/save.h"

namespace lume::save {
namespace {

// The lowest record of the category titled "EXTRA"; with `unlockedOnly`, of those unlocked.
int32_t FindExtraEpisode(int32_t category, bool unlockedOnly) {
  for (int32_t n = 0; n < EventCount; ++n) {
    const EventRecord& record = System.EventTable[static_cast<size_t>(n)];
    if (record.Category != category || !IsExtraTitle(record)) continue;
    if (unlockedOnly && !record.Seen) continue;
    return n;
  }
  return -1;
}

}  // namespace

bool IsExtraTitle(const EventRecord& record) {
  constexpr char Extra[] = "EXTRA";
  const size_t length = strnlen(record.Title.data(), record.Title.size());
  if (length != sizeof Extra - 1) return false;
  for (size_t i = 0; i < length; ++i) {
    char c = record.Title[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != Extra[i]) return false;
  }
  return true;
}

int32_t FindExtraRecord(int32_t category) { return FindExtraEpisode(category, true); }

void ExEventSet(int32_t category) {
  if (category < 0 || category >= CategoryCount) {
    const std::string text =
        "ExEventSet " + std::to_string(category) + "（０～" + std::to_string(CategoryCount) + "の範囲です)";
    core::ErrorBox(text, "パラメーターエラー");
    return;
  }
  const int32_t n = FindExtraEpisode(category, false);
  if (n < 0) {
    core::ErrorBox("ExEventSet " + std::to_string(category) + "（登録されていません)", "ExEventSet:");
    return;
  }
  System.EventTable[static_cast<size_t>(n)].Seen = 1;
}

void UnlockCgRecord(int32_t n) {
  if (n < 0 || n >= CgCount) return;
  System.CgTable[static_cast<size_t>(n)].Unlocked = 1;
}

void UnlockAllRecords() {
  for (EventRecord& record : System.EventTable) {
    if (record.Category != -1) record.Seen = 1;
  }
  for (CgRecord& record : System.CgTable) {
    if (record.Category != -1) record.Unlocked = 1;
  }
}

}  // namespace lume::save
