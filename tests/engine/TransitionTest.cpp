/*
 * Steps the director frame by frame through scene transitions and checks two kinds of record.
 * Journaled scenes write their enter, exit and cleanup entries into one shared list, which shows
 * the order and the frame of those steps. A recording renderer notes the named nodes and colour
 * layers of the latest frame, which shows what a fade puts on screen. A pushed or replacing scene
 * is entered only when the next frame runs, so the tests request a change, run frames and then
 * compare.
 */
#include "EngineFixture.h"
#include "Journaled.h"

#include "base/RefPtr.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/LayerColor.h"
#include "scene/Renderer.h"
#include "scene/TransitionFade.h"
#include "scene/TransitionFadeUp.h"
#include "scene/TransitionSplitRows.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using JournalScene = Journaled<Scene>;

class TransitionTest : public EngineFixture {
protected:
    // Frame (counted from 1 after the call) at which the journal first holds `entry`.
    int frameOf(const std::string& entry, int maxFrames)
    {
        // The whole journal is searched after each frame, so an entry left from earlier would be
        // reported as frame 1: clear the journal first. The frames run here are spent, so a second
        // call counts on from where the first one stopped. -1 means the entry did not come within
        // maxFrames.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runFrames(1);
            for (const auto& e : journal)
                if (e == entry)
                    return frame;
        }
        return -1;
    }

    // Filled by the journaled scenes through the pointer given to create(), in the order the
    // events happen.
    std::vector<std::string> journal;
    std::vector<std::string> hooked;
};

// What one frame drew: the named nodes, and every colour layer's opacity and vertical span.
struct DrawnFrame {
    std::vector<std::string> names;
    struct Curtain {
        int opacity;
        float bottom;
        float top;
    };
    std::vector<Curtain> curtains;
};

// Passes each call on to the base renderer, then copies what the tests need into a DrawnFrame that
// it does not own.
class CurtainRenderer : public Renderer {
public:
    explicit CurtainRenderer(DrawnFrame* frame) : m_frame(frame) {}
    void beginFrame() override
    {
        // Starting from an empty record leaves the test with the last frame drawn, not a sum over
        // all frames run.
        Renderer::beginFrame();
        *m_frame = DrawnFrame();
    }
    void drawNode(Node* node, const Mat4& transform) override
    {
        Renderer::drawNode(node, transform);
        if (!node->getName().empty())
            m_frame->names.push_back(node->getName());
        // The span comes from position and content size alone, so it holds for a layer that is
        // unscaled and placed by its lower edge.
        if (auto* layer = dynamic_cast<LayerColor*>(node))
            m_frame->curtains.push_back({layer->getDisplayedOpacity(), layer->getPositionY(),
                                         layer->getPositionY() + layer->getContentSize().height});
    }

private:
    DrawnFrame* m_frame;
};

// A scene holding one named child, so a frame shows which scene was drawn.
Scene* namedScene(const std::string& name)
{
    Scene* scene = Scene::create();
    Node* mark = Node::create();
    mark->setName(name);
    scene->addChild(mark);
    return scene;
}

} // namespace

TEST_F(TransitionTest, PushThroughAFadeEntersAtOnceAndExitsTheOldSceneAtTheEnd)
{
    director()->setSceneChangeHook([this](Scene* s) { hooked.push_back(s->getName()); });
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    RefPtr<JournalScene> b = JournalScene::create(&journal, "b");
    director()->pushScene(TransitionFade::create(0.8f, b.get()));
    // Drops the entries of a. Nothing of b is lost, because the push takes effect only once a
    // frame runs.
    journal.clear();
    hooked.clear();

    EXPECT_EQ(frameOf("b.enter", 5), 1);
    EXPECT_TRUE(hooked.empty()); // the transition itself is never announced
    EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
    // The call for b.enter has used up the switch frame, so this count starts after it: 0.8 s at
    // 60 frames a second is 48 frames.
    EXPECT_EQ(frameOf("a.exit", 100), 48); // 0.8 s after the switch frame
    EXPECT_EQ(director()->getRunningScene(), b.get());
    EXPECT_EQ(hooked, std::vector<std::string>{"b"});
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"b.enter", "a.exit"})); // pushed: no cleanup of a
    EXPECT_EQ(director()->getSceneStackSize(), 2u);

    journal.clear();
    director()->popScene();
    runFrames(1);
    // The popped scene is exited and cleaned up before the one beneath it enters again.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.exit", "b.cleanup", "a.enter"}));
}

TEST_F(TransitionTest, ReplaceThroughATransitionCleansTheOldSceneUp)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    director()->replaceScene(TransitionSplitRows::create(0.5f, JournalScene::create(&journal, "b")));
    journal.clear();
    // One switch frame plus 0.5 s at 60 frames a second: 1 + 30 = 31.
    EXPECT_EQ(frameOf("a.cleanup", 100), 31);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.enter", "a.exit", "a.cleanup"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "b");
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(TransitionTest, TouchesAreIgnoredDuringTheTransition)
{
    Scene* a = runScene();
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return false;
    };
    // A fixed priority ties the listener to no scene, so it still counts taps after the first
    // scene has been replaced.
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    (void)a;
    director()->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    runFrames(2);
    tap(Vec2(1, 1));
    EXPECT_EQ(touches, 0);
    // With the two frames before, this makes 32, one past the 31 the transition takes.
    runFor(0.5f);
    tap(Vec2(1, 1));
    EXPECT_EQ(touches, 1);
}

TEST_F(TransitionTest, EndingTheDirectorMidTransitionExitsBothScenes)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    director()->replaceScene(TransitionFade::create(1.f, JournalScene::create(&journal, "b")));
    // Ten frames in, b has entered and a has not yet exited, so both scenes are live when the end
    // comes.
    runFrames(10);
    journal.clear();
    director()->end();
    runFrames(1);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(journal, (std::vector<std::string>{"a.exit", "a.cleanup", "b.exit", "b.cleanup"}));
}

TEST_F(TransitionTest, ATransitionCutShortByAnotherEndsEverythingItHeld)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    director()->replaceScene(TransitionFade::create(1.f, JournalScene::create(&journal, "b")));
    runFrames(10);
    journal.clear();
    director()->replaceScene(TransitionFade::create(0.5f, JournalScene::create(&journal, "c")));
    runFrames(1);
    // The interrupted transition gives up both of its scenes, outgoing first, before c enters, all
    // within the switch frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.exit", "a.cleanup", "b.exit", "b.cleanup", "c.enter"}));
    runFor(0.5f);
    EXPECT_EQ(director()->getRunningScene()->getName(), "c");
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
}

TEST_F(TransitionTest, AFadeDrawsTheOutgoingSceneDarkeningThenTheIncomingSceneLightening)
{
    DrawnFrame drawn;
    director()->setRenderer(std::make_unique<CurtainRenderer>(&drawn));
    runScene(namedScene("old"));
    RefPtr<TransitionFade> fade = TransitionFade::create(1.0f, namedScene("new"));
    director()->replaceScene(fade.get());
    // The transition's clock starts with the frame after the switch: allow three frames.
    const int slack = 26;
    // The curtain goes from 0 to 255 in the first half, 30 frames, or 8.5 a frame; three frames
    // late is 25.5, just inside the slack. A quarter of the way through, it is half opaque: 128.
    runFor(0.25f);
    EXPECT_EQ(drawn.names, std::vector<std::string>{"old"});
    ASSERT_EQ(drawn.curtains.size(), 1u);
    EXPECT_NEAR(drawn.curtains[0].opacity, 128, slack);
    // At the midpoint the curtain is opaque and the scenes change over, so the drawn names are not
    // compared here.
    runFor(0.25f);
    EXPECT_NEAR(drawn.curtains.at(0).opacity, 255, slack);
    runFor(0.25f);
    EXPECT_EQ(drawn.names, std::vector<std::string>{"new"});
    EXPECT_NEAR(drawn.curtains.at(0).opacity, 128, slack);
    // Brings the total to 1.05 s, three frames beyond the fade's length.
    runFor(0.3f);
    EXPECT_EQ(drawn.names, std::vector<std::string>{"new"});
    EXPECT_TRUE(drawn.curtains.empty()); // the transition is over
}

TEST_F(TransitionTest, AFadeUpRaisesACurtainOverTheOldSceneThenUncoversTheNewOneFromBelow)
{
    DrawnFrame drawn;
    director()->setRenderer(std::make_unique<CurtainRenderer>(&drawn));
    runScene(namedScene("old"));
    const float height = director()->getWinSize().height;
    // The curtain crosses the full height in 0.5 s, 30 frames, so three frames are a tenth of it.
    const float slack = height * 0.1f; // three frames late at most
    director()->replaceScene(TransitionFadeUp::create(1.0f, namedScene("new")));
    runFor(0.25f);
    EXPECT_EQ(drawn.names, std::vector<std::string>{"old"});
    ASSERT_EQ(drawn.curtains.size(), 1u);
    EXPECT_EQ(drawn.curtains[0].opacity, 255);
    EXPECT_NEAR(drawn.curtains[0].bottom, 0.f, 1.f);
    EXPECT_NEAR(drawn.curtains[0].top, height * 0.5f, slack);
    // At 0.75 s the second half is half done: the top edge stays at full height while the bottom
    // edge has climbed to the middle.
    runFor(0.5f);
    EXPECT_EQ(drawn.names, std::vector<std::string>{"new"});
    ASSERT_EQ(drawn.curtains.size(), 1u);
    EXPECT_NEAR(drawn.curtains[0].bottom, height * 0.5f, slack);
    EXPECT_NEAR(drawn.curtains[0].top, height, 1.f);
}
