/*
 * Feeds the guide small step tables and checks where each kind of step leaves it and which event
 * moves it on. A test writes its table, loads it through guide(), starts at a step number, then
 * calls hooks or presses nodes and reads back the wait state and step number. Many tables end with
 * a join step of waitType 5, which waits forever: a guide that went on comes to rest there, and
 * this can be told apart from a finished one. The last test leaves steps aside and drives the
 * layer's highlight directly.
 */
#include "GuideFixture.h"

#include <string>

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_TutorialClick.h"
#include "player/ZRN_TutorialJoin.h"
#include "player/ZRN_TutorialLayerMain.h"
#include "framework/windows/ZRN_LayerTutorialUnTouchable.h"
#include "player/ZRN_TutorialMaskPointer.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"

namespace
{
// Writes one join step as a line of the table: join(2, 3) gives type 5 with waitType 2 and value
// 3.
std::string join(int waitType, int value)
{
    return "<step type=\"5\" waitType=\"" + std::to_string(waitType) + "\" value=\"" + std::to_string(value) + "\"/>\n";
}
} // namespace

using GuideSteps = GuideFixture;

// Four elements make three steps: type 42 is dropped, so the type 3 click becomes step 2 and the
// type 4 click step 3. Numbers start at 1, and asking for 4 gives null.
TEST_F(GuideSteps, StepsAreNumberedInFileOrderSkippingUnknownKinds)
{
    writeGuide("<step id=\"7\" type=\"11\" step=\"3\"/>\n"
               "<step id=\"8\" type=\"42\"/>\n"
               "<step type=\"3\" clickid=\"10101\" check=\"true\"/>\n"
               "<step type=\"4\" clickid=\"10102\" check=\"maybe\" index=\"2\"/>\n");
    ZRN_TutorialSystem* system = guide();
    ASSERT_EQ(system->getStepCount(), 3u);
    // The id attribute is kept beside the number and does not replace it: step 1 has id 7.
    EXPECT_EQ(system->getTutorialStep(1)->getStepId(), 7);
    EXPECT_EQ(system->getTutorialStep(1)->getStepType(), ZRN_TutorialStep::kLog);
    auto click = std::dynamic_pointer_cast<ZRN_TutorialClick>(system->getTutorialStep(2));
    ASSERT_NE(click, nullptr) << "the unknown kind takes no number";
    EXPECT_EQ(click->getClickId(), 10101);
    EXPECT_TRUE(click->getCheck());
    auto special = std::dynamic_pointer_cast<ZRN_TutorialClick>(system->getTutorialStep(3));
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->getCheck()) << "a check that is no boolean is false";
    EXPECT_EQ(system->getTutorialStep(4), nullptr);
}

// What a Join step waits for, by its waitType; the player has level 1 and is in the home function.
TEST_F(GuideSteps, JoinStepsWaitForTheirEventOrGoOn)
{
    ASSERT_NE(enterHome(), nullptr);
    struct Case
    {
        int waitType;
        int value;
        int state;
    };
    // Each case is step 1, followed by a step that waits forever. TUTORIAL_WAIT_FOREVER therefore
    // shows that step 1 let the guide pass, except for waitType 5, where it is the step's own
    // state.
    const Case cases[] = {
        {0, 3, TUTORIAL_WAIT_CHAPTER_STAR},
        {1, 100110, TUTORIAL_WAIT_DUNGEON_PASSED},
        {2, 5, TUTORIAL_WAIT_LEVEL},
        {2, 1, TUTORIAL_WAIT_FOREVER}, // level reached: on at once to the next step
        {3, 0, TUTORIAL_WAIT_BATTLE_OVER},
        {4, 0, TUTORIAL_WAIT_GAME_SCENE},
        {5, 0, TUTORIAL_WAIT_FOREVER},
        {6, 201, TUTORIAL_WAIT_ENTER_FUNCTION},
        {6, 101, TUTORIAL_WAIT_FOREVER}, // already in the function: on at once
        {7, 0, TUTORIAL_WAIT_ENHANCE},
        {9, 0, TUTORIAL_WAIT_FOREVER},   // unknown: on at once
        {200, 0, TUTORIAL_WAIT_FOREVER},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("waitType " + std::to_string(c.waitType) + " value " + std::to_string(c.value));
        // The old guide goes first, so that guide() loads the new table into an instance with no
        // wait left from the previous case.
        ZRN_Singleton<ZRN_TutorialSystem>::destroyInstance();
        writeGuide(join(c.waitType, c.value) + join(5, 0));
        ZRN_TutorialSystem* system = guide();
        system->startTutorialById(1);
        EXPECT_EQ(system->getWaitState(), c.state);
    }
}

// Before most of the right hooks the test calls a wrong one, or the right one with a value that
// does not fit, and checks that the step number stays.
TEST_F(GuideSteps, EachHookMovesOnlyItsOwnWait)
{
    // Numbered as steps: 1 chapter stars, 2 dungeon, 3 level, 4 function, 5 enhancement, 6 next
    // frame, 7 forever.
    writeGuide(join(0, 3) + join(1, 100110) + join(2, 3) + join(6, 201) + join(7, 0) + join(8, 0) + join(5, 0));
    ZRN_TutorialSystem* system = guide();
    system->startTutorialById(1);
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_CHAPTER_STAR);

    // The step's value against the chapter's total: a total above the value does not count.
    system->onDungeonPassed(100110);
    system->onChapterStarChanged(4);
    EXPECT_EQ(system->getCurrentStepNumber(), 1);
    system->onChapterStarChanged(2);
    ASSERT_EQ(system->getCurrentStepNumber(), 2);

    // Neither another dungeon's id nor a level-up ends the wait for 100110.
    system->onDungeonPassed(100111);
    system->onLevelUp();
    EXPECT_EQ(system->getCurrentStepNumber(), 2);
    system->onDungeonPassed(100110);
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_LEVEL);

    // The hook carries no level; the guide compares the player's own level with the step's 3. At
    // level 1 the call changes nothing, and after the push of level 3 the wait ends.
    system->onLevelUp();
    EXPECT_EQ(system->getCurrentStepNumber(), 3) << "still level 1";
    pushRoleLevel(3);
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_ENTER_FUNCTION) << "the level push reached the guide";

    system->onEnterFunction(101);
    system->onEnhanceSuccess();
    EXPECT_EQ(system->getCurrentStepNumber(), 4);
    system->onEnterFunction(201);
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_ENHANCE);

    // The battle hook is ignored here, then the enhancement ends step 5. Step 6 waits for a frame,
    // so the guide rests in it until frames are run.
    system->onBattleOver();
    system->onEnhanceSuccess();
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_NEXT_FRAME);
    EXPECT_EQ(system->getCurrentStepNumber(), 6);
    ASSERT_TRUE(waitForState(TUTORIAL_WAIT_FOREVER, 5)) << "the next frame starts the following step";
    EXPECT_EQ(system->getCurrentStepNumber(), 7);
}

TEST_F(GuideSteps, TheBattleHookGoesOnFromTheMainScene)
{
    writeGuide(join(3, 0) + join(5, 0));
    ZRN_TutorialSystem* system = guide();
    system->startTutorialById(1);
    // The hook only prepares the move: the number is still 1 when it returns, and step 2 starts
    // once frames run.
    system->onBattleOver();
    EXPECT_EQ(system->getCurrentStepNumber(), 1) << "on the main scene's next frame";
    ASSERT_TRUE(waitForState(TUTORIAL_WAIT_FOREVER, 5));
}

// Every step with waitType 99 is passed at once, so a start that called itself for each step would
// nest 30000 calls deep. The guide has to reach step 30001, the one that waits, before
// startTutorialById returns.
TEST_F(GuideSteps, ALongRunOfStepsThatGoOnAtOnceRunsInOneCallWithoutDeepRecursion)
{
    constexpr int kSteps = 30000;
    std::string steps;
    steps.reserve(kSteps * 40);
    for (int i = 0; i < kSteps; ++i)
        steps += join(99, 0);
    writeGuide(steps + join(5, 0));
    ZRN_TutorialSystem* system = guide();
    EXPECT_TRUE(system->startTutorialById(1));
    EXPECT_EQ(system->getCurrentStepNumber(), kSteps + 1);
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_FOREVER);
}

// Both steps are passed at once and there is no step 3, so the guide finishes with its number left
// at 2. The second start returns false and changes nothing.
TEST_F(GuideSteps, ANumberWithoutAStepEndsTheGuideForGood)
{
    writeGuide(join(99, 0) + join(99, 0));
    ZRN_TutorialSystem* system = guide();
    EXPECT_TRUE(system->startTutorialById(1));
    EXPECT_EQ(system->getWaitState(), ZRN_TutorialSystem::kFinished);
    EXPECT_FALSE(system->startTutorialById(1)) << "nothing starts again until logout";
    EXPECT_EQ(system->getCurrentStepNumber(), 2);
}

TEST_F(GuideSteps, AClickStepWaitsForItsTargetAndTheNewestNodeOfATagWins)
{
    // Step 1 attaches the layer, step 2 waits for a click on 10101, and step 3 shows that the
    // click was accepted.
    writeGuide("<step type=\"9\"/>\n<step type=\"3\" clickid=\"10101\" check=\"true\"/>\n" + join(5, 0));
    ZRN_TutorialSystem* system = guide();
    system->startTutorialById(1);
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_CLICK_NODE) << "no window holds the target yet";
    ASSERT_NE(system->getTutorialLayer(), nullptr);
    EXPECT_EQ(system->getTutorialLayer()->getParent(), m_pScene) << "the Enter step put the layer on the main scene";

    // Registered but detached: still waiting.
    engine::RefPtr<engine::Sprite> loose(engine::Sprite::create());
    loose->setTag(10101);
    system->pushNewNode(loose.get(), true);
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_CLICK_NODE);
    EXPECT_EQ(system->getNodeByTag(10101), loose.get());

    // Opening the home window registers its button under the same tag. The button takes the
    // sprite's place, so one entry remains, and being attached it turns the wait for a node into a
    // wait for a click.
    engine::Node* home = enterHome();
    ASSERT_NE(home, nullptr);
    engine::Node* more = moreButton(home);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_CLICK) << "the home window registered the target";
    EXPECT_EQ(system->getNodeByTag(10101), more) << "the newer node replaced the older";
    EXPECT_EQ(system->getTutorialNodes().size(), 1u);
    EXPECT_EQ(system->getTutorialLayer()->getMaskNode()->getChildrenCount(), 1u) << "the highlight";

    // Clicks elsewhere and clicks while the exit box is open do not count.
    system->onClickEvent(10102);
    system->click_Pause();
    press(more);
    EXPECT_EQ(system->getCurrentStepNumber(), 2);
    system->click_Resume();
    press(more);
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_FOREVER);
    EXPECT_EQ(system->getTutorialLayer()->getMaskNode()->getChildrenCount(), 0u) << "the highlight went";
}

TEST_F(GuideSteps, AClickStepWithoutCheckGoesOnAtAnyClick)
{
    ASSERT_NE(enterHome(), nullptr);
    // With no check attribute the step accepts any click, so the unrelated id 7 below ends it.
    writeGuide("<step type=\"9\"/>\n<step type=\"4\" clickid=\"10101\" index=\"3\"/>\n" + join(5, 0));
    ZRN_TutorialSystem* system = guide();
    EXPECT_EQ(system->getClickIndex(), -1);
    system->startTutorialById(1);
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_CLICK);
    EXPECT_EQ(system->getClickIndex(), 3) << "list windows learn which element holds the target";
    system->onClickEvent(7);
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_FOREVER);
    // The index is set only while the click step waits: -1 before, 3 during, -1 again afterwards.
    EXPECT_EQ(system->getClickIndex(), -1);
}

TEST_F(GuideSteps, StepsThatNeedTheLayerAreSkippedWhileNoneIsAttached)
{
    ASSERT_NE(enterHome(), nullptr);
    // Step 1 attaches the layer and step 2 takes it off. The click in step 3 and the caption in
    // step 4 then have nothing to show themselves on, so the guide passes both and rests in step
    // 5.
    writeGuide("<step type=\"9\"/>\n<step type=\"8\"/>\n<step type=\"3\" clickid=\"10101\"/>\n"
               "<step type=\"6\" dialog=\"字幕\"/>\n" + join(5, 0));
    ZRN_TutorialSystem* system = guide();
    system->startTutorialById(1);
    EXPECT_EQ(system->getTutorialLayer(), nullptr);
    EXPECT_EQ(system->getCurrentStepNumber(), 5);
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_FOREVER);
    EXPECT_TRUE(system->getTutorialNodes().empty()) << "the nodes went with the layer";
    // The scene is searched too, since a null pointer in the guide would not show that the layer
    // had left its parent.
    for (engine::Node* child : m_pScene->getChildren())
        EXPECT_EQ(dynamic_cast<ZRN_TutorialLayerMain*>(child), nullptr);
}

TEST_F(GuideSteps, ACaptionShowsForThreeSecondsAndAnEmptyOneGoesOnAtOnce)
{
    // Step 2 has an empty caption and is passed at once, so the first wait seen belongs to step 3.
    writeGuide("<step type=\"9\"/>\n<step type=\"6\" dialog=\"\"/>\n<step type=\"6\" dialog=\"初入江湖\"/>\n" + join(5, 0));
    ZRN_TutorialSystem* system = guide();
    system->startTutorialById(1);
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_BARRAGE);
    EXPECT_EQ(system->getCurrentStepNumber(), 3);
    ZRN_TutorialLayerMain* layer = system->getTutorialLayer();
    const size_t withCaption = layer->getChildrenCount();
    EXPECT_EQ(withCaption, 4u) << "three nodes and the caption's veil";
    // At 2.9 seconds the caption is still up; the missing tenth of a second falls within the 30
    // frames allowed below.
    runFor(2.9f);
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_BARRAGE);
    ASSERT_TRUE(waitForState(TUTORIAL_WAIT_FOREVER, 30));
    EXPECT_EQ(layer->getChildrenCount(), 3u) << "the veil removed itself";
}

// A button gets the round hole, any other node of some width a rectangle of its scaled size;
// the hole follows the target every frame.
TEST_F(GuideSteps, TheHighlightFitsItsTargetAndFollowsIt)
{
    ZRN_TutorialSystem* system = guide();
    // The layer is attached by hand and no step is started, so the highlight is shown and removed
    // by direct calls alone.
    system->enterTutorialLayer(m_pScene);
    ZRN_TutorialLayerMain* layer = system->getTutorialLayer();
    engine::Node* home = enterHome();
    ASSERT_NE(home, nullptr);

    layer->clickTutorial(moreButton(home));
    auto* round = dynamic_cast<ZRN_TutorialMaskPointer*>(layer->getMaskNode()->getChildByTag(ZRN_TutorialLayerMain::kMaskPointerTag));
    ASSERT_NE(round, nullptr);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(round->getStencil()), nullptr) << "the round hole's frame";
    EXPECT_NE(round->getPointer(), nullptr) << "the pointer animation";
    // The button's position counts in its parent's space, so it goes through world space before it
    // can be compared with the stencil's position in the mask.
    const engine::Vec2 world = moreButton(home)->getParent()->convertToWorldSpace(moreButton(home)->getPosition());
    EXPECT_EQ(round->getStencil()->getPosition(), round->convertToNodeSpace(world));
    // Only the hole lets touches through to the button.
    ASSERT_NE(round->getBlocker(), nullptr);
    EXPECT_TRUE(round->getBlocker()->isInHole(world));
    EXPECT_FALSE(round->getBlocker()->isInHole(world + engine::Vec2(200.f, 0.f)));

    // The round highlight is taken off first, so that the lookup by tag below finds the one made
    // for the box.
    layer->exitClickTutorial();
    engine::Node* box = engine::Node::create();
    box->setContentSize(engine::Size(100.f, 40.f));
    box->setScale(2.f);
    box->setPosition(engine::Vec2(200.f, 300.f));
    m_pScene->addChild(box);
    layer->clickTutorial(box);
    auto* rect = dynamic_cast<ZRN_TutorialMaskPointer*>(layer->getMaskNode()->getChildByTag(ZRN_TutorialLayerMain::kMaskPointerTag));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(rect->getStencil()), nullptr) << "a drawn rectangle";
    box->setPosition(engine::Vec2(250.f, 320.f));
    // The highlight reads its target's position again as frames run; without this frame it would
    // still be at the old place.
    runFrames(1);
    EXPECT_EQ(rect->getStencil()->getPosition(), rect->convertToNodeSpace(m_pScene->convertToWorldSpace(box->getPosition())));
    // The rectangle is the target's scaled size, around its new place.
    ASSERT_NE(rect->getBlocker(), nullptr);
    const engine::Vec2 centre = m_pScene->convertToWorldSpace(box->getPosition());
    // The box is 100 by 40 at scale 2, thus 200 by 80, and reaches 100 and 40 from its centre. The
    // offset (99, 39) is just inside, and (101, 0) is just outside.
    EXPECT_TRUE(rect->getBlocker()->isInHole(centre + engine::Vec2(99.f, 39.f)));
    EXPECT_FALSE(rect->getBlocker()->isInHole(centre + engine::Vec2(101.f, 0.f)));

    // The same highlight moves to the next target.
    layer->clickTutorial(moreButton(home));
    EXPECT_EQ(layer->getMaskNode()->getChildrenCount(), 1u);
    // The pointer from the box is still used here because the highlight is bound to the new target
    // instead of being replaced.
    EXPECT_EQ(rect->getBoundNode(), moreButton(home));
}
