// The run loop, control flow, switch arithmetic, mode changes and waits.
#include <climits>

#include "script/handlers.h"
#include "script_fixture.h"

namespace lume::script::test {
namespace {

using InterpreterTest = ScriptTest;

// Each case puts a start value in switch 3 and runs instruction 0x3D with switch index 3, an
// operation and an immediate. The cases show op 0 multiplies, 1 divides, 2 adds, 3 subtracts and 4
// assigns. Arithmetic is 32-bit two's complement, so INT_MAX * 2 gives -2 and INT_MIN / -1 stays
// INT_MIN.
TEST_F(InterpreterTest, SwitchCalculations) {
  struct Case {
    int32_t start;
    int32_t op;
    int32_t value;
    int32_t expected;
  };
  const Case cases[] = {
      {7, 1, -2, -3},                    // divide truncates toward zero
      {-7, 1, 2, -3},
      {6, 0, 7, 42},
      {INT_MAX, 0, 2, -2},               // multiply wraps
      {INT_MIN, 1, -1, INT_MIN},         // the one quotient that does not fit wraps
      {9, 1, 0, 9},                      // dividing by 0 leaves the switch
      {INT_MAX, 2, 1, INT_MIN},          // add wraps
      {INT_MIN, 3, 1, INT_MAX},          // subtract wraps
      {5, 4, -8, -8},                    // assign
      {5, 5, 100, 5},                    // unknown op: unchanged
      {5, -1, 100, 5},
  };
  for (const Case& c : cases) {
    // The reset comes before switch 3 is set, so no case sees another case's switches.
    Interpreter.reset();
    Interpreter.Switches[3] = c.start;
    Code code;
    // Layout: opcode, switch index, operation, immediate value, then the end byte 0x7E that closes
    // the frame.
    code.Op(0x3D).Int(3).Int(c.op).Imm(c.value).Op(0x7E);
    Load(code);
    RunScriptFrame();
    EXPECT_EQ(Interpreter.Switches[3], c.expected) << c.start << " op " << c.op << " " << c.value;
  }
}

// 0x1B adds to and 0x1C subtracts from the switch given by index. INT_MAX + 1 wraps to INT_MIN and
// INT_MIN - 1 wraps to INT_MAX.
TEST_F(InterpreterTest, AddAndSubtractWrap) {
  Interpreter.Switches[0] = INT_MAX;
  Interpreter.Switches[1] = INT_MIN;
  Code code;
  code.Op(0x1B).Int(0).Imm(1).Op(0x1C).Int(1).Imm(1).Op(0x7E);
  Load(code);
  RunScriptFrame();
  EXPECT_EQ(Interpreter.Switches[0], INT_MIN);
  EXPECT_EQ(Interpreter.Switches[1], INT_MAX);
}

// Switches 10 to 13 hold 4, 1, 1, 9. Each instruction takes a target switch (0), a count and that
// many switch indexes, and writes a position within that list into the target. Smallest 1 first
// appears at position 1; largest 9 is at position 3.
TEST_F(InterpreterTest, ExtremePositions) {
  Interpreter.Switches[10] = 4;
  Interpreter.Switches[11] = 1;
  Interpreter.Switches[12] = 1;
  Interpreter.Switches[13] = 9;
  auto run = [&](uint8_t opcode, int32_t count) {
    Code code;
    code.Op(opcode).Int(0).Int(count);
    for (int32_t i = 0; i < count; ++i) code.Int(10 + i);
    code.Op(0x7E);
    Load(code);
    RunScriptFrame();
    return Interpreter.Switches[0];
  };
  EXPECT_EQ(run(0x64, 4), 1);  // "d": the first smallest
  EXPECT_EQ(run(0x65, 4), 3);  // "e": the largest
  // With a count of 0 no indexes follow and the target becomes 0.
  EXPECT_EQ(run(0x64, 0), 0);  // empty list
  // Now positions 1, 2 and 3 all hold the smallest value 1, and "f" picks among these ties. 3000
  // draws give about 1000 each, and the bounds 850 to 1150 allow for chance.
  Interpreter.Switches[13] = 1;
  int counts[4] = {};
  for (int draw = 0; draw < 3000; ++draw) ++counts[run(0x66, 4)];  // "f": 1, 2 or 3 at random
  EXPECT_EQ(counts[0], 0);
  for (int position = 1; position < 4; ++position) {
    EXPECT_GT(counts[position], 850) << position;
    EXPECT_LT(counts[position], 1150) << position;
  }
  // With 9, 1, 1, 9 the largest value stands at positions 0 and 3. "g" chooses between them only,
  // so positions 1 and 2 must never come up.
  Interpreter.Switches[10] = 9;
  Interpreter.Switches[13] = 9;
  int largest[4] = {};
  for (int draw = 0; draw < 2000; ++draw) ++largest[run(0x67, 4)];  // "g": 0 or 3
  EXPECT_EQ(largest[1] + largest[2], 0);
  EXPECT_GT(largest[0], 850);
  EXPECT_GT(largest[3], 850);
}

// 0x0A keeps a single return point, so A's call to B overwrites the point 5 left by the first call
// with 25. B adds 1 to switch 0 and returns to 25. From there five 0x2B bytes lead back into B,
// which adds again. Switch 0 ending at 2 instead of 100 or more shows that offset 5 never ran.
TEST_F(InterpreterTest, NestedCallReplacesTheReturnPoint) {
  Code code;
  code.Op(0x0A).Int(20);             // 0: call A
  code.Op(0x1B).Int(0).Imm(100);     // 5: never reached
  code.Op(0x7E);                     // 15
  code.Byte(0).Byte(0).Byte(0).Byte(0);
  code.Op(0x0A).Int(30);             // 20: A calls B, the return point becomes 25
  code.Op(0x2B).Op(0x2B).Op(0x2B).Op(0x2B).Op(0x2B);
  code.Op(0x1B).Int(0).Imm(1);       // 30: B
  code.Op(0x0C).Value(1, 0).Imm(0x12).Imm(2).End();  // second time round: skip the return
  code.Op(0x20);                     // return to 25, which runs into B again
  code.Op(0x7E);
  Load(code);
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Switches[0], 2);
  EXPECT_EQ(Interpreter.ReturnOffset, 25);
}

// The condition is true, so the five bytes after it are skipped whatever they hold. Here they are
// end bytes. Skipping fewer would stop the frame on a 0x7E and leave switch 1 unset.
TEST_F(InterpreterTest, TrueConditionSkipsExactlyFiveBytes) {
  Code code;
  code.Op(0x0C).Imm(1).End();
  code.Op(0x7E).Byte(0x7E).Byte(0x7E).Byte(0x7E).Byte(0x7E);  // any five bytes
  code.Op(0x1A).Int(1).Imm(5).Op(0x7E);
  Load(code);
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Switches[1], 5);
}

// 0x1D reads switch 8 and a label count of 2, followed by labels 4 and 5. Value 2 is out of range:
// a parameter error box is traced and execution goes on to the next instruction. Value 1 picks
// label 5, offset 100.
TEST_F(InterpreterTest, SwGotoOutOfRangeShowsTheBoxAndGoesOn) {
  Package.Labels[4] = 40;
  Package.Labels[5] = 100;
  Code code;
  code.Op(0x1A).Int(8).Imm(2);
  code.Op(0x1D).Int(8).Int(2).Int(4).Int(5);   // value 2, labels 0..1
  code.Op(0x1A).Int(8).Imm(1);
  code.Op(0x1D).Int(8).Int(2).Int(4).Int(5);   // value 1: label 5
  code.Op(0x7E);
  Load(code);
  Package.Code[100] = 0x7E;
  // Ip 101 is one past the end byte at offset 100, so the jump really landed there.
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Ip, 101u);
  std::string trace = Trace();
  EXPECT_NE(trace.find("\"text\":\"値(2)が、分岐先範囲(0～2)外です\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"caption\":\"SwGoto:パラメーターエラー\""), std::string::npos) << trace;
}

// Each round of the loop is two instructions: add 1, then 0x31 back to offset 0. A budget of 1000
// instructions therefore counts 500 per frame. A cut frame returns 1, and the next frame carries
// on from where the loop stopped.
TEST_F(InterpreterTest, AFrameThatNeverEndsIsCutAtTheInstructionBudget) {
  Code code;
  code.Op(0x1B).Int(0).Imm(1).Op(0x31).Int(0);  // count for ever
  Load(code);
  Interpreter.InstructionBudget = 1000;
  EXPECT_EQ(RunScriptFrame(), 1);
  EXPECT_EQ(Interpreter.Switches[0], 500);
  EXPECT_EQ(RunScriptFrame(), 1);
  EXPECT_EQ(Interpreter.Switches[0], 1000);
}

// 0x7C writes a first-run flag into switch 1. It reads 1 on the first load of package "p" and 0
// after the same package is loaded again.
TEST_F(InterpreterTest, FirstRunFlagIsSeenOnceAcrossPackageLoads) {
  Code code;
  code.Op(0x7C).Int(1).Op(0x7E);
  WriteGameFile("p.sd", code.bytes);
  LoadPackage("p");
  RunScriptFrame();
  EXPECT_EQ(Interpreter.Switches[1], 1);
  LoadPackage("p");
  RunScriptFrame();
  EXPECT_EQ(Interpreter.Switches[1], 0);
}

// 0x58 changes GameMode only when it is 27, choosing by ExtraKind: 0 gives 3, 1 gives 17, 2 gives
// 25. In mode 0 it does nothing. Either way the following switch set runs in the same frame.
TEST_F(InterpreterTest, EndReplayActsOnlyInGameMode27) {
  Code code;
  code.Op(0x58).Op(0x1A).Int(0).Imm(1).Op(0x7E);
  struct Case {
    int32_t mode;
    int32_t extraKind;
    int32_t expectedMode;
  };
  for (Case c : {Case{0, 2, 0}, Case{27, 0, 3}, Case{27, 1, 17}, Case{27, 2, 25}}) {
    core::Shell.GameMode = c.mode;
    core::Shell.ExtraKind = c.extraKind;
    Interpreter.Switches[0] = 0;
    Load(code);
    EXPECT_EQ(RunScriptFrame(), 0);  // execution goes on in the same frame
    EXPECT_EQ(core::Shell.GameMode, c.expectedMode);
    EXPECT_EQ(Interpreter.Switches[0], 1);
  }
}

// The operand is made of end bytes. If 0x56 did not consume all four of them, the frame would stop
// there and switch 0 would never get mode + 1.
TEST_F(InterpreterTest, EventRecordInstructionConsumesItsOperand) {
  for (int32_t mode : {0, 27}) {
    core::Shell.GameMode = mode;
    Code code;
    code.Op(0x56).Int(0x7E7E7E7E).Op(0x1A).Int(0).Imm(mode + 1).Op(0x7E);
    Load(code);
    EXPECT_EQ(RunScriptFrame(), 0);
    EXPECT_EQ(Interpreter.Switches[0], mode + 1);
    EXPECT_EQ(core::Shell.GameMode, mode);
  }
}

// In mode 27 the end byte ends the frame but leaves Ip just past it, at 1, so the next frame runs
// the switch set behind it.
TEST_F(InterpreterTest, EndInGameMode27ContinuesAfterItNextFrame) {
  core::Shell.GameMode = 27;
  Code code;
  code.Op(0x7E).Op(0x1A).Int(0).Imm(9).Op(0x7E);
  Load(code);
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(core::Shell.GameMode, 27);
  EXPECT_EQ(Interpreter.Ip, 1u);
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Switches[0], 9);
}

// Frame 1 starts a 5-tick countdown and stops with Ip at 6, past the 0x17 and its immediate. While
// the countdown is not 0, frames run nothing. Once it is 0, 0x52 and 0x53 leave WaitState 11 and
// SkipPresent set until TickCounter reaches 102. The negative wait then sets no countdown but
// still ends that frame.
TEST_F(InterpreterTest, WaitsAndTicks) {
  Code code;
  code.Op(0x17).Imm(5);       // wait 5 ticks
  code.Op(0x52).Imm(100);     // TickCounter = 100
  code.Op(0x53).Imm(102);     // wait for 102
  code.Op(0x17).Imm(-3);      // a negative wait waits no tick
  code.Op(0x1A).Int(0).Imm(1).Op(0x7E);
  Load(code);
  EXPECT_EQ(RunScriptFrame(), 1);
  EXPECT_EQ(core::Ticks.WaitCountdown.load(), 5);
  EXPECT_EQ(RunScriptFrame(), 1);  // still counting: nothing runs
  EXPECT_EQ(Interpreter.Ip, 6u);
  core::Ticks.WaitCountdown = 0;
  EXPECT_EQ(RunScriptFrame(), 1);
  EXPECT_EQ(Interpreter.WaitState, 11);
  EXPECT_EQ(core::Shell.SkipPresent, 1);
  core::Shell.SkipPresent = 0;
  core::Ticks.TickCounter = 101;
  EXPECT_EQ(RunScriptFrame(), 1);
  EXPECT_EQ(core::Shell.SkipPresent, 1);
  core::Ticks.TickCounter = 102;
  EXPECT_EQ(RunScriptFrame(), 1);  // the target is reached; the negative wait ends the frame
  EXPECT_EQ(Interpreter.WaitState, 0);
  EXPECT_EQ(core::Ticks.WaitCountdown.load(), 0);
  EXPECT_EQ(RunScriptFrame(), 0);
  EXPECT_EQ(Interpreter.Switches[0], 1);
}

// GlobalFlags[3] is 0xFF, so 0x7A sees a set flag and 0x79 reads that flag as the signed byte -1.
// 0x61 sets the flag whose index switch 20 holds, which is 4. 0x7D copies SkipMode. Only the first
// 0x69 sees Space, because that read consumes it. 0x51 sets GameMode 3 and stays the current
// opcode.
TEST_F(InterpreterTest, ModeChangesAndPersistentFlags) {
  save::System.GlobalFlags[3] = 0xFF;
  Interpreter.Switches[20] = 4;
  Interpreter.SkipMode = 1;
  core::Input.KeySpace = 1;
  Code code;
  code.Op(0x7A).Int(1);              // any flag set: 1
  code.Op(0x79).Imm(3).Int(2);       // flag 3 as a signed byte: -1
  code.Op(0x79).Imm(10).Int(2);      // flag 10 does not exist: switch 2 unchanged
  code.Op(0x61).Int(20);             // flag (switch 20 = 4) = 1
  code.Op(0x7D).Int(3);              // SkipMode
  code.Op(0x69).Int(4);              // input seen (Space), and used up
  code.Op(0x69).Int(5);
  code.Op(0x1E).Int(6).Imm(0);       // random below 0: 0
  code.Op(0x51);                     // to the title: ends the frame
  code.Op(0x7E);
  Load(code);
  EXPECT_EQ(RunScriptFrame(), 1);
  EXPECT_EQ(Interpreter.Switches[1], 1);
  EXPECT_EQ(Interpreter.Switches[2], -1);
  EXPECT_EQ(save::System.GlobalFlags[4], 1);
  EXPECT_EQ(Interpreter.Switches[3], 1);
  EXPECT_EQ(Interpreter.Switches[4], 1);
  EXPECT_EQ(Interpreter.Switches[5], 0);
  EXPECT_EQ(Interpreter.Switches[6], 0);
  EXPECT_EQ(core::Shell.GameMode, 3);
  EXPECT_TRUE(IsCurrentOpcode(0x51));
}

}  // namespace
}  // namespace lume::script::test
