#include "tools/sample_game.h"
#include <cstdio>
#include <filesystem>
#include <future>

#include "platform/output_file.h"
#include "tools/sample_characters.h"
#include "tools/sample_config_screen.h"
#include "tools/sample_keyword_screen.h"
#include "tools/sample_event_pictures.h"
#include "tools/sample_extras_screens.h"
#include "tools/sample_gift_box.h"
#include "tools/sample_movie.h"
#include "tools/sample_music_room.h"
#include "tools/sample_pictures.h"
#include "tools/sample_save_screens.h"
#include "tools/sample_scene_pictures.h"
#include "tools/sample_scripts.h"
#include "tools/sample_slot_machine.h"
#include "tools/sample_sounds.h"
#include "tools/sample_title_parts.h"

namespace lume::tools {

SampleWriter::SampleWriter(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool SampleWriter::Write(const std::string& name, std::span<const uint8_t> bytes) {
  {
    std::lock_guard lock(mutex_);
    if (!failed_.empty()) return false;
  }
  // A plain write: the folder is a build product that is made again whole when a write fails,
  // so the game's careful write (a temporary name, a sync to the disk) would only slow it down.
  std::FILE* file = platform::OpenOutputFile(folder_ + name);
  if (file == nullptr) return Refuse(name, "cannot write");
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) return Refuse(name, "cannot write");
  return true;
}

bool SampleWriter::Refuse(const std::string& name, const std::string& reason) {
  std::lock_guard lock(mutex_);
  if (failed_.empty()) {
    failed_ = folder_ + name;
    reason_ = reason;
  }
  return false;
}

bool SampleWriter::WriteText(const std::string& name, const std::string& text) {
  return Write(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool SampleWriter::WriteProgram(const std::string& name, std::span<const uint8_t> bytes) {
  if (!Write(name, bytes)) return false;
  std::error_code error;
  std::filesystem::permissions(folder_ + name,
                               std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add, error);
  if (error) return Refuse(name, "cannot make it executable: " + error.message());
  return true;
}

bool BuildSampleGame(SampleWriter& writer) {
  // The folders the system writes into must exist: "data\sys" and the 100 save slot folders.
  bool ok = writer.WriteText("data/sys/.keep", "");
  for (int slot = 0; slot < 100 && ok; ++slot) {
    char name[32];
    std::snprintf(name, sizeof name, "data/d%02d/.keep", slot);
    ok = writer.WriteText(name, "");
  }
  ok = ok && writer.WriteText("sin.dat", "game\\game");
  ok = ok && WriteSampleConfig(writer);
  if (!ok) return false;
  // The sounds are made and encoded on a second thread while the pictures are drawn: the two
  // share nothing but the writer.
  std::future<bool> sounds = std::async(std::launch::async, [&writer] {
    return WriteSampleSounds(writer) && WriteSampleMusicTracks(writer) && WriteSampleGiftVoices(writer);
  });
  ok = WriteSamplePictures(writer);
  ok = ok && WriteSampleTitleParts(writer);
  ok = ok && WriteSampleSaveScreens(writer);
  ok = ok && WriteSampleConfigScreen(writer);
  ok = ok && WriteSampleKeywordScreen(writer);
  ok = ok && WriteSampleExtrasScreens(writer);
  ok = ok && WriteSampleEventPictures(writer);
  ok = ok && WriteSampleMusicRoom(writer);
  ok = ok && WriteSampleSlotMachine(writer);
  ok = ok && WriteSampleGiftBox(writer);
  ok = ok && WriteSampleScenePictures(writer);
  ok = ok && WriteSampleCharacters(writer);
  ok = ok && WriteSampleScripts(writer);
  ok = ok && WriteSampleMovie(writer);
  const bool soundsOk = sounds.get();
  return ok && soundsOk;
}

}  // namespace lume::tools
