// Frames of the message window and the menus as the program shows them: small scenario programs
// run headless by the built `lume` in a copy of the sample game (its parts sheet and title
// picture), their `--shot` pictures compared with the goldens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "save/config_file.h"
#include "tests/unit/support/golden_image.h"
#include "tools/asm_scenario.h"

namespace lume::script::test {
namespace {

namespace fs = std::filesystem;

// Text is drawn by the platform's font renderer: a little room for its antialiasing.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};

struct Area {
  int x, y, w, h;
};
constexpr Area WindowArea{25, 460, 750, 132};
constexpr Area TextLineArea{25, 498, 750, 32};
constexpr Area ChoiceArea{78, 176, 651, 196};
constexpr Area MapArea{96, 143, 609, 289};

// The scene behind every program: the title picture composed as the scene and shown.
constexpr const char* ScenePrologue = R"(
  LoadLayer 0, "sys\\main.tic"
  LayerBlit 0, 0, 0, 0, 0, 800, 600
  ShowScene
)";

class StoryFramesTest : public ::testing::Test {
 protected:
  // Each test has a game folder of its own (ctest runs tests side by side).
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    game_ = (fs::path(LUME_BIN_DIR) / ".." / "test-scratch" / (std::string("story-frames.") + info->name()))
                .lexically_normal();
    fs::remove_all(game_);
    fs::create_directories(game_);
    const std::string command = "\"" + std::string(LUME_BIN_DIR) + "/lume-tool\" sample \"" + game_.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << "lume-tool sample did not build the game folder";
  }

  // Runs `program` (after the scene prologue) as the title script at text speed `speed` for
  // `ticks` ticks with the events, taking the shots; fills `trace` and `state`.
  void Run(const std::string& program, int32_t speed, int ticks, const std::vector<std::string>& events,
           const std::vector<int>& shotTicks) {
    tools::AsmResult assembled = tools::AssembleScenario(std::string(ScenePrologue) + program, "frames.txt");
    ASSERT_TRUE(assembled.errors.empty()) << assembled.errors.front();
    std::string failed;
    ASSERT_TRUE(tools::WritePackageFiles((game_ / "title" / "title").string(), assembled.files, failed)) << failed;
    save::ConfigTable config{};
    config[0] = speed;
    config[32] = 1;
    ASSERT_TRUE(platform::WriteWholeFile((game_ / "data" / "sys" / "sys.dat").string(), save::WriteConfigTable(config)));
    std::string eventsText;
    for (const std::string& event : events) eventsText += event + "\n";
    ASSERT_TRUE(platform::WriteWholeFile((game_ / "events.txt").string(),
                                         std::span(reinterpret_cast<const uint8_t*>(eventsText.data()), eventsText.size())));
    std::string command = "\"" + std::string(LUME_BIN_DIR) + "/lume\" --headless --seed 1 --ticks " +
                          std::to_string(ticks) + " --events \"" + (game_ / "events.txt").string() + "\" --trace \"" +
                          (game_ / "trace.jsonl").string() + "\" --state \"" + (game_ / "state.json").string() + "\"";
    for (int tick : shotTicks) command += " --shot " + std::to_string(tick) + ":\"" + ShotPath(tick) + "\"";
    command += " \"" + game_.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    trace_ = ReadText("trace.jsonl");
    state_ = ReadText("state.json");
  }

  std::string ShotPath(int tick) const { return (game_ / ("shot" + std::to_string(tick) + ".png")).string(); }

  std::string ReadText(const std::string& name) const {
    std::ifstream in(game_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The area of the shot of `tick` as a canvas.
  gfx::Canvas Shot(int tick, Area area) const {
    gfx::Canvas canvas;
    std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(ShotPath(tick));
    if (!bytes) return canvas;
    std::optional<platform::Picture24> picture = platform::DecodePng(*bytes).picture;
    if (!picture) return canvas;
    canvas.Create(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
      std::memcpy(canvas.Row(y), picture->Row(area.y + y) + area.x * 3, static_cast<size_t>(area.w) * 3);
    }
    return canvas;
  }

  fs::path game_;
  std::string trace_;
  std::string state_;
};

// Tick 2 shows the scene; the program's first instruction runs at tick 3.

TEST_F(StoryFramesTest, AMessageOfSevenLinesShowsPagesOfThreeThreeAndOne) {
  // A name of 6 bytes is centred by 5 spaces, one of 15 bytes not at all.
  Run(R"(
  Message 1, "Haruka", "湖のほとりの家に来て、三日目の朝。", "窓の外では、霧がゆっくりと晴れていく。", "台所からは、焼きたてのパンの匂い。", "四行目：二枚目のページ。", "五行目", "六行目", "七行目、最後のページ。"
  MessageEnd
  Message 2, "Fifteen letters", "名前は十五文字、余白なし。"
  MessageEnd
  Wait 100
  End
)",
      3, 70, {"10 click 400 300", "30 click 400 300", "50 click 400 300"}, {6, 20, 40, 60});
  EXPECT_TRUE(lume::testing::MatchesGolden(Shot(6, WindowArea), "message_page1", TextTolerance));
  EXPECT_TRUE(lume::testing::MatchesGolden(Shot(20, WindowArea), "message_page2", TextTolerance));
  EXPECT_TRUE(lume::testing::MatchesGolden(Shot(40, WindowArea), "message_page3", TextTolerance));
  EXPECT_TRUE(lume::testing::MatchesGolden(Shot(60, WindowArea), "message_name15", TextTolerance));
  EXPECT_NE(state_.find("\"history\":{\"count\":4,\"cursor\":3}"), std::string::npos) << state_;
}

TEST_F(StoryFramesTest, EachTextSpeedShowsItsShareOfTheLine) {
  for (int32_t speed = 0; speed < 4; ++speed) {
    SCOPED_TRACE(speed);
    Run(R"(
  Message 1, "", "あいうえおかきくけこ"
  MessageEnd
  End
)",
        speed, 14, {}, {6, 12});
    const std::string name = "message_speed" + std::to_string(speed);
    EXPECT_TRUE(lume::testing::MatchesGolden(Shot(6, TextLineArea), name + "_tick6", TextTolerance));
    EXPECT_TRUE(lume::testing::MatchesGolden(Shot(12, TextLineArea), name + "_tick12", TextTolerance));
  }
}

TEST_F(StoryFramesTest, AnEscapeWithADigitOutOfRangeShowsItsBoxAndTheTextGoesOn) {
  Run(R"(
  Message 1, "", "前半#5、後半。"
  MessageEnd
  End
)",
      3, 8, {}, {6});
  EXPECT_TRUE(lume::testing::MatchesGolden(Shot(6, WindowArea), "message_escape_box", TextTolerance));
  EXPECT_NE(trace_.find("\"caption\":\"'#'パラメーターエラー\""), std::string::npos) << trace_;
}

TEST_F(StoryFramesTest, TheFirstChoiceIsUnderThePointerAtItsCornerAndNotBesideIt) {
  Run(R"(
  Choice first "一つ目の答え", second "二つ目の答え", third "三つ目の答え"
  ChoiceJump
label first
label second
label third
  End
)",
      3, 14, {"4 move 78 176", "9 move 77 176"}, {7, 12});
  EXPECT_TRUE(lume::testing::MatchesGolden(Shot(7, ChoiceArea), "choice_pointer_78_176", TextTolerance));
  EXPECT_TRUE(lume::testing::MatchesGolden(Shot(12, ChoiceArea), "choice_pointer_77_176", TextTolerance));
}

TEST_F(StoryFramesTest, TheMapShowsItsUnavailablePlacesGreyed) {
  Run(R"(
switch 101 = 1
switch 103 = 1
switch 107 = 1
switch 111 = 1
  Map $100
  End
)",
      3, 8, {"4 move 420 200"}, {7});
  EXPECT_TRUE(lume::testing::MatchesGolden(Shot(7, MapArea), "map_places", TextTolerance));
}

}  // namespace
}  // namespace lume::script::test
