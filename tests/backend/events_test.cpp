#include "backend/events_sdl.h"
#include "engine/input.h"
#include "engine/pointer_capture.h"
#include "engine/virtual_screen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// A 1024 x 768 window whose drawable is twice as large, as on a high-DPI screen.
const WindowMetrics highDpi{1024, 768, 2048, 1536};

// A finger at a share of the window's width and height.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, Uint16 mod, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL events through the layer's translation and then into the engine's input.
class EventsTest : public testing::Test {
protected:
    void SetUp() override { screen.update({2048, 1536}, 2, {}); }
    std::vector<AppEvent> feed(const SDL_Event& e) {
        const std::vector<AppEvent> translated = translator.translate(e, highDpi);
        for (const AppEvent& a : translated) input.handleEvent(a, screen, EventTake::None);
        return translated;
    }

    EventTranslator translator;
    VirtualScreen screen;
    Input input;
};
}  // namespace

TEST_F(EventsTest, KeysByPhysicalPosition) {
    feed(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT));
    const std::vector<AppEvent> a = feed(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_LSHIFT, true));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].key, AppKey::A);
    EXPECT_EQ(a[0].modifiers, AppModifier::Shift);
    EXPECT_EQ(a[0].framebufferWidth, 2048);
    ASSERT_EQ(input.events.size(), 2u);
    EXPECT_EQ(input.events[0].key, KeyCode::LeftShift);
    EXPECT_EQ(input.events[1].key, KeyCode::A);
    EXPECT_TRUE(input.events[1].repeat);
    EXPECT_EQ(input.events[1].modifiers, Modifier::Shift);
    EXPECT_EQ(input.modifiers, Modifier::Shift);

    feed(keyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT, KMOD_NONE));
    EXPECT_EQ(input.modifiers, 0);
    EXPECT_EQ(input.events[2].type, InputEventType::KeyUp);
}

TEST_F(EventsTest, KeyTable) {
    struct Case { SDL_Scancode from; AppKey to; };
    const Case cases[] = {
        {SDL_SCANCODE_Q, AppKey::Q}, {SDL_SCANCODE_0, AppKey::Num0}, {SDL_SCANCODE_1, AppKey::Num1},
        {SDL_SCANCODE_9, AppKey::Num9}, {SDL_SCANCODE_KP_ENTER, AppKey::KpEnter}, {SDL_SCANCODE_KP_9, AppKey::Kp9},
        {SDL_SCANCODE_F12, AppKey::F12}, {SDL_SCANCODE_RGUI, AppKey::RightSuper},
        {SDL_SCANCODE_APPLICATION, AppKey::Menu}, {SDL_SCANCODE_MUTE, AppKey::Invalid},
    };
    for (const Case& c : cases) EXPECT_EQ(appKeyOf(c.from), c.to) << SDL_GetScancodeName(c.from);
    EXPECT_EQ(appModifiersOf(KMOD_RCTRL | KMOD_LALT | KMOD_RGUI), AppModifier::Ctrl | AppModifier::Alt | AppModifier::Super);
}

TEST_F(EventsTest, SuperQRequestsQuit) {
    const std::vector<AppEvent> q = feed(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q, KMOD_LGUI));
    ASSERT_EQ(q.size(), 1u);
    EXPECT_TRUE(isQuitShortcut(q[0], modifiersOf(q[0])));
    EXPECT_FALSE(isQuitShortcut(feed(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q, KMOD_LCTRL))[0],
                                Modifier::Ctrl));
}

TEST_F(EventsTest, TextBecomesOneCharacterPerCodePoint) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF");  // a, e-acute, euro, emoji, a stray byte
    const std::vector<AppEvent> chars = feed(e);
    ASSERT_EQ(chars.size(), 4u);
    ASSERT_EQ(input.events.size(), 4u);
    EXPECT_EQ(input.events[0].character, 'a');
    EXPECT_EQ(input.events[1].character, 0xE9u);
    EXPECT_EQ(input.events[2].character, 0x20ACu);
    EXPECT_EQ(input.events[3].character, 0x1F600u);
    EXPECT_EQ(input.events[3].type, InputEventType::KeyPress);
}

TEST_F(EventsTest, MouseInFramebufferPixelsMapsToTheVirtualScreen) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 512;
    move.motion.y = 384;
    move.motion.xrel = 8;
    move.motion.yrel = -4;
    const std::vector<AppEvent> m = feed(move);
    EXPECT_EQ(m[0].mouseX, 1024.0f);
    EXPECT_EQ(m[0].mouseDx, 16.0f);
    EXPECT_EQ(input.pointer, (Vec2{400, 300}));
    EXPECT_EQ(input.events[0].delta, (Vec2{6.25f, -3.125f}));

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_MIDDLE;
    press.button.x = 1024;
    press.button.y = 768;
    feed(press);
    EXPECT_EQ(input.events[1].position, (Vec2{800, 600}));
    EXPECT_EQ(input.buttons, MouseButton::Middle);
    press.type = SDL_MOUSEBUTTONUP;
    feed(press);
    press.button.button = SDL_BUTTON_X1;
    press.type = SDL_MOUSEBUTTONDOWN;
    feed(press);
    EXPECT_EQ(input.buttons, 0);
    EXPECT_EQ(input.events[3].button, 0);
}

TEST_F(EventsTest, WheelKeepsItsSignUnlessFlipped) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.mouseX = 256;
    wheel.wheel.mouseY = 192;
    feed(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    feed(wheel);
    EXPECT_EQ(input.events[0].scroll, (Vec2{0, 1}));
    EXPECT_EQ(input.events[0].position, (Vec2{200, 150}));
    EXPECT_EQ(input.events[1].scroll.y, -1.0f);
}

TEST_F(EventsTest, ResizeQuitAndIgnoredEvents) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    feed(resize);
    SDL_Event focus = resize;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_TRUE(feed(focus).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    feed(quit);
    ASSERT_EQ(input.events.size(), 2u);
    EXPECT_EQ(input.events[0].type, InputEventType::WindowResize);
    EXPECT_EQ(input.events[0].framebufferSize, (Vec2{2048, 1536}));
    EXPECT_EQ(input.events[0].windowSize, (Vec2{1024, 768}));
    EXPECT_EQ(input.events[1].type, InputEventType::Quit);
}

// Each finger event becomes one event of the finger that changed, in window pixels
// mapped like the mouse, its identifier plus 1, and its move since the last touch
// event; the touch list holds every finger of the last event.
TEST_F(EventsTest, FingersBecomeTouchesOfTheirOwn) {
    feed(fingerEvent(SDL_FINGERDOWN, 0, 0.5f, 0.5f));
    feed(fingerEvent(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    feed(fingerEvent(SDL_FINGERMOTION, 7, 0.3f, 0.25f));
    ASSERT_EQ(input.events.size(), 3u);
    EXPECT_EQ(input.events[0].type, InputEventType::TouchDown);
    EXPECT_EQ(input.events[0].touchId, 1u);
    EXPECT_EQ(input.events[0].position, (Vec2{400, 300}));
    EXPECT_EQ(input.events[1].touchId, 8u);
    EXPECT_EQ(input.events[1].delta, (Vec2{0, 0}));
    EXPECT_EQ(input.events[2].type, InputEventType::TouchMove);
    EXPECT_EQ(input.events[2].touchId, 8u);
    EXPECT_NEAR(input.events[2].delta.x, 40.0f, 1e-3f);
    ASSERT_EQ(input.touches.size(), 2u);
    EXPECT_EQ(input.touches[0].position, (Vec2{400, 300}));

    // The lifted finger is still in the list of its own event, and gone after the next.
    feed(fingerEvent(SDL_FINGERUP, 0, 0.5f, 0.5f));
    EXPECT_EQ(input.events[3].type, InputEventType::TouchUp);
    EXPECT_EQ(input.events[3].touchId, 1u);
    EXPECT_EQ(input.touches.size(), 2u);
    feed(fingerEvent(SDL_FINGERMOTION, 7, 0.3f, 0.3f));
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].touchId, 8u);
    // A finger that was never down has nothing to end.
    EXPECT_TRUE(feed(fingerEvent(SDL_FINGERUP, 3, 0.1f, 0.1f)).empty());
}

// Minimising the window and sending the application to the background both mean
// the background, once. Going lets go of whatever is held, since an unmapped window
// gets no release: fingers still down are cancelled on the way, and keys, modifiers
// and buttons let go. A key's release that came as the focus left, just before the
// window was reported hidden, is dropped unread, as the first frame to read it comes
// after the show.
TEST_F(EventsTest, TheBackgroundLetsGoOfWhatIsHeldOnce) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    feed(press);
    feed(fingerEvent(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
    for (SDL_Scancode key : {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_D, SDL_SCANCODE_SPACE})
        feed(keyEvent(SDL_KEYDOWN, key, KMOD_LSHIFT));
    input.events.clear();  // a frame read them
    feed(keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE, KMOD_LSHIFT));
    feed(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    feed(appEvent(SDL_APP_DIDENTERBACKGROUND));
    feed(appEvent(SDL_APP_WILLENTERFOREGROUND));
    feed(windowEvent(SDL_WINDOWEVENT_RESTORED));
    feed(windowEvent(SDL_WINDOWEVENT_RESTORED));  // a maximised window back to its size
    std::vector<InputEventType> types;
    for (const InputEvent& e : input.events) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<InputEventType>{InputEventType::TouchCancel, InputEventType::EnterBackground,
                                                  InputEventType::EnterForeground}));
    EXPECT_EQ(input.events[0].touchId, 3u);
    for (KeyCode key : {KeyCode::LeftShift, KeyCode::D}) EXPECT_EQ(input.keysDown[static_cast<std::size_t>(key)], 0);
    EXPECT_EQ(input.modifiers, 0);
    EXPECT_EQ(input.buttons, 0);
    EXPECT_TRUE(input.touches.empty());
    // The cancelled finger is forgotten: lifting it later ends nothing.
    EXPECT_TRUE(feed(fingerEvent(SDL_FINGERUP, 2, 0.5f, 0.5f)).empty());
}

// A hidden window is in the background as a minimised one is, and once when it is
// both (X11 reports an unmapped window as both); a window shown at start resumes nothing.
TEST_F(EventsTest, HiddenIsTheBackgroundToo) {
    for (Uint8 what : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN,
                       SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED})
        feed(windowEvent(what));
    std::vector<InputEventType> types;
    for (const InputEvent& e : input.events) types.push_back(e.type);
    const InputEventType background = InputEventType::EnterBackground, foreground = InputEventType::EnterForeground;
    EXPECT_EQ(types, (std::vector<InputEventType>{background, foreground, background, foreground}));
}

// The pointer capture takes a touch press and release on a widget as a click, and
// lets a cancelled touch go without one.
TEST_F(EventsTest, TouchesClickWidgets) {
    PointerCapture capture;
    const Widget button{5, {350, 250, 100, 100}, 0};
    feed(fingerEvent(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    EXPECT_FALSE(capture.handleWidget(input, button));
    EXPECT_EQ(capture.active, 5u);
    EXPECT_EQ(capture.pointer, 5u);
    input.events.clear();
    feed(fingerEvent(SDL_FINGERUP, 4, 0.5f, 0.5f));
    EXPECT_TRUE(capture.handleWidget(input, button));
    EXPECT_EQ(capture.hot, 0u);

    input.events.clear();
    feed(fingerEvent(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    feed(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(capture.handleWidget(input, button));
    EXPECT_EQ(capture.active, 0u);
}
