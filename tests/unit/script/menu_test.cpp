// The choice and map menus: plate layout, the pointer's hit test with inclusive edges, the
// pressed plate, the answer ("3" for a choice, the result switch for the map).
#include <string>
#include <vector>

#include "res/place_names.h"
#include "script/handlers.h"
#include "tests/unit/script/window_fixture.h"

namespace lume::script::test {
namespace {

constexpr uint8_t ChoiceOp = 0x32, ChoiceJumpOp = 0x33, MapOp = 0x62, SwSetOp = 0x1A, EndOp = 0x7E;
// The plates of the fixture's sheet: 0..2 choice (other, selected, held), 3..6 map (available,
// selected, held, unavailable).
enum Plate { ChoiceOther, ChoiceSelected, ChoiceHeld, MapAvailable, MapSelected, MapHeld, MapUnavailable };

class MenuTest : public WindowTest {
 protected:
  void Point(int32_t x, int32_t y) {
    core::Input.RawCursorX = x;
    core::Input.RawCursorY = y;
  }
};

// A choice of `count` items with labels 10, 11, ...; each label's code sets switch 7 to the
// item's number and ends.
Code ChoiceProgram(int count) {
  Code code;
  code.Op(ChoiceOp).Byte(static_cast<uint8_t>(count));
  for (int i = 0; i < count; ++i) code.Int(10 + i);
  for (int i = 0; i < count; ++i) code.Str("item " + std::to_string(i));
  code.Op(ChoiceJumpOp).Op(SwSetOp).Int(8).Imm(1).Op(EndOp);
  for (int i = 0; i < count && i < MaxMenuItems; ++i) {
    Package.Labels[10 + i] = static_cast<int32_t>(code.size());
    code.Op(SwSetOp).Int(7).Imm(i).Op(EndOp);
  }
  return code;
}

TEST_F(MenuTest, ChoiceItemsAreHitWithInclusiveEdgesOnly) {
  Start(ChoiceProgram(3));
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(Interpreter.WaitState, 2);
  const struct {
    int32_t x, y, selected;
  } cases[] = {
      {78, 176, 0}, {77, 176, -1}, {728, 211, 0}, {729, 211, -1}, {78, 212, -1},
      {400, 255, -1}, {400, 256, 1}, {78, 336, 2}, {78, 371, 2}, {78, 372, -1},
  };
  for (const auto& c : cases) {
    Point(c.x, c.y);
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(Menu.SelectedItem, c.selected) << c.x << ", " << c.y;
  }
}

TEST_F(MenuTest, ChoicePlatesShowTheItemUnderThePointerAndTheHeldButton) {
  Start(ChoiceProgram(3));
  Point(100, 260);
  Frame();
  // The plates stand over the picture that was on screen; nothing else changes.
  EXPECT_EQ(ScreenAt(78, 176), PlateColour(ChoiceOther));
  EXPECT_EQ(ScreenAt(727, 210), PlateColour(ChoiceOther));
  EXPECT_EQ(ScreenAt(728, 210), ScreenColour);
  EXPECT_EQ(ScreenAt(78, 211), ScreenColour);
  // The pointer is looked at from the next frame on.
  EXPECT_EQ(ScreenAt(78, 256), PlateColour(ChoiceOther));
  Frame();
  EXPECT_EQ(ScreenAt(78, 256), PlateColour(ChoiceSelected));
  EXPECT_EQ(ScreenAt(78, 336), PlateColour(ChoiceOther));
  core::Input.LeftHeld = 1;
  Frame();
  EXPECT_EQ(ScreenAt(78, 256), PlateColour(ChoiceHeld));
}

TEST_F(MenuTest, AReleaseOnAnItemAnswersTheChoiceAndThreeJumpsToItsLabel) {
  Start(ChoiceProgram(3));
  Frame();
  // A release on the gap between two plates does nothing.
  Point(400, 230);
  Click();
  EXPECT_EQ(Interpreter.WaitState, 2);
  Point(400, 260);
  core::Input.LeftHeld = 1;
  Frame();
  core::Input.LeftHeld = 0;
  EXPECT_EQ(Click(), 1);
  EXPECT_EQ(Interpreter.WaitState, 0);
  EXPECT_EQ(Menu.SelectedItem, 1);
  // The menu left the screen: the picture under it is back.
  EXPECT_EQ(ScreenAt(78, 256), ScreenColour);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(Interpreter.Switches[7], 1);
  EXPECT_EQ(Interpreter.Switches[8], 0);
}

TEST_F(MenuTest, AChoiceOfMoreThanTwelveItemsShowsTwelveAndReadsOverTheRest) {
  Start(ChoiceProgram(14));
  Frame();
  EXPECT_EQ(Menu.ItemCount, 12);
  // Item 11 stands below the screen, where the layout puts it: it can still be answered.
  Point(100, 176 + 80 * 11);
  Click();
  EXPECT_EQ(Interpreter.WaitState, 0);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(Interpreter.Switches[7], 11);
}

class MapTest : public MenuTest {
 protected:
  // The map over switches 40.. (result in 40, place i available when switch 41 + i is not 0).
  void OpenMap(const std::vector<int>& available) {
    for (int i = 0; i < MapItemCount; ++i) Interpreter.Switches[41 + i] = 0;
    for (int i : available) Interpreter.Switches[41 + i] = 1;
    Code code;
    code.Op(MapOp).Int(40).Op(EndOp);
    Start(code);
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(Interpreter.WaitState, 3);
  }
};

TEST_F(MapTest, PlacesStandInTwoColumnsAndOnlyAvailableOnesAreSelected) {
  OpenMap({0, 1, 5, 10});
  EXPECT_EQ(ScreenAt(96, 143), PlateColour(MapAvailable));
  EXPECT_EQ(ScreenAt(96, 191), PlateColour(MapAvailable));
  EXPECT_EQ(ScreenAt(96, 191 + 48), PlateColour(MapUnavailable));
  EXPECT_EQ(ScreenAt(408, 143), PlateColour(MapAvailable));
  EXPECT_EQ(ScreenAt(408 + 295, 143 + 5 * 48 + 39), PlateColour(MapAvailable));
  EXPECT_EQ(ScreenAt(408, 143 + 48), PlateColour(MapUnavailable));
  // Between the plates of a column, 8 rows of the picture stay.
  EXPECT_EQ(ScreenAt(96, 183), ScreenColour);
  EXPECT_STREQ(MessageWindow.Lines[6].data(), res::PlaceNames[6]);
  const struct {
    int32_t x, y, selected;
  } cases[] = {
      {96, 143, 0},  {392, 191, 0},  // the edge shared by items 0 and 1 goes to the first
      {95, 143, -1}, {96, 192, 1},   {408, 143, 5}, {704, 143, 5}, {705, 143, -1},
      {500, 200, -1},                // item 6 is unavailable
      {700, 383, 10}, {700, 431, 10}, {700, 432, -1},
  };
  for (const auto& c : cases) {
    Point(c.x, c.y);
    Frame();
    EXPECT_EQ(Menu.SelectedItem, c.selected) << c.x << ", " << c.y;
  }
  Point(420, 150);
  Frame();
  EXPECT_EQ(ScreenAt(408, 143), PlateColour(MapSelected));
  core::Input.LeftHeld = 1;
  Frame();
  EXPECT_EQ(ScreenAt(408, 143), PlateColour(MapHeld));
}

TEST_F(MapTest, TheChosenPlaceGoesIntoTheResultSwitch) {
  static std::vector<int32_t> notified;
  notified.clear();
  SwitchWatch = [](int32_t index) { notified.push_back(index); };
  OpenMap({3});
  // A release on an unavailable place does nothing.
  Point(100, 143);
  Click();
  EXPECT_EQ(Interpreter.WaitState, 3);
  EXPECT_EQ(Interpreter.Switches[40], 0);
  Point(100, 143 + 3 * 48 + 20);
  Click();
  SwitchWatch = nullptr;
  EXPECT_EQ(Interpreter.WaitState, 0);
  EXPECT_EQ(Interpreter.Switches[40], 3);
  EXPECT_EQ(notified, std::vector<int32_t>{40});
  EXPECT_EQ(ScreenAt(96, 143), ScreenColour);
}

}  // namespace
}  // namespace lume::script::test
