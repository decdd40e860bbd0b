/*
 * Feeds hand-made SDL events to SdlInput and checks what reaches the engine's touch, key and text
 * listeners. A window position first passes through Letterbox, which removes the bars and the
 * scaling, then becomes a touch in world points with y pointing up. The fixture records touches
 * and keys as plain lists, so each test can compare a whole sequence, including events that must
 * not appear. Scripted input enters at FrameInput, after the window mapping, and has to give the
 * same kind of result.
 */
#include "SdlFixture.h"

#include "events/EventDispatcher.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "sdl/FrameInput.h"
#include "sdl/Letterbox.h"
#include "sdl/SdlInput.h"
#include "ui/ImeDelegate.h"

#include <SDL.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Typist : ImeDelegate {
    std::string text;
    void insertText(const std::string& t) override { text += t; }
    void deleteBackward() override
    {
        // Removes one byte, which is a whole character only for ASCII; the test deletes the a at
        // the end of its text.
        if (!text.empty())
            text.pop_back();
    }
};

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and motion and button events keep x and y in different places, so the
    // type decides which member to fill.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 event)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

} // namespace

TEST(Letterbox, FitsTheFrameCentredWithBars)
{
    struct Case {
        int areaW, areaH;
        int x, y, w, h;
        float scale;
    } cases[] = {
        {640, 1136, 0, 0, 640, 1136, 1.f},   // same size
        {320, 568, 0, 0, 320, 568, 0.5f},    // half
        {800, 568, 240, 0, 320, 568, 0.5f},  // wider: bars left and right
        {640, 2000, 0, 432, 640, 1136, 1.f}, // taller: bars above and below
        {1280, 2272, 0, 0, 1280, 2272, 2.f}, // larger: scaled up
    };
    // The smaller of the two ratios sets the scale. For 800 x 568 they are 1.25 and 0.5, so the
    // frame becomes 320 x 568 and the spare 480 is split into bars of 240.
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(640, 1136, c.areaW, c.areaH);
        EXPECT_EQ(box.x, c.x) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(box.y, c.y) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(box.w, c.w) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(box.h, c.h) << c.areaW << "x" << c.areaH;
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.areaW << "x" << c.areaH;
    }
    // A window opens no larger than the frame, and smaller on a small screen.
    EXPECT_EQ(Letterbox::shrinkToFit(640, 1136, 1920, 1200).h, 1136);
    // The height is the limit: 994 / 1136 = 0.875, and 640 * 0.875 = 560.
    const Letterbox small = Letterbox::shrinkToFit(640, 1136, 1920, 994);
    EXPECT_EQ(small.h, 994);
    EXPECT_EQ(small.w, 560);
}

TEST(Letterbox, MapsAreaPointsToFramePixels)
{
    const Letterbox box = Letterbox::fit(640, 1136, 800, 568); // frame at x 240..560, scale 0.5
    Vec2 p;
    EXPECT_TRUE(box.toFrame(240, 0, p));
    EXPECT_EQ(p, Vec2(0, 0));
    // (400 - 240) / 0.5 = 320 and 284 / 0.5 = 568.
    EXPECT_TRUE(box.toFrame(400, 284, p));
    EXPECT_EQ(p, Vec2(320, 568));
    // The result only tells whether the point lies in the frame; p is written either way. Here x
    // is (100 - 240) / 0.5 = -280, clamped to 0, and y is 200.
    EXPECT_FALSE(box.toFrame(100, 100, p)); // on the left bar, clamped to the frame's edge
    EXPECT_EQ(p, Vec2(0, 200));
    EXPECT_FALSE(box.toFrame(700, 600, p));
    EXPECT_EQ(p, Vec2(640, 1136));
}

class SdlInputTest : public SdlFixture {
protected:
    void SetUp() override
    {
        SdlFixture::SetUp();
        Scene* scene = runScene();
        auto touches = EventListenerTouchOneByOne::create();
        // Returning true claims the touch; without that the moved, ended and cancelled callbacks
        // would not follow.
        touches->onTouchBegan = [this](Touch* t, Event*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) { record("moved", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](Touch* t, Event*) { record("cancelled", t); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
        auto keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](EventKeyboard::KeyCode k, Event*) { m_keys.push_back({k, true}); };
        keys->onKeyReleased = [this](EventKeyboard::KeyCode k, Event*) { m_keys.push_back({k, false}); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    }
    void record(const char* what, Touch* t)
    {
        // Coordinates are cut to whole numbers, which keeps the expected strings short and exact.
        m_touches.push_back(std::string(what) + " " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                            std::to_string(static_cast<int>(t->getLocation().y)));
    }

    // The 80 x 60 frame in a 160 x 60 window: bars of 40 on each side.
    FrameInput m_frameInput;
    // Built from m_frameInput, so it has to be declared after it. The mapping is the one a real
    // window would use: scale 1, with x shifted by 40.
    SdlInput m_input{m_frameInput, [](float x, float y, Vec2& p) {
                         return Letterbox::fit(kWidth, kHeight, 160, 60).toFrame(x, y, p);
                     }};
    std::vector<std::string> m_touches;
    std::vector<std::pair<EventKeyboard::KeyCode, bool>> m_keys;
};

TEST_F(SdlInputTest, LeftButtonIsOneFingerInWorldPoints)
{
    m_input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));  // on the bar: nothing
    m_input.handle(mouse(SDL_MOUSEBUTTONDOWN, 50, 10, SDL_BUTTON_RIGHT));
    m_input.handle(mouse(SDL_MOUSEMOTION, 60, 20)); // no button down
    // World y counts from the bottom of the 60-high frame: 60 - 10 = 50.
    m_input.handle(mouse(SDL_MOUSEBUTTONDOWN, 50, 10)); // frame (10, 10): world (10, 50)
    m_input.handle(mouse(SDL_MOUSEMOTION, 70, 30));
    m_input.handle(mouse(SDL_MOUSEMOTION, 150, 30)); // onto the bar: clamped to the edge
    // A press on the bar starts nothing, but a release there must still end the finger, or it
    // would stay down. Window x 150 is frame x 110, clamped to 80.
    m_input.handle(mouse(SDL_MOUSEBUTTONUP, 150, 30));
    EXPECT_EQ(m_touches, (std::vector<std::string>{"began 10,50", "moved 30,30", "moved 80,30", "ended 80,30"}));
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyAndTextGoesToTheInputMethod)
{
    Typist typist;
    ASSERT_TRUE(typist.attachWithIME());
    m_input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    m_input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1)); // auto-repeat is not a new press
    m_input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    m_input.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    m_input.handle(key(SDL_KEYUP, SDLK_RETURN));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "游客a", sizeof text.text.text);
    m_input.handle(text);
    // Goes to the input method and must not show up among the recorded keys.
    m_input.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    using K = EventKeyboard::KeyCode;
    EXPECT_EQ(m_keys, (std::vector<std::pair<K, bool>>{
                          {K::KEY_BACK, true}, {K::KEY_BACK, false}, {K::KEY_ENTER, true}, {K::KEY_ENTER, false}}));
    EXPECT_EQ(typist.text, "游客");
    // Detached while typist still exists, as it is a local of this test.
    typist.detachWithIME();
}

TEST_F(SdlInputTest, WindowEventsTellTheHostAndMinimisingCancelsTheFinger)
{
    m_input.handle(mouse(SDL_MOUSEBUTTONDOWN, 50, 10));
    // A change is reported only when the state really changes, so a repeated minimise or restore
    // gives None. The cancelled touch keeps the position of the press.
    EXPECT_EQ(m_input.handle(window(SDL_WINDOWEVENT_MINIMIZED)), SdlInput::Change::Hidden);
    EXPECT_EQ(m_input.handle(window(SDL_WINDOWEVENT_MINIMIZED)), SdlInput::Change::None);
    m_input.handle(mouse(SDL_MOUSEBUTTONUP, 50, 10)); // the finger is gone already
    EXPECT_EQ(m_input.handle(window(SDL_WINDOWEVENT_RESTORED)), SdlInput::Change::Shown);
    EXPECT_EQ(m_input.handle(window(SDL_WINDOWEVENT_RESTORED)), SdlInput::Change::None);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(m_input.handle(quit), SdlInput::Change::Quit);
    EXPECT_EQ(m_touches, (std::vector<std::string>{"began 10,50", "cancelled 10,50"}));
}

TEST_F(SdlInputTest, ScriptedTapAndBackGoThroughTheSamePath)
{
    // Takes frame pixels, so no bar is subtracted: x stays 79, and y 0 at the top becomes world y
    // 60. One tap gives both a press and a release at the same point.
    m_frameInput.tap(Vec2(79, 0)); // the top-right pixel
    m_frameInput.back();
    EXPECT_EQ(m_touches, (std::vector<std::string>{"began 79,60", "ended 79,60"}));
    using K = EventKeyboard::KeyCode;
    EXPECT_EQ(m_keys, (std::vector<std::pair<K, bool>>{{K::KEY_BACK, true}, {K::KEY_BACK, false}}));
}
