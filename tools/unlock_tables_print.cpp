// The ".ev" and ".cg" files turned back into the unlock tables' text: the flags when any is set,
// then the records in use in number order, events before pictures.
#include <cstring>

#include "script/package.h"
#include "tools/asm_text.h"
#include "tools/unlock_tables.h"

namespace lume::tools {
namespace {


// -1 never reaches here; Event and Cg return on it before this check.
bool IsCategory(int32_t category) { return category >= 0 && category < save::CategoryCount; }

// A zero-terminated field as a literal; nothing for an empty field or one without its zero.
template <size_t Size>
std::optional<std::string> Literal(const std::array<char, Size>& field) {
  // An empty field, or one with no zero in its Size bytes, gives nothing, since the builder could
  // not turn it back: it refuses empty text and always leaves room for the zero.
  const size_t length = strnlen(field.data(), Size);
  if (length == 0 || length == Size) return std::nullopt;
  return QuoteBytes(std::string_view(field.data(), length));
}

// Fills flags_, events_ and cgs_ section by section and stops at the first record the text cannot
// describe; PrintUnlockTables makes one per call.
class TablesPrinter {
 public:
  explicit TablesPrinter(const LabelNames* labels) : labels_(labels) {}

  UnlockTablesText Run(std::span<const uint8_t> ev, std::span<const uint8_t> cg) {
    UnlockTablesText result;
    std::array<uint8_t, save::GlobalFlagCount> flags;
    std::vector<save::EventRecord> events(save::EventCount);
    std::vector<save::CgRecord> cgs(save::CgCount);
    // PrintUnlockTables checked both sizes before Run, so these copies stay within ev and cg.
    std::memcpy(flags.data(), ev.data(), flags.size());
    std::memcpy(events.data(), ev.data() + flags.size(), EventFileSize - flags.size());
    std::memcpy(cgs.data(), cg.data(), CgFileSize);
    Flags(flags);
    // Only the first bad record is reported; the loops stop once error_ is set.
    for (size_t n = 0; n < events.size() && error_.empty(); ++n) Event(n, events[n]);
    for (size_t n = 0; n < cgs.size() && error_.empty(); ++n) Cg(n, cgs[n]);
    result.error = error_;
    if (error_.empty()) {
      // Empty sections are skipped and a blank line goes only between sections, so all-zero flags
      // and no records give empty text.
      for (const std::string& section : {flags_, events_, cgs_}) {
        if (section.empty()) continue;
        if (!result.text.empty()) result.text += '\n';
        result.text += section;
      }
    }
    return result;
  }

 private:
  void Flags(const std::array<uint8_t, save::GlobalFlagCount>& flags) {
    bool any = false;
    for (uint8_t flag : flags) any = any || flag != 0;
    // All-zero flags print no line, matching the zeroes the builder keeps when the text has no
    // flags statement.
    if (!any) return;
    flags_ = "flags ";
    for (size_t i = 0; i < flags.size(); ++i) flags_ += (i ? ", " : "") + std::to_string(flags[i]);
    flags_ += '\n';
  }

  // The start by its label's name when one names it, else as an offset.
  std::string Start(int32_t offset) const {
    if (labels_) {
      // names holds the first label's name at each offset, so a start shared by labels prints by
      // that name.
      if (auto found = labels_->names.find(offset); found != labels_->names.end()) return found->second;
    }
    return std::to_string(offset);
  }

  void Event(size_t n, const save::EventRecord& record) {
    if (record.Category == -1) return;
    const std::string what = "event record " + std::to_string(n);
    std::optional<std::string> title = Literal(record.Title);
    if (!IsCategory(record.Category)) {
      error_ = what + " has category " + std::to_string(record.Category) + ", not 0..9 or -1 (not in use)";
    } else if (!title) {
      error_ = what + " has no title, or one without its terminating zero";
    } else if (record.StartOffset < 0 || static_cast<uint32_t>(record.StartOffset) >= script::CodeSize) {
      error_ = what + " starts at " + std::to_string(record.StartOffset) + ", outside the code image";
    } else {
      // Any nonzero Seen prints unlocked, which the builder turns back into 1: Seen 2 comes back
      // as 1.
      events_ += "event " + std::to_string(n) + ", " + std::to_string(record.Category) + ", " + *title + ", " +
                 Start(record.StartOffset) + (record.Seen ? ", unlocked" : "") + "\n";
    }
  }

  void Cg(size_t n, const save::CgRecord& record) {
    if (record.Category == -1) return;
    const std::string what = "cg record " + std::to_string(n);
    std::optional<std::string> path = Literal(record.PicturePath);
    if (!IsCategory(record.Category)) {
      error_ = what + " has category " + std::to_string(record.Category) + ", not 0..9 or -1 (not in use)";
    } else if (record.PageSlot < 0 || record.PageSlot >= PageSlotCount) {
      error_ = what + " has page slot " + std::to_string(record.PageSlot) + ", not 0..11";
    } else if (!path) {
      error_ = what + " has no path, or one without its terminating zero";
    } else {
      cgs_ += "cg " + std::to_string(n) + ", " + std::to_string(record.Category) + ", " + std::to_string(record.PageSlot) +
              ", " + *path + (record.Unlocked ? ", unlocked" : "") + "\n";
    }
  }

  const LabelNames* labels_;
  std::string flags_, events_, cgs_;
  std::string error_;
};

}  // namespace

UnlockTablesText PrintUnlockTables(std::span<const uint8_t> ev, std::span<const uint8_t> cg, const LabelNames* labels) {
  // Both sizes are checked before TablesPrinter copies whole tables from them.
  if (ev.size() != EventFileSize || cg.size() != CgFileSize) {
    return {"", "an .ev file holds " + std::to_string(EventFileSize) + " bytes and a .cg file " +
                    std::to_string(CgFileSize)};
  }
  return TablesPrinter(labels).Run(ev, cg);
}

}  // namespace lume::tools
