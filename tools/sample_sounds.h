// The sample game's sounds, made by the builder:
//   bgm/bgm01.voi, bgm/bgm02.voi   music: short loops (11.4 s and 9.6 s), 44100 Hz stereo
//   se/chime.wav, se/click.wav, se/knock.wav   effects: 22050 Hz mono, played once
//   se/wind.wav                    effect: 44100 Hz stereo, a seamless loop
//   voice/c00_001.voi .. c00_003.voi, voice/c01_001.voi .. c01_003.voi
//                                  voices of characters 0 and 1 (spoken by espeak-ng when it
//                                  was installed at build time, otherwise a synthesised babble)
// The music room's other twelve tracks, bgm/bgm03.voi .. bgm14.voi, are songs of the same kind
// (tools/sample_music_tracks.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sample_game.h"

namespace lume::tools {

// A loop of bars: each bar a chord (a pad, a bass note and plucks running up it), over which a
// melody plays one note a beat.
struct Song {
  double beatsPerMinute;
  std::vector<std::vector<int>> chords;  // MIDI notes of one chord per bar
  std::vector<int> melody;               // one note per beat, 0 for a rest
};

// Writes the song as a 44100 Hz stereo ".voi" file: its loop `loops` times over.
bool WriteSong(SampleWriter& writer, const std::string& name, const Song& song, int loops = 1);

// Writes 16-bit samples (interleaved when there are two channels) as a PCM WAVE file.
bool WriteWav(SampleWriter& writer, const std::string& name, const std::vector<int16_t>& samples, int channels,
              int rate);

bool WriteSampleSounds(SampleWriter& writer);

}  // namespace lume::tools
