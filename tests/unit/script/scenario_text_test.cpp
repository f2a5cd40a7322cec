// The scenario assembler and disassembler: what the text encodes to, its errors, and the round
// trip of any package through `dis` and `asm`.
#include <gtest/gtest.h>

#include <random>

#include "platform/files.h"
#include "script/opcode_table.h"
#include "script/package.h"
#include "tools/asm_scenario.h"

namespace lume::tools {
namespace {

// Assembles the text as "t.txt" and returns only the code image; if there is an error, the test
// fails with the first message, and whatever code was produced is still returned.
std::vector<uint8_t> Code(std::string_view text) {
  AsmResult result = AssembleScenario(text, "t.txt");
  EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
  return result.files.sd;
}

// Returns the first message whole, with its "file:line:column:" prefix, or an empty string when
// the text assembles.
std::string FirstError(std::string_view text) {
  AsmResult result = AssembleScenario(text, "t.txt");
  return result.errors.empty() ? "" : result.errors.front();
}

TEST(ScenarioText, EncodesTheWrittenBytes) {
  struct Case {
    const char* text;
    std::vector<uint8_t> bytes;
  };
  // Word operands are four little-endian bytes, and value operands are a kind byte followed by a
  // word. For example, "SwAdd $5, $other" writes the word 5, then kind 1 with switch 9, which the
  // "switch 9 other" line declared. A mark such as "end:" at offset 0 makes "Goto end" encode 0,
  // and "あ" becomes its Shift-JIS pair 0x82 0xA0.
  const Case cases[] = {
      {"SwSet 5, 7", {0x1A, 5, 0, 0, 0, 0, 7, 0, 0, 0}},
      {"switch 9 other\nSwAdd $5, $other", {0x1B, 5, 0, 0, 0, 1, 9, 0, 0, 0}},
      {"SkipIf $5 == 3\nGoto 0x40",
       {0x0C, 1, 5, 0, 0, 0, 0, 0x12, 0, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 0, 0x31, 0x40, 0, 0, 0}},
      {"SkipIf not 0 or #9 op(#3:16) -1 #2:5",
       {0x0C, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 9, 3, 16, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 5, 0, 0, 0}},
      {"SwCalc $1, 1, -2", {0x3D, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}},
      {"Message 7, \"A\", \"x\\\\y\", \"\\x82\\xA0\"",
       {0x27, 7, 0, 0, 0, 'A', 0, 2, 'x', '\\', 'y', 0, 0x82, 0xA0, 0}},
      {"Message 1, \"あ\"", {0x27, 1, 0, 0, 0, 0x82, 0xA0, 0, 0}},
      {"label a\nlabel b\nChoice a \"1\", b \"2\"", {0x32, 2, 0, 0, 0, 0, 1, 0, 0, 0, '1', 0, '2', 0}},
      {"MinPos $0, $1, $2", {0x64, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
      {"end:\n  db 0x00, 255\n  Goto end", {0, 255, 0x31, 0, 0, 0, 0}},
      {"End ; a comment", {0x7E}},
  };
  for (const Case& c : cases) EXPECT_EQ(Code(c.text), c.bytes) << c.text;
}

TEST(ScenarioText, ConditionalJumpsCompileToTheSkipAndAJump) {
  // if: the skip falls into a jump to the target; otherwise it jumps over it.
  std::vector<uint8_t> code = Code("top:\nif $1 goto top\nEnd");
  // The 11-byte SkipIf is at offsets 0..10, "Goto 21" is at 11, "Goto 0" is at 16 and End is at
  // 21, so the first jump lands just past the second.
  std::vector<uint8_t> expected = {0x0C, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0x31, 21, 0, 0, 0, 0x31, 0, 0, 0, 0, 0x7E};
  EXPECT_EQ(code, expected);
  // With unless, no extra jump is needed: the SkipIf is followed only by the jump to top, 16 bytes
  // in all.
  EXPECT_EQ(Code("top:\nunless $1 goto top"),
            (std::vector<uint8_t>{0x0C, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0x31, 0, 0, 0, 0}));
}

TEST(ScenarioText, TablesFromDeclarations) {
  // Switch 1 is set to -1, switch 3 is named 名前, label z has a description and label a is at
  // offset 0.
  AsmResult result = AssembleScenario("switch 1 day = -1\nswitch 3 名前\nlabel z = 2 \"desc\"\nlabel a\nEnd\n", "t.txt");
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  const PackageFiles& files = result.files;
  // The switch file is 512 words. Switch 1's -1 fills bytes 4..7, so byte 4 is 0xFF.
  ASSERT_EQ(files.sw.size(), 2048u);
  EXPECT_EQ(files.sw[4], 0xFF);
  // There is one 64-byte name per switch up to the highest declared one, 3, so "day" starts at 64
  // and 名前 at 3 × 64 = 192.
  ASSERT_EQ(files.swn.size(), 4u * 64);
  EXPECT_EQ(files.swn[64], 'd');
  EXPECT_EQ(static_cast<uint8_t>(files.swn[192]), 0x96);  // 名 in Shift-JIS
  ASSERT_EQ(files.lb.size(), 12u);                          // labels 0 (a) and 2 (z)
  EXPECT_EQ(files.lb[0], 0);
  // Each label has 128 bytes: a 64-byte name and a 64-byte description. Label z is record 2, so
  // its name is at 256 and "desc" is at 256 + 64.
  ASSERT_EQ(files.lbn.size(), 3u * 128);
  EXPECT_EQ(files.lbn[0], 'a');
  EXPECT_EQ(files.lbn[256], 'z');
  EXPECT_EQ(files.lbn[256 + 64], 'd');
}

// Columns count from 1. "  SwSet $nowhere" reports column 9, the '$', and a missing operand is
// reported at the column just past the line's end.
TEST(ScenarioText, ErrorsNameFileLineAndColumn) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"End\n  SwSet $nowhere, 1", "t.txt:2:9: unknown switch '$nowhere'"},
      {"Frobnicate 1", "t.txt:1:1: unknown instruction 'Frobnicate'"},
      {"Message 1, \"x\", \"😀\"", "t.txt:1:17: a character of \"😀\" has no Shift-JIS form"},
      {"SwSet 1", "t.txt:1:8: SwSet takes 2 operands (WV)"},
      {"SwSet 1, 2, 3", "t.txt:1:13: too many operands for SwSet"},
      {"Goto nowhere", "t.txt:1:6: unknown label or mark 'nowhere'"},
      {"a:\nGotoLabel a", "t.txt:2:11: 'a' is a mark; a label number needs a label"},
      {"SkipIf 1 ~ 2", "t.txt:1:10: expected an operator (== != < > <= >= and or op(V)), found '~'"},
      {"label a\nlabel a", "t.txt:2:7: 'a' is already defined"},
      {"SlideIn 256, 1, 1", "t.txt:1:9: a byte is 0..255"},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstError(c.text), c.error) << c.text;
  // A stray zero byte is shown, not taken for the end of the message.
  EXPECT_EQ(FirstError(std::string_view("Fr\0b 1", 6)), "t.txt:1:1: unknown instruction 'Fr\\x00b'");
}

TEST(ScenarioText, CodeLargerThanTheRuntimeReadsIsRefused) {
  // A message of n bytes encodes as n + 7: the code, the number, the text's zero and the end.
  auto message = [](size_t bytes) { return "Message 1, \"" + std::string(bytes - 7, 'x') + "\""; };
  // A message of exactly the image size is accepted and fills the code to the last byte.
  AsmResult fits = AssembleScenario(message(script::CodeSize), "t.txt");
  ASSERT_TRUE(fits.errors.empty()) << fits.errors.front();
  EXPECT_EQ(fits.files.sd.size(), script::CodeSize);
  // The one-byte End in front pushes the same message one byte past the limit, and the error
  // points at the message that crossed it.
  EXPECT_EQ(FirstError("End\n" + message(script::CodeSize)),
            "t.txt:2:1: the code grows past the 8000000 bytes the runtime reads");
}

// Like Code, but keeps every package file, not only the code.
PackageFiles MustAssemble(std::string_view text) {
  AsmResult result = AssembleScenario(text, "t.txt");
  EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
  return result.files;
}

// Disassembles the files, assembles the text again as "dis.txt" and compares each package file
// byte for byte. Its ASSERTs return only from this helper, so callers check HasFailure themselves.
void ExpectRoundTrip(const PackageFiles& files, const std::string& what) {
  DisResult dis = DisassembleScenario(files);
  ASSERT_TRUE(dis.error.empty()) << what << ": " << dis.error;
  AsmResult again = AssembleScenario(dis.text, "dis.txt");
  ASSERT_TRUE(again.errors.empty()) << what << ": " << again.errors.front() << "\n" << dis.text;
  for (const char* extension : script::PackageExtensions) {
    EXPECT_EQ(again.files.File(extension), files.File(extension)) << what << " " << extension;
  }
}

TEST(ScenarioText, WrittenTextRoundTrips) {
  ExpectRoundTrip(MustAssemble("switch 0 day = 1\nlabel s \"x\"\nSwAdd $day, 1\nif $day < 3 goto s\nEnd\n"), "small");
}

// A package made of random bytes, of instructions with random operands from the opcode table,
// and of random tables: labels pointing at instructions, inside them or anywhere, names that
// are names and names that are not, files of any length.
PackageFiles RandomPackage(std::mt19937& random) {
  // n must be nonzero; every caller passes a constant or a size plus one.
  auto below = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
  // Each draw is one of four kinds: a small positive number, a small negative one, a number below
  // 600, or any 32-bit value.
  auto int32 = [&]() {
    switch (below(4)) {
      case 0: return static_cast<int32_t>(below(16));
      case 1: return -static_cast<int32_t>(below(16));
      case 2: return static_cast<int32_t>(below(600));
      default: return static_cast<int32_t>(random());
    }
  };
  PackageFiles files;
  std::vector<uint8_t>& code = files.sd;
  auto putInt = [&](int32_t v) {
    for (int i = 0; i < 4; ++i) code.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  };
  auto putValue = [&]() {
    // One value in five gets an arbitrary kind byte. Only kinds 0..3 are followed by a word, so
    // larger kinds stand alone.
    uint8_t kind = below(5) == 0 ? static_cast<uint8_t>(below(256)) : static_cast<uint8_t>(below(4));
    code.push_back(kind);
    if (kind <= 3) putInt(int32());
  };
  auto putString = [&]() {
    // The pieces mix Shift-JIS pairs, lone lead bytes and other high bytes with characters that
    // matter in the text syntax: quote, backslash, semicolon, comma and tab. Each string has up to
    // three pieces and ends with a zero.
    static const std::vector<std::string> pieces = {"abc", "\x82\xA0", "\x83\x41", "\\", "\"", ";", ",", " ", "(",
                                                    "\x81", "\xFF", "\xA1", "\x87\x40", "\xED\x40", "\x7F", "\t"};
    uint32_t n = below(4);
    for (uint32_t i = 0; i < n; ++i) {
      const std::string& piece = pieces[below(static_cast<uint32_t>(pieces.size()))];
      code.insert(code.end(), piece.begin(), piece.end());
    }
    code.push_back(0);
  };
  std::span<const script::OpcodeInfo> opcodes = script::Opcodes();
  uint32_t count = below(60);
  for (uint32_t i = 0; i < count; ++i) {
    // One entry in five is a raw random byte instead of an instruction.
    if (below(5) == 0) {
      code.push_back(static_cast<uint8_t>(random()));
      continue;
    }
    const script::OpcodeInfo& info = opcodes[below(static_cast<uint32_t>(opcodes.size()))];
    code.push_back(info.code);
    for (const char* kind = info.operands; *kind; ++kind) {
      switch (*kind) {
        case 'B': code.push_back(static_cast<uint8_t>(random())); break;
        case 'I': case 'W': case 'L': putInt(int32()); break;
        // Half the offsets fall within the code written so far (0..size); the rest are arbitrary.
        case 'O': putInt(below(2) ? static_cast<int32_t>(below(static_cast<uint32_t>(code.size()) + 1)) : int32()); break;
        case 'V': putValue(); break;
        case 'S': putString(); break;
        // Conditions follow the encoding shown above: "SkipIf $5 == 3" is 1 5, 0 0x12, 0 3, 2 0.
        // Kind 2 is remapped to 0 here, so a 2 appears only as the closing item. Kinds 4 and 5
        // carry no word.
        case 'C': {
          uint32_t n = below(7);
          for (uint32_t k = 0; k < n; ++k) {
            if (k % 2 == 1 && below(2)) {
              static const int32_t words[] = {0, 1, 8, 9, 0x12, 0x13, 0x17, 0x10, 0x32, 2};
              code.push_back(0);
              putInt(words[below(10)]);
            } else {
              uint8_t valueKind = static_cast<uint8_t>(below(6));
              if (valueKind == 2) valueKind = 0;
              code.push_back(valueKind);
              if (valueKind <= 3) putInt(int32());
            }
          }
          code.push_back(2);
          // Two closing words in three are 0; the rest are random.
          putInt(below(3) ? 0 : int32());
          break;
        }
        case 'G': case 'X': {
          // One count in eight is 0, -1 or -2; the others are 0..3. A count below one writes no
          // words after it.
          int32_t n = below(8) == 0 ? -static_cast<int32_t>(below(3)) : static_cast<int32_t>(below(4));
          putInt(n);
          for (int32_t k = 0; k < n; ++k) putInt(int32());
          break;
        }
        case 'H': case 'M': {
          uint32_t n = below(4);
          code.push_back(static_cast<uint8_t>(n));
          // H writes n words ahead of its n strings, while M writes only the strings.
          if (*kind == 'H') for (uint32_t k = 0; k < n; ++k) putInt(int32());
          for (uint32_t k = 0; k < n; ++k) putString();
          break;
        }
      }
    }
  }
  // below(size) is always less than size, so one package in four loses at least one byte, possibly
  // all of them.
  if (below(4) == 0 && !code.empty()) code.resize(below(static_cast<uint32_t>(code.size())));  // cut mid-instruction
  auto randomBytes = [&](std::vector<uint8_t>& bytes, size_t size) {
    bytes.resize(size);
    // Two bytes in three are zero, so tables are mostly empty entries.
    for (uint8_t& b : bytes) b = below(3) ? 0 : static_cast<uint8_t>(random());
  };
  auto writeName = [&](std::vector<uint8_t>& bytes, size_t at) {
    // The names include a duplicate, a space, a leading digit and a lone lead byte. Copying
    // without a terminator relies on the zeroed buffer.
    static const std::vector<std::string> names = {"start", "名前", "L3", "at_5", "x y", "9lives", "start", "\x82", "_k"};
    const std::string& name = names[below(static_cast<uint32_t>(names.size()))];
    std::copy(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  };
  // The switch file is full-size, short (under 40 bytes) or absent.
  switch (below(3)) {
    case 0: randomBytes(files.sw, script::SwitchFileSize); break;
    case 1: randomBytes(files.sw, below(40)); break;
    default: break;
  }
  size_t labels = below(12);
  // One label file in eight gets a trailing odd byte.
  files.lb.assign(labels * 4 + (below(8) == 0 ? 1 : 0), 0);
  for (size_t i = 0; i < labels; ++i) {
    // Two positions in three lie inside the code or at its end.
    uint32_t position = below(3) ? below(static_cast<uint32_t>(code.size()) + 1) : static_cast<uint32_t>(int32());
    for (int k = 0; k < 4; ++k) files.lb[i * 4 + k] = static_cast<uint8_t>(position >> (8 * k));
  }
  if (below(2)) {
    // There are 0..labels+1 name records, so the names may outnumber the labels or fall short of
    // them. Names are also written into description halves.
    files.lbn.assign(below(labels + 2) * 128, 0);
    for (size_t at = 0; at < files.lbn.size(); at += 64) {
      if (below(2)) writeName(files.lbn, at);
    }
    // A stray 'q' may land after a name's terminator.
    if (below(6) == 0 && !files.lbn.empty()) files.lbn[below(static_cast<uint32_t>(files.lbn.size()))] = 'q';
  }
  if (below(2)) {
    // One in six switch name files gets three trailing bytes. The at + 64 bound keeps names out of
    // that partial record.
    files.swn.assign(below(8) * 64 + (below(6) == 0 ? 3 : 0), 0);
    for (size_t at = 0; at + 64 <= files.swn.size(); at += 64) {
      if (below(2)) writeName(files.swn, at);
    }
  }
  return files;
}

TEST(ScenarioText, RandomPackagesRoundTrip) {
  // The fixed seed makes every run build the same 400 packages, and the loop stops at the first
  // failure.
  std::mt19937 random(20261215);
  for (int i = 0; i < 400; ++i) {
    PackageFiles files = RandomPackage(random);
    ExpectRoundTrip(files, "package " + std::to_string(i));
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace lume::tools

namespace lume::tools {
namespace {

// docs/scenario.md lists every opcode of the table with its mnemonic and operand kinds.
TEST(ScenarioText, DocumentationListsEveryOpcode) {
  std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(std::string(LUME_SOURCE_DIR) + "/docs/scenario.md");
  ASSERT_TRUE(bytes);
  std::string doc(bytes->begin(), bytes->end());
  for (const script::OpcodeInfo& info : script::Opcodes()) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", info.code);
    // For example, SwSet with kinds WV gives the row "| 0x1A | SwSet | WV |", and End with no
    // operands gives "| 0x7E | End | |".
    std::string operands = *info.operands ? std::string(" ") + info.operands + " " : " ";
    std::string row = std::string("| ") + code + " | " + info.name + " |" + operands + "|";
    EXPECT_NE(doc.find(row), std::string::npos) << row;
  }
}

}  // namespace
}  // namespace lume::tools
