/*
 * Drives the exit box with simulated keys and checks the box itself, the guide's pause and whether
 * the director ends. The fixture installs onNewScene as the scene-change hook, so a test has to
 * run a scene before it presses a key. The board's shown flag, the guide's paused flag and the
 * boxes among the running scene's children are separate pieces of state: they agree while a box is
 * open or after a button closed it, but part when a scene is replaced under an open box.
 */
#include "StartupFixture.h"

#include "account/ZRN_AndroidSdkMi.h"
#include "framework/app/ZRN_GameEventBoard.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"

#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

using namespace engine;
using Key = EventKeyboard::KeyCode;

namespace
{

class ExitBoxTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // Has to be in place before the first scene runs, or that scene would get no listener for
        // the back key.
        director()->setSceneChangeHook(onNewScene);
    }
    // A new running scene, attached to the board by the scene-change hook.
    Scene* nextScene() { return runScene(); }
};

TEST_F(ExitBoxTest, TwoBackKeysOpenOneExitBox)
{
    nextScene();
    pressKey(Key::KEY_BACK);
    pressKey(Key::KEY_BACK);
    runFrames(1);
    const std::vector<ZRN_LayerDialogMessage*> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    ZRN_LayerDialogMessage* box = boxes[0];
    EXPECT_EQ(box->getTag(), 201);
    EXPECT_EQ(box->getLocalZOrder(), 20);
    EXPECT_EQ(box->getTitleLabel()->getString(), "退出游戏");
    auto* text = dynamic_cast<Label*>(box->getScrollView()->getContainer());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "忍心要退出游戏吗?");
    EXPECT_FLOAT_EQ(text->getSystemFontSize(), 24.f);
    EXPECT_TRUE(m_guide.paused) << "the guide hears no clicks while the box is open";
    EXPECT_TRUE(ZRN_GameEventBoard::getInstance()->isExitBoxShown());
}

TEST_F(ExitBoxTest, StayingOnClosesTheBoxAndTheNextBackKeyOpensAnother)
{
    nextScene();
    // The null entry stands for the close button, which is reached through its handler and not by
    // a title. Both ways out have to leave the same state, and the second round also shows that
    // the box can open again.
    for (const char* stay : std::initializer_list<const char*>{"再玩玩呗", nullptr})
    {
        SCOPED_TRACE(stay ? stay : "close");
        pressKey(Key::KEY_BACK);
        ASSERT_EQ(openBoxes().size(), 1u);
        ZRN_LayerDialogMessage* box = openBoxes()[0];
        if (stay)
        {
            ASSERT_TRUE(press(box, stay));
        }
        else
        {
            box->onCloseClick(nullptr);
            runFrames(1);
        }
        EXPECT_TRUE(openBoxes().empty());
        EXPECT_FALSE(m_guide.paused);
        EXPECT_FALSE(ZRN_GameEventBoard::getInstance()->isExitBoxShown());
        EXPECT_FALSE(director()->isEnded());
    }
}

TEST_F(ExitBoxTest, LeavingEndsTheDirector)
{
    nextScene();
    pressKey(Key::KEY_BACK);
    ASSERT_EQ(openBoxes().size(), 1u);
    ASSERT_TRUE(press(openBoxes()[0], "去意已决"));
    EXPECT_FALSE(m_guide.paused);
    EXPECT_FALSE(ZRN_GameEventBoard::getInstance()->isExitBoxShown());
    runFrames(1);
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(ExitBoxTest, OtherKeysOpenNothing)
{
    nextScene();
    for (Key key : {Key::KEY_MENU, Key::KEY_ENTER, Key::KEY_ESCAPE})
        pressKey(key);
    EXPECT_TRUE(openBoxes().empty());
}

TEST_F(ExitBoxTest, EveryNewSceneGetsTheBackKeyAndAnOpenBoxBlocksTheNextScenesBox)
{
    nextScene();
    nextScene();
    pressKey(Key::KEY_BACK);
    ASSERT_EQ(openBoxes().size(), 1u) << "the second scene has its own listener";

    // The box goes with its scene, but no one pressed a button: no second box.
    nextScene();
    EXPECT_TRUE(openBoxes().empty());
    pressKey(Key::KEY_BACK);
    EXPECT_TRUE(openBoxes().empty());
    // Still true with no box in the scene, which shows that the board goes by its flag and not by
    // the scene's children.
    EXPECT_TRUE(ZRN_GameEventBoard::getInstance()->isExitBoxShown());
}

TEST_F(ExitBoxTest, WithoutTheAppStoresSdkTheBackKeyDoesNothingInAnyScene)
{
    useSdk(new ZRN_AndroidSdkMi());
    // The second round tries the key in a scene that replaced another one.
    for (int i = 0; i < 2; ++i)
    {
        nextScene();
        pressKey(Key::KEY_BACK);
        EXPECT_TRUE(openBoxes().empty());
    }
    EXPECT_FALSE(ZRN_GameEventBoard::getInstance()->isExitBoxShown());
    EXPECT_FALSE(m_guide.paused);
    EXPECT_FALSE(director()->isEnded());
}

} // namespace
