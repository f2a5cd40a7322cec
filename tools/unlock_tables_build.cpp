// The unlock tables' text turned into the ".ev" and ".cg" files: one statement a line, each
// checked against what the game can use, every error reported with its line and column.
#include <cstring>
#include <optional>
#include <set>

#include "script/package.h"
#include "tools/asm_text.h"
#include "tools/unlock_tables.h"

namespace lume::tools {
namespace {


// Holds every statement's effect until the end: the flags, both record tables, the record numbers
// already described and the errors; BuildUnlockTables makes one per call and runs it once.
class TablesBuilder {
 public:
  // flags_{} zeroes the global flags, which the text then sets only through a flags statement.
  TablesBuilder(std::string fileName, const LabelNames* labels)
      : file_(std::move(fileName)), labels_(labels), flags_{}, events_(save::EventCount), cgs_(save::CgCount) {
    // A record the text leaves out is not in use, and no record has a snapshot until the game
    // registers it.
    for (save::EventRecord& record : events_) {
      record.Category = -1;
      record.ColourSettings[0] = -1;
    }
    for (save::CgRecord& record : cgs_) record.Category = -1;
  }

  UnlockTablesResult Run(std::string_view text) {
    int line = 1;
    for (size_t start = 0; start <= text.size() && errors_.size() < MaxErrors; ++line) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      Statement(line, text.substr(start, end - start));
      start = end + 1;
    }
    UnlockTablesResult result;
    result.errors = errors_;
    // Any error leaves both files empty, so the caller gets either files or errors.
    if (!errors_.empty()) return result;
    result.files.ev.resize(EventFileSize);
    std::memcpy(result.files.ev.data(), flags_.data(), flags_.size());
    // The events follow the flags as raw bytes; EventFileSize minus the flags is EventCount
    // records, exactly the bytes of events_.
    std::memcpy(result.files.ev.data() + flags_.size(), events_.data(), EventFileSize - flags_.size());
    result.files.cg.resize(CgFileSize);
    std::memcpy(result.files.cg.data(), cgs_.data(), CgFileSize);
    return result;
  }

 private:
  // Error drops messages past this count and Run stops reading lines at it, so a text of bad lines
  // reports at most 50.
  static constexpr size_t MaxErrors = 50;

  void Error(int line, int column, const std::string& message) {
    if (errors_.size() < MaxErrors) {
      errors_.push_back(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message);
    }
  }

  void Statement(int line, std::string_view raw) {
    // Columns count from 1; rest is given head's column plus head's length so the columns of
    // operands point into the original line.
    Piece text = Trim({StripComment(raw), 1});
    if (text.text.empty()) return;
    Piece head = SplitTokens(text)[0];
    Piece rest = Trim({text.text.substr(head.text.size()), text.column + static_cast<int>(head.text.size())});
    std::vector<Piece> operands = SplitOperands(rest);
    if (head.text == "event") return Event(line, head, operands);
    if (head.text == "cg") return Cg(line, head, operands);
    if (head.text == "flags") return Flags(line, head, operands);
    Error(line, head.column, "'" + std::string(head.text) + "' is no statement: event, cg or flags");
  }

  // An integer operand within low..high, or nothing after the error.
  std::optional<int32_t> Number(int line, Piece piece, int64_t low, int64_t high, const char* what) {
    std::optional<int64_t> value = ParseInteger(piece.text);
    // The range is tested on the 64-bit value, so the narrowing cast only sees a value within
    // low..high; an unparsable operand gets the same range message.
    if (value && *value >= low && *value <= high) return static_cast<int32_t>(*value);
    Error(line, piece.column, std::string(what) + " is " + std::to_string(low) + ".." + std::to_string(high));
    return std::nullopt;
  }

  // A record number of a table of `count` records not described before, or nothing after the error.
  std::optional<int32_t> RecordNumber(int line, Piece piece, int32_t count, std::set<int32_t>& used, const char* kind) {
    std::optional<int32_t> n = Number(line, piece, 0, count - 1, "a record number");
    // A number already described is an error and the first description stands; an out-of-range
    // number is never entered in used.
    if (n && !used.insert(*n).second) {
      Error(line, piece.column, std::string(kind) + " " + std::to_string(*n) + " is described twice");
      return std::nullopt;
    }
    return n;
  }

  // A string literal whose Shift-JIS fits `size` bytes with its terminating zero.
  std::optional<std::string> Text(int line, Piece piece, size_t size, const char* what) {
    std::string error;
    std::optional<std::string> bytes = ParseStringLiteral(piece.text, error);
    if (!bytes) {
      Error(line, piece.column, error);
    } else if (bytes->empty()) {
      Error(line, piece.column, std::string(what) + " is empty");
    } else if (bytes->size() >= size) {
      Error(line, piece.column, std::string(what) + " takes " + std::to_string(bytes->size()) +
                                    " bytes in Shift-JIS; at most " + std::to_string(size - 1) + " fit");
    } else {
      return bytes;
    }
    return std::nullopt;
  }

  // The optional last operand: `unlocked`. Nothing after an error.
  std::optional<int32_t> Unlocked(int line, const std::vector<Piece>& operands, size_t at) {
    // No operand at `at` means locked (0); only the word unlocked gives 1.
    if (operands.size() <= at) return 0;
    if (operands[at].text == "unlocked") return 1;
    Error(line, operands[at].column, "'" + std::string(operands[at].text) + "' is not 'unlocked'");
    return std::nullopt;
  }

  // A scene's start: a label of the game package by name, or an offset in the code image.
  std::optional<int32_t> Start(int line, Piece piece) {
    // IsName decides between a label and an offset; either way the start ends in 0..CodeSize-1,
    // the range the printer checks.
    if (!IsName(piece.text)) return Number(line, piece, 0, script::CodeSize - 1, "a start offset");
    const std::string name(piece.text);
    if (!labels_) {
      Error(line, piece.column, "label '" + name + "' needs the game package (--package)");
    } else if (auto found = labels_->offsets.find(name); found == labels_->offsets.end()) {
      Error(line, piece.column, "the game package has no label '" + name + "'");
    } else if (found->second < 0 || static_cast<uint32_t>(found->second) >= script::CodeSize) {
      Error(line, piece.column, "label '" + name + "' lies outside the code image");
    } else {
      return found->second;
    }
    return std::nullopt;
  }

  // event NUMBER, CATEGORY, "TITLE", START [, unlocked]
  void Event(int line, Piece head, const std::vector<Piece>& operands) {
    if (operands.size() != 4 && operands.size() != 5) {
      return Error(line, head.column, "event takes NUMBER, CATEGORY, \"TITLE\", START [, unlocked]");
    }
    // Every operand is checked before any result is tested, so one line reports all its bad
    // operands, not only the first.
    std::optional<int32_t> n = RecordNumber(line, operands[0], save::EventCount, usedEvents_, "event");
    std::optional<int32_t> category = Number(line, operands[1], 0, save::CategoryCount - 1, "a category");
    std::optional<std::string> title = Text(line, operands[2], sizeof(save::EventRecord::Title), "the title");
    std::optional<int32_t> start = Start(line, operands[3]);
    std::optional<int32_t> unlocked = Unlocked(line, operands, 4);
    // The record is written only when all operands are valid, yet a valid record number is already
    // in usedEvents_, so describing it again still counts as twice.
    if (!n || !category || !title || !start || !unlocked) return;
    save::EventRecord& record = events_[static_cast<size_t>(*n)];
    record.Seen = *unlocked;
    record.Category = *category;
    record.StartOffset = *start;
    // Text kept title->size() below the field's size, so the copy never fills the whole field.
    std::memcpy(record.Title.data(), title->data(), title->size());
  }

  // cg NUMBER, CATEGORY, SLOT, "PATH" [, unlocked]
  void Cg(int line, Piece head, const std::vector<Piece>& operands) {
    if (operands.size() != 4 && operands.size() != 5) {
      return Error(line, head.column, "cg takes NUMBER, CATEGORY, SLOT, \"PATH\" [, unlocked]");
    }
    std::optional<int32_t> n = RecordNumber(line, operands[0], save::CgCount, usedCgs_, "cg");
    std::optional<int32_t> category = Number(line, operands[1], 0, save::CategoryCount - 1, "a category");
    std::optional<int32_t> slot = Number(line, operands[2], 0, PageSlotCount - 1, "a page slot");
    std::optional<std::string> path = Text(line, operands[3], sizeof(save::CgRecord::PicturePath), "the path");
    std::optional<int32_t> unlocked = Unlocked(line, operands, 4);
    if (!n || !category || !slot || !path || !unlocked) return;
    save::CgRecord& record = cgs_[static_cast<size_t>(*n)];
    record.Unlocked = *unlocked;
    record.Category = *category;
    record.PageSlot = *slot;
    std::memcpy(record.PicturePath.data(), path->data(), path->size());
  }

  // flags B0, …, B9: the global flags a game starts with.
  void Flags(int line, Piece head, const std::vector<Piece>& operands) {
    // flagsLine_ is 0 until a flags statement, as lines count from 1; a second flags statement is
    // told the first one's line.
    if (flagsLine_) return Error(line, head.column, "the flags are given on line " + std::to_string(flagsLine_));
    if (operands.size() != flags_.size()) return Error(line, head.column, "flags takes the ten flags' bytes");
    // Set before the values are checked, so even a flags line with bad bytes makes a later flags
    // line an error.
    flagsLine_ = line;
    for (size_t i = 0; i < flags_.size(); ++i) {
      // Each valid byte is stored even when another on the line fails; any error makes Run return
      // no files anyway.
      if (std::optional<int32_t> value = Number(line, operands[i], 0, 255, "a flag")) flags_[i] = static_cast<uint8_t>(*value);
    }
  }

  std::string file_;
  const LabelNames* labels_;
  std::array<uint8_t, save::GlobalFlagCount> flags_;
  int flagsLine_ = 0;
  std::vector<save::EventRecord> events_;
  std::vector<save::CgRecord> cgs_;
  std::set<int32_t> usedEvents_;
  std::set<int32_t> usedCgs_;
  std::vector<std::string> errors_;
};

}  // namespace

// A fresh builder per call, so no record numbers, flags or errors carry over between texts.
UnlockTablesResult BuildUnlockTables(std::string_view text, const std::string& fileName, const LabelNames* labels) {
  return TablesBuilder(fileName, labels).Run(text);
}

}  // namespace lume::tools
