// A movie in the built program, run headless: while the player (a stand-in that sleeps a second)
// runs, the ticks go on at the pace of the clock and the music with them, sample for sample as
// the track decodes, but no logic step runs: nothing is traced between the player's start and
// its end, input that came meanwhile is taken afterwards, and the script goes on in the step in
// which the player ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/unit/sound/sound_test_support.h"
#include "tests/unit/support/headless_run.h"

namespace lume::video {
namespace {

using lume::testing::HeadlessGame;

struct TraceLine {
  int tick;
  std::string kind;
  std::string text;
};

std::vector<TraceLine> TraceLines(const std::string& trace) {
  std::vector<TraceLine> lines;
  const std::regex pattern(R"re(^\{"tick":(\d+),"kind":"([a-z]+)")re");
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, pattern)) lines.push_back({std::stoi(match[1]), match[2], line});
  }
  return lines;
}

TEST(MovieRunTest, TheMusicPlaysOnAndTheGameStandsStillWhileThePlayerRuns) {
  HeadlessGame game;
  ASSERT_TRUE(game.Build("movie-run"));
  ASSERT_TRUE(game.WritePackage("title/title", R"(
  PlayMusic "bgm\\bgm01.voi", 1
  Wait 20
  PlayMovie "\"the lake.gif\" --once"
  PlayEffect 0, "se\\click.wav", 0
  Wait 200
  End
)"));
  std::ofstream(game.Folder() / "play.bin") << "#!/bin/sh\nsleep 1\n";
  std::filesystem::permissions(game.Folder() / "play.bin", std::filesystem::perms::owner_all);
  save::ConfigTable config{};
  config[4] = 9;  // the music at full volume: heard as the file decodes
  ASSERT_TRUE(game.WriteConfig(config));
  game.RecordAudio();
  // The movie starts about tick 23 and lasts a second, some thirty ticks: Escape comes during it.
  ASSERT_TRUE(game.Run(120, {"35 key Escape"}, {}));

  const std::vector<TraceLine> lines = TraceLines(game.Trace());
  auto find = [&](const std::string& kind) {
    return std::find_if(lines.begin(), lines.end(), [&](const TraceLine& line) { return line.kind == kind; });
  };
  auto music = find("channel"), spawn = find("spawn"), exit = find("exit"), question = find("messagebox");
  ASSERT_NE(music, lines.end());
  ASSERT_NE(spawn, lines.end());
  ASSERT_NE(exit, lines.end());
  ASSERT_NE(question, lines.end());
  EXPECT_NE(spawn->text.find(R"("arguments":["the lake.gif","--once"])"), std::string::npos) << spawn->text;
  EXPECT_NE(exit->text.find(R"("status":0)"), std::string::npos) << exit->text;
  EXPECT_LT(spawn->tick, 35);
  EXPECT_GE(exit->tick - spawn->tick, 30) << "the ticks should follow the clock while the player runs";
  EXPECT_EQ(exit, spawn + 1) << "nothing of the game should run while the player does";
  // The script goes on in the step in which the player ended; Escape is taken after it.
  ASSERT_NE(exit + 1, lines.end());
  EXPECT_NE(exit[1].text.find(R"("op":"play","channel":2)"), std::string::npos) << exit[1].text;
  EXPECT_EQ(exit[1].tick, exit->tick);
  EXPECT_GE(question->tick, exit->tick);

  std::optional<std::vector<int16_t>> audio = game.Audio();
  ASSERT_TRUE(audio);
  const std::vector<int16_t> track = sound::testing::DecodedVoi((game.Folder() / "bgm" / "bgm01.voi").string());
  std::vector<int16_t> heard;
  for (int tick = music->tick + 1; tick <= exit->tick; ++tick) {
    const std::span<const int16_t> samples = lume::testing::SamplesOfTick(*audio, tick);
    heard.insert(heard.end(), samples.begin(), samples.end());
  }
  ASSERT_LE(heard.size(), track.size());
  EXPECT_TRUE(std::equal(heard.begin(), heard.end(), track.begin()));
}

}  // namespace
}  // namespace lume::video
