// The scenario disassembler. The code is decoded instruction by instruction with the opcode
// table (bytes that are no instruction, or an instruction cut off by the end of the file, are
// written as data); labels are placed where the label table points at an instruction, offsets
// get marks. The text is then assembled again: a table file that the names and values cannot
// reproduce is written out as raw bytes, and the result must give back every file exactly.
#include <map>
#include <set>

#include "script/opcode_table.h"
#include "script/package.h"
#include "tools/asm_scenario.h"
#include "tools/asm_text.h"

namespace lume::tools {
namespace {

namespace operand = script::operand;

// A value as stored: a kind byte, followed by a 4-byte payload only for kinds 0 to 3. ValueText
// prints kind 0 as a number and kind 1 as a switch.
struct DisValue {
  uint8_t kind = 0;
  int32_t payload = 0;
};

// `kind` is the opcode table's operand letter, and it selects which fields are filled: `number`
// for scalars, `value`, `text`, `condition` with its closing `terminator`, `list` for label lists,
// switch lists and choice targets, and `texts` for choice and message strings.
struct DisOperand {
  char kind = 0;
  int32_t number = 0;
  DisValue value;
  std::string text;
  std::vector<DisValue> condition;
  DisValue terminator{2, 0};
  std::vector<int32_t> list;
  std::vector<std::string> texts;
};

struct Instruction {
  uint32_t offset = 0;
  // Size 1 with no info is how DecodeCode steps over an undecodable byte.
  uint32_t size = 1;
  const script::OpcodeInfo* info = nullptr;  // null: a data byte
  std::vector<DisOperand> operands;
};

// Reads a file's bytes; a read past the end clears `ok`.
class Cursor {
 public:
  Cursor(const std::vector<uint8_t>& bytes, size_t at) : bytes_(bytes), at_(at) {}
  bool ok() const { return ok_; }
  size_t at() const { return at_; }
  uint8_t Byte() {
    if (at_ >= bytes_.size()) return Fail();
    return bytes_[at_++];
  }
  int32_t Int() {
    // The second test catches a position past the end, where the unsigned subtraction would wrap
    // and pass the first test.
    if (bytes_.size() - at_ < 4 || at_ > bytes_.size()) return Fail();
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 4;
    return static_cast<int32_t>(value);
  }
  DisValue Value() {
    // The payload is read only for kinds up to 3. Higher kinds are a single byte.
    DisValue value{Byte(), 0};
    if (value.kind <= 3) value.payload = Int();
    return value;
  }
  // Reads up to the zero byte and leaves it out. A file that ends before a zero byte fails the
  // cursor.
  std::string String() {
    std::string text;
    while (ok_) {
      uint8_t byte = Byte();
      if (!ok_ || byte == 0) break;
      text += static_cast<char>(byte);
    }
    return text;
  }

 private:
  // Moving to the end makes every later read fail too, so a decode loop stops after its current
  // step.
  uint8_t Fail() {
    ok_ = false;
    at_ = bytes_.size();
    return 0;
  }
  const std::vector<uint8_t>& bytes_;
  size_t at_;
  bool ok_ = true;
};

// The instruction at `offset`, or nothing when the file ends inside it (or its list count is
// negative, which the text cannot write).
std::optional<Instruction> Decode(const std::vector<uint8_t>& code, uint32_t offset, const script::OpcodeInfo& info) {
  // Operands start after the single opcode byte.
  Cursor cursor(code, offset + 1);
  Instruction instruction;
  instruction.offset = offset;
  instruction.info = &info;
  for (const char* kind = info.operands; *kind && cursor.ok(); ++kind) {
    DisOperand op;
    op.kind = *kind;
    switch (*kind) {
      case operand::Byte: op.number = cursor.Byte(); break;
      case operand::Int:
      case operand::Switch:
      case operand::Label:
      case operand::Offset: op.number = cursor.Int(); break;
      case operand::Value: op.value = cursor.Value(); break;
      case operand::String: op.text = cursor.String(); break;
      case operand::Condition:
        // Values are read until one of kind 2, which closes the condition and is kept as its
        // terminator.
        while (cursor.ok()) {
          DisValue value = cursor.Value();
          if (value.kind == 2) {
            op.terminator = value;
            break;
          }
          op.condition.push_back(value);
        }
        break;
      case operand::LabelList:
      case operand::SwitchList: {
        int32_t count = cursor.Int();
        // A count larger than the whole code cannot be stored there, so it is rejected at once
        // instead of reading entry by entry up to the end.
        if (count < 0 || static_cast<size_t>(count) > code.size()) return std::nullopt;
        for (int32_t i = 0; i < count && cursor.ok(); ++i) op.list.push_back(cursor.Int());
        break;
      }
      case operand::Choice: {
        // A byte count, then all label numbers, then all texts. `list` and `texts` stay
        // index-aligned for OperandText.
        int count = cursor.Byte();
        for (int i = 0; i < count && cursor.ok(); ++i) op.list.push_back(cursor.Int());
        for (int i = 0; i < count && cursor.ok(); ++i) op.texts.push_back(cursor.String());
        break;
      }
      case operand::MessageLines: {
        int count = cursor.Byte();
        for (int i = 0; i < count && cursor.ok(); ++i) op.texts.push_back(cursor.String());
        break;
      }
      // An operand letter not handled here makes the opcode byte data.
      default: return std::nullopt;
    }
    instruction.operands.push_back(std::move(op));
  }
  if (!cursor.ok()) return std::nullopt;
  instruction.size = static_cast<uint32_t>(cursor.at() - offset);
  return instruction;
}


// The zero-terminated text in `bytes` (at most `size` bytes).
std::string FieldText(const std::vector<uint8_t>& bytes, size_t at, size_t size) {
  std::string text;
  // Stops at the first zero byte, at `size` bytes, or at the end of the file, whichever comes
  // first.
  for (size_t i = at; i < at + size && i < bytes.size() && bytes[i]; ++i) text += static_cast<char>(bytes[i]);
  return text;
}

// Little-endian with no bounds check, so callers keep at + 4 within `bytes`.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return static_cast<int32_t>(value);
}

class Disassembler {
 public:
  explicit Disassembler(const PackageFiles& files) : files_(files) {}

  // The steps must run in this order. Labels and offset marks need the instruction boundaries, and
  // MarkOffsets skips positions that PlaceLabels already named. The first print builds the tables
  // from names and values only. Each of the four table files that does not come back identical is
  // then written as raw table lines, and the text is assembled once more.
  DisResult Run() {
    DecodeCode();
    NameSwitches();
    PlaceLabels();
    MarkOffsets();
    DisResult result;
    std::string text = Print({});
    AsmResult again = AssembleScenario(text, "dis");
    if (!again.errors.empty()) {
      result.error = "the text does not assemble: " + again.errors.front();
      return result;
    }
    std::vector<std::string> raw;
    for (const char* extension : {".sw", ".lb", ".lbn", ".swn"}) {
      if (again.files.File(extension) != files_.File(extension)) raw.push_back(extension);
    }
    if (!raw.empty()) {
      text = Print(raw);
      again = AssembleScenario(text, "dis");
    }
    // The final check compares all five files, including .sd, so any difference yields an error
    // and no text.
    if (!again.errors.empty() || !(again.files == files_)) {
      result.error = "the text does not give back the same bytes";
      return result;
    }
    result.text = std::move(text);
    return result;
  }

 private:
  void DecodeCode() {
    const std::vector<uint8_t>& code = files_.sd;
    uint32_t offset = 0;
    while (offset < code.size()) {
      Instruction instruction;
      instruction.offset = offset;
      // An unknown opcode, or a decode that fails, keeps the default instruction: one data byte.
      if (const script::OpcodeInfo* info = script::FindOpcode(code[offset])) {
        if (std::optional<Instruction> decoded = Decode(code, offset, *info)) instruction = std::move(*decoded);
      }
      boundaries_.insert(offset);
      offset += instruction.size;
      code_.push_back(std::move(instruction));
    }
    // The end of the code counts as a boundary, so a label may point just past the last
    // instruction.
    boundaries_.insert(static_cast<uint32_t>(code.size()));
  }

  // Appends '_' until the name is free, so "L3" gives "L3_" when "L3" is taken. The result is
  // reserved for labels and offset marks.
  std::string UniqueName(std::string name) {
    while (usedNames_.count(name)) name += '_';
    usedNames_.insert(name);
    return name;
  }

  // Reads one fixed-size name record per switch, for the smaller of the records in .swn and
  // SwitchCount. A name that is invalid, or already taken by a lower switch, is dropped, so that
  // switch is written by number.
  void NameSwitches() {
    std::set<std::string> used;
    size_t records = std::min<size_t>(files_.swn.size() / script::NameTextSize, script::SwitchCount);
    for (size_t i = 0; i < records; ++i) {
      std::optional<std::string> name = NameFromShiftJis(FieldText(files_.swn, i * script::NameTextSize, script::NameTextSize));
      if (name && used.insert(*name).second) switchNames_[i] = *name;
    }
  }

  // Only an instruction start or the end of the code can carry a label line. Negative offsets
  // never can.
  bool Placeable(int32_t offset) const { return offset >= 0 && boundaries_.count(static_cast<uint32_t>(offset)); }

  void PlaceLabels() {
    // .lb holds 4 bytes per label, and .lbn holds two name fields per label: a name and then a
    // description.
    size_t count = files_.lb.size() / 4;
    size_t named = files_.lbn.size() / (2 * script::NameTextSize);
    std::map<int32_t, std::string> fromNames;
    for (size_t i = 0; i < count; ++i) {
      int32_t position = Int32At(files_.lb, i * 4);
      std::string first = i < named ? FieldText(files_.lbn, i * 2 * script::NameTextSize, script::NameTextSize) : "";
      // An entry at offset 0 without a name is treated as unset and left out, except for the last
      // entry, which is defined even then.
      bool define = position != 0 || !first.empty() || i + 1 == count;
      if (!define || !Placeable(position)) continue;
      auto number = static_cast<int32_t>(i);
      labelPositions_[number] = static_cast<uint32_t>(position);
      std::optional<std::string> name = NameFromShiftJis(first);
      // A stored name is used only if it is valid and not yet taken. Otherwise the label gets
      // "L<number>" in the loop below.
      if (name && !usedNames_.count(*name)) labelNames_[number] = UniqueName(*name);
      if (i < named) {
        std::string second = FieldText(files_.lbn, i * 2 * script::NameTextSize + script::NameTextSize, script::NameTextSize);
        if (!second.empty()) descriptions_[number] = second;
      }
    }
    // This loop runs in label-number order. When labels share a position, their lines come in
    // number order and the lowest number names the position for Offset operands.
    for (const auto& [number, position] : labelPositions_) {
      if (!labelNames_.count(number)) labelNames_[number] = UniqueName("L" + std::to_string(number));
      namesAt_[position].push_back("label " + labelNames_[number] + " = " + std::to_string(number) +
                                   (descriptions_.count(number) ? " " + QuoteBytes(descriptions_[number]) : ""));
      if (!offsetNames_.count(position)) offsetNames_[position] = labelNames_[number];
    }
  }

  // Gives each Offset target that has no label a mark, so offset 120 becomes "at_120:". Targets
  // that are not instruction boundaries stay numbers.
  void MarkOffsets() {
    for (const Instruction& instruction : code_) {
      for (const DisOperand& op : instruction.operands) {
        if (op.kind != operand::Offset || !Placeable(op.number)) continue;
        auto position = static_cast<uint32_t>(op.number);
        if (offsetNames_.count(position)) continue;
        offsetNames_[position] = UniqueName("at_" + std::to_string(position));
        namesAt_[position].push_back(offsetNames_[position] + ":");
      }
    }
  }

  std::string SwitchRef(int32_t index) const {
    // Indexes that are out of range or unnamed print as "$<index>".
    if (index >= 0 && index < script::SwitchCount && !switchNames_[index].empty()) return "$" + switchNames_[index];
    return "$" + std::to_string(index);
  }

  std::string LabelRef(int32_t number) const {
    auto found = labelNames_.find(number);
    return found != labelNames_.end() ? found->second : std::to_string(number);
  }

  std::string OffsetRef(int32_t offset) const {
    // Negative offsets and unnamed positions print as plain numbers.
    auto found = offset >= 0 ? offsetNames_.find(static_cast<uint32_t>(offset)) : offsetNames_.end();
    return found != offsetNames_.end() ? found->second : std::to_string(offset);
  }

  std::string ValueText(DisValue value) const {
    if (value.kind == 0) return std::to_string(value.payload);
    if (value.kind == 1) return SwitchRef(value.payload);
    // Kinds 2 and 3 print as "#kind:payload", so {3, 7} gives "#3:7". Higher kinds have no
    // payload.
    if (value.kind <= 3) return "#" + std::to_string(value.kind) + ":" + std::to_string(value.payload);
    return "#" + std::to_string(value.kind);
  }

  // Even positions are operands and odd positions operators. Payloads 0x12–0x17 are comparisons,
  // so 0x14 gives "<". Words 0, 1, 8 and 9 end an item: the 1 bit picks "or" over "and", and the 8
  // bit puts "not" before the item's first token. [$a, 0x12, 1, 9] gives "not $a == 1 or". Any
  // other operator is written as op(...).
  std::string ConditionText(const DisOperand& op) const {
    static const char* const comparisons[] = {"==", ">", "<", ">=", "<=", "!="};
    std::vector<std::string> tokens;
    size_t itemStart = 0;
    for (size_t i = 0; i < op.condition.size(); ++i) {
      DisValue value = op.condition[i];
      if (i % 2 == 0) {
        tokens.push_back(ValueText(value));
        continue;
      }
      int32_t word = value.payload;
      if (value.kind == 0 && word >= 0x12 && word <= 0x17) {
        tokens.push_back(comparisons[word - 0x12]);
      } else if (value.kind == 0 && (word == 0 || word == 1 || word == 8 || word == 9)) {
        if (word & 8) tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(itemStart), "not");
        tokens.push_back(word & 1 ? "or" : "and");
        itemStart = tokens.size();
      } else {
        tokens.push_back("op(" + ValueText(value) + ")");
      }
    }
    // The terminator is written only when its payload is nonzero or the condition is empty; an
    // empty condition gives "#2:0".
    if (op.terminator.payload != 0 || tokens.empty()) tokens.push_back("#2:" + std::to_string(op.terminator.payload));
    std::string text;
    for (const std::string& token : tokens) text += (text.empty() ? "" : " ") + token;
    return text;
  }

  std::string OperandText(const DisOperand& op) const {
    std::vector<std::string> parts;
    switch (op.kind) {
      case operand::Byte:
      case operand::Int: return std::to_string(op.number);
      case operand::Switch: return SwitchRef(op.number);
      case operand::Label: return LabelRef(op.number);
      case operand::Offset: return OffsetRef(op.number);
      case operand::Value: return ValueText(op.value);
      case operand::String: return QuoteBytes(op.text);
      case operand::Condition: return ConditionText(op);
      case operand::LabelList:
        for (int32_t label : op.list) parts.push_back(LabelRef(label));
        break;
      case operand::SwitchList:
        for (int32_t index : op.list) parts.push_back(SwitchRef(index));
        break;
      case operand::Choice:
        // Each choice pairs its target label with its text, as in "L2 \"Yes\"".
        for (size_t i = 0; i < op.list.size(); ++i) parts.push_back(LabelRef(op.list[i]) + " " + QuoteBytes(op.texts[i]));
        break;
      case operand::MessageLines:
        for (const std::string& line : op.texts) parts.push_back(QuoteBytes(line));
        break;
      default: break;
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
  }

  // Writes a file as "table NAME" lines of up to 64 uppercase hex bytes, so 130 bytes give lines
  // of 64, 64 and 2. An empty file gives one "table NAME" line with no bytes.
  static void Hex(std::string& out, const std::vector<uint8_t>& bytes, const char* table) {
    static const char digits[] = "0123456789ABCDEF";
    out += std::string("table ") + table;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (i && i % 64 == 0) out += std::string("\ntable ") + table;
      if (i % 64 == 0) out += ' ';
      out += digits[bytes[i] >> 4];
      out += digits[bytes[i] & 15];
    }
    out += '\n';
  }

  std::string Print(const std::vector<std::string>& raw) const {
    std::string out = "; Written by lume-tool dis: assembling this text gives back the package's bytes.\n";
    // Switch values are read only from a .sw of exactly SwitchFileSize bytes. For any other size
    // no values are printed, and the comparison in Run sends that file to the raw pass.
    bool fullSwitchFile = files_.sw.size() == script::SwitchFileSize;
    for (int i = 0; i < script::SwitchCount; ++i) {
      int32_t value = fullSwitchFile ? Int32At(files_.sw, static_cast<size_t>(i) * 4) : 0;
      // Only switches with a name or a nonzero value get a line.
      if (switchNames_[i].empty() && value == 0) continue;
      out += "switch " + std::to_string(i);
      if (!switchNames_[i].empty()) out += " " + switchNames_[i];
      if (value != 0) out += " = " + std::to_string(value);
      out += '\n';
    }
    // c_str() + 1 drops the leading dot, so ".sw" is written as "table sw".
    for (const std::string& extension : raw) Hex(out, files_.File(extension), extension.c_str() + 1);
    out += '\n';
    std::vector<uint8_t> data;
    // Data bytes gathered between instructions are written 16 per db line.
    auto flushData = [&]() {
      for (size_t i = 0; i < data.size(); i += 16) {
        out += "  db ";
        for (size_t k = i; k < data.size() && k < i + 16; ++k) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "%s0x%02X", k == i ? "" : ", ", data[k]);
          out += buffer;
        }
        out += '\n';
      }
      data.clear();
    };
    // Pending data is flushed first so that label lines and marks fall at their exact offset among
    // the data bytes.
    auto names = [&](uint32_t offset) {
      auto found = namesAt_.find(offset);
      if (found == namesAt_.end()) return;
      flushData();
      for (const std::string& line : found->second) out += line + '\n';
    };
    for (const Instruction& instruction : code_) {
      names(instruction.offset);
      if (!instruction.info) {
        data.push_back(files_.sd[instruction.offset]);
        continue;
      }
      flushData();
      out += std::string("  ") + instruction.info->name;
      std::string operands;
      for (const DisOperand& op : instruction.operands) {
        std::string text = OperandText(op);
        // An empty list gives empty text and is left out of the operand list.
        if (text.empty()) continue;
        operands += (operands.empty() ? " " : ", ") + text;
      }
      out += operands + '\n';
    }
    flushData();
    // Labels and marks at the end of the code print after the last instruction.
    names(static_cast<uint32_t>(files_.sd.size()));
    return out;
  }

  // A reference to the caller's files, which must outlive the Disassembler.
  const PackageFiles& files_;
  std::vector<Instruction> code_;
  // Every instruction start plus the code size. Placeable checks against this set.
  std::set<uint32_t> boundaries_;
  std::array<std::string, script::SwitchCount> switchNames_;
  // Shared by label names and offset marks, so the two never collide.
  std::set<std::string> usedNames_;
  std::map<int32_t, uint32_t> labelPositions_;
  std::map<int32_t, std::string> labelNames_;
  std::map<int32_t, std::string> descriptions_;
  std::map<uint32_t, std::string> offsetNames_;
  // Lines printed before the instruction at each offset: label definitions first, then an offset
  // mark.
  std::map<uint32_t, std::vector<std::string>> namesAt_;
};

}  // namespace

DisResult DisassembleScenario(const PackageFiles& files) { return Disassembler(files).Run(); }

}  // namespace lume::tools
