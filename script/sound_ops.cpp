// The sound instructions: music, voice and effects through the sound channels. File names are
// relative to the game folder; a play mode is 0 once, 1 loop; a fade speed is -1 (at once) or 0..3.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/core.h"
#include "save/save.h"
#include "script/bytecode.h"
#include "script/handlers.h"
#include "script/interpreter.h"
#include "script/message.h"
#include "sound/sound.h"

namespace lume::script {
namespace {

// The effect number of "J", "K" and "L" (0..3). Another number would reach outside the effects'
// tables, or play an effect on the music or voice channel: such an instruction does nothing.
bool EffectNumber(int32_t n) { return n >= 0 && n < sound::EffectCount; }

}  // namespace

// "E": music. The file is checked also in `SkipMode`; it plays only outside it.
void PlayMusic(const Operands& ops) {
  std::string name(ops.text[0]);
  std::string path = core::DataPath(name);
  if (!core::EndsWithIgnoringCase(name, ".voi")) {
    core::ErrorBox(path, "BGMの拡張子はVOIのみです。");
    return;
  }
  if (!core::FileExistsTest(name)) {
    core::FileLoadErrorBox(path);
    return;
  }
  if (!Interpreter.SkipMode) sound::PlayChannel(sound::MusicChannel, name, ops.value[0]);
}

// "F": the music stops (music is never faded).
void FadeMusic(const Operands& ops) { sound::FadeChannel(sound::MusicChannel, ops.value[0]); }

// "G": the voice of the character in the switch, at that character's configured volume.
void PlayVoice(const Operands& ops) {
  int32_t speaker = SwitchValue(ops.value[0]);
  MessageWindow.CurrentSpeaker = speaker;
  Interpreter.RememberedSpeaker = speaker;
  sound::ApplyConfigVolumes(save::System.ConfigValues, speaker);
  std::string name(ops.text[0]);
  // A name longer than the record is cut to fit; the history keeps its first 63 bytes.
  MessageWindow.VoiceName.fill(0);
  std::memcpy(MessageWindow.VoiceName.data(), name.data(), std::min(name.size(), MessageWindow.VoiceName.size() - 1));
  sound::SetVoiceCharacter(save::System.ConfigValues, speaker);
  if (!Interpreter.SkipMode) sound::PlayChannel(sound::VoiceChannel, name, sound::PlayOnce);
}

// "I": the voice fades or stops.
void FadeVoice(const Operands& ops) { sound::FadeChannel(sound::VoiceChannel, ops.value[0]); }

// "J": an effect that plays in `SkipMode` too; its mode is kept for the "$" replay.
void PlayEffectInSkip(const Operands& ops) {
  int32_t n = ops.value[0];
  if (!EffectNumber(n)) return;
  sound::Sound.EffectReplayModes[static_cast<size_t>(n)] = ops.value[1];
  sound::PlayChannel(sound::FirstEffectChannel + n, std::string(ops.text[0]), ops.value[1]);
}

// "K": an effect; in `SkipMode` only its mode is kept.
void PlayEffect(const Operands& ops) {
  int32_t n = ops.value[0];
  if (!EffectNumber(n)) return;
  sound::Sound.EffectReplayModes[static_cast<size_t>(n)] = ops.value[1];
  if (!Interpreter.SkipMode) sound::PlayChannel(sound::FirstEffectChannel + n, std::string(ops.text[0]), ops.value[1]);
}

// "L": an effect fades or stops.
void FadeEffect(const Operands& ops) {
  if (EffectNumber(ops.value[0])) sound::FadeChannel(sound::FirstEffectChannel + ops.value[0], ops.value[1]);
}

}  // namespace lume::script
