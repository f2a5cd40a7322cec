// The opcode table. Operand kinds are written in bytecode order (see opcode_table.h); the
// decoder of each opcode is generated from them. `Ends` marks instructions that always end the
// frame. The last column says what of an instruction's effect is built elsewhere.
#include "script/opcode_table.h"

#include <array>

#include "script/handlers.h"
#include "script/scene.h"

namespace lume::script {
namespace {

// The handler of "Nop" (0x2B) and "Nop2" (0x5C). Unlike an unlisted byte, these still go through
// `Execute`, so the instruction pointer moves past the opcode byte, and the run-off-the-end check
// happens before this empty handler is called.
void NoOperation(const Operands&) {}

// A named constant for the `EndsFrame` template argument. After such a handler runs, `Execute`
// sets `EndOfFrame` to `Frame`, but only if the handler left it at `None`; a stronger end that the
// handler set is kept.
inline constexpr bool Ends = true;

// Builds one table row and generates its decoder at compile time. For example, Op<"WV",
// SwSet>(0x1A, "SwSet") gives the operand text "WV" and an `Execute` that reads one Int32 and one
// `ReadValue` before it calls `SwSet`.
template <KindList Kinds, Handler Run, bool EndsFrame = false>
constexpr OpcodeInfo Op(uint8_t code, const char* name, const char* pending = nullptr) {
  // `Kinds` is a template parameter object, which has static storage duration, so the pointer to
  // its text stays valid for the whole run. `pending` stays null unless a row passes a third
  // argument.
  return {code, name, Kinds.text, pending, &Execute<Kinds, Run, EndsFrame>};
}

// The rows are kept in ascending byte order because `Opcodes()` promises that order. Some handlers
// serve two bytes, such as DefineCells at 0x40 and 0x41, and EventSet and CgSet in the same way.
// If a code were listed twice, the later row would win in both lookup tables, while
// `FindOpcode(name)` returns the first row with that name.
constexpr OpcodeInfo OpcodeList[] = {
    Op<"VVVVVV", FadeInScene, Ends>(0x06, "FadeInScene"),
    Op<"VVVVVV", FadeToFill, Ends>(0x07, "FadeToFill"),
    Op<"O", Call>(0x0A, "Call"),
    Op<"L", GotoLabel>(0x0B, "GotoLabel"),
    Op<"C", SkipIf>(0x0C, "SkipIf"),
    Op<"V", Wait, Ends>(0x17, "Wait"),
    Op<"WV", SwSet>(0x1A, "SwSet"),
    Op<"WV", SwAdd>(0x1B, "SwAdd"),
    Op<"WV", SwSub>(0x1C, "SwSub"),
    Op<"WG", SwGoto>(0x1D, "SwGoto"),
    Op<"WV", SwRandom>(0x1E, "SwRandom"),
    Op<"", Return>(0x20, "Return"),
    Op<"ISM", MessageInstruction, Ends>(0x27, "Message"),
    Op<"", EndOfMessage>(0x29, "MessageEnd"),
    Op<"", NoOperation>(0x2B, "Nop"),
    Op<"", HideWindowInstruction, Ends>(0x2C, "HideWindow"),
    Op<"O", Goto>(0x31, "Goto"),
    Op<"H", ChoiceInstruction, Ends>(0x32, "Choice"),
    Op<"", ChoiceJump, Ends>(0x33, "ChoiceJump"),
    Op<"VVV", SetFillColour>(0x34, "SetFillColour"),
    Op<"", ShowScene, Ends>(0x35, "ShowScene"),
    Op<"VVVVVV", FadeToScene, Ends>(0x36, "FadeToScene"),
    Op<"VVVVVVV", LayerBlit>(0x37, "LayerBlit"),
    Op<"VVVVVVVVVV", LayerBlitKeyed>(0x38, "LayerBlitKeyed"),
    Op<"VVVVVVVVVVV", LayerBlitAlpha>(0x39, "LayerBlitAlpha"),
    Op<"VS", LoadLayer>(0x3A, "LoadLayer"),
    Op<"VVVVVV", MosaicIn, Ends>(0x3B, "MosaicIn"),
    Op<"VVVVVV", MosaicOut, Ends>(0x3C, "MosaicOut"),
    Op<"WIV", SwCalc>(0x3D, "SwCalc"),
    Op<"VVVVVVVVVV", LayerBlitShadow>(0x3E, "LayerBlitShadow"),
    Op<"VVVVVVV", SetShadow>(0x3F, "SetShadow"),
    Op<"VVVVVVVVVV", DefineCellsInstruction>(0x40, "DefineCells"),
    Op<"VVVVVVVVVV", DefineCellsInstruction>(0x41, "DefineCells2"),
    Op<"VVVVV", ShowCellInstruction>(0x42, "ShowCell"),
    Op<"BVV", SlideIn, Ends>(0x43, "SlideIn"),
    Op<"BVV", SlideOut, Ends>(0x44, "SlideOut"),
    Op<"SV", PlayMusic>(0x45, "PlayMusic"),
    Op<"I", FadeMusic>(0x46, "FadeMusic"),
    Op<"WSV", PlayVoice>(0x47, "PlayVoice"),
    Op<"I", FadeVoice>(0x49, "FadeVoice"),
    Op<"VSV", PlayEffectInSkip>(0x4A, "PlayEffectInSkip"),
    Op<"VSV", PlayEffect>(0x4B, "PlayEffect"),
    Op<"VI", FadeEffect>(0x4C, "FadeEffect"),
    Op<"VVV", TextColour>(0x4D, "TextColour"),
    Op<"VVV", NameColour>(0x4E, "NameColour"),
    Op<"VVV", ItemColour>(0x4F, "ItemColour"),
    Op<"VVV", ItemOtherColour>(0x50, "ItemOtherColour"),
    Op<"", ToTitle, Ends>(0x51, "ToTitle"),
    Op<"V", SetTicks>(0x52, "SetTicks"),
    Op<"V", WaitTicks, Ends>(0x53, "WaitTicks"),
    Op<"VVV", HistoryColour>(0x54, "HistoryColour"),
    Op<"VVV", ShadowColour>(0x55, "ShadowColour"),
    Op<"I", EventSet>(0x56, "EventSet"),
    Op<"I", EventSet>(0x57, "EventSet2"),
    Op<"", EndReplay>(0x58, "EndReplay"),
    Op<"W", ExEventSetInstruction>(0x59, "ExEventSet"),
    Op<"I", CgSet>(0x5A, "CgSet"),
    Op<"I", CgSet>(0x5B, "CgSet2"),
    Op<"", NoOperation>(0x5C, "Nop2"),
    Op<"VVVV", AppendFrameInstruction>(0x5D, "AppendFrame"),
    Op<"VVVV", StartCellsInstruction>(0x5E, "StartCells"),
    Op<"VVV", StopCellsInstruction>(0x5F, "StopCells"),
    Op<"VV", ClearCellsInstruction>(0x60, "ClearCells"),
    Op<"W", SetGlobalFlag>(0x61, "SetGlobalFlag"),
    Op<"W", MapInstruction, Ends>(0x62, "Map"),
    Op<"W", SlotMachine, Ends>(0x63, "SlotMachine", "slot machine screen: its entry (canvases kept, return mode, sounds paused)"),
    Op<"WX", MinPos>(0x64, "MinPos"),
    Op<"WX", MaxPos>(0x65, "MaxPos"),
    Op<"WX", MinPosRandom>(0x66, "MinPosRandom"),
    Op<"WX", MaxPosRandom>(0x67, "MaxPosRandom"),
    Op<"VVVVVVVVV", LayerStretch>(0x68, "LayerStretch"),
    Op<"W", SwInput>(0x69, "SwInput"),
    Op<"VVV", FillScene>(0x6A, "FillScene"),
    Op<"", CrossFadeBegin>(0x6B, "CrossFadeBegin"),
    Op<"", CrossFadeKeep>(0x6C, "CrossFadeKeep"),
    Op<"V", CrossFadeStep, Ends>(0x6D, "CrossFadeStep"),
    Op<"", SceneFromScreen>(0x6E, "SceneFromScreen"),
    Op<"", HideSprites>(0x6F, "HideSprites"),
    Op<"VVVVVVVVVV", SpriteSetup>(0x70, "SpriteSetup"),
    Op<"VVVVVV", SpriteFadeIn>(0x71, "SpriteFadeIn"),
    Op<"VVVV", SpriteFadeOut>(0x72, "SpriteFadeOut"),
    Op<"V", SpriteRun, Ends>(0x73, "SpriteRun"),
    Op<"WVVV", BlindsColumns>(0x74, "BlindsColumns"),
    Op<"", AnimationOn>(0x75, "AnimationOn"),
    Op<"WVVV", BlindsRows>(0x76, "BlindsRows"),
    Op<"WV", MaskWipeH>(0x77, "MaskWipeH"),
    Op<"WV", MaskWipeV>(0x78, "MaskWipeV"),
    Op<"VW", SwGlobalFlag>(0x79, "SwGlobalFlag"),
    Op<"W", SwAnyGlobalFlag>(0x7A, "SwAnyGlobalFlag"),
    Op<"S", PlayMovieInstruction>(0x7B, "PlayMovie"),
    Op<"W", SwFirstRun>(0x7C, "SwFirstRun"),
    Op<"W", SwSkipMode>(0x7D, "SwSkipMode"),
    Op<"", End>(0x7E, "End"),
};

// Every byte not in the list dispatches here. It steps the instruction pointer to `next`, the byte
// after the opcode, so the unknown byte is consumed alone and the frame does not end.
void OneByteNoOperation(uint32_t next) { Interpreter.Ip = next; }

// The array is value-initialized, so every byte with no row reads as null. `info.code` is a
// uint8_t, so every index falls within 0..255.
constexpr std::array<const OpcodeInfo*, 256> ByCode = [] {
  std::array<const OpcodeInfo*, 256> table{};
  for (const OpcodeInfo& info : OpcodeList) table[info.code] = &info;
  return table;
}();

}  // namespace

// `constinit` forces this table to be built at compile time, so it is complete before any dynamic
// initializer could dispatch through it. The table is filled with the no-operation first, then the
// listed bytes overwrite their entries.
constinit const std::array<void (*)(uint32_t), 256> OpcodeDispatch = [] {
  std::array<void (*)(uint32_t), 256> table{};
  table.fill(&OneByteNoOperation);
  for (const OpcodeInfo& info : OpcodeList) table[info.code] = info.execute;
  return table;
}();

std::span<const OpcodeInfo> Opcodes() { return OpcodeList; }

// A constant-time lookup through `ByCode`, with no search of the list.
const OpcodeInfo* FindOpcode(uint8_t code) { return ByCode[code]; }

// A linear, exact and case-sensitive match on the mnemonic; the first row whose name matches is
// returned.
const OpcodeInfo* FindOpcode(std::string_view name) {
  for (const OpcodeInfo& info : OpcodeList) {
    if (name == info.name) return &info;
  }
  return nullptr;
}


}  // namespace lume::script
