#include "tools/sample_speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>

#include "platform/files.h"
#include "sound/riff_wave.h"

extern char** environ;

namespace lume::tools {
namespace {

constexpr int SampleRate = 22050;

#ifdef LUME_ESPEAK_NG
// espeak-ng spends most of its time starting up and reading its voice, so each process speaks a
// run of lines in the same voice, and a few processes run side by side.
constexpr size_t ConcurrentSpeakers = 4;
// The pause spoken between the lines of a run, and the shortest quiet taken for one: the
// pauses within a line (between its sentences) are under half a second.
constexpr const char* LinePause = "<break time=\"1s\"/>";
constexpr size_t PauseSamples = SampleRate * 6 / 10;
// Quieter samples are silence; a line keeps a twentieth of a second of it before its first
// sound and a tenth after its last.
constexpr int Quiet = 300;
constexpr size_t LeadSamples = SampleRate / 20;
constexpr size_t TailSamples = SampleRate / 10;

// One espeak-ng process speaking lines first .. first + count - 1 into a temporary WAVE file
// of its own.
struct Speaker {
  size_t first = 0;
  size_t count = 0;
  pid_t pid = -1;
  std::string path;
};

bool SameVoice(const SpokenLine& a, const SpokenLine& b) {
  return a.voice == b.voice && a.pitch == b.pitch && a.speed == b.speed;
}

// The lines as SSML, each followed by a pause; the text's markup characters escaped.
std::string Markup(std::span<const SpokenLine> lines) {
  std::string text = "<speak>";
  for (const SpokenLine& line : lines) {
    for (char c : line.text) {
      if (c == '&') text += "&amp;";
      else if (c == '<') text += "&lt;";
      else if (c == '>') text += "&gt;";
      else text += c;
    }
    text += LinePause;
  }
  return text + "</speak>";
}

std::optional<Speaker> StartSpeaker(std::span<const SpokenLine> lines, size_t first, size_t count) {
  char path[] = "/tmp/lume-voice-XXXXXX.wav";
  int fd = mkstemps(path, 4);
  if (fd < 0) return std::nullopt;
  close(fd);
  const SpokenLine& voice = lines[first];
  std::vector<std::string> args = {LUME_ESPEAK_NG, "-m", "-v", voice.voice, "-p", std::to_string(voice.pitch),
                                   "-s", std::to_string(voice.speed), "-w", path,
                                   Markup(lines.subspan(first, count))};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Speaker speaker{first, count, -1, path};
  const bool started = posix_spawn(&speaker.pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) {
    unlink(path);
    return std::nullopt;
  }
  return speaker;
}

// What the process said: nothing when it failed or wrote another format.
std::vector<int16_t> Recording(const Speaker& speaker) {
  int status = -1;
  waitpid(speaker.pid, &status, 0);
  std::vector<int16_t> samples;
  if (status == 0) {
    std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(speaker.path);
    sound::WaveReadResult wave = bytes ? sound::ReadWave(*bytes) : sound::WaveReadResult{};
    if (bytes && wave.error == sound::WaveReadError::None && wave.format.channels == 1 &&
        wave.format.samplesPerSecond == SampleRate && wave.format.bitsPerSample == 16) {
      for (size_t i = 0; i + 1 < wave.data.size(); i += 2) {
        samples.push_back(static_cast<int16_t>(wave.data[i] | (wave.data[i + 1] << 8)));
      }
    }
  }
  unlink(speaker.path.c_str());
  return samples;
}

// Waits for the process and cuts its recording into its lines at the pauses between them; the
// lines stay empty when there are not as many sounds as lines.
void FinishSpeaker(const Speaker& speaker, std::vector<std::vector<int16_t>>& spoken) {
  const std::vector<int16_t> recording = Recording(speaker);
  struct Sound {
    size_t begin, end;
  };
  std::vector<Sound> sounds;
  size_t quiet = 0;
  for (size_t i = 0; i < recording.size(); ++i) {
    if (std::abs(recording[i]) <= Quiet) {
      ++quiet;
    } else {
      if (sounds.empty() || quiet >= PauseSamples) sounds.push_back({i, i + 1});
      sounds.back().end = i + 1;
      quiet = 0;
    }
  }
  if (sounds.size() != speaker.count) return;
  for (size_t n = 0; n < sounds.size(); ++n) {
    const size_t begin = sounds[n].begin - std::min(sounds[n].begin, LeadSamples);
    const size_t end = std::min(recording.size(), sounds[n].end + TailSamples);
    spoken[speaker.first + n].assign(recording.begin() + static_cast<ptrdiff_t>(begin),
                                     recording.begin() + static_cast<ptrdiff_t>(end));
  }
}

void Speak(std::span<const SpokenLine> lines, std::vector<std::vector<int16_t>>& spoken) {
  std::deque<Speaker> running;
  size_t next = 0;
  while (next < lines.size() || !running.empty()) {
    if (next < lines.size() && running.size() < ConcurrentSpeakers) {
      size_t count = 1;
      while (next + count < lines.size() && SameVoice(lines[next], lines[next + count])) ++count;
      if (std::optional<Speaker> speaker = StartSpeaker(lines, next, count)) running.push_back(*speaker);
      next += count;
      continue;
    }
    FinishSpeaker(running.front(), spoken);
    running.pop_front();
  }
}
#endif

// A babble: one vowel-like syllable per letter, a pulse train through two formant filters;
// spaces and punctuation are half a syllable of silence.
std::vector<int16_t> Babble(const SpokenLine& line) {
  constexpr double Pi = 3.14159265358979323846;
  struct Vowel {
    double f1, f2;
  };
  const Vowel vowels[] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}};
  const std::string& text = line.text;
  double syllable = 0.11;
  if (line.babbleSeconds > 0) {
    syllable = std::min(syllable, (line.babbleSeconds - 0.3) / static_cast<double>(text.size()));
  }
  std::vector<double> signal(static_cast<size_t>((syllable * static_cast<double>(text.size()) + 0.3) * SampleRate));
  const size_t length = static_cast<size_t>(syllable * SampleRate);
  size_t frame = 0;
  for (char c : text) {
    if (c == ' ' || c == ',' || c == '.' || c == '!' || c == '?') {
      frame += length / 2;
      continue;
    }
    const Vowel& vowel = vowels[static_cast<unsigned char>(c) % 5];
    double state[2][2] = {};
    for (size_t i = 0; i < length && frame + i < signal.size(); ++i) {
      double t = static_cast<double>(i) / SampleRate;
      double pitch = line.babblePitch * (1.0 + 0.05 * std::sin(2 * Pi * 3 * t));
      double source = std::fmod(t * pitch, 1.0) < 0.1 ? 1.0 : 0.0;
      double out = 0;
      for (int f = 0; f < 2; ++f) {
        double centre = f == 0 ? vowel.f1 : vowel.f2;
        double r = 0.97;
        double a1 = 2 * r * std::cos(2 * Pi * centre / SampleRate);
        double y = source + a1 * state[f][0] - r * r * state[f][1];
        state[f][1] = state[f][0];
        state[f][0] = y;
        out += y * (f == 0 ? 1.0 : 0.5);
      }
      signal[frame + i] += out * std::sin(Pi * static_cast<double>(i) / static_cast<double>(length));
    }
    frame += length;
  }
  // Peak-normalised to 0.6 of full scale.
  double largest = 1e-9;
  for (double s : signal) largest = std::max(largest, std::fabs(s));
  std::vector<int16_t> samples(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) {
    samples[i] = static_cast<int16_t>(std::lround(signal[i] / largest * 0.6 * 32767));
  }
  return samples;
}

}  // namespace

std::vector<std::vector<int16_t>> SpeakLines(std::span<const SpokenLine> lines) {
  std::vector<std::vector<int16_t>> spoken(lines.size());
#ifdef LUME_ESPEAK_NG
  Speak(lines, spoken);
#endif
  for (size_t i = 0; i < lines.size(); ++i) {
    if (spoken[i].empty()) spoken[i] = Babble(lines[i]);
  }
  return spoken;
}

}  // namespace lume::tools
