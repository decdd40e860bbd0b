#include "EngineFixture.h"
#include "Journaled.h"

#include "base/RefPtr.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/TransitionFade.h"
#include "scene/TransitionSplitRows.h"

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
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runFrames(1);
            for (const auto& e : journal)
                if (e == entry)
                    return frame;
        }
        return -1;
    }

    std::vector<std::string> journal;
    std::vector<std::string> hooked;
};

} // namespace

TEST_F(TransitionTest, PushThroughAFadeEntersAtOnceAndExitsTheOldSceneAtTheEnd)
{
    director()->setSceneChangeHook([this](Scene* s) { hooked.push_back(s->getName()); });
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    RefPtr<JournalScene> b = JournalScene::create(&journal, "b");
    director()->pushScene(TransitionFade::create(0.8f, b.get()));
    journal.clear();
    hooked.clear();

    EXPECT_EQ(frameOf("b.enter", 5), 1);
    EXPECT_TRUE(hooked.empty()); // the transition itself is never announced
    EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
    EXPECT_EQ(frameOf("a.exit", 100), 48); // 0.8 s after the switch frame
    EXPECT_EQ(director()->getRunningScene(), b.get());
    EXPECT_EQ(hooked, std::vector<std::string>{"b"});
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"b.enter", "a.exit"})); // pushed: no cleanup of a
    EXPECT_EQ(director()->getSceneStackSize(), 2u);

    journal.clear();
    director()->popScene();
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.exit", "b.cleanup", "a.enter"}));
}

TEST_F(TransitionTest, ReplaceThroughATransitionCleansTheOldSceneUp)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    director()->replaceScene(TransitionSplitRows::create(0.5f, JournalScene::create(&journal, "b")));
    journal.clear();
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
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    (void)a;
    director()->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    runFrames(2);
    tap(Vec2(1, 1));
    EXPECT_EQ(touches, 0);
    runFor(0.5f);
    tap(Vec2(1, 1));
    EXPECT_EQ(touches, 1);
}

TEST_F(TransitionTest, EndingTheDirectorMidTransitionExitsBothScenes)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    director()->replaceScene(TransitionFade::create(1.f, JournalScene::create(&journal, "b")));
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
    EXPECT_EQ(journal, (std::vector<std::string>{"a.exit", "a.cleanup", "b.exit", "b.cleanup", "c.enter"}));
    runFor(0.5f);
    EXPECT_EQ(director()->getRunningScene()->getName(), "c");
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
}
