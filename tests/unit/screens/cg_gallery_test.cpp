// The CG gallery: the page of a category from the CG table, the thumbnails in colour under the
// pointer, the placeholder of a locked picture, the viewer stepping through the variants, the
// way back to the grid, the tabs and the buttons, and a damaged table read safely.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "gfx/tic_format.h"
#include "gfx/tim_format.h"
#include "platform/picture_decode.h"
#include "save/save.h"
#include "screens/cg_gallery.h"
#include "screens/screens.h"
#include "tests/unit/gfx/blit_test_canvas.h"
#include "tests/unit/script/scene_fixture.h"

namespace lume::script::test {
namespace {

using screens::CgGallery;
using screens::Screens;

constexpr Bgr BackgroundColour = {30, 60, 30};
constexpr Bgr PlaceholderColour = {200, 0, 200};
constexpr Bgr KeyColour = {0, 255, 0};

// A record's thumbnails and pictures: the stem's colour and monochrome thumbnails, and the
// colour of each of its picture files.
struct Stem {
  const char* name;
  Bgr colour;
  Bgr mono;
};
constexpr Stem One{"one", {0, 0, 220}, {90, 90, 90}};
constexpr Stem Two{"two", {220, 0, 0}, {140, 140, 140}};

class CgGalleryTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The game package the screen loads on opening: present, so that its load shows no box.
    WriteGameFile("sin.dat", {'g', '\r', '\n'});
    for (const char* file : {"g.sd", "g.sw", "g.lb"}) WriteGameFile(file, {});
    WritePicture("sys/CGmode_BG.TIc", 800, 600, BackgroundColour);
    WriteTim("sys/gift_button.TIM", lume::testing::SolidCanvas(16, 16, KeyColour));
    // The placeholder: a plate inside a border of the key colour.
    gfx::Canvas placeholder = lume::testing::SolidCanvas(120, 90, KeyColour);
    gfx::Fill(placeholder, PlaceholderColour[0], PlaceholderColour[1], PlaceholderColour[2], 10, 10, 100, 70);
    WriteTim("thumbs/nodate.tim", placeholder);
    for (const Stem& stem : {One, Two}) {
      WritePicture(std::string("thumbs/color/") + stem.name + "-2.tic", 120, 90, stem.colour);
      WritePicture(std::string("thumbs/mono/") + stem.name + "-1.tic", 120, 90, stem.mono);
    }
    for (save::CgRecord& record : save::System.CgTable) record.Category = -1;
  }

  void WritePicture(const std::string& name, int w, int h, Bgr top, Bgr bottom = {}, int split = INT_MAX) {
    platform::Picture24 picture;
    picture.Allocate(w, h);
    for (int y = 0; y < h; ++y) {
      const Bgr& c = y < split ? top : bottom;
      for (int x = 0; x < w; ++x) std::memcpy(picture.Row(y) + x * 3, c.data(), 3);
    }
    WriteGameFile(name, gfx::WriteTic(platform::EncodeBitmap(picture), gfx::DefaultTicKey));
  }
  void WriteTim(const std::string& name, const gfx::Canvas& canvas) { WriteGameFile(name, gfx::WriteTim(canvas, 7)); }

  static void Place(int32_t record, int32_t category, int32_t slot, const std::string& path, bool unlocked = true) {
    save::CgRecord& r = save::System.CgTable[static_cast<size_t>(record)];
    r.Unlocked = unlocked ? 1 : 0;
    r.Category = category;
    r.PageSlot = slot;
    r.PicturePath.fill(0);
    std::memcpy(r.PicturePath.data(), path.data(), path.size());
  }

  void Open() {
    core::Shell.GameMode = core::mode::CgModeSetUp;
    screens::SetupCgMode();
    ASSERT_EQ(core::Shell.GameMode, core::mode::CgMode);
  }
  void Step(int32_t x, int32_t y, bool left = false, bool right = false) {
    core::Input.CursorX = x;
    core::Input.CursorY = y;
    core::Input.LeftReleased = left ? 1 : 0;
    core::Input.RightReleased = right ? 1 : 0;
    screens::StepCgMode();
    core::Input.LeftReleased = core::Input.RightReleased = 0;
  }
  // The pointer brought to (x, y), then the left button released there.
  void Click(int32_t x, int32_t y) {
    Step(x, y);
    Step(x, y, true);
  }
  void ClickSlot(int32_t slot) { Click(SlotCentre(slot).first, SlotCentre(slot).second); }
  void ClickButton(int32_t index) {
    const int32_t number = index < 3 ? screens::geometry::Extras + index : screens::geometry::ExtrasTab + index - 3;
    const screens::ButtonGeometry* g = screens::GeometryOf(number);
    Click(g->screen.x + 5, g->screen.y + 5);
  }
  static std::pair<int32_t, int32_t> SlotCentre(int32_t slot) {
    const screens::CgArea at = screens::CgSlotArea(slot);
    return {at.x + 60, at.y + 45};
  }
  static Bgr Centre(const gfx::Canvas& canvas, int32_t slot) {
    return PixelAt(canvas, SlotCentre(slot).first, SlotCentre(slot).second);
  }
  static gfx::Canvas Snapshot() {
    gfx::Canvas copy;
    copy.Create(800, 600);
    gfx::CopyPicture(gfx::MainCanvas(), copy);
    return copy;
  }
  int32_t RestState(int32_t index) { return screens::ButtonTable.Records[static_cast<size_t>(index)].restState; }
  bool TraceHas(const std::string& text) { return Trace().find(text) != std::string::npos; }
};

TEST_F(CgGalleryTest, APageShowsItsRecordsInTheirSlotsInMonochromeAndTheOneUnderThePointerInColour) {
  Place(2, 0, 5, "cg\\two.tic");
  Place(3, 0, 0, "cg\\one.tic");
  Place(7, 0, 5, "cg\\two.tic");  // the later record takes slot 5
  Place(9, 1, 1, "cg\\one.tic");  // another category
  Open();
  const std::array<int32_t, 12> expected = {3, -1, -1, -1, -1, 7, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(CgGallery.CgPageItems, expected);
  const gfx::Canvas& main = gfx::MainCanvas();
  for (int32_t slot = 0; slot < 12; ++slot) {
    SCOPED_TRACE(slot);
    const Bgr want = slot == 0 ? One.mono : slot == 5 ? Two.mono : BackgroundColour;
    EXPECT_EQ(Centre(main, slot), want);
  }
  Step(SlotCentre(5).first, SlotCentre(5).second);
  EXPECT_EQ(Centre(main, 5), Two.colour);
  EXPECT_EQ(Centre(main, 0), One.mono);
  // Moved off it, the thumbnail is monochrome again; the edges of a cell are inside it.
  const screens::CgArea cell = screens::CgSlotArea(0);
  Step(cell.x + 119, cell.y + 89);
  EXPECT_EQ(Centre(main, 5), Two.mono);
  EXPECT_EQ(Centre(main, 0), One.colour);
  Step(cell.x + 120, cell.y + 89);
  EXPECT_EQ(Centre(main, 0), One.mono);
  EXPECT_FALSE(TraceHas("messagebox"));
}

TEST_F(CgGalleryTest, ALockedRecordShowsThePlaceholderInBothPagesAndNeitherLightsUpNorOpens) {
  Place(4, 0, 2, "cg\\one.tic", false);
  WritePicture("cg/one.tic", 800, 600, {1, 2, 3});
  Open();
  for (const gfx::Canvas* page : {&gfx::LayerCanvas(0), &gfx::LayerCanvas(1)}) {
    EXPECT_EQ(Centre(*page, 2), PlaceholderColour);
    // The placeholder's key colour lets the background through.
    const screens::CgArea cell = screens::CgSlotArea(2);
    EXPECT_EQ(PixelAt(*page, cell.x + 2, cell.y + 2), BackgroundColour);
  }
  Step(700, 560);
  const gfx::Canvas before = Snapshot();
  ClickSlot(2);
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), before));
  EXPECT_EQ(CgGallery.Viewing, 0);
  EXPECT_EQ(CgGallery.ChosenRecord, -1);
}

TEST_F(CgGalleryTest, LeftClicksShowTheBaseAndTheVariantsThatExistInTurnAndARightClickRestoresTheGrid) {
  Place(0, 0, 0, "cg\\one.tic");
  Place(1, 0, 1, "cg\\two.tic");
  const Bgr base = {10, 10, 10}, a = {20, 20, 20}, c = {30, 30, 30};
  WritePicture("cg/one.tic", 800, 600, base);
  WritePicture("cg/onea.tic", 800, 600, a);
  WritePicture("cg/onec.tic", 800, 600, c);
  Open();
  Step(SlotCentre(0).first, SlotCentre(0).second);
  const gfx::Canvas grid = Snapshot();  // as it is when the picture opens: slot 0 lit
  Step(SlotCentre(0).first, SlotCentre(0).second, true);
  ASSERT_EQ(CgGallery.Viewing, 1);
  EXPECT_EQ(CgGallery.ChosenRecord, 0);
  EXPECT_EQ(CgGallery.CgVariants.Count, 3);
  EXPECT_EQ(CgGallery.CgVariants.Names[1], "cg\\onea.tic");
  const Bgr shown[] = {base, a, c, base, a};
  for (const Bgr& want : shown) {
    EXPECT_EQ(PixelAt(gfx::MainCanvas(), 400, 300), want);
    EXPECT_EQ(PixelAt(gfx::MainCanvas(), 799, 599), want);
    Step(400, 300, true);
  }
  // Anywhere on the picture, buttons and other thumbnails included, a left click only steps on.
  Step(SlotCentre(1).first, SlotCentre(1).second, true);
  EXPECT_EQ(CgGallery.ChosenRecord, 0);
  EXPECT_EQ(core::Ticks.WaitCountdown.load(), 0) << "a picture of the screen's height holds nothing";
  Step(400, 300, false, true);
  EXPECT_EQ(CgGallery.Viewing, 0);
  EXPECT_EQ(CgGallery.ChosenRecord, -1);
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), grid));
}

TEST_F(CgGalleryTest, APictureTallerThanTheScreenShowsItsTopAndHoldsTheScreenTwoTicks) {
  Place(0, 0, 0, "cg\\one.tic");
  const Bgr top = {50, 60, 70}, below = {200, 210, 220};
  WritePicture("cg/one.tic", 800, 700, top, below, 600);
  Open();
  ClickSlot(0);
  ASSERT_EQ(CgGallery.Viewing, 1);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 0, 0), top);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 799, 599), top);
  EXPECT_EQ(core::Ticks.WaitCountdown.load(), 2);
}

// When none of a record's files exists, nothing opens: the grid stays, and the trace names the
// files looked for.
TEST_F(CgGalleryTest, ARecordWithoutAnyPictureFileOpensNothingAndTheTraceNamesTheFiles) {
  Place(6, 0, 3, "cg\\one.tic");
  Open();
  ClickSlot(3);
  const gfx::Canvas grid = Snapshot();
  EXPECT_EQ(CgGallery.Viewing, 0);
  EXPECT_EQ(CgGallery.ChosenRecord, -1);
  EXPECT_EQ(Centre(gfx::MainCanvas(), 3), One.colour) << "the grid stays, the thumbnail lit under the pointer";
  Step(SlotCentre(3).first, SlotCentre(3).second);
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), grid));
  EXPECT_TRUE(TraceHas(R"("kind":"gallery","record":6,"missing":["cg\\one.tic","cg\\onea.tic","cg\\oneb.tic",)"
                       R"("cg\\onec.tic","cg\\oned.tic"]})"))
      << Trace();
  EXPECT_FALSE(TraceHas("messagebox"));
}

TEST_F(CgGalleryTest, TheTabsShowTheirCategoryAndTheCurrentTabRedrawsNothing) {
  Place(0, 0, 0, "cg\\one.tic");
  Place(1, 1, 4, "cg\\two.tic");
  Open();
  EXPECT_EQ(RestState(3), screens::Pressed);
  EXPECT_EQ(RestState(2), screens::Disabled);
  // A mark on both pages: clicking the current tab builds neither again.
  lume::testing::SetPixel(gfx::LayerCanvas(0), 140, 200, {1, 2, 3});
  lume::testing::SetPixel(gfx::LayerCanvas(1), 140, 200, {1, 2, 3});
  ClickButton(3);
  EXPECT_EQ(PixelAt(gfx::LayerCanvas(0), 140, 200), (Bgr{1, 2, 3}));
  EXPECT_EQ(PixelAt(gfx::LayerCanvas(1), 140, 200), (Bgr{1, 2, 3}));

  ClickButton(3 + 1);
  EXPECT_EQ(Screens.ExtraCategory, 1);
  const std::array<int32_t, 12> expected = {-1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(CgGallery.CgPageItems, expected);
  EXPECT_EQ(Centre(gfx::MainCanvas(), 4), Two.mono);
  EXPECT_EQ(Centre(gfx::MainCanvas(), 0), BackgroundColour);
  EXPECT_EQ(RestState(3 + 1), screens::Pressed);
  EXPECT_EQ(RestState(3), screens::Normal);
  EXPECT_EQ(RestState(2), screens::Disabled);

  // The category is kept: the screen opens on it again.
  Open();
  EXPECT_EQ(CgGallery.CgPageItems, expected);
  EXPECT_EQ(RestState(3 + 1), screens::Pressed);
}

TEST_F(CgGalleryTest, TheButtonsGoToTheTitleAndToTheReplayListAndTheGallerySwitchDoesNothing) {
  struct Case {
    int32_t button;
    int32_t mode;
  };
  const Case cases[] = {{2, core::mode::CgMode}, {1, core::mode::EventReplaySetUp}, {0, core::mode::TitleLoad}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Open();
    ClickButton(c.button);
    EXPECT_EQ(core::Shell.GameMode, c.mode);
  }
}

// A damaged table can hold any slot, category or path: the page takes only records of the
// category shown whose slot is on it, and a path without its end is read within its record.
TEST_F(CgGalleryTest, ADamagedTableIsReadWithinItsRecordsAndThePage) {
  Place(10, 0, 12, "cg\\one.tic");
  Place(11, 0, -1, "cg\\one.tic");
  Place(12, 0, INT_MIN, "cg\\one.tic");
  Place(13, 57, 1, "cg\\one.tic");
  Place(14, 0, 2, "cg\\one.tic");
  save::System.CgTable[14].PicturePath.fill('x');  // no terminating zero
  Open();
  const std::array<int32_t, 12> expected = {-1, -1, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(CgGallery.CgPageItems, expected);
  // Its thumbnails and pictures are named from the 2112 bytes it holds and do not exist.
  ClickSlot(2);
  EXPECT_EQ(CgGallery.Viewing, 0);
  const std::string base(2108, 'x');
  EXPECT_EQ(screens::CgVariantNames(14)[0], base + ".tic");
  EXPECT_EQ(screens::ThumbnailStem(std::string(2112, 'x')), base);
}

TEST(CgThumbnailStem, IsThePathWithoutItsExtensionAndItsFolders) {
  struct Case {
    const char* path;
    const char* stem;
  };
  const Case cases[] = {
      {"cg\\mina_morning.tic", "mina_morning"},
      {"a\\b\\c.bmp", "c"},
      {"plain.tic", "plain"},
      {"\\root.tic", "root"},
      {"cg\\.tic", ""},
      {"abc", ""},
      {"", ""},
      // A Japanese name whose second byte is the backslash's: "cg\表.tic" and "ソ\表.tic".
      {"cg\\\x95\x5C.tic", "\x95\x5C"},
      {"\x83\x5C\\\x95\x5C.tic", "\x95\x5C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(screens::ThumbnailStem(c.path), c.stem);
  }
}

}  // namespace
}  // namespace lume::script::test
