// The gift box's voices: each of the ten characters says the twelve lines of sample_gift_cast.h
// in a voice of its own, "gift/FOLDER/FOLDER_NN.wav" (22050 Hz mono 16-bit WAVE), and the voice
// file is sample/gift_voices.txt as it stands. The lines are short and spoken briskly, so a voice
// lasts about a second and the 120 files come to a few megabytes; none lasts longer than 1.5 s.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/sample_gift_box.h"
#include "tools/sample_gift_cast.h"
#include "tools/sample_sounds.h"
#include "tools/sample_speech.h"

namespace lume::tools {
namespace {

constexpr int SampleRate = 22050;
constexpr double LongestVoice = 1.5;
// Where there is no espeak-ng, the babble of a line lasts a second or so like a spoken one.
constexpr double LongestBabble = 1.2;
// Quicker than the story's 150 words a minute: gifts are short and bright.
constexpr int Speed = 165;

// The voice cut to LongestVoice, faded out over its last tenth of a second should it run longer.
std::vector<int16_t> Capped(std::vector<int16_t> samples) {
  const size_t longest = static_cast<size_t>(LongestVoice * SampleRate);
  if (samples.size() <= longest) return samples;
  samples.resize(longest);
  const size_t fade = SampleRate / 10;
  for (size_t i = 0; i < fade; ++i) {
    int16_t& s = samples[longest - 1 - i];
    s = static_cast<int16_t>(s * static_cast<double>(i) / fade);
  }
  return samples;
}

std::string VoiceName(const GiftCharacter& character, size_t voice) {
  char file[64];
  std::snprintf(file, sizeof file, "%s_%02zu.wav", character.folder, voice + 1);
  return std::string("gift/") + character.folder + "/" + file;
}

}  // namespace

bool WriteSampleGiftVoices(SampleWriter& writer) {
  std::vector<SpokenLine> lines;
  for (const GiftCharacter& character : GiftCast) {
    for (const GiftVoiceLine& line : GiftVoiceLines) {
      lines.push_back({line.text, character.voice, character.pitch, Speed, character.babblePitch, LongestBabble});
    }
  }
  const std::vector<std::vector<int16_t>> spoken = SpeakLines(lines);
  bool ok = true;
  for (size_t c = 0; c < GiftCast.size() && ok; ++c) {
    for (size_t v = 0; v < GiftVoiceLines.size() && ok; ++v) {
      ok = WriteWav(writer, VoiceName(GiftCast[c], v), Capped(spoken[c * GiftVoiceLines.size() + v]), 1, SampleRate);
    }
  }
  if (!ok) return false;
  const char* const name = "gift_voices.txt";
  const std::string path = std::string(LUME_SAMPLE_DIR) + "/gift_voices.txt";
  std::optional<std::vector<uint8_t>> text = platform::ReadWholeFile(path);
  if (!text) return writer.Refuse(name, "cannot read " + path);
  return writer.Write(name, *text);
}

}  // namespace lume::tools
