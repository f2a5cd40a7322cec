// Sound: the device, the music stream and the six sound channels through which everything else
// plays sound. Channel 0 is the streamed music, channel 1 the voice, channels 2 to 5 the four
// effects. Volumes are `VolumeValue`s (0..10000), configured as `VolumeLevel`s (0..9).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio.h"

namespace lume::sound {

inline constexpr int ChannelCount = 6;
inline constexpr int MusicChannel = 0;
inline constexpr int VoiceChannel = 1;
inline constexpr int FirstEffectChannel = 2;
inline constexpr int EffectCount = 4;
inline constexpr size_t ChannelNameBytes = 260;
inline constexpr int VolumeLevelCount = 10;

// `PlayMode`: 0 plays once, 1 loops.
inline constexpr int32_t PlayOnce = 0;
inline constexpr int32_t PlayLooping = 1;

// What a save game records about the channels: three consecutive arrays in this order and these
// widths (1608 bytes). Names are relative to the game folder and zero-terminated.
struct ChannelState {
  std::array<int32_t, ChannelCount> mode{};
  std::array<int32_t, ChannelCount> wasPlaying{};
  std::array<std::array<char, ChannelNameBytes>, ChannelCount> name{};
};
static_assert(sizeof(ChannelState) == 1608);

// The sound tables of the main thread.
struct SoundTables {
  std::array<int32_t, VolumeLevelCount> VolumeTable{};
  std::array<int32_t, ChannelCount> ChannelVolume{};
  // -1: no fade; 0..3: index into the fade steps.
  std::array<int32_t, ChannelCount> FadeSpeed{-1, -1, -1, -1, -1, -1};
  ChannelState Channels;
  // The `PlayMode` the interpreter last gave each effect channel 2..5, for `ReplayChannel`.
  std::array<int32_t, EffectCount> EffectReplayModes{};
  void reset();
};
extern SoundTables Sound;

// Every sound table as at start-up. The device and the music stream are started and shut down by
// their own calls and stay as they are.
void ResetState();

// Start-up and shutdown -----------------------------------------------------------------------
// Opens the sound device on the backend's audio device; 1 when it could be opened.
int InitSoundDevice();
// The same on a given device (tests, tools).
int InitSoundDeviceOn(platform::AudioDevice& audio);
void ShutdownSoundDevice();
// Starts the music stream on the opened device (start-up ignores the result).
void StartMusicStream();
void ShutdownMusicStream();
// The window activation pauses and resumes the music directly (as does the music room).
void PauseMusicStream();
void ResumeMusicStream();

// Volumes -----------------------------------------------------------------------------------------
// The configuration values (`ConfigValues` of the system files) that hold the volume levels:
// music at 4, effects at 6, the twelve characters' voices from 20. A value past the end of the
// view is level 0 (silent).
using ConfigView = std::span<const int32_t>;

// Builds the volume table, then applies the configured volumes.
void BuildVolumeTable(ConfigView config, int32_t speakingCharacter = -1);
// Effects level to channels 2..5, music level to channel 0, and the voice level of
// `speakingCharacter` (the interpreter's current speaker, -1 for none) to channel 1.
void ApplyConfigVolumes(ConfigView config, int32_t speakingCharacter);
void SetChannelLevel(int channel, int32_t level);
// The volume the channel is started and resumed with (0 for a channel outside the six), and
// setting it outright, kept within 0..10000: the music room plays at full volume while it is
// open and puts the configured volume back when it closes.
int32_t ChannelVolumeOf(int channel);
void SetChannelVolume(int channel, int32_t volume);
void SetVoiceCharacter(ConfigView config, int32_t character);
int CanLoadChannel(int channel);

// Channels ----------------------------------------------------------------------------------------
// File names are relative to the game folder.
void PlayChannel(int channel, const std::string& name, int32_t mode);
int LoadChannel(int channel, const std::string& name);
void StartChannel(int channel, int32_t mode);
void ReplayChannel(int channel);
void ResumeChannel(int channel);
void StopChannel(int channel);
// Speed -1 stops at once; 0..3 fades out by 50, 100, 200 or 300 a frame. Music stops at once.
void FadeChannel(int channel, int32_t speed);
int IsChannelPlaying(int channel);
bool ChannelPlaying(int channel);
// Once per frame step.
void StepFades();
// True while a channel's volume still falls from step to step.
bool FadesRunning();
void PauseAllChannels();
void ResumeAllChannels();
// Clears the six channel records (was-playing flag, name, mode): the interpreter's reset.
void ResetChannelState();

// The channels' part of the `--state` object: ",\"channels\":[…]".
std::string StateJsonFields();

}  // namespace lume::sound
