#include "tools/sample_sounds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sound/riff_wave.h"
#include "sound/voi_file.h"
#include "tools/sample_speech.h"
#include "tools/vorbis_encoder.h"

namespace lume::tools {
namespace {

constexpr double Pi = 3.14159265358979323846;

// A mono or stereo signal in floating point, rendered circularly when it is a loop: what rings
// past the end comes back at the start, so the loop has no seam.
struct Signal {
  int rate = 44100;
  int channels = 2;
  bool circular = false;
  std::vector<double> samples;  // interleaved

  Signal(int sampleRate, int channelCount, double seconds, bool loop)
      : rate(sampleRate), channels(channelCount), circular(loop),
        samples(static_cast<size_t>(seconds * sampleRate) * static_cast<size_t>(channelCount), 0.0) {}
  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  void Add(size_t frame, double left, double right) {
    if (frame >= Frames()) {
      if (!circular) return;
      frame %= Frames();
    }
    if (channels == 1) {
      samples[frame] += (left + right) / 2;
    } else {
      samples[2 * frame] += left;
      samples[2 * frame + 1] += right;
    }
  }
  // Peak-normalised 16-bit samples.
  std::vector<int16_t> Pcm(double peak) const {
    double largest = 1e-9;
    for (double s : samples) largest = std::max(largest, std::fabs(s));
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
      out[i] = static_cast<int16_t>(std::lround(samples[i] / largest * peak * 32767));
    }
    return out;
  }
};

double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A tone with a few harmonics, a soft attack and an exponential decay, placed left/right by pan.
// The oscillator and the decay advance by one rotation and one factor a sample, and the second
// and third harmonics come from the first (sin 2x = 2 sin x cos x, sin 3x = sin x (3 - 4 sin² x)),
// so no sample calls the maths library: the songs are many seconds of many tones.
void Tone(Signal& signal, double start, double length, double frequency, double gain, double attack, double decay,
          double pan, double brightness) {
  size_t first = static_cast<size_t>(start * signal.rate);
  size_t count = static_cast<size_t>((length + decay * 4) * signal.rate);
  const double step = 2 * Pi * frequency / signal.rate;
  const double turnCos = std::cos(step);
  const double turnSin = std::sin(step);
  const double fadeFactor = std::exp(-1.0 / (decay * signal.rate));
  double sine = 0;
  double cosine = 1;
  double fade = -1;  // set at the first sample past the tone's length
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / signal.rate;
    double envelope = std::min(1.0, t / attack);
    if (t > length) {
      fade = fade < 0 ? std::exp(-(t - length) / decay) : fade * fadeFactor;
      envelope *= fade;
    }
    double value = sine + brightness * sine * cosine + brightness * 0.2 * sine * (3 - 4 * sine * sine);
    value *= gain * envelope;
    signal.Add(first + i, value * (1 - pan) , value * (1 + pan));
    const double nextSine = sine * turnCos + cosine * turnSin;
    cosine = cosine * turnCos - sine * turnSin;
    sine = nextSine;
  }
}

// A pluck: instant attack, decaying at once.
void Pluck(Signal& signal, double start, double frequency, double gain, double pan) {
  Tone(signal, start, 0.0, frequency, gain, 0.004, 0.35, pan, 0.6);
}

std::vector<int16_t> RenderSong(const Song& song) {
  double beat = 60.0 / song.beatsPerMinute;
  double bar = 4 * beat;
  Signal signal(44100, 2, bar * static_cast<double>(song.chords.size()), true);
  for (size_t b = 0; b < song.chords.size(); ++b) {
    const std::vector<int>& chord = song.chords[b];
    double start = bar * static_cast<double>(b);
    for (int note : chord) Tone(signal, start, bar * 0.9, NoteFrequency(note), 0.07, 0.4, 0.5, 0.0, 0.2);
    Tone(signal, start, bar * 0.5, NoteFrequency(chord[0] - 12), 0.16, 0.01, 0.4, 0.0, 0.3);
    for (int step = 0; step < 8; ++step) {
      int note = chord[static_cast<size_t>(step) % chord.size()] + 12 + (step >= 4 ? 12 : 0) * (step % 2);
      Pluck(signal, start + step * beat / 2, NoteFrequency(note), 0.05, 0.35);
    }
  }
  for (size_t i = 0; i < song.melody.size(); ++i) {
    if (song.melody[i] == 0) continue;
    Tone(signal, beat * static_cast<double>(i), beat * 0.7, NoteFrequency(song.melody[i]), 0.09, 0.02, 0.3, -0.25, 0.5);
  }
  return signal.Pcm(0.55);
}

// A deterministic noise source (the builder's own generator, so every build writes the same files).
struct Noise {
  uint32_t state = 12345;
  double Next() {
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 8) & 0xFFFF) / 32768.0 - 1.0;
  }
};

std::vector<int16_t> Chime() {
  Signal signal(22050, 1, 1.6, false);
  for (auto [ratio, gain, decay] : {std::tuple{1.0, 0.5, 0.45}, {2.76, 0.25, 0.25}, {5.4, 0.12, 0.12}}) {
    Tone(signal, 0.0, 0.0, 880.0 * ratio, gain, 0.002, decay, 0.0, 0.0);
  }
  return signal.Pcm(0.6);
}

std::vector<int16_t> Click() {
  Signal signal(22050, 1, 0.05, false);
  Tone(signal, 0.0, 0.0, 2000.0, 0.5, 0.001, 0.008, 0.0, 0.8);
  return signal.Pcm(0.5);
}

std::vector<int16_t> Knock() {
  Signal signal(22050, 1, 0.7, false);
  Noise noise;
  for (double at : {0.05, 0.3}) {
    Tone(signal, at, 0.0, 110.0, 0.6, 0.002, 0.04, 0.0, 0.9);
    size_t first = static_cast<size_t>(at * signal.rate);
    for (size_t i = 0; i < 600; ++i) signal.Add(first + i, noise.Next() * 0.2 * std::exp(-i / 120.0), 0);
  }
  return signal.Pcm(0.7);
}

// Wind: noise smoothed by a slowly swelling low-pass filter, rendered as a loop.
std::vector<int16_t> Wind() {
  Signal signal(44100, 2, 3.0, true);
  Noise noise;
  double left = 0;
  double right = 0;
  size_t frames = signal.Frames();
  for (size_t pass = 0; pass < 2; ++pass) {  // the second pass starts from the first's end state
    for (size_t i = 0; i < frames; ++i) {
      double swell = 0.02 + 0.015 * std::sin(2 * Pi * static_cast<double>(i) / static_cast<double>(frames));
      left += swell * (noise.Next() - left);
      right += swell * (noise.Next() - right);
      if (pass == 1) signal.Add(i, left, right);
    }
  }
  return signal.Pcm(0.35);
}

// The story's voices: Mina (character 0) and Ren (character 1).
struct VoiceLine {
  const char* file;
  const char* text;
  int pitch;  // babble pitch in Hz; espeak voice variant follows it
};

const VoiceLine VoiceLines[] = {
    {"voice/c00_001.voi", "Good morning! Did you sleep well?", 230},
    {"voice/c00_002.voi", "The lighthouse is lit again tonight.", 230},
    {"voice/c00_003.voi", "Let's go together.", 230},
    {"voice/c01_001.voi", "Morning. I was up early, reading.", 130},
    {"voice/c01_002.voi", "Someone must be keeping the lamp.", 130},
    {"voice/c01_003.voi", "All right, lead the way.", 130},
};

bool WriteVoi(SampleWriter& writer, const std::string& name, const std::vector<int16_t>& samples, int channels,
              int rate, int pad) {
  std::vector<uint8_t> ogg = EncodeVorbis(samples, channels, rate);
  return !ogg.empty() && writer.Write(name, sound::WrapVoi(ogg, pad));
}

}  // namespace

bool WriteWav(SampleWriter& writer, const std::string& name, const std::vector<int16_t>& samples, int channels,
              int rate) {
  uint16_t blockAlign = static_cast<uint16_t>(2 * channels);
  platform::WaveFormat format{platform::WaveFormatPcm, static_cast<uint16_t>(channels), static_cast<uint32_t>(rate),
                              static_cast<uint32_t>(rate) * blockAlign, blockAlign, 16, 0};
  std::vector<uint8_t> bytes;
  for (int16_t s : samples) sound::AppendLittle(bytes, static_cast<uint16_t>(s), 2);
  return writer.Write(name, sound::WriteWave(format, bytes));
}

bool WriteSong(SampleWriter& writer, const std::string& name, const Song& song, int loops) {
  // The song is rendered as a seamless loop, so its repeats are copies of it.
  const std::vector<int16_t> loop = RenderSong(song);
  std::vector<int16_t> samples;
  samples.reserve(loop.size() * static_cast<size_t>(std::max(loops, 1)));
  for (int i = 0; i < std::max(loops, 1); ++i) samples.insert(samples.end(), loop.begin(), loop.end());
  return WriteVoi(writer, name, samples, 2, 44100, 0);
}

bool WriteSampleSounds(SampleWriter& writer) {
  // Title: a calm C major loop. Story: a walking F major loop.
  Song title{84, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
             {76, 0, 74, 72, 72, 0, 71, 69, 69, 0, 72, 0, 71, 0, 67, 0}};
  Song story{100, {{53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}},
             {72, 74, 76, 0, 74, 72, 71, 0, 71, 72, 74, 0, 72, 0, 69, 0}};
  bool ok = WriteSong(writer, "bgm/bgm01.voi", title);
  ok = ok && WriteSong(writer, "bgm/bgm02.voi", story);
  ok = ok && WriteWav(writer, "se/chime.wav", Chime(), 1, 22050);
  ok = ok && WriteWav(writer, "se/click.wav", Click(), 1, 22050);
  ok = ok && WriteWav(writer, "se/knock.wav", Knock(), 1, 22050);
  ok = ok && WriteWav(writer, "se/wind.wav", Wind(), 2, 44100);
  std::vector<SpokenLine> lines;
  for (const VoiceLine& line : VoiceLines) {
    lines.push_back({line.text, line.pitch > 180 ? "en-us+f3" : "en-us+m3", 50, 150, line.pitch});
  }
  const std::vector<std::vector<int16_t>> spoken = SpeakLines(lines);
  for (size_t i = 0; i < lines.size(); ++i) ok = ok && WriteVoi(writer, VoiceLines[i].file, spoken[i], 1, 22050, 5);
  return ok;
}

}  // namespace lume::tools
