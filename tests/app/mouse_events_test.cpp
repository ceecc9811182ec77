// FLTK's mouse events as the viewer's handlers see them. FLTK keeps the
// current event in public statics, so events are made here without a display.
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include "app/input/mouse_events.h"
#include "core/mouse_interaction.h"
#include "tests/core/fake_window.h"

namespace texcube::test {
namespace {

// FLTK numbers the middle button 2 and the right one 3, while the handlers' masks have right as 2
// and middle as 4. Passing the number through unchanged would therefore take a middle press for a
// right one.
TEST(FltkMouseMapping, ButtonsBecomeLeftOneRightTwoMiddleFour) {
  EXPECT_EQ(ButtonFromFltk(FL_LEFT_MOUSE), kLeftButton);
  EXPECT_EQ(ButtonFromFltk(FL_MIDDLE_MOUSE), kMiddleButton);
  EXPECT_EQ(ButtonFromFltk(FL_RIGHT_MOUSE), kRightButton);
  EXPECT_EQ(ButtonFromFltk(8), 0) << "side buttons are nothing the handlers know";
}

// Each held button and modifier adds its own bit, so combinations are sums: all three buttons give
// 1 + 4 + 2 = 7.
TEST(FltkMouseMapping, StateBecomesHeldButtonAndModifierMasks) {
  const struct {
    int fl_state;
    std::int16_t buttons;
    std::int16_t modifiers;
  } cases[] = {
      {0, 0, 0},
      {FL_BUTTON1, 1, 0},
      {FL_BUTTON2, 4, 0},
      {FL_BUTTON3, 2, 0},
      {FL_BUTTON1 | FL_BUTTON2 | FL_BUTTON3, 7, 0},
      {FL_SHIFT, 0, 1},
      {FL_CTRL, 0, 2},
      {FL_ALT, 0, 4},
      {FL_SHIFT | FL_CTRL | FL_ALT | FL_BUTTON1, 1, 7},
      // Lock keys and the Windows key are no modifiers of the handlers.
      {FL_CAPS_LOCK | FL_NUM_LOCK | FL_META | FL_SHIFT, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HeldButtonsFromFltk(c.fl_state), c.buttons) << std::hex << c.fl_state;
    EXPECT_EQ(ModifiersFromFltk(c.fl_state), c.modifiers) << std::hex << c.fl_state;
  }
}

class FltkEventTest : public ::testing::Test {
 protected:
  FltkEventTest() { StartInteraction(state, window); }

  // Fills the statics that FLTK's event getters read, then calls the handler directly. They
  // outlive the call, so all four are set each time and nothing leaks in from the previous event.
  // FL_Button + n is how FLTK encodes mouse button n as a key; 0 stands for no button.
  int Send(int event, int x, int y, int state_bits, int button = 0) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_state = state_bits;
    Fl::e_keysym = FL_Button + button;
    return HandleMouseEvent(event, state, window);
  }

  // The positions in the tests follow from this size: 162, 153 is the centre, and 153 is half the
  // height.
  FakeWindow window{325, 306};
  ViewerState state;
};

TEST_F(FltkEventTest, LeftDragTurnsAndLeavesTheCubeSpinning) {
  EXPECT_EQ(Send(FL_PUSH, 162, 153, FL_BUTTON1, FL_LEFT_MOUSE), 1);
  EXPECT_TRUE(state.Dragging);
  EXPECT_EQ(state.BeginX, 162);
  EXPECT_EQ(state.BeginY, 153);
  EXPECT_EQ(Send(FL_DRAG, 172, 153, FL_BUTTON1), 1);
  EXPECT_TRUE(state.Spinning);
  EXPECT_NE(state.LastIncrement[1], 0.0f) << "a horizontal drag turns about y";
  EXPECT_EQ(Send(FL_RELEASE, 172, 153, 0, FL_LEFT_MOUSE), 1);
  EXPECT_FALSE(state.Dragging);
  EXPECT_TRUE(state.Spinning);
}

// FLTK drops the merged motion of a drag released within the same batch of
// X events; the release position stands in for it.
TEST_F(FltkEventTest, ReleaseAwayFromTheLastMoveDeliversTheDroppedMove) {
  Send(FL_PUSH, 162, 153, FL_BUTTON1, FL_LEFT_MOUSE);
  // No FL_DRAG came between, so the spin and the new BeginX can only come from the release itself.
  Send(FL_RELEASE, 202, 163, 0, FL_LEFT_MOUSE);
  EXPECT_TRUE(state.Spinning);
  EXPECT_EQ(state.BeginX, 202);
  EXPECT_NE(state.LastIncrement[3], 1.0f) << "a real turn, not the identity";

  Send(FL_PUSH, 100, 250, FL_BUTTON1 | FL_SHIFT, FL_LEFT_MOUSE);
  // The pointer rose 250 - 97 = 153 pixels, half the window's height, for which a factor of 1.5 is
  // expected.
  Send(FL_RELEASE, 100, 97, FL_SHIFT, FL_LEFT_MOUSE);
  EXPECT_EQ(state.ScaleFactor, 1.5f);
}

TEST_F(FltkEventTest, ReleaseWhereTheLastMoveWasKeepsItsIncrement) {
  Send(FL_PUSH, 162, 153, FL_BUTTON1, FL_LEFT_MOUSE);
  Send(FL_DRAG, 182, 158, FL_BUTTON1);
  // A copy by value, since the release below works on the same state.
  const Float4 increment = state.LastIncrement;
  Send(FL_RELEASE, 182, 158, 0, FL_LEFT_MOUSE);
  EXPECT_EQ(state.LastIncrement, increment);
  EXPECT_TRUE(state.Spinning);

  Send(FL_PUSH, 50, 50, FL_BUTTON1, FL_LEFT_MOUSE);
  Send(FL_RELEASE, 50, 50, 0, FL_LEFT_MOUSE);
  EXPECT_FALSE(state.Spinning) << "a press without move stops the spin";
  // This release is away from the last position, 50, 50, so a left button here would count as a
  // dropped move.
  Send(FL_RELEASE, 90, 90, 0, FL_RIGHT_MOUSE);
  EXPECT_FALSE(state.Spinning) << "only a left drag has a move to make up";
}

TEST_F(FltkEventTest, ShiftAloneScalesAndShiftWithCtrlRotates) {
  Send(FL_PUSH, 100, 200, FL_BUTTON1 | FL_SHIFT, FL_LEFT_MOUSE);
  EXPECT_TRUE(state.Scaling);
  // Again 200 - 47 = 153 pixels upwards, this time through a real drag event.
  Send(FL_DRAG, 100, 47, FL_BUTTON1 | FL_SHIFT);
  EXPECT_EQ(state.ScaleFactor, 1.5f);
  EXPECT_EQ(window.frames, 1) << "a scaling move draws at once";
  Send(FL_RELEASE, 100, 47, FL_SHIFT, FL_LEFT_MOUSE);

  Send(FL_PUSH, 100, 200, FL_BUTTON1 | FL_SHIFT | FL_CTRL, FL_LEFT_MOUSE);
  EXPECT_FALSE(state.Scaling);
  EXPECT_TRUE(state.Dragging);
}

TEST_F(FltkEventTest, RightAndMiddlePressesChangeNothing) {
  Send(FL_PUSH, 10, 20, FL_BUTTON3, FL_RIGHT_MOUSE);
  Send(FL_PUSH, 10, 20, FL_BUTTON2 | FL_BUTTON3, FL_MIDDLE_MOUSE);
  EXPECT_FALSE(state.Dragging);
  // Still the starting value; a press that was taken would have left 10 here.
  EXPECT_EQ(state.BeginX, 0);
  Send(FL_DRAG, 50, 60, FL_BUTTON2 | FL_BUTTON3);
  EXPECT_FALSE(state.Spinning);
}

// The result goes back to FLTK: 1 claims the event, 0 leaves it free for other handling.
TEST_F(FltkEventTest, EnterAndMovesAreTakenOtherEventsAreNot) {
  EXPECT_EQ(Send(FL_ENTER, 5, 5, 0), 1) << "without it FLTK sends no plain moves";
  EXPECT_EQ(Send(FL_MOVE, 5, 5, 0), 1);
  EXPECT_EQ(Send(FL_LEAVE, 5, 5, 0), 1);
  EXPECT_EQ(Send(FL_KEYBOARD, 5, 5, 0), 0);
  EXPECT_EQ(Send(FL_MOUSEWHEEL, 5, 5, 0), 0);
  EXPECT_FALSE(state.Dragging);
  EXPECT_FALSE(state.Spinning);
}

// The window is 325 wide, so 400 lies past its right edge and -30 above its top; clamping either
// would break the expectations.
TEST_F(FltkEventTest, DragsOutsideTheClientAreaArriveWithTheirCoordinates) {
  Send(FL_PUSH, 300, 150, FL_BUTTON1, FL_LEFT_MOUSE);
  Send(FL_DRAG, 400, -30, FL_BUTTON1);
  EXPECT_EQ(state.BeginX, 400);
  EXPECT_EQ(state.BeginY, -30);
}

}  // namespace
}  // namespace texcube::test
