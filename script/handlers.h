// The instruction handlers built with the interpreter. Each receives its operands decoded (in
// the order of its operand kinds in the opcode table). The busiest ones (switch arithmetic and
// jumps) are inline, in their own headers.
#pragma once

#include "script/jumps.h"
#include "script/operands.h"
#include "script/switch_arithmetic.h"

namespace lume::script {

// Control flow.
void Call(const Operands& ops);
void Return(const Operands& ops);
void SwGoto(const Operands& ops);
void ChoiceJump(const Operands& ops);
void End(const Operands& ops);

// Switch arithmetic and switches set from the program's state.
void SwRandom(const Operands& ops);
void MinPos(const Operands& ops);
void MaxPos(const Operands& ops);
void MinPosRandom(const Operands& ops);
void MaxPosRandom(const Operands& ops);
void SwInput(const Operands& ops);
void SwGlobalFlag(const Operands& ops);
void SwAnyGlobalFlag(const Operands& ops);
void SwFirstRun(const Operands& ops);
void SwSkipMode(const Operands& ops);
void SetGlobalFlag(const Operands& ops);

// Mode changes and waits.
void ToTitle(const Operands& ops);
void SlotMachine(const Operands& ops);
void EndReplay(const Operands& ops);
void Wait(const Operands& ops);
void SetTicks(const Operands& ops);
void WaitTicks(const Operands& ops);
void AnimationOn(const Operands& ops);
void PlayMovieInstruction(const Operands& ops);

// The unlock tables: an event registered, an extra episode and a CG picture unlocked.
void EventSet(const Operands& ops);
void ExEventSetInstruction(const Operands& ops);
void CgSet(const Operands& ops);

// Sound: music, voice and effects through the sound channels.
void PlayMusic(const Operands& ops);
void FadeMusic(const Operands& ops);
void PlayVoice(const Operands& ops);
void FadeVoice(const Operands& ops);
void PlayEffectInSkip(const Operands& ops);
void PlayEffect(const Operands& ops);
void FadeEffect(const Operands& ops);

// The message window, its colours, and the menus.
void MessageInstruction(const Operands& ops);
void EndOfMessage(const Operands& ops);
void HideWindowInstruction(const Operands& ops);
int MessageStep();
void TextColour(const Operands& ops);
void NameColour(const Operands& ops);
void ItemColour(const Operands& ops);
void ItemOtherColour(const Operands& ops);
void HistoryColour(const Operands& ops);
void ShadowColour(const Operands& ops);
void ChoiceInstruction(const Operands& ops);
void MapInstruction(const Operands& ops);

// The cell slots of the layers.
void DefineCellsInstruction(const Operands& ops);
void ShowCellInstruction(const Operands& ops);
void AppendFrameInstruction(const Operands& ops);
void StartCellsInstruction(const Operands& ops);
void StopCellsInstruction(const Operands& ops);
void ClearCellsInstruction(const Operands& ops);

}  // namespace lume::script
