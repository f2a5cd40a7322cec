// The music room's tracks: twelve short songs besides the story's two, each a loop of two or
// four bars (4 to 11 seconds; the ending's loop three times over, 29 seconds), and the text
// files that name them. The track file is sample/music_room.txt as it stands (UTF-8). Encoding
// takes most of the builder's time for music, about a hundredth of a second per second of it,
// so the tracks stay short.
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/sample_music_room.h"
#include "tools/sample_sounds.h"

namespace lume::tools {
namespace {

struct Track {
  const char* file;
  Song song;
  int loops;
};

// The chords are given root first; each melody holds one note a beat of the loop.
const Track Tracks[] = {
    // Misty shore: A minor, slow.
    {"bgm/bgm03.voi", {72, {{57, 60, 64}, {53, 57, 60}}, {69, 0, 72, 71, 69, 0, 64, 0}}, 1},
    // The lighthouse's light: D major.
    {"bgm/bgm04.voi",
     {96, {{50, 54, 57}, {57, 61, 64}, {59, 62, 66}, {55, 59, 62}},
      {74, 0, 73, 71, 69, 0, 73, 0, 71, 73, 74, 0, 71, 0, 69, 0}},
     1},
    // The attic: E minor, quick.
    {"bgm/bgm05.voi", {110, {{52, 55, 59}, {48, 52, 55}}, {71, 67, 71, 74, 72, 0, 67, 0}}, 1},
    // The old diary: G major.
    {"bgm/bgm06.voi",
     {92, {{55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57}},
      {71, 0, 74, 72, 71, 0, 67, 0, 64, 67, 72, 71, 69, 0, 0, 0}},
     1},
    // An afternoon in the greenhouse: F major, light.
    {"bgm/bgm07.voi", {120, {{53, 57, 60}, {58, 62, 65}}, {72, 74, 77, 74, 74, 72, 70, 0}}, 1},
    // Deep in the storehouse: D minor, slow.
    {"bgm/bgm08.voi", {66, {{50, 53, 57}, {55, 58, 62}}, {62, 0, 65, 0, 67, 0, 62, 0}}, 1},
    // The pier at dusk: B flat major.
    {"bgm/bgm09.voi",
     {88, {{58, 62, 65}, {55, 58, 62}, {51, 55, 58}, {53, 57, 60}},
      {74, 0, 72, 70, 70, 0, 67, 0, 67, 70, 72, 0, 72, 0, 69, 0}},
     1},
    // A night of falling stars: E major.
    {"bgm/bgm10.voi", {76, {{52, 56, 59}, {49, 52, 56}}, {80, 0, 78, 76, 73, 0, 0, 0}}, 1},
    // Mina's theme: C major, bright.
    {"bgm/bgm11.voi",
     {104, {{48, 52, 55}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
      {72, 74, 76, 79, 76, 0, 72, 0, 77, 76, 74, 72, 74, 0, 0, 0}},
     1},
    // Ren's theme: A minor.
    {"bgm/bgm12.voi",
     {92, {{57, 60, 64}, {52, 55, 59}, {53, 57, 60}, {55, 59, 62}},
      {69, 0, 71, 72, 71, 0, 67, 0, 65, 67, 69, 0, 71, 0, 0, 0}},
     1},
    // The lighthouse keeper: C minor, very slow.
    {"bgm/bgm13.voi", {60, {{48, 51, 55}, {56, 60, 63}}, {67, 0, 0, 63, 68, 0, 67, 0}}, 1},
    // Across the lake, the ending: G major, the longest.
    {"bgm/bgm14.voi",
     {100, {{55, 59, 62}, {50, 54, 57}, {52, 55, 59}, {48, 52, 55}},
      {79, 0, 78, 76, 74, 0, 78, 0, 76, 74, 71, 0, 72, 0, 74, 0}},
     3},
};

}  // namespace

bool WriteSampleMusicTracks(SampleWriter& writer) {
  bool ok = writer.WriteText("bgm_type.dat", "voi");
  // Read by the game and not used; it names the music folder.
  ok = ok && writer.WriteText("bgm_path.dat", "bgm\\");
  for (const Track& track : Tracks) ok = ok && WriteSong(writer, track.file, track.song, track.loops);
  if (!ok) return false;
  const char* const name = "music_room.txt";
  const std::string path = std::string(LUME_SAMPLE_DIR) + "/music_room.txt";
  std::optional<std::vector<uint8_t>> text = platform::ReadWholeFile(path);
  if (!text) return writer.Refuse(name, "cannot read " + path);
  return writer.Write(name, *text);
}

}  // namespace lume::tools
