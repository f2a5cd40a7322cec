// The sample game's speech: lines spoken by espeak-ng when it was installed at build time, else
// a synthesised babble. The story's voices and the gift box's are made here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lume::tools {

struct SpokenLine {
  std::string text;
  std::string voice;  // espeak-ng's voice and variant, "en-us+f3"
  int pitch = 50;     // espeak-ng's pitch, 0..99 (50 is its own)
  int speed = 150;    // espeak-ng's words a minute
  int babblePitch = 200;       // the babble's pitch in Hz
  double babbleSeconds = 0.0;  // the longest the babble may last; 0 for a syllable of 0.11 s a letter
};

// Each line as 22050 Hz mono samples, in the lines' order. Each run of lines in the same voice
// is spoken by one espeak-ng process, several processes at once, so many lines take little
// longer than a few; a spoken line keeps a twentieth of a second of silence before it and a
// tenth after. Lines espeak-ng cannot speak (or a run it does not speak as that many lines
// apart) are babbled.
std::vector<std::vector<int16_t>> SpeakLines(std::span<const SpokenLine> lines);

}  // namespace lume::tools
