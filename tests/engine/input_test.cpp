/*
 * Tests how Input turns window-layer AppEvents into game InputEvents: key mapping, modifiers from
 * held keys, pointer mapping through the VirtualScreen's side bars, events another layer has
 * taken, and suspend and resume. The fixture sets a 1600 × 600 window, leaving an 800-pixel-wide
 * virtual screen between bars of 400, and handle passes that screen and an EventTake value to
 * handleEvent. Input keeps keysDown, buttons, modifiers and pointer across calls and appends to
 * events until a test clears them, as a frame reading them would.
 */
#include "engine/input.h"

#include "engine/virtual_screen.h"

#include <gtest/gtest.h>

namespace {
AppEvent key(AppEventType type, AppKey k, std::uint8_t modifiers = 0) {
    AppEvent e;
    e.type = type;
    e.key = k;
    e.modifiers = modifiers;
    return e;
}
AppEvent mouse(AppEventType type, float x, float y, AppMouseButton button = AppMouseButton::Left) {
    AppEvent e;
    e.type = type;
    e.mouseX = x;
    e.mouseY = y;
    e.button = button;
    return e;
}

AppEvent ofType(AppEventType type) {
    AppEvent e;
    e.type = type;
    return e;
}

class InputTest : public testing::Test {
protected:
    void SetUp() override { screen.update({1600, 600}, 1, {}); }  // bars of 400 pixels left and right
    void handle(const AppEvent& e, EventTake taken = EventTake::None) { input.handleEvent(e, screen, taken); }
    std::uint8_t down(KeyCode k) const { return input.keysDown[static_cast<std::uint8_t>(k)]; }

    VirtualScreen screen;
    Input input;
};
}  // namespace

TEST_F(InputTest, ModifiersComeFromHeldKeys) {
    handle(key(AppEventType::KeyDown, AppKey::LeftShift));
    handle(key(AppEventType::KeyDown, AppKey::A, AppModifier::Shift));
    ASSERT_EQ(input.events.size(), 2u);
    EXPECT_EQ(input.events[0].key, KeyCode::LeftShift);
    EXPECT_EQ(input.events[0].modifiers, 0);  // as the window layer reported it
    EXPECT_EQ(input.events[1].key, KeyCode::A);
    EXPECT_EQ(input.events[1].modifiers, Modifier::Shift);
    // input.modifiers is rebuilt from the keys held, not from the flags the window layer put on
    // each event.
    EXPECT_EQ(input.modifiers, Modifier::Shift);

    handle(key(AppEventType::KeyDown, AppKey::RightShift));
    handle(key(AppEventType::KeyUp, AppKey::LeftShift));
    EXPECT_EQ(input.modifiers, Modifier::Shift);  // the other shift is still held
    handle(key(AppEventType::KeyUp, AppKey::RightShift));
    EXPECT_EQ(input.modifiers, 0);
    // A was pressed and never released, so it stays down after both shifts go.
    EXPECT_TRUE(input.isKeyDown(KeyCode::A, 0));
}

TEST_F(InputTest, KeyTable) {
    struct Case { AppKey from; KeyCode to; };
    // Keypad Enter, plus and minus share the main keys' codes, while slash, F1, keypad 5 and
    // Invalid have no mapping and become Unknown.
    const Case cases[] = {
        {AppKey::Enter, KeyCode::Return}, {AppKey::KpEnter, KeyCode::Return}, {AppKey::KpAdd, KeyCode::Plus},
        {AppKey::KpSubtract, KeyCode::Minus}, {AppKey::Num0, KeyCode::Digit0}, {AppKey::Num9, KeyCode::Digit9},
        {AppKey::Z, KeyCode::Z}, {AppKey::Escape, KeyCode::Escape}, {AppKey::Menu, KeyCode::Menu},
        {AppKey::Comma, KeyCode::Comma}, {AppKey::Period, KeyCode::Period}, {AppKey::Slash, KeyCode::Unknown},
        {AppKey::F1, KeyCode::Unknown}, {AppKey::Kp5, KeyCode::Unknown}, {AppKey::Invalid, KeyCode::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(keyCodeOf(c.from), c.to) << static_cast<int>(c.from);
    // Letter and punctuation codes equal their lower-case ASCII characters.
    EXPECT_EQ(static_cast<int>(KeyCode::Z), 'z');
    EXPECT_EQ(static_cast<int>(KeyCode::Comma), ',');
    EXPECT_EQ(static_cast<int>(KeyCode::Period), '.');
    EXPECT_STREQ(keyName(KeyCode::PageDown), "PAGE_DOWN");
    EXPECT_STREQ(keyName(KeyCode::F12), "F12");
    EXPECT_STREQ(keyName(static_cast<KeyCode>(200)), "?");
}

TEST_F(InputTest, UnknownKeyStillCounts) {
    handle(key(AppEventType::KeyDown, AppKey::F5));
    ASSERT_EQ(input.events.size(), 1u);
    // An unmapped key still produces an event and is marked down, at the Unknown entry.
    EXPECT_EQ(input.events[0].key, KeyCode::Unknown);
    EXPECT_EQ(down(KeyCode::Unknown), 1);
}

// Another layer's refusal still lets go of what the game holds, but the release of a
// press the layer took, as a right click on the debug interface, throws no grenade.
TEST_F(InputTest, RefusedEventsStillReleaseWhatIsHeldAndNothingElse) {
    handle(key(AppEventType::KeyDown, AppKey::W));
    handle(mouse(AppEventType::MouseDown, 800, 300));
    // W and the left button are now held by the game; the events that reported them are discarded.
    input.events.clear();
    handle(key(AppEventType::KeyDown, AppKey::S), EventTake::All);
    handle(mouse(AppEventType::MouseDown, 900, 300, AppMouseButton::Right), EventTake::All);
    handle(mouse(AppEventType::MouseMove, 900, 300), EventTake::All);
    // Under EventTake::All the presses and the move make no events, and S is not marked held.
    EXPECT_TRUE(input.events.empty());
    EXPECT_EQ(down(KeyCode::S), 0);
    handle(key(AppEventType::KeyUp, AppKey::W), EventTake::All);
    handle(mouse(AppEventType::MouseUp, 800, 300), EventTake::All);
    handle(key(AppEventType::KeyUp, AppKey::S), EventTake::All);
    handle(mouse(AppEventType::MouseUp, 900, 300, AppMouseButton::Right), EventTake::All);
    // The releases of W and the left button still clear the game's state and report it, while
    // those of S and the right button, whose presses were taken, report nothing.
    EXPECT_EQ(down(KeyCode::W), 0);
    EXPECT_EQ(input.buttons, 0);
    ASSERT_EQ(input.events.size(), 2u);
    EXPECT_EQ(input.events[0].key, KeyCode::W);
    EXPECT_EQ(input.events[1].button, MouseButton::Left);
}

// A press another layer took, let go off that layer, leaves the pointer to the game
// where it is let go: the aim and the view follow at once, not at the next move, while
// the release itself does not act. The bars keep 400 pixels on the left.
TEST_F(InputTest, ARightClickLetGoOffAnotherLayerMovesThePointerThere) {
    handle(mouse(AppEventType::MouseMove, 800, 300));
    handle(mouse(AppEventType::MouseDown, 600, 300, AppMouseButton::Right), EventTake::All);
    handle(mouse(AppEventType::MouseMove, 1000, 200), EventTake::All);
    // The first move put the pointer at 800 − 400 = 400; the taken press and move leave it there.
    EXPECT_EQ(input.pointer, (Vec2{400, 300})) << "the layer still holds the pointer";
    input.events.clear();
    handle(mouse(AppEventType::MouseUp, 1000, 200, AppMouseButton::Right), EventTake::ButtonOnly);
    // A ButtonOnly release moves the pointer to where it was let go, (1000 − 400, 200), and
    // reports that as a single move with delta (600 − 400, 200 − 300), but no button release.
    EXPECT_EQ(input.pointer, (Vec2{600, 200}));
    ASSERT_EQ(input.events.size(), 1u);
    EXPECT_EQ(input.events[0].type, InputEventType::MouseMove);
    EXPECT_EQ(input.events[0].position, (Vec2{600, 200}));
    EXPECT_EQ(input.events[0].delta, (Vec2{200, -100}));
}

// When the window goes, whatever is held is let go: an unmapped window gets no
// release. The player's events that no frame has read are dropped, as the first
// frame to read them comes after the show, and so is the player's input meanwhile;
// the window's own events come.
TEST_F(InputTest, WhenTheWindowGoesWhatIsHeldIsLetGoAndNothingDoneMeanwhileCounts) {
    handle(key(AppEventType::KeyDown, AppKey::W));
    handle(key(AppEventType::KeyDown, AppKey::LeftShift));
    handle(mouse(AppEventType::MouseDown, 800, 300, AppMouseButton::Right));
    input.events.clear();  // a frame read them
    handle(key(AppEventType::KeyUp, AppKey::W));
    handle(key(AppEventType::KeyDown, AppKey::S));
    // This resize comes before the suspend but, being a window event, survives it; W's release and
    // S's press, also unread, do not.
    handle(ofType(AppEventType::Resized));
    handle(ofType(AppEventType::Suspended));
    // While suspended, only the resize and the resume make events; key, character and mouse input
    // is dropped.
    for (const AppEvent& e : {key(AppEventType::KeyDown, AppKey::A), ofType(AppEventType::Char),
                              mouse(AppEventType::MouseDown, 800, 300), mouse(AppEventType::MouseMove, 900, 300),
                              mouse(AppEventType::MouseScroll, 900, 300), ofType(AppEventType::Resized),
                              ofType(AppEventType::Resumed)})
        handle(e);
    std::vector<InputEventType> types;
    for (const InputEvent& e : input.events) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<InputEventType>{InputEventType::WindowResize, InputEventType::EnterBackground,
                                                  InputEventType::WindowResize, InputEventType::EnterForeground}));
    // Keys, shift, the right button and the pointer are all reset, though the game got no release
    // event for them.
    for (KeyCode k : {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::LeftShift}) EXPECT_EQ(down(k), 0);
    EXPECT_EQ(input.modifiers, 0);
    EXPECT_EQ(input.buttons, 0);
    EXPECT_EQ(input.pointer, (Vec2{}));

    handle(key(AppEventType::KeyDown, AppKey::S));
    EXPECT_EQ(down(KeyCode::S), 1) << "shown again, a press counts";
    EXPECT_EQ(input.events.back().type, InputEventType::KeyDown);
}

TEST_F(InputTest, PointerOnABarClampsWhileDeltasOnlyScale) {
    handle(mouse(AppEventType::MouseDown, 100, 300));
    // The press at x 100 lies on the left bar: 100 − 400 clamps to 0.
    EXPECT_EQ(input.events[0].position, (Vec2{0, 300}));
    EXPECT_EQ(input.events[0].button, MouseButton::Left);
    EXPECT_EQ(input.buttons, MouseButton::Left);
    EXPECT_EQ(input.pointer, (Vec2{}));  // only moves update the pointer

    AppEvent move = mouse(AppEventType::MouseMove, 1300, 300);
    move.mouseDx = 10;
    handle(move);
    // The move at 1300 maps to 900 and clamps to 800, but its delta of 10 passes through unclamped
    // at this scale of 1.
    EXPECT_EQ(input.events[1].position, (Vec2{800, 300}));
    EXPECT_EQ(input.events[1].delta, (Vec2{10, 0}));
    EXPECT_EQ(input.pointer, (Vec2{800, 300}));
}

TEST_F(InputTest, OtherMouseButtonsChangeNoBit) {
    handle(mouse(AppEventType::MouseDown, 800, 300, AppMouseButton::Right));
    handle(mouse(AppEventType::MouseDown, 800, 300, AppMouseButton::Other));
    // An Other button still makes an event, with button 0, and leaves the Right bit as the only
    // one held.
    EXPECT_EQ(input.events[1].button, 0);
    EXPECT_EQ(input.buttons, MouseButton::Right);
}

TEST_F(InputTest, CharactersResizeAndQuit) {
    AppEvent ch;
    ch.type = AppEventType::Char;
    ch.charCode = 0x00E9;
    ch.modifiers = AppModifier::Ctrl;
    handle(ch);
    AppEvent resize;
    resize.type = AppEventType::Resized;
    resize.windowWidth = 1024;
    resize.windowHeight = 768;
    resize.framebufferWidth = 2048;
    resize.framebufferHeight = 1536;
    handle(resize);
    AppEvent quit;
    quit.type = AppEventType::QuitRequested;
    handle(quit);
    ASSERT_EQ(input.events.size(), 3u);
    EXPECT_EQ(input.events[0].type, InputEventType::KeyPress);
    // A character event becomes KeyPress carrying the code point and the Ctrl modifier translated
    // from the window layer's bit.
    EXPECT_EQ(input.events[0].character, 0xE9u);
    EXPECT_EQ(input.events[0].modifiers, Modifier::Ctrl);
    EXPECT_EQ(input.events[1].framebufferSize, (Vec2{2048, 1536}));
    EXPECT_EQ(input.events[1].windowSize, (Vec2{1024, 768}));
    // The window and framebuffer sizes stay separate; describeEvent pads the type name to a fixed
    // width before them.
    EXPECT_EQ(describeEvent(input.events[1]), "Type: WindowResize         win: 1024 x 768 FB: 2048 x 1536");
    EXPECT_EQ(input.events[2].type, InputEventType::Quit);
}

TEST_F(InputTest, QuitShortcutIsSuperQAlone) {
    const AppEvent superQ = key(AppEventType::KeyDown, AppKey::Q, AppModifier::Super);
    // Only a key-down of Q with Super and no other modifier is the quit shortcut; adding Shift, or
    // a release, is not.
    EXPECT_TRUE(isQuitShortcut(superQ, modifiersOf(superQ)));
    const AppEvent superShiftQ = key(AppEventType::KeyDown, AppKey::Q, AppModifier::Super | AppModifier::Shift);
    EXPECT_FALSE(isQuitShortcut(superShiftQ, modifiersOf(superShiftQ)));
    const AppEvent release = key(AppEventType::KeyUp, AppKey::Q, AppModifier::Super);
    EXPECT_FALSE(isQuitShortcut(release, modifiersOf(release)));
    EXPECT_EQ(modifiersOf(key(AppEventType::KeyDown, AppKey::A, AppModifier::Ctrl | AppModifier::Alt)),
              Modifier::Ctrl | Modifier::Alt);
}

TEST_F(InputTest, ConsumeTakesTheFirstMatchingKeyDown) {
    handle(key(AppEventType::KeyDown, AppKey::Escape, AppModifier::Shift));
    handle(key(AppEventType::KeyDown, AppKey::Escape));
    // The first Escape carries Shift, so with modifiers 0 the second one matches; consuming
    // overwrites its type with None in place rather than erasing it, and a second call finds
    // nothing left.
    EXPECT_TRUE(input.consumeKeyDown(KeyCode::Escape, 0));
    EXPECT_EQ(input.events[0].type, InputEventType::KeyDown);
    EXPECT_EQ(input.events[1].type, InputEventType::None);
    EXPECT_FALSE(input.consumeKeyDown(KeyCode::Escape, 0));
}
