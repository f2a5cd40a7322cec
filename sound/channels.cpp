// The six sound channels: their volumes, the operations that play, stop, resume and fade them,
// the per-frame fade step, pause-all and resume-all, and the record a save game keeps.
#include <algorithm>
#include <cstring>

#include "core/core.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "sound/sound.h"
#include "sound/sound_file_errors.h"
#include "sound/sound_objects.h"
#include "sound/voi_decoder.h"

namespace lume::sound {

namespace {

// Configuration values that hold volume levels.
constexpr int ConfigMusicLevel = 4;
constexpr int ConfigEffectsLevel = 6;
constexpr int ConfigVoiceLevelFirst = 20;
constexpr int VoiceCharacterCount = 12;

// The volume taken off per frame at fade speeds 0..3.
constexpr std::array<int32_t, 4> FadeSteps = {50, 100, 200, 300};

// A fade stops the sound once its volume would fall to this or below.
constexpr int32_t FadeFloor = 500;

bool ValidChannel(int channel) { return channel >= 0 && channel < ChannelCount; }
bool SlotChannel(int channel) { return channel >= 1 && channel < ChannelCount; }
size_t Index(int channel) { return static_cast<size_t>(channel); }

std::string NameOf(int channel) { return Sound.Channels.name[Index(channel)].data(); }

void TraceChannel(const char* op, int channel, const std::string& file, int32_t mode) {
  if (!platform::TraceEnabled()) return;
  platform::Trace("channel", {{"op", std::string(op)},
                              {"channel", int64_t{channel}},
                              {"file", platform::DecodeShiftJis(file)},
                              {"mode", int64_t{mode}}});
}

int32_t LevelVolume(int32_t level) {
  // A level outside the table (a damaged configuration) is silent rather than read past it.
  if (level < 1 || level >= VolumeLevelCount) return 0;
  return Sound.VolumeTable[static_cast<size_t>(level)];
}

int32_t ConfigLevel(ConfigView config, int index) {
  return Index(index) < config.size() ? config[Index(index)] : 0;
}

int LoadSlot(int channel, const std::string& name) {
  std::string path = core::DataPath(name);
  if (!CanLoadChannel(channel)) return 0;
  if (!core::FileExistsTest(name)) {
    core::FileLoadErrorBox(path);
    return 0;
  }
  SoundDevice& device = TheSoundDevice();
  if (core::EndsWithIgnoringCase(path, "wav")) return device.LoadWaveFile(channel, path);
  if (core::EndsWithIgnoringCase(path, "voi")) {
    WaveImage image;
    if (DecodeVoiToWave(path, 2, image) == -1) {
      ReportUnplayableSound(path, image.failure);
      return 0;
    }
    return device.LoadWaveImage(channel, std::span<const uint8_t>(image.bytes.get(), static_cast<size_t>(image.length)));
  }
  core::ErrorBox(path, "サウンドファイルは.wavと.voiのみです");
  return 0;
}

void StartSlot(int channel, int32_t mode) {
  if (!core::Shell.WindowActive) return;
  Sound.FadeSpeed[Index(channel)] = -1;
  TheSoundDevice().PlaySlot(channel, mode, Sound.ChannelVolume[Index(channel)]);
}

void StopAtOnce(int channel) {
  if (channel == MusicChannel) {
    TheMusicStream().StopTrack();
  } else {
    TheSoundDevice().StopSlot(channel);
  }
}

}  // namespace

void BuildVolumeTable(ConfigView config, int32_t speakingCharacter) {
  Sound.VolumeTable[0] = 0;
  for (int level = 1; level < VolumeLevelCount; ++level) {
    Sound.VolumeTable[Index(level)] = 10000 - (9 - level) * 300;
  }
  ApplyConfigVolumes(config, speakingCharacter);
}

void ApplyConfigVolumes(ConfigView config, int32_t speakingCharacter) {
  for (int channel = FirstEffectChannel; channel < ChannelCount; ++channel) {
    SetChannelLevel(channel, ConfigLevel(config, ConfigEffectsLevel));
  }
  SetChannelLevel(MusicChannel, ConfigLevel(config, ConfigMusicLevel));
  if (speakingCharacter < 0 || speakingCharacter >= VoiceCharacterCount) {
    SetChannelLevel(VoiceChannel, -1);
  } else {
    SetChannelLevel(VoiceChannel, ConfigLevel(config, ConfigVoiceLevelFirst + speakingCharacter));
  }
}

void SetChannelLevel(int channel, int32_t level) {
  if (ValidChannel(channel)) Sound.ChannelVolume[Index(channel)] = LevelVolume(level);
}

int32_t ChannelVolumeOf(int channel) { return ValidChannel(channel) ? Sound.ChannelVolume[Index(channel)] : 0; }

void SetChannelVolume(int channel, int32_t volume) {
  if (ValidChannel(channel)) Sound.ChannelVolume[Index(channel)] = std::clamp(volume, 0, 10000);
}

void SetVoiceCharacter(ConfigView config, int32_t character) {
  if (character < 0 || character >= VoiceCharacterCount) {
    Sound.ChannelVolume[VoiceChannel] = 0;
    return;
  }
  Sound.ChannelVolume[VoiceChannel] = LevelVolume(ConfigLevel(config, ConfigVoiceLevelFirst + character));
}

int CanLoadChannel(int channel) {
  if (channel == MusicChannel || channel == VoiceChannel) return Sound.ChannelVolume[Index(channel)] != 0 ? 1 : 0;
  return 1;
}

void PlayChannel(int channel, const std::string& name, int32_t mode) {
  if (!ValidChannel(channel)) return;
  std::string path = core::DataPath(name);
  // Recorded before anything can fail, so a save made afterwards names this sound. A name that
  // does not fit the record is cut to fit.
  Sound.Channels.mode[Index(channel)] = mode;
  auto& record = Sound.Channels.name[Index(channel)];
  record.fill(0);
  std::memcpy(record.data(), name.data(), std::min(name.size(), ChannelNameBytes - 1));
  TraceChannel("play", channel, name, mode);
  if (channel == MusicChannel) {
    // A restored save names its music too: one that leaves the game folder is not opened.
    if (!core::InsideGameFolder(name)) {
      core::FileLoadErrorBox(path);
      return;
    }
    MusicStream& stream = TheMusicStream();
    stream.OpenTrack(path);
    if (!stream.OpenFailure().empty()) ReportUnplayableSound(path, stream.OpenFailure());
    stream.SetStreamVolume(Sound.ChannelVolume[MusicChannel]);
    stream.PlayTrack(mode);
    return;
  }
  if (LoadSlot(channel, name)) StartSlot(channel, mode);
}

int LoadChannel(int channel, const std::string& name) {
  if (!SlotChannel(channel)) return 0;
  TraceChannel("load", channel, name, Sound.Channels.mode[Index(channel)]);
  return LoadSlot(channel, name);
}

void StartChannel(int channel, int32_t mode) {
  if (!SlotChannel(channel)) return;
  TraceChannel("start", channel, NameOf(channel), mode);
  StartSlot(channel, mode);
}

void ReplayChannel(int channel) {
  if (channel < FirstEffectChannel || channel >= ChannelCount) return;
  StartChannel(channel, Sound.EffectReplayModes[Index(channel - FirstEffectChannel)]);
}

void ResumeChannel(int channel) {
  if (!ValidChannel(channel)) return;
  TraceChannel("resume", channel, NameOf(channel), Sound.Channels.mode[Index(channel)]);
  if (channel == MusicChannel) {
    TheMusicStream().SetStreamVolume(Sound.ChannelVolume[MusicChannel]);
    TheMusicStream().ResumeTrack();
    return;
  }
  if (!core::Shell.WindowActive) return;
  Sound.FadeSpeed[Index(channel)] = -1;
  TheSoundDevice().ResumeSlot(channel, Sound.ChannelVolume[Index(channel)]);
}

void StopChannel(int channel) {
  if (!ValidChannel(channel)) return;
  TraceChannel("stop", channel, NameOf(channel), Sound.Channels.mode[Index(channel)]);
  StopAtOnce(channel);
}

void FadeChannel(int channel, int32_t speed) {
  if (!ValidChannel(channel)) return;
  TraceChannel("fade", channel, NameOf(channel), speed);
  // Music is never faded. A speed outside the fade steps stops at once like -1, rather than
  // reading past the table.
  if (channel == MusicChannel) {
    TheMusicStream().StopTrack();
    return;
  }
  if (speed < 0 || speed >= static_cast<int32_t>(FadeSteps.size())) speed = -1;
  if (speed == -1) StopAtOnce(channel);
  Sound.FadeSpeed[Index(channel)] = speed;
}

int IsChannelPlaying(int channel) {
  if (!ValidChannel(channel)) return 0;
  if (channel == MusicChannel) return static_cast<int>(TheMusicStream().GetStreamStatus() & platform::BufferPlaying);
  return static_cast<int>(TheSoundDevice().GetSlotStatus(channel) & platform::BufferPlaying);
}

bool ChannelPlaying(int channel) { return IsChannelPlaying(channel) != 0; }

void StepFades() {
  SoundDevice& device = TheSoundDevice();
  for (int channel = 1; channel < ChannelCount; ++channel) {
    int32_t& speed = Sound.FadeSpeed[Index(channel)];
    if (speed == -1) continue;
    int32_t volume = device.GetSlotVolume(channel);
    if (volume <= FadeFloor) continue;
    volume -= FadeSteps[static_cast<size_t>(speed)];
    // A fade that lands exactly on the floor ends there like every other fade-out; otherwise
    // the next frame would find it at the floor and leave it playing at that volume for ever.
    if (volume > FadeFloor) {
      device.SetSlotVolume(channel, volume);
    } else {
      device.StopSlot(channel);
      speed = -1;
    }
  }
}

bool FadesRunning() {
  for (int channel = 1; channel < ChannelCount; ++channel) {
    if (Sound.FadeSpeed[Index(channel)] != -1) return true;
  }
  return false;
}

void PauseAllChannels() {
  for (int channel = 0; channel < ChannelCount; ++channel) {
    int32_t& wasPlaying = Sound.Channels.wasPlaying[Index(channel)];
    wasPlaying = 0;
    if (!IsChannelPlaying(channel)) continue;
    wasPlaying = 1;
    TraceChannel("pause", channel, NameOf(channel), Sound.Channels.mode[Index(channel)]);
    if (channel == MusicChannel) {
      TheMusicStream().PauseTrack();
    } else {
      StopAtOnce(channel);
    }
  }
}

void ResumeAllChannels() {
  for (int channel = 0; channel < ChannelCount; ++channel) {
    if (Sound.Channels.wasPlaying[Index(channel)] == 1) ResumeChannel(channel);
  }
}

void ResetChannelState() { Sound.Channels = ChannelState{}; }

}  // namespace lume::sound
