// The scenario assembler: two passes over the text. The first collects the declarations
// (labels, marks, switches, raw tables) so names can be used before they are declared; the
// second encodes the code, and script offsets of names are filled in at the end.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>

#include "script/opcode_table.h"
#include "script/package.h"
#include "tools/asm_scenario.h"
#include "tools/asm_text.h"

namespace lume::tools {
namespace {

namespace operand = script::operand;

// `number` stays -1 until "= N" or NumberLabels sets it, and `position` stays -1 until the encode
// pass meets the label line; `line` and `column` point back at the declaration for errors raised
// later.
struct LabelDef {
  std::string name;
  int32_t number = -1;
  std::string description;  // Shift-JIS
  int line = 0;
  int column = 0;
  int64_t position = -1;
};

// `at` is the index in code_ of a four-byte zero placeholder that ResolveFixups overwrites with
// the position of the named label or mark.
struct Fixup {
  size_t at;
  std::string name;
  int line;
  int column;
};

// The kind byte is written first; only kinds 0 to 3 carry the four-byte payload (see PutValue).
struct Value {
  uint8_t kind = 0;
  int32_t payload = 0;
};

class Assembler {
 public:
  // Splits on '\n' only, keeping views into `text`, so the text must outlive the Assembler;
  // because of `<=`, "a\n" yields the lines "a" and "", and an empty text yields one empty line.
  Assembler(std::string_view text, std::string fileName) : file_(std::move(fileName)) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      lines_.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }

  // The declare pass and NumberLabels must finish before encoding so LabelRef finds numbers of
  // labels declared further down; ResolveFixups runs last because a mark's position is known only
  // once the encode pass has passed it. Errors raised inside Files still reach result.errors.
  AsmResult Run() {
    for (size_t i = 0; i < lines_.size(); ++i) Line(static_cast<int>(i) + 1, lines_[i], Pass::Declare);
    NumberLabels();
    // The encode pass stops early once MaxErrors messages are held.
    for (size_t i = 0; i < lines_.size() && errors_.size() < MaxErrors; ++i) {
      Line(static_cast<int>(i) + 1, lines_[i], Pass::Encode);
      // The runtime reads no more code than its table holds: code past it would never run.
      if (code_.size() > script::CodeSize) {
        // Column 1 because the limit is crossed by the line as a whole, not by one token.
        Error(static_cast<int>(i) + 1, 1,
              "the code grows past the " + std::to_string(script::CodeSize) + " bytes the runtime reads");
        break;
      }
    }
    ResolveFixups();
    AsmResult result;
    if (errors_.empty()) result.files = Files();
    result.errors = errors_;
    return result;
  }

 private:
  enum class Pass { Declare, Encode };
  // Error drops every message beyond this count.
  static constexpr size_t MaxErrors = 50;

  // Control bytes of the text quoted in a message (a stray zero byte above all, which would end
  // the line where it is printed) are shown escaped.
  void Error(int line, int column, const std::string& message) {
    if (errors_.size() >= MaxErrors) return;
    errors_.push_back(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                      EscapeControlBytes(message));
  }

  void Line(int line, std::string_view raw, Pass pass) {
    // Blank and comment-only lines do nothing in either pass; columns count from 1.
    Piece text = Trim({StripComment(raw), 1});
    if (text.text.empty()) return;
    std::vector<Piece> words = SplitTokens(text);
    Piece head = words[0];
    // The offset of the head within the trimmed text is added back, so columns reported for
    // operands point into the original line.
    Piece rest = Trim({text.text.substr(static_cast<size_t>(head.column - text.column) + head.text.size()),
                       head.column + static_cast<int>(head.text.size())});
    // Only a lone word ending in ':' and longer than ":" is a mark; "x: nop" falls through to the
    // instruction lookup.
    if (words.size() == 1 && head.text.size() > 1 && head.text.back() == ':') {
      Piece name{head.text.substr(0, head.text.size() - 1), head.column};
      return pass == Pass::Declare ? DeclareMark(line, name) : Place(name.text);
    }
    // A label is declared in pass one and placed at the current code offset in pass two.
    if (head.text == "label") return pass == Pass::Declare ? DeclareLabel(line, rest) : PlaceLabel(rest);
    // Switch and table lines emit no code, so pass two skips them.
    if (head.text == "switch") {
      if (pass == Pass::Declare) DeclareSwitch(line, rest);
      return;
    }
    if (head.text == "table") {
      if (pass == Pass::Declare) DeclareTable(line, rest);
      return;
    }
    // Everything else only produces code, which pass one ignores.
    if (pass == Pass::Declare) return;
    if (head.text == "db") return EncodeData(line, rest);
    if (head.text == "if" || head.text == "unless") return EncodeBranch(line, head.text == "if", rest);
    EncodeInstruction(line, head, rest);
  }

  // ---- declarations --------------------------------------------------------------------------

  bool NameIsFree(int line, Piece name) {
    // Labels and marks share one namespace; switch names are checked separately in DeclareSwitch.
    if (!IsName(name.text)) {
      Error(line, name.column, "'" + std::string(name.text) + "' is not a name");
      return false;
    }
    if (labelByName_.count(std::string(name.text)) || markByName_.count(std::string(name.text))) {
      Error(line, name.column, "'" + std::string(name.text) + "' is already defined");
      return false;
    }
    return true;
  }

  void DeclareMark(int line, Piece name) {
    if (!NameIsFree(line, name)) return;
    // -1 until Place records the code offset in pass two.
    markByName_[std::string(name.text)] = -1;
  }

  // label NAME [= NUMBER] ["description"]
  void DeclareLabel(int line, Piece rest) {
    std::vector<Piece> tokens = SplitTokens(rest);
    if (tokens.empty()) return Error(line, rest.column, "label needs a name");
    if (!NameIsFree(line, tokens[0])) return;
    LabelDef label;
    label.name = std::string(tokens[0].text);
    label.line = line;
    label.column = tokens[0].column;
    size_t next = 1;
    if (next < tokens.size() && tokens[next].text == "=") {
      if (next + 1 >= tokens.size()) return Error(line, tokens[next].column, "a label number follows '='");
      std::optional<int64_t> number = ParseInteger(tokens[next + 1].text);
      // Bounded by script::LabelCount.
      if (!number || *number < 0 || *number >= script::LabelCount) {
        return Error(line, tokens[next + 1].column, "a label number is 0..65535");
      }
      if (usedNumbers_.count(static_cast<int32_t>(*number))) {
        return Error(line, tokens[next + 1].column, "label number " + std::to_string(*number) + " is used twice");
      }
      label.number = static_cast<int32_t>(*number);
      // Explicit numbers are reserved while declaring, so NumberLabels never hands them out,
      // whichever line comes first.
      usedNumbers_.insert({label.number, true});
      next += 2;
    }
    if (next < tokens.size()) {
      std::string error;
      std::optional<std::string> text = ParseStringLiteral(tokens[next].text, error);
      if (!text) return Error(line, tokens[next].column, error);
      label.description = *text;
      ++next;
    }
    // The label is recorded only when the whole line parsed, so a faulty label stays unknown and
    // its uses are reported as unknown too.
    if (next < tokens.size()) return Error(line, tokens[next].column, "unexpected '" + std::string(tokens[next].text) + "'");
    labelByName_[label.name] = labels_.size();
    labels_.push_back(label);
  }

  // Labels without a number take the lowest free numbers, in the order they are defined.
  void NumberLabels() {
    // Example: explicit numbers 0 and 2 with three unnumbered labels give 1, 3 and 4; the
    // candidate never needs resetting because it only grows.
    int32_t candidate = 0;
    for (LabelDef& label : labels_) {
      if (label.number >= 0) continue;
      while (usedNumbers_.count(candidate)) ++candidate;
      // The remaining labels keep -1, but this error keeps Files from running.
      if (candidate >= script::LabelCount) {
        Error(label.line, label.column, "more than 65536 labels");
        return;
      }
      label.number = candidate;
      usedNumbers_.insert({candidate, true});
    }
  }

  // switch INDEX [NAME] [= VALUE]
  void DeclareSwitch(int line, Piece rest) {
    std::vector<Piece> tokens = SplitTokens(rest);
    if (tokens.empty()) return Error(line, rest.column, "switch needs its index");
    std::optional<int64_t> index = ParseInteger(tokens[0].text);
    if (!index || *index < 0 || *index >= script::SwitchCount) {
      return Error(line, tokens[0].column, "a switch index is 0..511");
    }
    size_t next = 1;
    // A token other than '=' after the index is taken as the name.
    if (next < tokens.size() && tokens[next].text != "=") {
      Piece name = tokens[next++];
      if (!IsName(name.text)) return Error(line, name.column, "'" + std::string(name.text) + "' is not a name");
      if (switchByName_.count(std::string(name.text))) {
        return Error(line, name.column, "switch '" + std::string(name.text) + "' is already defined");
      }
      // An index takes one name and a name one index; a name and an initial value may come from
      // separate lines for the same index.
      if (!switchNames_[*index].empty()) return Error(line, name.column, "switch " + std::to_string(*index) + " already has a name");
      switchByName_[std::string(name.text)] = static_cast<int32_t>(*index);
      switchNames_[*index] = std::string(name.text);
      // Kept so NameBytes errors found in Files point at the naming line.
      switchNameLines_[*index] = {line, name.column};
    }
    if (next < tokens.size()) {
      if (tokens[next].text != "=" || next + 1 >= tokens.size()) {
        return Error(line, tokens[next].column, "an initial value is written '= VALUE'");
      }
      // Int32 accepts INT32_MIN up to 0xFFFFFFFF, so "= 4294967295" stores -1.
      std::optional<int32_t> value = Int32(tokens[next + 1].text);
      if (!value) return Error(line, tokens[next + 1].column, "the initial value is a 32-bit integer");
      if (switchValues_[*index]) return Error(line, tokens[next + 1].column, "switch " + std::to_string(*index) + " already has a value");
      switchValues_[*index] = *value;
      next += 2;
    }
    if (next < tokens.size()) return Error(line, tokens[next].column, "unexpected '" + std::string(tokens[next].text) + "'");
  }

  // table EXTENSION HEX… : the file's bytes as they are (lines of one file append).
  void DeclareTable(int line, Piece rest) {
    std::vector<Piece> tokens = SplitTokens(rest);
    // Only these four files can be given raw; the code file cannot.
    static const char* const names[] = {"sw", "lb", "lbn", "swn"};
    if (tokens.empty() || std::find(std::begin(names), std::end(names), tokens[0].text) == std::end(names)) {
      return Error(line, rest.column, "table names one of sw, lb, lbn, swn");
    }
    // operator[] creates the entry, so any table line, even with no bytes, makes that file exactly
    // the bytes given here, replacing what Files would generate.
    std::vector<uint8_t>& bytes = tables_["." + std::string(tokens[0].text)];
    for (size_t i = 1; i < tokens.size(); ++i) {
      std::string_view hex = tokens[i].text;
      if (hex.size() % 2) return Error(line, tokens[i].column, "table bytes are pairs of hexadecimal digits");
      for (size_t k = 0; k < hex.size(); k += 2) {
        // Each pair of digits is read as a hexadecimal literal, so "1f" becomes "0x1f".
        std::optional<int64_t> byte = ParseInteger("0x" + std::string(hex.substr(k, 2)));
        if (!byte) return Error(line, tokens[i].column + static_cast<int>(k), "table bytes are pairs of hexadecimal digits");
        bytes.push_back(static_cast<uint8_t>(*byte));
      }
    }
  }

  // ---- code ------------------------------------------------------------------------------------

  void Place(std::string_view name) {
    // Unknown names were already reported in pass one and are ignored here.
    auto mark = markByName_.find(std::string(name));
    if (mark != markByName_.end()) mark->second = static_cast<int64_t>(code_.size());
  }

  void PlaceLabel(Piece rest) {
    std::vector<Piece> tokens = SplitTokens(rest);
    if (tokens.empty()) return;
    auto found = labelByName_.find(std::string(tokens[0].text));
    // The position is a byte offset into the code file.
    if (found != labelByName_.end()) labels_[found->second].position = static_cast<int64_t>(code_.size());
  }

  static std::optional<int32_t> Int32(std::string_view text) {
    std::optional<int64_t> value = ParseInteger(text);
    // Signed and unsigned 32-bit spellings share one bit pattern, so 0xFFFFFFFF becomes -1;
    // anything outside INT32_MIN..0xFFFFFFFF is refused.
    if (!value || *value < INT32_MIN || *value > 0xFFFFFFFFll) return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(*value));
  }

  void PutByte(uint8_t byte) { code_.push_back(byte); }
  void PutInt(int32_t value) {
    // Little-endian: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) code_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  }
  void PutValue(Value value) {
    PutByte(value.kind);
    // Kinds above 3 are a single byte.
    if (value.kind <= 3) PutInt(value.payload);
  }
  void PutString(const std::string& bytes) {
    code_.insert(code_.end(), bytes.begin(), bytes.end());
    // The bytes come as the literal parser produced them, with one zero byte appended as
    // terminator.
    code_.push_back(0);
  }

  std::optional<int32_t> SwitchRef(int line, Piece piece) {
    std::string_view text = piece.text;
    // The '$' is optional and a number is tried before a name, so "$12" and "12" both give index
    // 12.
    if (!text.empty() && text[0] == '$') text.remove_prefix(1);
    if (std::optional<int32_t> number = Int32(text)) return number;
    auto found = switchByName_.find(std::string(text));
    if (found != switchByName_.end()) return found->second;
    Error(line, piece.column, "unknown switch '" + std::string(piece.text) + "'");
    return std::nullopt;
  }

  std::optional<int32_t> LabelRef(int line, Piece piece) {
    // Numbers pass through as written; a name gives the number assigned in pass one or by
    // NumberLabels, so later labels can be used.
    if (std::optional<int32_t> number = Int32(piece.text)) return number;
    auto found = labelByName_.find(std::string(piece.text));
    if (found != labelByName_.end()) return labels_[found->second].number;
    if (markByName_.count(std::string(piece.text))) {
      Error(line, piece.column, "'" + std::string(piece.text) + "' is a mark; a label number needs a label");
    } else {
      Error(line, piece.column, "unknown label '" + std::string(piece.text) + "'");
    }
    return std::nullopt;
  }

  // An offset: a number, or the position of a label or mark (filled in at the end).
  void PutOffset(int line, Piece piece) {
    // Even an unknown name gets a placeholder and a fixup, so the code keeps its length;
    // ResolveFixups then leaves it zero.
    if (std::optional<int32_t> number = Int32(piece.text)) return PutInt(*number);
    std::string name(piece.text);
    if (!labelByName_.count(name) && !markByName_.count(name)) {
      Error(line, piece.column, "unknown label or mark '" + name + "'");
    }
    fixups_.push_back({code_.size(), name, line, piece.column});
    PutInt(0);
  }

  // 5 (kind 0), $switch (kind 1), #K:N (kinds 0 to 3) or #K (kinds 4 to 255, no payload).
  std::optional<Value> ParseValue(int line, Piece piece) {
    std::string_view text = piece.text;
    if (!text.empty() && text[0] == '$') {
      std::optional<int32_t> index = SwitchRef(line, piece);
      if (!index) return std::nullopt;
      return Value{1, *index};
    }
    if (!text.empty() && text[0] == '#') {
      size_t colon = text.find(':');
      // The kind is the digits between '#' and the colon or the end: "#3:7" gives kind 3 payload
      // 7, "#5" gives kind 5 as one byte.
      std::optional<int64_t> kind = ParseInteger(text.substr(1, colon == std::string_view::npos ? text.npos : colon - 1));
      if (!kind || *kind < 0 || *kind > 255) {
        Error(line, piece.column, "a value kind is #0..#255");
        return std::nullopt;
      }
      if (*kind > 3) {
        // The error is recorded but the value is still returned, so encoding goes on.
        if (colon != std::string_view::npos) Error(line, piece.column, "a value of kind 4..255 has no payload");
        return Value{static_cast<uint8_t>(*kind), 0};
      }
      std::optional<int32_t> payload = colon == std::string_view::npos ? std::nullopt : Int32(text.substr(colon + 1));
      if (!payload) {
        Error(line, piece.column, "a value of kind 0..3 is written #K:N");
        return std::nullopt;
      }
      return Value{static_cast<uint8_t>(*kind), *payload};
    }
    if (std::optional<int32_t> number = Int32(text)) return Value{0, *number};
    Error(line, piece.column, "'" + std::string(text) + "' is not a value (a number, $switch or #K:N)");
    return std::nullopt;
  }

  std::optional<std::string> ParseString(int line, Piece piece) {
    std::string error;
    std::optional<std::string> bytes = ParseStringLiteral(piece.text, error);
    if (!bytes) Error(line, piece.column, error);
    return bytes;
  }

  // A condition: terms and operators in turn, folded left to right; see docs/scenario.md.
  void PutCondition(int line, Piece piece) {
    // Example: "$1 == 5 and $2 > 0" writes {1,1} {0,0x12} {0,5} {0,0} {1,2} {0,0x13} {0,0} and
    // then the terminator {2,0}.
    static const std::map<std::string_view, int32_t> comparisons = {
        {"==", 0x12}, {">", 0x13}, {"<", 0x14}, {">=", 0x15}, {"<=", 0x16}, {"!=", 0x17}};
    std::vector<Piece> tokens = SplitTokens(piece);
    std::vector<Value> values;
    bool expectTerm = true;
    bool inverted = false;
    int invertedColumn = 0;
    // A last token "#2:N" replaces this default terminator.
    Value terminator{2, 0};
    for (size_t i = 0; i < tokens.size(); ++i) {
      Piece token = tokens[i];
      bool last = i + 1 == tokens.size();
      if (last && token.text.starts_with("#2:")) {
        std::optional<Value> end = ParseValue(line, token);
        if (end) terminator = *end;
        break;
      }
      if (expectTerm) {
        if (token.text == "not") {
          // A second 'not' is reported but parsing goes on.
          if (inverted) Error(line, token.column, "'not' twice before one 'and' or 'or'");
          inverted = true;
          invertedColumn = token.column;
          continue;
        }
        std::optional<Value> value = ParseValue(line, token);
        if (!value) return;
        if (value->kind == 2) return Error(line, token.column, "a value of kind 2 ends a condition and stands last");
        values.push_back(*value);
        expectTerm = false;
        continue;
      }
      if (auto found = comparisons.find(token.text); found != comparisons.end()) {
        values.push_back({0, found->second});
      } else if (token.text == "and" || token.text == "or") {
        // 'and' is 0 and 'or' is 1, with 0x08 added when a 'not' came before the connective: "not
        // $3 or …" writes 0x09; the inversion then starts afresh.
        values.push_back({0, (token.text == "or" ? 1 : 0) | (inverted ? 0x08 : 0)});
        inverted = false;
      } else if (token.text.starts_with("op(") && token.text.ends_with(")")) {
        // Column + 3 points inside the parentheses for errors in the wrapped value.
        Piece inner{token.text.substr(3, token.text.size() - 4), token.column + 3};
        std::optional<Value> value = ParseValue(line, inner);
        if (!value) return;
        if (value->kind == 2) return Error(line, inner.column, "a value of kind 2 ends a condition and stands last");
        values.push_back(*value);
      } else {
        return Error(line, token.column, "expected an operator (== != < > <= >= and or op(V)), found '" +
                                             std::string(token.text) + "'");
      }
      // Terms and operators strictly alternate, so comparisons and connectives are written in
      // source order with no precedence.
      expectTerm = true;
    }
    if (inverted) {
      // The inversion happens at a connective: a 'not' on the last term inverts it with "and 1".
      if (expectTerm) return Error(line, invertedColumn, "'not' needs a term after it");
      // Example: "not $1" writes {1,1} {0,0x08} {0,1} {2,0}.
      values.push_back({0, 0x08});
      values.push_back({0, 1});
    }
    for (const Value& value : values) PutValue(value);
    PutValue(terminator);
  }

  void EncodeData(int line, Piece rest) {
    for (Piece piece : SplitOperands(rest)) {
      std::optional<int64_t> byte = ParseInteger(piece.text);
      // Bytes before a faulty operand are already written.
      if (!byte || *byte < 0 || *byte > 255) return Error(line, piece.column, "db takes bytes 0..255");
      PutByte(static_cast<uint8_t>(*byte));
    }
  }

  // if CONDITION goto NAME: SkipIf, a jump over the next jump, a jump to NAME.
  // unless CONDITION goto NAME: SkipIf and a jump to NAME.
  void EncodeBranch(int line, bool when, Piece rest) {
    std::vector<Piece> tokens = SplitTokens(rest);
    if (tokens.size() < 3 || tokens[tokens.size() - 2].text != "goto") {
      return Error(line, rest.column, "written: if CONDITION goto NAME (or unless …)");
    }
    Piece target = tokens.back();
    Piece goTo = tokens[tokens.size() - 2];
    // The condition is the raw text before "goto", with its inner spacing kept for the tokenizer.
    Piece condition = Trim({rest.text.substr(0, static_cast<size_t>(goTo.column - rest.column)), rest.column});
    PutByte(0x0C);
    PutCondition(line, condition);
    if (when) {
      PutByte(0x31);
      // code_.size() is where this jump's four-byte offset goes; +4 passes it and +5 the next
      // jump's opcode and offset: with the offset at 100, the target is 109.
      PutInt(static_cast<int32_t>(code_.size() + 4 + 5));
    }
    PutByte(0x31);
    PutOffset(line, target);
  }

  void EncodeInstruction(int line, Piece head, Piece rest) {
    // The table's operand string holds one character per operand kind, written in that order after
    // the opcode byte.
    const script::OpcodeInfo* info = script::FindOpcode(head.text);
    if (!info) return Error(line, head.column, "unknown instruction '" + std::string(head.text) + "'");
    std::vector<Piece> pieces = SplitOperands(rest);
    std::string_view kinds = info->operands;
    size_t next = 0;
    PutByte(info->code);
    for (char kind : kinds) {
      // A list takes all remaining operands, so it ends the operand string.
      bool list = kind == operand::LabelList || kind == operand::SwitchList || kind == operand::Choice ||
                  kind == operand::MessageLines;
      if (list) {
        EncodeList(line, kind, std::span(pieces).subspan(next));
        next = pieces.size();
        break;
      }
      if (next >= pieces.size()) {
        // A missing operand is reported at the end of the line.
        return Error(line, rest.column + static_cast<int>(rest.text.size()),
                     std::string(info->name) + " takes " + std::to_string(kinds.size()) + " operands (" +
                         std::string(kinds) + ")");
      }
      EncodeScalar(line, kind, pieces[next++]);
    }
    // The opcode and earlier operands are already written when this is reported.
    if (next < pieces.size()) Error(line, pieces[next].column, "too many operands for " + std::string(info->name));
  }

  void EncodeScalar(int line, char kind, Piece piece) {
    switch (kind) {
      case operand::Byte: {
        std::optional<int64_t> byte = ParseInteger(piece.text);
        if (!byte || *byte < 0 || *byte > 255) return Error(line, piece.column, "a byte is 0..255");
        return PutByte(static_cast<uint8_t>(*byte));
      }
      case operand::Int: {
        std::optional<int32_t> value = Int32(piece.text);
        if (!value) return Error(line, piece.column, "expected a 32-bit integer");
        return PutInt(*value);
      }
      // On an error a zero is written in place, so the layout of the following code stays the
      // same.
      case operand::Switch: return PutInt(SwitchRef(line, piece).value_or(0));
      case operand::Label: return PutInt(LabelRef(line, piece).value_or(0));
      case operand::Offset: return PutOffset(line, piece);
      case operand::Value: return PutValue(ParseValue(line, piece).value_or(Value{}));
      case operand::String: return PutString(ParseString(line, piece).value_or(""));
      case operand::Condition: return PutCondition(line, piece);
      default: return Error(line, piece.column, "unknown operand kind");
    }
  }

  void EncodeList(int line, char kind, std::span<const Piece> pieces) {
    if (kind == operand::LabelList || kind == operand::SwitchList) {
      // Label and switch lists: a four-byte count and four bytes per entry; message lines and
      // choices use a one-byte count, hence the 255 limit.
      PutInt(static_cast<int32_t>(pieces.size()));
      for (Piece piece : pieces) {
        PutInt((kind == operand::LabelList ? LabelRef(line, piece) : SwitchRef(line, piece)).value_or(0));
      }
      return;
    }
    if (pieces.size() > 255) return Error(line, pieces[255].column, "at most 255 entries");
    PutByte(static_cast<uint8_t>(pieces.size()));
    if (kind == operand::MessageLines) {
      for (Piece piece : pieces) PutString(ParseString(line, piece).value_or(""));
      return;
    }
    // Choice items write all label numbers first, then all texts: two items give byte 2, two
    // four-byte numbers, then two zero-terminated texts.
    std::vector<std::string> texts;
    for (Piece piece : pieces) {
      std::vector<Piece> parts = SplitTokens(piece);
      if (parts.size() != 2) {
        Error(line, piece.column, "a choice item is written LABEL \"text\"");
        // A malformed item keeps its slots (number zero, empty text), so the counted layout holds.
        texts.emplace_back();
        PutInt(0);
        continue;
      }
      PutInt(LabelRef(line, parts[0]).value_or(0));
      texts.push_back(ParseString(line, parts[1]).value_or(""));
    }
    for (const std::string& text : texts) PutString(text);
  }

  void ResolveFixups() {
    for (const Fixup& fixup : fixups_) {
      int64_t position = -1;
      if (auto label = labelByName_.find(fixup.name); label != labelByName_.end()) {
        position = labels_[label->second].position;
      } else if (auto mark = markByName_.find(fixup.name); mark != markByName_.end()) {
        position = mark->second;
      }
      if (position < 0) continue;  // reported when it was used
      // The position is written little-endian over the placeholder.
      for (int i = 0; i < 4; ++i) code_[fixup.at + i] = static_cast<uint8_t>(static_cast<uint64_t>(position) >> (8 * i));
    }
  }

  // ---- the package files -----------------------------------------------------------------------

  // A name or text of the debug tables: at most 63 bytes in Shift-JIS.
  std::string NameBytes(const std::string& utf8, int line, int column) {
    std::string error;
    // The name is quoted so the literal parser converts it like any script string; the size check
    // leaves at least one zero byte in the record.
    std::optional<std::string> bytes = ParseStringLiteral(QuoteUtf8(utf8), error);
    if (!bytes) {
      Error(line, column, error);
      return {};
    }
    if (bytes->size() >= script::NameTextSize) {
      Error(line, column, "'" + utf8 + "' is longer than 63 bytes in Shift-JIS");
      return {};
    }
    return *bytes;
  }

  static std::string QuoteUtf8(const std::string& text) { return "\"" + text + "\""; }

  PackageFiles Files() {
    PackageFiles files;
    files.sd = code_;
    // Every switch gets four little-endian bytes; switches without "= VALUE" stay 0.
    files.sw.assign(script::SwitchFileSize, 0);
    for (int i = 0; i < script::SwitchCount; ++i) {
      uint32_t value = static_cast<uint32_t>(switchValues_[i].value_or(0));
      for (int k = 0; k < 4; ++k) files.sw[i * 4 + k] = static_cast<uint8_t>(value >> (8 * k));
    }
    int32_t maxLabel = -1;
    for (const LabelDef& label : labels_) maxLabel = std::max(maxLabel, label.number);
    // Sized by the highest label number, gaps left zero: labels numbered 0 and 5 give 24 bytes.
    files.lb.assign(static_cast<size_t>(maxLabel + 1) * 4, 0);
    // Only numbers below script::LabelNameCount get a record, each a name field followed by a
    // description field of NameTextSize bytes.
    int32_t maxNamed = std::min(maxLabel, script::LabelNameCount - 1);
    files.lbn.assign(static_cast<size_t>(maxNamed + 1) * 2 * script::NameTextSize, 0);
    for (const LabelDef& label : labels_) {
      // An unplaced label is reported and its entries stay zero.
      if (label.position < 0) {
        Error(label.line, label.column, "label '" + label.name + "' is not placed");
        continue;
      }
      for (int k = 0; k < 4; ++k) files.lb[label.number * 4 + k] = static_cast<uint8_t>(label.position >> (8 * k));
      if (label.number > maxNamed) continue;
      std::string first = NameBytes(label.name, label.line, label.column);
      // The description is reported when too long and still copied, cut to NameTextSize - 1 bytes.
      if (label.description.size() >= script::NameTextSize) {
        Error(label.line, label.column, "the description of '" + label.name + "' is longer than 63 bytes");
      }
      uint8_t* record = &files.lbn[static_cast<size_t>(label.number) * 2 * script::NameTextSize];
      std::copy(first.begin(), first.end(), record);
      std::copy_n(label.description.begin(), std::min<size_t>(label.description.size(), script::NameTextSize - 1),
                  record + script::NameTextSize);
    }
    int maxSwitch = -1;
    for (int i = 0; i < script::SwitchCount; ++i) {
      if (!switchNames_[i].empty()) maxSwitch = i;
    }
    // Records run up to the highest named switch index; unnamed slots stay zero.
    files.swn.assign(static_cast<size_t>(maxSwitch + 1) * script::NameTextSize, 0);
    for (int i = 0; i <= maxSwitch; ++i) {
      if (switchNames_[i].empty()) continue;
      std::string bytes = NameBytes(switchNames_[i], switchNameLines_[i].first, switchNameLines_[i].second);
      std::copy(bytes.begin(), bytes.end(), files.swn.begin() + i * script::NameTextSize);
    }
    // Raw table lines replace the generated file whole.
    for (const auto& [extension, bytes] : tables_) files.File(extension) = bytes;
    return files;
  }

  std::string file_;
  // Views into the text given to the constructor.
  std::vector<std::string_view> lines_;
  std::vector<std::string> errors_;
  std::vector<LabelDef> labels_;
  // Index into labels_.
  std::map<std::string, size_t> labelByName_;
  // Used as a set of taken label numbers.
  std::map<int32_t, bool> usedNumbers_;
  std::map<std::string, int64_t> markByName_;
  std::map<std::string, int32_t> switchByName_;
  std::array<std::string, script::SwitchCount> switchNames_;
  std::array<std::pair<int, int>, script::SwitchCount> switchNameLines_{};
  std::array<std::optional<int32_t>, script::SwitchCount> switchValues_{};
  std::map<std::string, std::vector<uint8_t>> tables_;
  std::vector<uint8_t> code_;
  std::vector<Fixup> fixups_;
};

}  // namespace

// Any extension not listed, ".sd" included, maps to the code file.
std::vector<uint8_t>& PackageFiles::File(std::string_view extension) {
  if (extension == ".sw") return sw;
  if (extension == ".lb") return lb;
  if (extension == ".lbn") return lbn;
  if (extension == ".swn") return swn;
  return sd;
}

const std::vector<uint8_t>& PackageFiles::File(std::string_view extension) const {
  // Reuses the non-const lookup; it only picks a member and changes nothing.
  return const_cast<PackageFiles*>(this)->File(extension);
}

AsmResult AssembleScenario(std::string_view text, const std::string& fileName) {
  // A fresh Assembler per call, so no state carries over between calls.
  return Assembler(text, fileName).Run();
}

}  // namespace lume::tools
