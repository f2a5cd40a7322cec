// The operand readers, conditions, and reading outside the tables.
#include "script/bytecode.h"
#include "script/condition.h"

#include "script_fixture.h"

namespace lume::script::test {
namespace {

using BytecodeTest = ScriptTest;

TEST_F(BytecodeTest, EncodingExamplesRunAsWritten) {
  Interpreter.Switches[9] = 4;
  Interpreter.Switches[5] = 1;
  Code code;
  code.Op(0x1A).Int(5).Imm(7);                  // switch 5 = 7
  code.Op(0x1B).Int(5).Sw(9);                   // switch 5 += switch 9
  code.Op(0x0C).Sw(5).Imm(0x12).Imm(11).End();  // when switch 5 == 11 skip the jump
  code.Op(0x31).Int(0x40);
  code.Op(0x1A).Int(6).Imm(1);
  code.Op(0x7E);
  Load(code);
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Switches[5], 11);
  EXPECT_EQ(Interpreter.Switches[6], 1);

  // Unequal: the jump to 0x40 is taken (a zero byte there runs on to the end instruction).
  Package.Code[0x40] = 0x7E;
  Interpreter.Switches[5] = 1;
  Interpreter.Switches[6] = 0;
  Interpreter.Switches[9] = 3;
  Interpreter.Ip = 0;
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Switches[6], 0);
  EXPECT_EQ(Interpreter.Ip, 0x41u);
}

TEST_F(BytecodeTest, ValueKindsAndLastSwitchIndex) {
  Interpreter.Switches[7] = 70;
  Code code;
  code.Sw(7).Imm(5).Value(2, 8).Value(3, -9).Byte(9).Byte(255);
  Load(code);
  EXPECT_EQ(ReadValue(), 70);
  EXPECT_EQ(Interpreter.LastSwitchIndex, 7);
  EXPECT_EQ(ReadValue(), 5);
  EXPECT_EQ(Interpreter.LastSwitchIndex, 7);  // kept across immediates
  EXPECT_EQ(Interpreter.LastOperandKind, 0);
  EXPECT_EQ(ReadValue(), 8);
  EXPECT_EQ(ReadValue(), -9);
  uint32_t before = Interpreter.Ip;
  EXPECT_EQ(ReadValue(), -1);  // kind 9: one byte only
  EXPECT_EQ(Interpreter.Ip, before + 1);
  EXPECT_EQ(Interpreter.LastOperandKind, 9);
  EXPECT_EQ(ReadValue(), -1);
  EXPECT_EQ(Interpreter.Ip, before + 2);
}

TEST_F(BytecodeTest, ConditionValues) {
  struct Case {
    std::vector<int32_t> values;
    int32_t expected;
  };
  const Case cases[] = {
      {{5, 0x12, 5, 0x08, 0}, 0},        // (5 == 5) inverted, AND 0
      {{5, 0x12, 5, 0x09, 0}, 0},        // (5 == 5) inverted, OR 0
      {{3, 0x13, 4}, 0},                 // 3 > 4
      {{1, 0x01, 0}, 1},                 // 1 OR 0
      {{0, 0x08, 0}, 0},                 // NOT 0 AND 0
      {{1, 0x01, 0, 0x00, 0}, 0},        // (1 OR 0) AND 0, folded left to right
      {{0, 0x00, 0, 0x01, 1}, 1},        // (0 AND 0) OR 1
      {{-5, 0x14, 3}, 1},                // signed comparison
      {{4, 0x15, 4}, 1},                 // >=
      {{4, 0x16, 3}, 0},                 // <=
      {{4, 0x17, 3}, 1},                 // !=
      {{4, 0x10, 4}, 0},                 // comparison code 0
      {{4, 0x11, 4}, 0},                 // comparison code 1
      {{1, 0x02, 0}, 1},                 // connective code 2 leaves the result
      {{}, 0},                           // only the terminator
      {{7}, 1},                          // one term
      {{2, 0x12, 3, 0x12, 3}, 1},        // chained comparison: the last one counts
      {{1, 0x12}, 1},                    // a trailing comparison without its term is ignored
      {{0, 0x01}, 0},                    // a trailing connective is ignored
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EvaluateConditionValues(c.values), c.expected) << ::testing::PrintToString(c.values);
  }
}

TEST_F(BytecodeTest, OverlongConditionKeepsTheFirst256Values) {
  Code code;
  code.Imm(1);
  for (int i = 0; i < 150; ++i) code.Imm(0x00).Imm(1);  // 1 AND 1 AND ... (301 values)
  code.Imm(0x00).Imm(0).End();                          // ... AND 0, beyond the 256th value
  code.Op(0x7E);
  Load(code);
  EXPECT_EQ(EvaluateCondition(), 1);
  EXPECT_EQ(Interpreter.Ip, code.size() - 1);  // the whole condition was consumed
}

TEST_F(BytecodeTest, StringsAreCutToTheirBuffer) {
  Code code;
  code.Str("abcdefgh").Str("");
  Load(code);
  std::array<char, 4> buffer{};
  EXPECT_EQ(ReadString(buffer), 3u);
  EXPECT_STREQ(buffer.data(), "abc");
  EXPECT_EQ(Interpreter.Ip, 9u);
  EXPECT_EQ(ReadString(buffer), 0u);
  EXPECT_EQ(Interpreter.Ip, 10u);
}

TEST_F(BytecodeTest, ReadsNeverLeaveTheCodeImage) {
  // An Int32 at the last three bytes, a String without its zero, a condition without its
  // terminator: each ends the script at the end of the image.
  auto fillTail = [](uint8_t value) { std::memset(&Package.Code[CodeSize - 16], value, 16); };
  fillTail(0x41);
  Interpreter.Ip = CodeSize - 3;
  EXPECT_EQ(ReadInt32(), 0);
  EXPECT_EQ(Interpreter.Ip, CodeSize);
  EXPECT_EQ(Interpreter.EndOfFrame, FrameEnd::Script);

  Interpreter.reset();
  Interpreter.Ip = CodeSize - 16;
  EXPECT_TRUE(ReadStringView().empty());
  EXPECT_EQ(Interpreter.Ip, CodeSize);

  Interpreter.reset();
  fillTail(0);
  Interpreter.Ip = CodeSize - 16;
  EXPECT_EQ(EvaluateCondition(), 0);
  EXPECT_EQ(Interpreter.Ip, CodeSize);

  // The instruction whose operands run off the end is not executed; the script has ended.
  Interpreter.reset();
  Package.Code[CodeSize - 3] = 0x1A;  // switch set with 2 of its 9 operand bytes
  Package.Code[CodeSize - 2] = 1;
  Interpreter.Ip = CodeSize - 3;
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Switches[1], 0);
  EXPECT_EQ(RunScriptFrame(), 0);
}

TEST_F(BytecodeTest, OutOfTableIndicesAreSafe) {
  Package.Labels[3] = -20;
  Interpreter.Switches[1] = 600;
  Code code;
  code.Op(0x1A).Int(512).Imm(9);     // write outside the switches: dropped
  code.Op(0x1A).Int(-1).Imm(9);      // likewise
  code.Op(0x1A).Int(2).Value(1, 9000);  // reading outside the switches gives 0
  code.Op(0x0B).Int(70000);          // label number outside the table: no jump
  code.Op(0x1A).Int(3).Imm(33);
  code.Op(0x0B).Int(3);              // label whose offset lies outside the code: the end
  code.Op(0x1A).Int(4).Imm(44);
  Load(code);
  Interpreter.Switches[2] = 5;
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Switches[2], 0);
  EXPECT_EQ(Interpreter.Switches[3], 33);
  EXPECT_EQ(Interpreter.Switches[4], 0);
  EXPECT_EQ(Interpreter.Ip, CodeSize);
  EXPECT_EQ(Interpreter.Switches[511], 0);
}

TEST_F(BytecodeTest, CodeRunningOffTheEndEndsTheScript) {
  Package.Code[CodeSize - 1] = 0x2B;
  Interpreter.Ip = CodeSize - 1;
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Ip, CodeSize);
}

}  // namespace
}  // namespace lume::script::test
