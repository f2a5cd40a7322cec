// Frames of the cell slots as the program shows them: the built `lume` run headless on a copy of
// the sample game whose title and game scripts are the test's own. The game script shows a
// character of the test's own picture (a face on the green key, its cells beside it) with eyes
// that blink in a loop and a mouth that moves while her voice plays; the shots of the face are
// compared with the picture's own cells and with the goldens, and the recorded sound tells when
// the voice was heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "platform/picture_decode.h"
#include "save/config_file.h"
#include "tests/unit/support/golden_image.h"
#include "tests/unit/support/headless_run.h"

namespace lume::script::test {
namespace {

using lume::testing::Area;
using lume::testing::SamePixels;

struct Colour {
  uint8_t red, green, blue;
};

void Fill(platform::Picture24& picture, Area area, Colour colour) {
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      uint8_t* pixel = picture.Row(y) + x * 3;
      pixel[0] = colour.blue;
      pixel[1] = colour.green;
      pixel[2] = colour.red;
    }
  }
}

// The ellipse with centre (cx2, cy2) and radii rx2, ry2, all in half pixels (so a centre can be
// between pixels), inside `clip`.
void Ellipse(platform::Picture24& picture, int cx2, int cy2, int rx2, int ry2, Colour colour, Area clip) {
  for (int y = clip.y; y < clip.y + clip.h; ++y) {
    for (int x = clip.x; x < clip.x + clip.w; ++x) {
      const double dx = (2.0 * x + 1 - cx2) / rx2, dy = (2.0 * y + 1 - cy2) / ry2;
      if (dx * dx + dy * dy <= 1.0) Fill(picture, {x, y, 1, 1}, colour);
    }
  }
}

// The character's picture: the figure in the left 120 x 160 pixels (a face on the green key,
// its eyes open and its mouth closed), and in the grey column right of it the cells: the eyes
// open and closed (60 x 16, one under the other from (130, 4)), the mouth closed, half open and
// open (30 x 14, from (130, 48)). The cells are opaque, so each replaces the one before it.
constexpr Colour Key{0, 255, 0};
constexpr Colour Skin{250, 214, 184};
constexpr Colour Hair{92, 52, 30};
constexpr Colour Dress{60, 80, 170};
constexpr Colour White{255, 255, 255};
constexpr Colour Iris{40, 90, 150};
constexpr Colour Lash{30, 20, 20};
constexpr Colour Lips{190, 60, 70};
constexpr Colour Throat{90, 20, 30};
constexpr Colour Tongue{230, 120, 130};

constexpr int PictureWidth = 200, PictureHeight = 160;
constexpr Area Figure{0, 0, 120, 160};
constexpr Area EyesInFigure{30, 50, 60, 16};
constexpr Area MouthInFigure{45, 100, 30, 14};
constexpr int CellColumnX = 130;
constexpr Area EyeCells[] = {{CellColumnX, 4, 60, 16}, {CellColumnX, 20, 60, 16}};  // open, closed
constexpr Area MouthCells[] = {{CellColumnX, 48, 30, 14}, {CellColumnX, 62, 30, 14}, {CellColumnX, 76, 30, 14}};
enum Eyes { EyesOpen, EyesClosed };
enum Mouth { MouthClosed, MouthHalf, MouthOpen };

void DrawEyes(platform::Picture24& picture, Area at, bool open) {
  Fill(picture, at, Skin);
  for (int side = 0; side < 2; ++side) {
    const int cx2 = 2 * (at.x + 15 + side * 30), cy2 = 2 * (at.y + 8);
    if (open) {
      Ellipse(picture, cx2, cy2, 22, 14, White, at);
      Ellipse(picture, cx2, cy2, 11, 12, Iris, at);
      Ellipse(picture, cx2, cy2, 5, 5, Lash, at);
      Fill(picture, {at.x + 15 + side * 30 - 11, at.y + 1, 22, 1}, Lash);
    } else {
      Fill(picture, {at.x + 15 + side * 30 - 11, at.y + 8, 22, 2}, Lash);
    }
  }
}

void DrawMouth(platform::Picture24& picture, Area at, int opening) {
  Fill(picture, at, Skin);
  const int cx2 = 2 * (at.x + 15), cy2 = 2 * (at.y + 7);
  if (opening == MouthClosed) {
    Fill(picture, {at.x + 7, at.y + 6, 16, 2}, Lips);
    return;
  }
  const int height2 = opening == MouthHalf ? 4 : 10;
  Ellipse(picture, cx2, cy2, 22, height2 + 3, Lips, at);
  Ellipse(picture, cx2, cy2, 18, height2, Throat, at);
  if (opening == MouthOpen) Ellipse(picture, cx2, cy2 + 8, 12, 4, Tongue, at);
}

platform::Picture24 CharacterPicture() {
  platform::Picture24 picture;
  picture.Allocate(PictureWidth, PictureHeight);
  Fill(picture, {0, 0, PictureWidth, PictureHeight}, {128, 128, 128});
  Fill(picture, Figure, Key);
  Ellipse(picture, 120, 150, 96, 104, Hair, Figure);          // hair behind the face
  Fill(picture, {50, 128, 20, 14}, Skin);                      // neck
  Ellipse(picture, 120, 320, 100, 60, Dress, Figure);          // shoulders
  Ellipse(picture, 120, 160, 84, 100, Skin, Figure);           // face
  Ellipse(picture, 120, 60, 90, 44, Hair, {0, 0, 120, 48});    // fringe
  DrawEyes(picture, EyesInFigure, true);
  DrawMouth(picture, MouthInFigure, MouthClosed);
  DrawEyes(picture, EyeCells[EyesOpen], true);
  DrawEyes(picture, EyeCells[EyesClosed], false);
  for (int opening : {MouthClosed, MouthHalf, MouthOpen}) DrawMouth(picture, MouthCells[opening], opening);
  return picture;
}

// An area of the picture as a canvas, to compare with the same area of a shot.
gfx::Canvas Cut(const platform::Picture24& picture, Area area) {
  gfx::Canvas canvas;
  canvas.Create(area.w, area.h);
  for (int y = 0; y < area.h; ++y) {
    std::memcpy(canvas.Row(y), picture.Row(area.y + y) + area.x * 3, static_cast<size_t>(area.w) * 3);
  }
  return canvas;
}

// The scene behind her: flat tiles with dark lines between them, so the key shows where the
// backdrop comes through.
std::vector<uint8_t> Backdrop() {
  platform::Picture24 picture;
  picture.Allocate(800, 600);
  for (int y = 0; y < 600; ++y) {
    uint8_t* row = picture.Row(y);
    for (int x = 0; x < 800; ++x) {
      const bool line = x % 40 == 0 || y % 40 == 0;
      row[x * 3] = line ? 40 : static_cast<uint8_t>(150 - y / 40 * 5);      // blue
      row[x * 3 + 1] = line ? 40 : static_cast<uint8_t>(110 + x / 40 * 4);  // green
      row[x * 3 + 2] = line ? 40 : static_cast<uint8_t>(120 + y / 40 * 6);  // red
    }
  }
  return platform::EncodeBitmap(picture);
}

// Where she stands, and her eyes and mouth on the screen.
constexpr int SpriteX = 340, SpriteY = 150;
constexpr Area OnScreen(Area inFigure) { return {SpriteX + inFigure.x, SpriteY + inFigure.y, inFigure.w, inFigure.h}; }
constexpr Area EyesArea = OnScreen(EyesInFigure);
constexpr Area MouthArea = OnScreen(MouthInFigure);
// The goldens: the face down to above the mouth, and from there to below her shoulders, each
// with a margin of the backdrop around the figure.
constexpr Area UpperFace{SpriteX - 10, SpriteY - 10, Figure.w + 20, 100};
constexpr Area LowerFace{SpriteX - 10, SpriteY + 90, Figure.w + 20, 80};

// The title script ends at once, so the title menu comes up at once. The game script shows her
// (layer 2, character 0) at once over the backdrop, her eyes a loop in sub-slot 0 (open 20
// ticks, closed 3) and her mouth a lip-sync in sub-slot 2 (half open and open, 3 ticks each;
// closed at rest, and only then); then her voice and a page that waits.
constexpr const char* GameScript = R"(
switch 30 speaker = 0

label start "cells"
  LoadLayer 0, "sys\\cells_backdrop.bmp"
  LoadLayer 2, "chara\\cells_face.bmp"
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  HideSprites
  SpriteSetup 0, 2, 1, 0, 255, 0, 0, 0, 120, 160
  DefineCells 2, 0, 30, 50, 130, 4, 60, 16, 1, 2
  AppendFrame 2, 0, 0, 20
  AppendFrame 2, 0, 1, 3
  StartCells 2, 0, 0, -1
  DefineCells 2, 2, 45, 100, 130, 48, 30, 14, 1, 3
  AppendFrame 2, 2, 1, 3
  AppendFrame 2, 2, 2, 3
  StartCells 2, 2, 1, 0
  SpriteFadeIn 2, 340, 150, 1, 0, 0
  SpriteRun 0
  ShowScene
  AnimationOn
  PlayVoice $speaker, "voice\\c00_001.voi", 0
  Message 1, "ミナ", "おはよう！　よく眠れた？"
  MessageEnd
  End
)";

// The title menu is up at tick 3; New game is clicked at tick 6 and the story runs from tick 8.
// The step of tick 11 starts the cells and the voice, so the cells run from tick 12, when the
// voice is first heard.
constexpr int FirstCellTick = 12;
constexpr int FirstShot = 10, LastTick = 160;

// Each test plays the game in a folder of its own (ctest runs tests side by side): the face is
// shot at every tick from before the cells start to the end, and the sound is recorded.
class CellFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(game_.Build("cell-frames." + name));
    ASSERT_TRUE(game_.WriteFile("sys/cells_backdrop.bmp", Backdrop()));
    ASSERT_TRUE(game_.WriteFile("chara/cells_face.bmp", platform::EncodeBitmap(picture_)));
    ASSERT_TRUE(game_.WritePackage("title/title", "  End\n"));
    ASSERT_TRUE(game_.WritePackage("game/game", GameScript));
    const std::string story = "game\\game";
    ASSERT_TRUE(game_.WriteFile("sin.dat", std::span(reinterpret_cast<const uint8_t*>(story.data()), story.size())));
    // Text speed 3; character 0's voice at level 8, music and effects silent, so the voice is
    // all that is heard; sub-slot 1 of every layer left alone.
    save::ConfigTable config{};
    config[0] = 3;
    config[20] = 8;
    config[33] = 0;
    ASSERT_TRUE(game_.WriteConfig(config));
    game_.RecordAudio();
    std::vector<int> shots;
    for (int tick = FirstShot; tick <= LastTick; ++tick) shots.push_back(tick);
    ASSERT_TRUE(game_.Run(LastTick, {"1 move 600 100", "6 click 160 261"}, shots));
    // The ticks the frames are counted from.
    const std::string trace = game_.Trace();
    for (const char* line : {R"({"tick":3,"kind":"gamemode","from":5,"to":6})",
                             R"({"tick":8,"kind":"gamemode","from":14,"to":0})",
                             R"({"tick":11,"kind":"channel","op":"play","channel":1,"file":"voice\\c00_001.voi","mode":0})"}) {
      ASSERT_NE(trace.find(line), std::string::npos) << "no " << line << " in\n" << trace;
    }
  }

  // Which of CELLS the AREA of the shot of TICK shows; -1 for none of them.
  int CellShown(int tick, Area area, std::span<const Area> cells) const {
    const gfx::Canvas shown = game_.Shot(tick, area);
    for (size_t i = 0; i < cells.size(); ++i) {
      if (SamePixels(shown, Cut(picture_, cells[i]))) return static_cast<int>(i);
    }
    return -1;
  }
  int EyesShown(int tick) const { return CellShown(tick, EyesArea, EyeCells); }
  int MouthShown(int tick) const { return CellShown(tick, MouthArea, MouthCells); }

  const platform::Picture24 picture_ = CharacterPicture();
  lume::testing::HeadlessGame game_;
};

TEST_F(CellFramesTest, HerEyesBlinkOpenTwentyTicksAndClosedThreeOverAndOver) {
  // Before the loop runs, the eyes are those of the figure itself (open).
  for (int tick = FirstShot; tick <= LastTick; ++tick) {
    const bool closed = tick >= FirstCellTick && (tick - FirstCellTick) % 23 >= 20;
    EXPECT_EQ(EyesShown(tick), closed ? EyesClosed : EyesOpen) << "tick " << tick;
  }
  // The first blink, and the eyes open again after it.
  EXPECT_TRUE(lume::testing::MatchesGolden(game_.Shot(33, UpperFace), "cells_blink_closed"));
  EXPECT_TRUE(lume::testing::MatchesGolden(game_.Shot(35, UpperFace), "cells_blink_open"));
}

TEST_F(CellFramesTest, HerMouthMovesWhileHerVoiceIsHeardAndRestsClosedWhenItEnds) {
  std::optional<std::vector<int16_t>> audio = game_.Audio();
  ASSERT_TRUE(audio) << "no recording of 16-bit stereo 44100 Hz samples";
  auto heard = [&](int tick) {
    std::span<const int16_t> samples = lume::testing::SamplesOfTick(*audio, tick);
    return std::any_of(samples.begin(), samples.end(), [](int16_t sample) { return sample != 0; });
  };
  ASSERT_FALSE(lume::testing::SamplesOfTick(*audio, LastTick).empty()) << "the recording should hold every tick";
  // The last tick the voice is heard in; it is silent before the story plays it and after.
  int last = 0;
  for (int tick = 1; tick <= LastTick; ++tick) {
    if (heard(tick)) last = tick;
  }
  for (int tick = 1; tick < FirstCellTick; ++tick) EXPECT_FALSE(heard(tick)) << "tick " << tick;
  ASSERT_GT(last, 40) << "her voice should be heard for more than a second";
  ASSERT_LE(last + 3, LastTick - 10) << "her voice should end well before the last shot";

  // From the first tick it is heard the mouth opens half and wide, three ticks each; the
  // driver looks at the voice when a frame runs out, so within three ticks of its end the mouth
  // closes, and it stays closed.
  for (int tick = FirstShot; tick <= LastTick; ++tick) {
    const int mouth = MouthShown(tick);
    if (tick < FirstCellTick || tick >= last + 3) {
      EXPECT_EQ(mouth, MouthClosed) << "tick " << tick << "; the voice was last heard at tick " << last;
    } else if (tick < last) {
      EXPECT_EQ(mouth, (tick - FirstCellTick) / 3 % 2 == 0 ? MouthHalf : MouthOpen) << "tick " << tick;
    }
  }
  // Two frames while she speaks differ; after the voice the mouth is the picture it rested in
  // before she spoke.
  EXPECT_TRUE(heard(13) && heard(16));
  EXPECT_FALSE(SamePixels(game_.Shot(13, MouthArea), game_.Shot(16, MouthArea)));
  EXPECT_TRUE(SamePixels(game_.Shot(LastTick, MouthArea), game_.Shot(FirstShot, MouthArea)));
  EXPECT_FALSE(heard(LastTick));
  EXPECT_TRUE(lume::testing::MatchesGolden(game_.Shot(13, LowerFace), "cells_mouth_half"));
  EXPECT_TRUE(lume::testing::MatchesGolden(game_.Shot(16, LowerFace), "cells_mouth_open"));
  EXPECT_TRUE(lume::testing::MatchesGolden(game_.Shot(LastTick, LowerFace), "cells_mouth_rest"));
}

}  // namespace
}  // namespace lume::script::test
