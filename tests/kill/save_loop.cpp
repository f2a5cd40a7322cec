// lume_save_loop: the process that tests/e2e/save_kill.sh kills at random moments, and the check
// of what each killed run leaves behind.
//
//   lume_save_loop FOLDER FIRST     saves rounds FIRST, FIRST + 1, ... in the game folder for
//                                   ever: prints "saving" when ready, then each round's number
//                                   once all of its files are written
//   lume_save_loop --check FOLDER   checks the files after each run: reads "FIRST LAST" from a
//                                   line of standard input (LAST: the last round the run printed,
//                                   or FIRST - 1) and answers with a line, "ok" and the newest
//                                   round on disk (the next run starts after it) or "bad:" and
//                                   what is wrong
//
// A round writes, in this order, the save game of slot 7, "data\sys\f.dat", "data\sys\hd.dat",
// "data\sys\sys.dat" and the unlock tables stem + ".ev" and stem + ".cg", every table filled with
// values that follow from the round's number alone, and different in every position from any
// other round's. A file is replaced whole or not at all, so after a kill each file must be byte
// for byte what a complete round wrote: the check reads the round stamped in the file, has the
// file's own writer write it for that round in a scratch folder and compares. Each run starts after every round on disk, so
// each of its writes replaces a file with different bytes. The rounds found fall from the first
// file written to the last; a file holds the round it held before the run or one of the run's,
// and once the run printed a round, that round or the next (a missing file counts as round 0:
// only before the first round).
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"
#include "gfx/canvas.h"
#include "platform/files.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "save/save.h"
#include "save/save_game.h"
#include "script/script.h"

namespace lume {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t Slot = 7;

// The value a round puts at position `index` of a table: different from every other round's at
// every position, so a file mixing two rounds differs from both wherever it mixes them. Position 0
// holds the round itself.
int32_t Word(uint32_t round, size_t index) {
  return static_cast<int32_t>(round + static_cast<uint32_t>(index) * 0x9E3779B9u);
}

template <size_t Size>
void SetText(std::array<char, Size>& text, const std::string& value) {
  text.fill(0);
  std::memcpy(text.data(), value.data(), std::min(value.size(), Size - 1));
}

void FillCanvas(gfx::Canvas& canvas, uint32_t round, size_t first) {
  const size_t words = static_cast<size_t>(canvas.stride) * static_cast<size_t>(canvas.Height()) / 4;
  for (size_t i = 0; i < words; ++i) {
    const int32_t word = Word(round, first + i);
    std::memcpy(canvas.Bits() + i * 4, &word, 4);
  }
}

// Every table a round writes, stamped with the round.
void SetRound(uint32_t round) {
  auto& switches = script::Interpreter.Switches;
  for (size_t i = 0; i < switches.size(); ++i) switches[i] = Word(round, i);
  script::Interpreter.ReturnOffset = Word(round, 1);
  script::Interpreter.RestartOffset = Word(round, 2);
  FillCanvas(gfx::ScreenCanvas(3), round, 0);
  FillCanvas(gfx::ScreenCanvas(4), round, 1'000'000);

  save::SystemTables& system = save::System;
  for (size_t i = 0; i < system.SaveSlotTable.size(); ++i) {
    save::SaveSlotInfo& info = system.SaveSlotTable[i];
    info.Day = Word(round, i);
    info.Reserved1 = 0;
    info.Reserved2 = 999;
    SetText(info.Label, "round " + std::to_string(round));
    SetText(info.Comment, "slot " + std::to_string(i));
  }
  for (size_t i = 0; i < system.ReadMessageFlags.size(); ++i) {
    system.ReadMessageFlags[i] = static_cast<uint8_t>((static_cast<uint32_t>(Word(round, i / 32)) >> (i % 32)) & 1);
  }
  for (size_t i = 0; i < system.ConfigValues.size(); ++i) system.ConfigValues[i] = Word(round, i);
  for (size_t i = 0; i < system.GlobalFlags.size(); ++i) system.GlobalFlags[i] = static_cast<uint8_t>(Word(round, i));
  for (size_t i = 0; i < system.EventTable.size(); ++i) {
    save::EventRecord& event = system.EventTable[i];
    event.Seen = 1;
    event.Category = static_cast<int32_t>(i % 10);
    event.StartOffset = Word(round, i);
    SetText(event.Title, "event " + std::to_string(i));
    for (size_t j = 0; j < event.Switches.size(); ++j) event.Switches[j] = Word(round, i * event.Switches.size() + j);
  }
  for (size_t i = 0; i < system.CgTable.size(); ++i) {
    save::CgRecord& cg = system.CgTable[i];
    cg.Unlocked = Word(round, i) & 1;
    cg.Category = static_cast<int32_t>(i % 10);
    cg.Unused = Word(round, i);
    SetText(cg.PicturePath, "cg\\r" + std::to_string(round) + "_" + std::to_string(i) + ".bmp");
    cg.PageSlot = static_cast<int32_t>(i % 12);
  }
}

// One complete round: every file, in the order the check relies on.
bool SaveRound(uint32_t round) {
  SetRound(round);
  if (!save::SaveGame(Slot)) return false;
  save::WriteSlotTable();
  save::SaveReadFlags();
  save::SaveConfig();
  save::SaveUnlockTables();
  return true;
}

using Span = std::span<const uint8_t>;

uint32_t WordAt(Span bytes, size_t offset) {
  uint32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

// A file a round writes: its name, its size, where its round is read from and what writes it.
struct RoundFile {
  std::string name;
  size_t size;
  uint32_t (*stamp)(Span);
  bool (*write)();
};

std::vector<RoundFile> RoundFiles() {
  const std::string stem = save::ReadGameStem();
  auto unlockTables = [] { return save::SaveUnlockTables(), true; };
  return {
      {save::SaveGameFileName(Slot), save::SaveGameFileSize, [](Span b) { return WordAt(b, 2'880'208); },
       [] { return save::SaveGame(Slot); }},
      {"data\\sys\\f.dat", 8400, [](Span b) { return WordAt(b, 0); }, [] { return save::WriteSlotTable(), true; }},
      {"data\\sys\\hd.dat", 40000,
       [](Span b) {
         uint32_t round = 0;
         for (uint32_t bit = 0; bit < 32; ++bit) round |= uint32_t{b[bit] & 1u} << bit;
         return round;
       },
       [] { return save::SaveReadFlags(), true; }},
      {"data\\sys\\sys.dat", 136, [](Span b) { return WordAt(b, 0); }, [] { return save::SaveConfig(), true; }},
      {stem + ".ev", 10 + 512 * 2200, [](Span b) { return WordAt(b, 10 + 8); }, unlockTables},
      {stem + ".cg", 512 * 2200, [](Span b) { return WordAt(b, 8); }, unlockTables},
  };
}

// The file of the game folder into `buffer` (one byte longer than the file should be, so a longer
// file shows): the bytes read, nothing when the file is missing.
std::optional<Span> ReadInto(const std::string& name, Bytes& buffer) {
  std::optional<size_t> got = platform::ReadFileInto(core::Shell.ProgramFolder + name, buffer);
  if (!got) return std::nullopt;
  return Span(buffer.data(), *got);
}

// What a complete round writes, file by file, each written by its writer in a scratch game folder
// (memory-backed when the machine has one, so checking costs no disk flushes) when first asked for.
class RoundImages {
 public:
  explicit RoundImages(const std::filesystem::path& game) {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                           : std::filesystem::temp_directory_path();
    scratch_ = base / ("lume-save-check-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(scratch_ / "data" / "d07");
    std::filesystem::create_directories(scratch_ / "data" / "sys");
    std::filesystem::copy_file(game / "sin.dat", scratch_ / "sin.dat");
  }
  ~RoundImages() { std::filesystem::remove_all(scratch_); }

  // The bytes of `file` as round `round` writes it; nothing when it is not written.
  std::optional<Span> Of(uint32_t round, const RoundFile& file) {
    auto [at, made] = images_.try_emplace({round, file.name});
    if (made) {
      const std::string game = core::Shell.ProgramFolder;
      core::Shell.ProgramFolder = scratch_.string() + "/";
      SetRound(round);
      at->second.resize(file.size + 1);
      std::optional<Span> bytes;
      if (file.write()) bytes = ReadInto(file.name, at->second);
      at->second.resize(bytes ? bytes->size() : 0);
      core::Shell.ProgramFolder = game;
    }
    if (at->second.empty()) return std::nullopt;
    return Span(at->second);
  }

  // Drops the files of the rounds before `round`, which no file holds any more.
  void Forget(uint32_t round) { images_.erase(images_.begin(), images_.lower_bound({round, std::string()})); }

 private:
  std::filesystem::path scratch_;
  std::map<std::pair<uint32_t, std::string>, Bytes> images_;
};

std::string Shown(const std::string& name) {
  std::string shown = name;
  for (char& c : shown) c = c == '\\' ? '/' : c;
  return shown;
}

// Checks the files after the runs, one after another, from the state of a game folder never saved.
class Checker {
 public:
  explicit Checker(const std::filesystem::path& game)
      : images_(game), files_(RoundFiles()), rounds_(files_.size(), 0), buffers_(files_.size()) {
    for (size_t i = 0; i < files_.size(); ++i) buffers_[i].resize(files_[i].size + 1);
  }

  // What is wrong with the files after a run from `first` whose last round was `last`, each
  // fault ending in "; ".
  std::string Check(uint32_t first, uint32_t last) {
    std::string faults;
    for (size_t i = 0; i < files_.size(); ++i) {
      const RoundFile& file = files_[i];
      const std::string shown = Shown(file.name);
      std::optional<Span> bytes = ReadInto(file.name, buffers_[i]);
      uint32_t round = 0;
      if (!bytes) {
        // Missing: only before the first round.
      } else if (bytes->size() != file.size) {
        faults += shown + " has " + std::to_string(bytes->size()) + (bytes->size() > file.size ? "+" : "") +
                  " bytes, not " + std::to_string(file.size) + "; ";
      } else {
        round = file.stamp(*bytes);
        std::optional<Span> image = round == 0 ? std::nullopt : images_.Of(round, file);
        if (!image) {
          faults += shown + " is stamped with round " + std::to_string(round) + ", which no round writes; ";
        } else if (!std::equal(bytes->begin(), bytes->end(), image->begin(), image->end())) {
          auto differs = std::mismatch(bytes->begin(), bytes->end(), image->begin()).first;
          faults += shown + " is stamped with round " + std::to_string(round) +
                    " but differs from that round's file from byte " + std::to_string(differs - bytes->begin()) + "; ";
        }
      }
      const std::string held = shown + (round ? " holds round " + std::to_string(round) : std::string(" is missing"));
      if (round != rounds_[i] && (round < first || round > last + 1)) {
        faults += held + ", neither its round before the run, " + std::to_string(rounds_[i]) +
                  ", nor one of the run's, " + std::to_string(first) + " to " + std::to_string(last + 1) + "; ";
      } else if (last >= first && round != last && round != last + 1) {
        faults += held + " after the run completed round " + std::to_string(last) + "; ";
      }
      if (i > 0 && round > rounds_[i - 1]) {
        faults += held + ", newer than the earlier written " + Shown(files_[i - 1].name) + "'s " +
                  std::to_string(rounds_[i - 1]) + "; ";
      }
      rounds_[i] = round;
    }
    images_.Forget(*std::min_element(rounds_.begin(), rounds_.end()));
    return faults;
  }

  uint32_t Newest() const { return *std::max_element(rounds_.begin(), rounds_.end()); }

 private:
  RoundImages images_;
  std::vector<RoundFile> files_;
  // Each file's round after the last run.
  std::vector<uint32_t> rounds_;
  std::vector<Bytes> buffers_;
};

// Answers each line of standard input, "FIRST LAST" of a run, with "ok" and the newest round on
// disk or "bad:" and the faults, one line each.
int Serve(const std::filesystem::path& game) {
  Checker checker(game);
  unsigned long first, last;
  while (std::scanf("%lu %lu", &first, &last) == 2) {
    const std::string faults = checker.Check(static_cast<uint32_t>(first), static_cast<uint32_t>(last));
    if (faults.empty()) {
      std::printf("ok %u\n", checker.Newest());
    } else {
      std::printf("bad: %s\n", faults.substr(0, faults.size() - 2).c_str());
    }
    std::fflush(stdout);
  }
  return 0;
}

// Saves round after round until killed: "saving" once the process is ready, then each round's
// number once all of its files are written.
int Loop(uint32_t first) {
  std::printf("saving\n");
  std::fflush(stdout);
  for (uint32_t round = first;; ++round) {
    if (!SaveRound(round)) {
      std::fprintf(stderr, "lume_save_loop: round %u was not saved\n", round);
      return 1;
    }
    std::printf("%u\n", round);
    std::fflush(stdout);
  }
}

int Run(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (!check && argc != 3) {
    std::fprintf(stderr, "usage: lume_save_loop FOLDER FIRST | lume_save_loop --check FOLDER\n");
    return 2;
  }
  const std::filesystem::path game = std::filesystem::absolute(argv[check ? 2 : 1]);
  // The tables are as a fresh process has them, the same in the saving and the checking
  // process; no reset is needed, and none is made, as it would touch tens of megabytes in each
  // of the hundreds of short runs.
  core::Shell.ProgramFolder = game.string() + "/";
  std::string error;
  if (!platform::UseHeadlessBackend(platform::HeadlessOptions{}, error)) {
    std::fprintf(stderr, "lume_save_loop: %s\n", error.c_str());
    return 2;
  }
  // The save game stores the two screen pictures 3 and 4; no other canvas is needed.
  gfx::ScreenCanvas(3).Create(800, 600);
  gfx::ScreenCanvas(4).Create(800, 600);
  const int result = check ? Serve(game) : Loop(static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)));
  gfx::DestroyCanvasSet();
  platform::ShutdownBackend();
  return result;
}

}  // namespace
}  // namespace lume

int main(int argc, char** argv) { return lume::Run(argc, argv); }
