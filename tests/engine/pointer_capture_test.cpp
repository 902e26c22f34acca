/*
 * Tests PointerCapture, which tracks one hot (hovered or focused) widget id and one active
 * (pressed) widget id across frames. A click happens only when the same widget is pressed and
 * released. handleWidget reads the frame's events for one widget, and widgets are handled in
 * order, so earlier widgets get first chance at a press. A touch is tracked by its id in pointer.
 * navigate moves hot along links and marks the arrow key's event as None. doButton and
 * buttonHighlight build button transitions and a highlight value on top of this, and
 * distributeSizes shares out a length between fixed and weighted sizes.
 */
#include "engine/pointer_capture.h"

#include "engine/input.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {
// Every mouse event uses the left button, so presses and releases in these tests all come from the
// same button.
InputEvent mouse(InputEventType type, Vec2 position) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.button = MouseButton::Left;
    return e;
}
// A touch event carries its touch id, which lets a release be matched to the touch that pressed.
InputEvent touch(InputEventType type, Vec2 position, std::uint64_t id) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.touchId = id;
    return e;
}
InputEvent keyDown(KeyCode key) {
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = key;
    return e;
}

// Two side-by-side widgets and a frame of events run through them in order.
class PointerCaptureTest : public testing::Test {
protected:
    // Runs one frame: returns which of the widgets were clicked.
    std::pair<bool, bool> frame(std::initializer_list<InputEvent> events) {
        // The same events are shown to both widgets, first to one and then to two; that order
        // decides the overlap test.
        input.events.assign(events);
        const bool first = capture.handleWidget(input, one);
        const bool second = capture.handleWidget(input, two);
        return {first, second};
    }

    PointerCapture capture;
    Input input;
    // Widget one spans x 0 to 100 and widget two spans x 100 to 200, so inOne, inTwo and outside
    // each fall inside at most one of them.
    Widget one{1, {0, 0, 100, 50}, 0};
    Widget two{2, {100, 0, 100, 50}, 0};
    const Vec2 inOne{10, 10}, inTwo{150, 10}, outside{500, 500};
};
}  // namespace

TEST_F(PointerCaptureTest, PressThenReleaseInsideInALaterFrameClicksOnce) {
    // Pressing makes one active, but a press alone is not a click.
    EXPECT_EQ(frame({mouse(InputEventType::MouseDown, inOne)}), std::make_pair(false, false));
    EXPECT_EQ(capture.active, 1u);
    EXPECT_EQ(frame({mouse(InputEventType::MouseUp, inOne)}), std::make_pair(true, false));
    EXPECT_EQ(capture.active, 0u);
    EXPECT_EQ(capture.hot, 1u);  // the mouse is still over it
    // A release with no press before it clicks nothing.
    EXPECT_EQ(frame({mouse(InputEventType::MouseUp, inOne)}), std::make_pair(false, false));
}

TEST_F(PointerCaptureTest, ReleaseOutsideIsNoClickAndHoldsOthersOff) {
    frame({mouse(InputEventType::MouseDown, inOne)});
    // While one is active, moving over two does not make two hot and does not take the capture
    // away from one.
    EXPECT_EQ(frame({mouse(InputEventType::MouseMove, inTwo)}), std::make_pair(false, false));
    EXPECT_EQ(capture.active, 1u);
    EXPECT_EQ(capture.hot, 0u);  // one lost hot; two may not take it while one is active
    // The release clears active, but since it happens over two, neither widget clicks.
    EXPECT_EQ(frame({mouse(InputEventType::MouseUp, inTwo)}), std::make_pair(false, false));
    EXPECT_EQ(capture.active, 0u);
}

TEST_F(PointerCaptureTest, PressOutsideThenReleaseInsideIsNoClick) {
    // The press lands outside every widget, so nothing becomes active; the later move only makes
    // one hot.
    frame({mouse(InputEventType::MouseDown, outside), mouse(InputEventType::MouseMove, inOne)});
    EXPECT_EQ(capture.hot, 1u);
    EXPECT_EQ(frame({mouse(InputEventType::MouseUp, inOne)}), std::make_pair(false, false));
}

TEST_F(PointerCaptureTest, OverlappingWidgetsFirstTakesThePress) {
    // With both widgets covering the same rectangle, the first widget handled in the frame takes
    // the press.
    two.rect = one.rect;
    frame({mouse(InputEventType::MouseDown, inOne)});
    EXPECT_EQ(capture.active, 1u);
    EXPECT_EQ(capture.hot, 1u);
}

TEST_F(PointerCaptureTest, DisabledWhileActiveLosesEverything) {
    frame({mouse(InputEventType::MouseDown, inOne)});
    // A disabled widget gives up both active and hot, so its release clicks nothing.
    one.disabled = 1;
    EXPECT_EQ(frame({mouse(InputEventType::MouseUp, inOne)}), std::make_pair(false, false));
    EXPECT_EQ(capture.active, 0u);
    EXPECT_EQ(capture.hot, 0u);
}

TEST_F(PointerCaptureTest, ReturnClicksTheHotWidget) {
    // hot is set directly, without any pointer event, so Return clicks whichever widget is hot at
    // that moment.
    capture.hot = 2;
    EXPECT_EQ(frame({keyDown(KeyCode::Return)}), std::make_pair(false, true));
}

TEST_F(PointerCaptureTest, TouchReleaseOfAnotherTouchIsIgnored) {
    // The pressing touch's id is recorded in pointer.
    frame({touch(InputEventType::TouchDown, inOne, 7)});
    EXPECT_EQ(capture.pointer, 7u);
    // A release from a different touch id leaves the capture untouched.
    EXPECT_EQ(frame({touch(InputEventType::TouchUp, inOne, 8)}), std::make_pair(false, false));
    EXPECT_EQ(capture.active, 1u);
    EXPECT_EQ(frame({touch(InputEventType::TouchUp, inOne, 7)}), std::make_pair(true, false));
    EXPECT_EQ(capture.hot, 0u);  // a lifted finger hovers over nothing
}

TEST_F(PointerCaptureTest, ArrowKeysMoveHotAlongLinksAndTakeTheEvent) {
    const NavLinks links{0, 2, 0, 0, 2, false};
    input.events = {keyDown(KeyCode::Left), keyDown(KeyCode::Right)};
    // Only the event that moved hot is marked None; other events stay in the list for later
    // handlers.
    EXPECT_TRUE(capture.navigate(input, 1, links));  // entry by Right while nothing is hot
    EXPECT_EQ(capture.hot, 1u);
    EXPECT_EQ(input.events[0].type, InputEventType::KeyDown);  // Left leads nowhere: left in the list
    EXPECT_EQ(input.events[1].type, InputEventType::None);
    input.events = {keyDown(KeyCode::Right)};
    // With widget 1 hot, Right follows the link to widget 2.
    EXPECT_TRUE(capture.navigate(input, 1, links));
    EXPECT_EQ(capture.hot, 2u);
}

TEST_F(PointerCaptureTest, ButtonTransitions) {
    // The button wraps widget one and starts with empty state and times.
    Button b{one, {}, {}};
    input.events = {mouse(InputEventType::MouseMove, inOne)};
    EXPECT_EQ(doButton(capture, input, 1.0, b), ButtonEvent::HoverBegan);
    input.events = {mouse(InputEventType::MouseDown, inOne)};
    EXPECT_EQ(doButton(capture, input, 2.0, b), ButtonEvent::Pressed);
    input.events = {mouse(InputEventType::MouseUp, inOne)};
    EXPECT_EQ(doButton(capture, input, 3.0, b), ButtonEvent::Clicked);
    // The click time recorded in times is the time passed to doButton.
    EXPECT_EQ(b.times.clickTime, 3.0f);
    // At the moment of the click the highlight is full.
    EXPECT_EQ(buttonHighlight(capture, 1, b.times, 3.0, 0.0, 0.5), 1.0f);
    input.events = {mouse(InputEventType::MouseMove, outside)};
    EXPECT_EQ(doButton(capture, input, 4.0, b), ButtonEvent::HoverEnded);
    // A quarter second after the hover ended, the highlight reads 0.5.
    EXPECT_FLOAT_EQ(buttonHighlight(capture, 1, b.times, 4.25, 0.0, 0.5), 0.5f);
}

TEST(DistributeSizes, FixedAndWeightedShares) {
    // 20 is a fixed size, and negative entries are weights for what is left: 100 - 20 = 80 split
    // 1:3 gives 20 and 60, and each entry is written back over its own weight.
    float sizes[] = {20, -1, -3};
    float positions[3] = {};
    // The return value is the end position, start plus the sum of all sizes: 0 + 20 + 20 + 60 =
    // 100.
    EXPECT_EQ(distributeSizes(0, 100, sizes, positions, 3), 100.0f);
    EXPECT_EQ(sizes[1], 20.0f);
    EXPECT_EQ(sizes[2], 60.0f);
    EXPECT_EQ(positions[0], 0.0f);
    EXPECT_EQ(positions[1], 20.0f);
    // Positions add up from start: 0, then 0 + 20, then 20 + 20.
    EXPECT_EQ(positions[2], 40.0f);
    // With a count of zero, nothing is laid out and the start position comes back unchanged.
    EXPECT_EQ(distributeSizes(5, 100, sizes, positions, 0), 5.0f);
}
