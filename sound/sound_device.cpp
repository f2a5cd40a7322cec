/*
 * Opens the audio output in a fixed order of steps, then loads whole WAVE sounds into numbered
 * slots and plays, resumes, stops and sets their volume through the device's mixer. A load reads
 * the bytes from a file or takes a memory image, walks them with ReadWave, checks that the format
 * is PCM, keeps a copy of the samples in the slot and makes a static buffer over that copy. A slot
 * counts as loaded only while it holds samples, and Load keeps samples only when a buffer was
 * made.
 */
#include "sound/sound_device.h"

#include <cstdio>

#include "core/core.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "sound/riff_wave.h"
#include "sound/sound_file_errors.h"

namespace lume::sound {
namespace {

// The play flags by entry: mode for a start, mode + 2 for a resume; 1 is looping. A mode other
// than 0 or 1 from outside plays once rather than reading past the table.
constexpr std::array<int, 4> PlayFlags = {0, 1, 0, 1};

// Mode 1 at offset 0 reads entry 1 and loops; mode 0 at offset 2 reads entry 2 and plays once;
// mode 5 returns false before any lookup.
bool LoopingFor(int32_t mode, int offset) {
  if (mode != PlayOnce && mode != PlayLooping) return false;
  return PlayFlags[static_cast<size_t>(mode + offset)] == 1;
}

void DeviceBox(const char* text) {
  platform::ShowMessageBox(text, "Error", platform::BoxButtons::Ok, platform::BoxIcon::None);
}

constexpr uint32_t SpeakersStereoWide = 0x00140004;

// The system let a WAVE file without the chunks it needs fail without a word. A file that the
// player hears nothing of is a file that cannot be loaded: it gets the box of a file that cannot
// be opened, and the reason goes to the log and the trace. A memory image is the decoder's own
// output and stays as it was.
void RefuseDamagedWave(const std::string& path, const WaveReadResult& wave) {
  ReportUnplayableSound(path, wave.reason);
  core::FileLoadErrorBox(path);
}

}  // namespace

// The steps stop at the first failure. device_ is recorded as soon as creation succeeds, so if a
// later step fails this returns 0 but Device() still returns the device. At most ten outputs are
// kept, each text cut to DeviceTextBytes - 1 = 63 bytes.
int SoundDevice::Initialize(platform::AudioDevice& audio) {
  outputs_ = OutputDeviceList{};
  std::vector<platform::OutputDeviceInfo> found;
  if (!audio.EnumerateOutputs(found)) {
    DeviceBox("デバイスの検索に失敗しました");
    return 0;
  }
  for (const platform::OutputDeviceInfo& output : found) {
    if (outputs_.count >= MaxOutputDevices) break;
    outputs_.description[outputs_.count] = output.description.substr(0, DeviceTextBytes - 1);
    outputs_.module[outputs_.count] = output.module.substr(0, DeviceTextBytes - 1);
    ++outputs_.count;
  }
  if (!audio.Create()) {
    DeviceBox("DirectSound オブジェクトの作成に失敗しました");
    return 0;
  }
  device_ = &audio;
  if (!audio.SetCooperation()) {
    DeviceBox("協調レベル設定に失敗しました");
    return 0;
  }
  if (!audio.SetSpeakerConfig(SpeakersStereoWide)) {
    DeviceBox("スピーカーの設定に失敗しました");
    return 0;
  }
  if (!audio.CreatePrimaryBuffer()) {
    DeviceBox("プライマリ・バッファの作成に失敗しました");
    return 0;
  }
  if (!audio.SetPrimaryFormat(platform::MixerFormat)) {
    DeviceBox("プライマリ・バッファのフォーマット設定に失敗しました");
    return 0;
  }
  return 1;
}

bool SoundDevice::Loaded(int slot) const {
  return slot >= 0 && slot < SlotCount && slotData_[static_cast<size_t>(slot)].has_value();
}

int SoundDevice::LoadWaveFile(int slot, const std::string& path) {
  if (slot < 0 || slot >= SlotCount) return 0;
  // The slot is emptied before the read, so any failure below leaves it unloaded rather than still
  // holding the previous sound.
  FreeSlot(slot);
  platform::LimitedRead file = platform::ReadFileWithin(path, WaveFileLimit);
  if (!file) {
    // A file over the limit gets an extra log line naming the limit; every failed read then gets
    // the box of a file that cannot be opened.
    if (file.outcome == platform::LimitedRead::Outcome::TooLarge) {
      platform::LogError("lume: " + path + ": " + platform::TooLargeText(WaveFileLimit));
    }
    core::FileLoadErrorBox(path);
    return 0;
  }
  return Load(slot, file.bytes, Source::File, path);
}

int SoundDevice::LoadWaveImage(int slot, std::span<const uint8_t> image) {
  if (slot < 0 || slot >= SlotCount) return 0;
  FreeSlot(slot);
  if (image.data() == nullptr) {
    core::FileLoadErrorBox("from mem");
    return 0;
  }
  return Load(slot, image, Source::Memory, {});
}

int SoundDevice::Load(int slot, std::span<const uint8_t> bytes, Source source, const std::string& path) {
  WaveReadResult wave = ReadWave(bytes);
  // Without the RIFF form or the format record there is no format to check, so these are refused
  // first; a memory image is refused without a box.
  if (wave.error == WaveReadError::NotRiffWave || wave.error == WaveReadError::NoFormat) {
    if (source == Source::File) RefuseDamagedWave(path, wave);
    return 0;
  }
  // format_ is overwritten even when loading then fails, and it is the format the buffer below is
  // made with. A file whose format was read but whose data chunk is missing or truncated reaches
  // the PCM check first, so a non-PCM file gets the PCM box whatever its data.
  format_ = wave.format;
  if (format_.formatTag != platform::WaveFormatPcm) {
    if (source == Source::File) {
      core::ErrorBox(path, "WAVEファイルはPCMフォーマットではありません");
    } else {
      core::ErrorBox("WAVEファイルはPCMフォーマットではありません", "VOI ERROR");
    }
    return 0;
  }
  if (wave.error != WaveReadError::None) {
    if (source == Source::File) RefuseDamagedWave(path, wave);
    return 0;
  }

  size_t index = static_cast<size_t>(slot);
  // The samples are copied into the slot before the buffer is made over that copy; if no buffer
  // results, FreeSlot drops the copy again.
  slotData_[index].emplace(wave.data.begin(), wave.data.end());
  // Without a device there is nothing to make a buffer on; the slot never holds data alone.
  platform::SoundBufferId buffer = platform::NoSoundBuffer;
  if (device_) buffer = device_->Buffers().CreateStaticBuffer(format_, *slotData_[index]);
  if (buffer == platform::NoSoundBuffer) {
    FreeSlot(slot);
    return 0;
  }
  slotBuffer_[index] = buffer;
  return 1;
}

void SoundDevice::FreeSlot(int slot) {
  if (slot < 0 || slot >= SlotCount) return;
  size_t index = static_cast<size_t>(slot);
  if (slotBuffer_[index] != platform::NoSoundBuffer && device_) {
    device_->Buffers().ReleaseBuffer(slotBuffer_[index]);
  }
  slotBuffer_[index] = platform::NoSoundBuffer;
  slotData_[index].reset();
}

bool SoundDevice::ShowEmptySlotBox(int slot) const {
  if (Loaded(slot)) return false;
  char text[64];
  // Slot 3 is shown as 1: the number counts from the first effect slot.
  std::snprintf(text, sizeof text, "SEバッファ%dはデータがありません。", slot - 2);
  core::ErrorBox(text, "SEエラー");
  return true;
}

void SoundDevice::PlaySlot(int slot, int32_t mode, int32_t volume) {
  if (ShowEmptySlotBox(slot)) return;
  size_t index = static_cast<size_t>(slot);
  platform::Mixer& mixer = device_->Buffers();
  mixer.SetPosition(slotBuffer_[index], 0);
  slotMode_[index] = mode;
  mixer.SetVolume(slotBuffer_[index], AttenuationOf(volume));
  mixer.Play(slotBuffer_[index], LoopingFor(mode, 0));
}

void SoundDevice::ResumeSlot(int slot, int32_t volume) {
  if (ShowEmptySlotBox(slot)) return;
  size_t index = static_cast<size_t>(slot);
  platform::Mixer& mixer = device_->Buffers();
  mixer.SetVolume(slotBuffer_[index], AttenuationOf(volume));
  mixer.Play(slotBuffer_[index], LoopingFor(slotMode_[index], 2));
}

void SoundDevice::StopSlot(int slot) {
  if (Loaded(slot)) device_->Buffers().Stop(slotBuffer_[static_cast<size_t>(slot)]);
}

void SoundDevice::SetSlotVolume(int slot, int32_t volume) {
  if (Loaded(slot)) device_->Buffers().SetVolume(slotBuffer_[static_cast<size_t>(slot)], AttenuationOf(volume));
}

int32_t SoundDevice::GetSlotVolume(int slot) const {
  if (!Loaded(slot)) return -1;
  // This adds back the 10000 that AttenuationOf took away, so a volume of 7000 is set as -3000 and
  // read back as 7000.
  return device_->Buffers().Volume(slotBuffer_[static_cast<size_t>(slot)]) + 10000;
}

uint32_t SoundDevice::GetSlotStatus(int slot) const {
  if (!Loaded(slot)) return 0;
  return device_->Buffers().Status(slotBuffer_[static_cast<size_t>(slot)]);
}

void SoundDevice::Shutdown() {
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (slotBuffer_[static_cast<size_t>(slot)] != platform::NoSoundBuffer) FreeSlot(slot);
  }
  if (device_) device_->Close();
  device_ = nullptr;
}

}  // namespace lume::sound
