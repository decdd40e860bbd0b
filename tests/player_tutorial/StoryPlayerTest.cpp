/*
 * Checks stories from the XML table to the lines typed on screen. SetUp writes a story config,
 * loads it into the table singleton and sets the role name; play() then asks the table for a story
 * player, hooks its end callback to a counter and adds it to a scene. The tests advance frames and
 * call the tap handlers directly, so the typed text can be compared frame by frame. Two further
 * groups check the role icon lookup and the veil that highlights a node.
 */
#include "GuideFixture.h"

#include <string>

#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RoleHeadSource.h"
#include "framework/app/ZRN_RoleHeadLookup.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SynopsisConfig.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "textures/Texture.h"
#include "ui/ClippingNode.h"
#include "ui/Label.h"

namespace
{
const char* const kStory =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<storys boy=\"story/story_head_boy.png\" girl=\"story/story_head_girl.png\"\n"
    "        boyhead=\"story/role_head_boy.png\" girlhead=\"story/role_head_girl.png\">\n"
    "  <plots dungeonID=\"5\" condition=\"1\" tutorial=\"2\">\n"
    "    <plot headIcon=\"story/story_head_master.png\" headPos=\"1\" text=\"玩家来了，玩家\"/>\n"
    "    <plot headPos=\"2\" text=\"\"/>\n"
    "    <plot headPos=\"3\" text=\"好\"/>\n"
    "  </plots>\n"
    "  <plots dungeonID=\"5\" condition=\"2\"/>\n"
    "  <plots dungeonID=\"6\" condition=\"0\">\n"
    "    <plot headPos=\"0\" text=\"一\"/>\n"
    "  </plots>\n"
    "</storys>\n";
} // namespace

class StoryPlayer : public GuideFixture
{
protected:
    // The config must be written before load() reads it, and the role name must be set before a
    // player is made, because it replaces "玩家" in the line.
    void SetUp() override
    {
        GuideFixture::SetUp();
        writeConfig("story.xml", kStory);
        ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->load();
        ZRN_RoleData::getInstance()->setRoleName("张三");
    }

    ZRN_SynopsisConfig* table() const { return ZRN_Singleton<ZRN_SynopsisConfig>::getInstance(); }

    // A player of dungeon 5's first story on the scene, counting its end callbacks.
    ZRN_LayerStoryPlayer* play(engine::Node* parent)
    {
        // Starts at -1 so that the expected 2, the tutorial attribute of the story, can only come
        // from the call.
        int tutorialStep = -1;
        ZRN_LayerStoryPlayer* player = table()->createDungeonStory(5, 1, tutorialStep);
        EXPECT_EQ(tutorialStep, 2);
        if (!player)
            return nullptr;
        player->setTarget([this](engine::Ref*) { ++m_nEnds; });
        parent->addChild(player);
        return player;
    }

    // The part typed so far, as the label holds it; getLineText() gives the whole line from the
    // start.
    std::string shown(ZRN_LayerStoryPlayer* player) const { return player->getTextLabel()->getString(); }

    // The test framework builds a new fixture per test, so this starts at 0; the two-scene test
    // resets it for its second round.
    int m_nEnds = 0;
};

TEST_F(StoryPlayer, TheTableFindsStoriesByDungeonAndMoment)
{
    EXPECT_EQ(table()->getMale(), "story/story_head_boy.png");
    EXPECT_EQ(table()->getFamaleHead(), "story/role_head_girl.png");
    ASSERT_EQ(table()->getStories().size(), 3u);
    // A story without lines still has a record, unlike the unknown pair below it, which gives
    // null.
    EXPECT_EQ(table()->querySynopsisItem(5, 2)->getPlots().size(), 0u);
    EXPECT_EQ(table()->querySynopsisItem(6, 1), nullptr);
    EXPECT_EQ(table()->querySynopsisItemWithOutCondition(5), table()->querySynopsisItem(5, 1)) << "the first of the dungeon";
    EXPECT_EQ(ZRN_Plot::create(nullptr), nullptr);
    engine::RefVector<ZRN_Plot> lines;
    EXPECT_FALSE(table()->querySynopsisItem(7, 0, lines));
    EXPECT_TRUE(table()->querySynopsisItem(5, 1, lines));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.at(0)->getHeadIcon(), "story/story_head_master.png");
    EXPECT_EQ(lines.at(2)->getHeadPos(), 3);
    // When no story is found the step argument keeps the caller's value, here 9.
    int untouched = 9;
    EXPECT_EQ(table()->createDungeonStory(7, 0, untouched), nullptr);
    EXPECT_EQ(untouched, 9);
}

// On the main scene and on a scene of its own, as battle playback shows it.
TEST_F(StoryPlayer, AStoryTypesLineByLineHurriesOnATapAndEndsOnBothSceneKinds)
{
    for (bool battle : {false, true})
    {
        SCOPED_TRACE(battle ? "battle scene" : "main scene");
        // The end count of the main scene round must not satisfy the wait in the battle round.
        m_nEnds = 0;
        engine::RefPtr<engine::Scene> battleScene(engine::Scene::create());
        if (battle)
        {
            engine::Director::getInstance()->pushScene(battleScene.get());
            runFrames(1);
        }
        engine::Node* parent = battle ? battleScene.get() : static_cast<engine::Node*>(m_pScene);
        ZRN_LayerStoryPlayer* player = play(parent);
        ASSERT_NE(player, nullptr);
        // The ended story is taken off its parent; this reference keeps the player alive for the
        // checks made afterwards.
        engine::RefPtr<ZRN_LayerStoryPlayer> keep(player);

        // Line 1: only the first "玩家" becomes the name; typed one character a frame.
        EXPECT_EQ(player->getLineText(), "张三来了，玩家");
        EXPECT_EQ(player->getLeftHead()->getChildrenCount(), 1u);
        EXPECT_EQ(player->getRightHead()->getChildrenCount(), 0u);
        // The first frame types nothing, so four frames show three characters.
        runFrames(1);
        EXPECT_EQ(shown(player), "");
        runFrames(3);
        EXPECT_EQ(shown(player), "张三来");
        player->onNextStepClicked(nullptr);
        EXPECT_EQ(shown(player), "张三来了，玩家") << "the first tap completes the line";
        runFrames(3);
        EXPECT_EQ(shown(player), "张三来了，玩家");
        // Completing a line does not move on: the next line is still index 1 until another tap.
        EXPECT_EQ(player->getNextLine(), 1);

        // Line 2 is empty: not typed, the next tap goes on. Its head is the player's own, right.
        player->onNextStepClicked(nullptr);
        EXPECT_EQ(player->getNextLine(), 2);
        EXPECT_FALSE(player->isTyping());
        EXPECT_EQ(player->getLeftHead()->getChildrenCount(), 0u);
        EXPECT_EQ(player->getRightHead()->getChildrenCount(), 1u);
        player->onNextStepClicked(nullptr);

        // Line 3: head position 3 shows no head; typing runs out by itself.
        EXPECT_EQ(player->getNextLine(), 3);
        EXPECT_EQ(player->getLeftHead()->getChildrenCount() + player->getRightHead()->getChildrenCount(), 0u);
        runFrames(5);
        EXPECT_EQ(shown(player), "好");
        EXPECT_FALSE(player->isTyping());

        // After the last line a tap ends the story on the next frame.
        player->onNextStepClicked(nullptr);
        player->onNextStepClicked(nullptr);
        // The player stays on its parent and the callback waits until a frame runs.
        EXPECT_EQ(player->getParent(), parent);
        EXPECT_EQ(m_nEnds, 0);
        ASSERT_TRUE(runUntil([&] { return m_nEnds > 0; }, 5));
        EXPECT_EQ(player->getParent(), nullptr);
        // Two more frames would expose a late second callback.
        runFrames(2);
        EXPECT_EQ(m_nEnds, 1) << "ended once";
        if (battle)
        {
            engine::Director::getInstance()->popScene();
            runFrames(1);
        }
    }
}

TEST_F(StoryPlayer, AStoryWithoutLinesAndTheSkipButtonEndAtOnce)
{
    engine::RefPtr<ZRN_LayerStoryPlayer> empty(ZRN_LayerStoryPlayer::create());
    ASSERT_NE(empty, nullptr);
    empty->setTarget([this](engine::Ref*) { ++m_nEnds; });
    m_pScene->addChild(empty.get());
    // Setting an empty list is enough to end the story, without a tap.
    empty->setData(table()->querySynopsisItem(5, 2)->getPlots());
    ASSERT_TRUE(runUntil([&] { return m_nEnds == 1; }, 5));
    EXPECT_EQ(empty->getParent(), nullptr);

    ZRN_LayerStoryPlayer* skipped = play(m_pScene);
    ASSERT_NE(skipped, nullptr);
    // Skips while the first line is still being typed; the shared counter goes from 1 to 2.
    skipped->onPlotOverClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(runUntil([&] { return m_nEnds == 2; }, 5));
}

// The text is 1 + 400 * 3 = 1201 bytes. With 340 whole characters it takes 1 + 340 * 3 = 1021
// bytes, and one more would reach 1024, so the cut falls at 1021.
TEST_F(StoryPlayer, ALongLineIsCutAtAWholeCharacter)
{
    // One byte ahead of the three-byte characters: byte 1023 falls inside a character.
    std::string text = "a";
    for (int i = 0; i < 400; ++i)
        text += "玩";
    // The story has no condition attribute and is found below under condition 0.
    writeConfig("story.xml", "<storys><plots dungeonID=\"9\"><plot headPos=\"1\" text=\"" + text + "\"/></plots></storys>");
    table()->load();
    int step = 0;
    engine::RefPtr<ZRN_LayerStoryPlayer> player(table()->createDungeonStory(9, 0, step));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getLineText().size(), 1021u);
    EXPECT_EQ(player->getLineText(), text.substr(0, 1021));
}

TEST_F(StoryPlayer, TheRoleIconIsAPartnerFaceOrTheDefaultHeadOfTheSex)
{
    // The icon lookup works through the installed source; after it is uninstalled the call that
    // succeeded first returns false.
    ZRN_RoleHeadSource::install(ZRN_RoleHeadLookup::instance());
    engine::RefPtr<engine::Sprite> icon(engine::Sprite::create());
    EXPECT_TRUE(NSGameHelper::setRoleIcon(icon.get(), true, 0, 0));
    const engine::Size boy = icon->getSpriteFrame()->getOriginalSize();
    EXPECT_EQ(boy.width, 100.f);
    EXPECT_FALSE(NSGameHelper::setRoleIcon(icon.get(), false, 65000, 0)) << "no partner has that id";
    EXPECT_FALSE(NSGameHelper::setRoleIcon(nullptr, false, 0, 0));
    ZRN_RoleHeadSource::uninstall(ZRN_RoleHeadLookup::instance());
    EXPECT_FALSE(NSGameHelper::setRoleIcon(icon.get(), true, 0, 0)) << "nothing without a source";
}

TEST_F(StoryPlayer, TheBattleHighlightVeilsAllButTheNode)
{
    ZRN_LayerStoryPlayer* player = play(m_pScene);
    ASSERT_NE(player, nullptr);
    // The count before binding shows that a null node adds no child and a real one adds exactly
    // one.
    const size_t children = player->getChildrenCount();
    player->bindTutorial(nullptr);
    EXPECT_EQ(player->getChildrenCount(), children);

    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(80.f, 60.f));
    target->setPosition(engine::Vec2(300.f, 500.f));
    m_pScene->addChild(target);
    player->bindTutorial(target);
    ASSERT_EQ(player->getChildrenCount(), children + 1);
    engine::ClippingNode* veil = nullptr;
    for (engine::Node* child : player->getChildren())
        if (auto* clipping = dynamic_cast<engine::ClippingNode*>(child))
            veil = clipping;
    ASSERT_NE(veil, nullptr);
    // Order -1 places the veil under the player's children of order 0 and above, so the story
    // stays readable.
    EXPECT_EQ(veil->getLocalZOrder(), -1);
    // An inverted clipping node draws outside its stencil, which leaves the target uncovered.
    EXPECT_TRUE(veil->isInverted());
    // The corner is the node's position less half its size: 300 - 40 = 260 and 500 - 30 = 470. It
    // is converted because the veil lives in the player's coordinates.
    EXPECT_EQ(veil->getStencil()->getPosition(), player->convertToNodeSpace(engine::Vec2(260.f, 470.f)))
        << "the rectangle centred on the node";
    EXPECT_FALSE(player->getBackgroundNode()->isVisible());
}
