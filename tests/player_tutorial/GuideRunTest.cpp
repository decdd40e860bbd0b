/*
 * Plays the guide against a test server: the saved step arrives as a reply, clicks and hooks move
 * the guide on, and the frames the server received show what was saved. GuideRun writes the tables
 * and lets the server answer from m_progress, so a test sets the saved step there before
 * loadProgress asks for it. Closing the notice then starts the guide. Other tests hand a reply
 * directly to the guide, check the progress model alone, or follow the demonstration fight from
 * request to battle player.
 */
#include "GuideFixture.h"

#include <chrono>
#include <functional>

#include "BodyWriter.h"
#include "GuideMessages.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_SynopsisConfig.h"
#include "player/ZRN_TutorialLayerMain.h"
#include "player/ZRN_TutorialSystem.h"
#include "social/ZRN_NoticeData.h"
#include "social/ZRN_NoticeMain.h"
#include "ui/ControlButton.h"

using namespace std::chrono_literals;

namespace
{
// A first-login guide over the home screen: a story, a click on "more", the progress saved,
// a wait for the partner function, the progress saved again, and the layer taken off.
const char* const kGuide = "<step type=\"1\" plotId=\"1\"/>\n"
                           "<step type=\"3\" clickid=\"10101\" check=\"true\"/>\n"
                           "<step type=\"11\" step=\"3\"/>\n"
                           "<step type=\"5\" waitType=\"6\" value=\"106\"/>\n"
                           "<step type=\"11\" step=\"5\"/>\n"
                           "<step type=\"8\"/>\n";
// The plot has a single line, so two presses finish it: one completes the text, the next ends the
// story.
const char* const kStory = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<storys boy=\"story/story_head_boy.png\" girl=\"story/story_head_girl.png\">\n"
                           "  <plots dungeonID=\"1\" condition=\"0\">\n"
                           "    <plot headIcon=\"story/story_head_master.png\" headPos=\"1\" text=\"少侠\"/>\n"
                           "  </plots>\n"
                           "</storys>\n";
} // namespace

// Shares the server's saved progress with the test through m_progress and adds waits for replies
// that cross the socket.
class GuideRun : public GuideFixture
{
protected:
    void SetUp() override
    {
        GuideFixture::SetUp();
        writeGuide(kGuide);
        writeConfig("story.xml", kStory);
        // The story table is loaded only after its file is written; loading earlier would miss the
        // test's own plot.
        ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->load();
        zrntest::GuideMessages::answerGuide(m_server, m_progress);
    }

    // The loading burst's request of the guide, answered by the stand-in.
    void loadProgress()
    {
        // Counted before the request goes out, so that requests from earlier calls in the same
        // test do not satisfy the wait.
        const size_t before = m_server.framesOf(zrntest::GuideMessages::kSavedStep).size();
        ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onLoading();
        // This waits until the server has the request, not until the guide has the answer. Callers
        // follow it with waitForCurrentStep, which runs frames until the reply has been handled.
        ASSERT_TRUE(m_server.waitForFrames(zrntest::GuideMessages::kSavedStep, before + 1, 3000ms));
    }

    // Closes the game notice the way the player does.
    void closeNotice()
    {
        ZRN_NoticeMain* notice = ZRN_NoticeData::getInstance()->createMainWindow();
        ASSERT_NE(notice, nullptr);
        // The notice is put on the scene before its button handler is called directly, with no
        // sender.
        m_pScene->pushDetailWindow(notice);
        notice->onNextClicked(nullptr, engine::ControlEvent::TouchUpInside);
    }

    // Gives null while there is no tutorial layer, while its dialogue node is empty, or if the
    // first child is no story player.
    ZRN_LayerStoryPlayer* story() const
    {
        ZRN_TutorialLayerMain* layer = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getTutorialLayer();
        if (!layer || layer->getDialogueNode()->getChildrenCount() == 0)
            return nullptr;
        return dynamic_cast<ZRN_LayerStoryPlayer*>(layer->getDialogueNode()->getChildren().at(0));
    }

    // Runs frames until the condition holds: replies cross a real socket, so the deadline is
    // real time, not a count of frames.
    bool runUntilInRealTime(const std::function<bool()>& condition)
    {
        // The condition is checked before the deadline, so one that already holds returns true
        // without running a frame.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            runFrames(1);
        }
        return true;
    }

    bool waitForCurrentStep(uint16_t step)
    {
        return runUntilInRealTime(
            [step] { return ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getCurrentStepNumber() == step; });
    }

    // The count is a total of all saves the server has received, not of new ones: the second save
    // is awaited with 2.
    bool waitForSaves(size_t count)
    {
        return runUntilInRealTime(
            [this, count] { return m_server.framesOf(zrntest::GuideMessages::kSaveStep).size() >= count; });
    }

    zrntest::GuideProgress m_progress;
};

// The table runs as step 1 story, 2 click, 3 save "3", 4 wait for function 106, 5 save "5", 6
// remove the layer. Steps 3, 5 and 6 go on by themselves, so the test acts only on the story, the
// button and the function.
TEST_F(GuideRun, ANewPlayerIsLedThroughTheHomeScreenAndTheProgressIsSaved)
{
    engine::Node* home = enterHome();
    ASSERT_NE(home, nullptr);
    loadProgress();
    // The saved step 0 arrives while the guide idles: it starts at step 1 once the notice closes.
    ZRN_TutorialSystem* system = ZRN_Singleton<ZRN_TutorialSystem>::getInstance();
    ASSERT_TRUE(waitForCurrentStep(0));
    closeNotice();
    ASSERT_TRUE(waitForState(TUTORIAL_WAIT_PLOT, 10));
    ASSERT_EQ(system->getTutorialLayer()->getParent(), m_pScene);

    ZRN_LayerStoryPlayer* player = story();
    ASSERT_NE(player, nullptr);
    player->onNextStepClicked(nullptr); // completes the line
    player->onNextStepClicked(nullptr); // ends the story
    ASSERT_TRUE(waitForState(TUTORIAL_WAIT_CLICK, 5));
    EXPECT_EQ(system->getCurrentStepNumber(), 2);

    press(moreButton(home));
    ASSERT_TRUE(waitForSaves(1));
    EXPECT_EQ(zrntest::GuideMessages::readSaveStep(m_server.framesOf(zrntest::GuideMessages::kSaveStep).at(0)), 3);
    // Step 3 does not wait for an answer to its save, so the guide is already in step 4.
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_ENTER_FUNCTION);

    // Entering 106 ends step 4; steps 5 and 6 then run through, and with no step 7 the guide is
    // finished.
    system->onEnterFunction(106);
    ASSERT_TRUE(waitForSaves(2));
    EXPECT_EQ(zrntest::GuideMessages::readSaveStep(m_server.framesOf(zrntest::GuideMessages::kSaveStep).at(1)), 5);
    EXPECT_EQ(system->getWaitState(), ZRN_TutorialSystem::kFinished);
    EXPECT_EQ(system->getTutorialLayer(), nullptr);
    EXPECT_TRUE(system->getTutorialNodes().empty());
}

TEST_F(GuideRun, AReturningPlayerResumesAfterTheSavedStepAndAFinishedOneSeesNothing)
{
    ASSERT_NE(enterHome(), nullptr);
    struct Case
    {
        uint16_t saved;
        int state;
        uint16_t step;
    };
    // The guide starts at the step after the saved one. Saved 3 starts step 4, which waits. Saved
    // 5 starts step 6, which removes the layer and runs past the end, so the number stays 6. Saved
    // 1000 has no following step, and the number stays 1000.
    const Case cases[] = {
        {3, TUTORIAL_WAIT_ENTER_FUNCTION, 4},
        {5, ZRN_TutorialSystem::kFinished, 6},
        {1000, ZRN_TutorialSystem::kFinished, 1000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("saved " + std::to_string(c.saved));
        // A finished guide refuses to start again, so each case needs a new instance, made before
        // its progress is loaded.
        ZRN_Singleton<ZRN_TutorialSystem>::destroyInstance();
        m_progress.setSaved(0, c.saved);
        loadProgress();
        ZRN_TutorialSystem* system = ZRN_Singleton<ZRN_TutorialSystem>::getInstance();
        ASSERT_TRUE(waitForCurrentStep(c.saved));
        closeNotice();
        ASSERT_TRUE(waitForState(c.state, 10));
        EXPECT_EQ(system->getCurrentStepNumber(), c.step);
        // The notice opened again from the home screen does not restart anything.
        closeNotice();
        runFrames(2);
        EXPECT_EQ(system->getCurrentStepNumber(), c.step);
    }
}

TEST_F(GuideRun, ALateSavedStepDoesNotMoveARunningGuide)
{
    ZRN_TutorialSystem* system = guide();
    system->enterTutorialLayer(m_pScene);
    // The home window is not open, so step 2 finds no node for its click and stays put while the
    // reply comes in.
    system->startTutorialById(2);
    ASSERT_EQ(system->getWaitState(), TUTORIAL_WAIT_CLICK_NODE);
    ZRN_MsgBuffer body;
    body.writeU16(5);
    // The reply goes directly to the handler, so its effect can be checked without running frames.
    system->onMsgDeliver(ZRN_TutorialSystem::kSavedStepReply, &body);
    EXPECT_EQ(system->getCurrentStepNumber(), 2);
}

// setPlaying chooses the account that saved and save work on, while setSaved and savedOf name
// theirs. Here 7 holds 1000, the switch to 8 reads 0, and save(4) changes 8 alone.
TEST(GuideProgressTest, TheStandInKeepsEachAccountsSavedStep)
{
    zrntest::GuideProgress progress;
    progress.setSaved(7, 1000);
    progress.setPlaying(7);
    EXPECT_EQ(progress.saved(), 1000);
    progress.setPlaying(8);
    EXPECT_EQ(progress.saved(), 0) << "a new account has saved nothing";
    progress.save(4);
    EXPECT_EQ(progress.savedOf(8), 4);
    EXPECT_EQ(progress.savedOf(7), 1000);
    // A one-byte body yields no step at all, rather than a step of 1.
    EXPECT_FALSE(zrntest::GuideMessages::readSaveStep(zrntest::GameFrame{zrntest::GuideMessages::kSaveStep, 0, {1}}));
}

TEST_F(GuideRun, TheDemonstrationFightIsAskedForAndItsRecordHandedToTheBattlePlayer)
{
    writeGuide("<step type=\"2\" demoType=\"4\"/>\n<step type=\"5\" waitType=\"3\"/>\n<step type=\"5\" waitType=\"5\"/>\n");
    std::vector<uint8_t> records;
    // The battle player gets the buffer placed at the record, behind the u8 and the u16, so its
    // first read gives the record's first byte.
    ZRN_TutorialSystem::setDemoFightPlayer([&records](ZRN_MsgBuffer* record) {
        uint8_t first = 0;
        record->readU8(first);
        records.push_back(first);
    });
    // 10185: u8 skipped, u16 n, the record; the first without a battle, the second with one.
    m_server.reply(ZRN_TutorialSystem::kDemoFightRequest,
                   {zrntest::BodyWriter().u8(9).u16(0).frame(ZRN_TutorialSystem::kDemoFightReply)});
    ZRN_TutorialSystem* system = guide();
    system->startTutorialById(1);
    // Step 1 sends the request and goes on without the reply; step 2 is the one that waits.
    EXPECT_EQ(system->getWaitState(), TUTORIAL_WAIT_BATTLE_OVER) << "the fight is awaited by the next step";
    const std::optional<zrntest::GameFrame> request = m_server.waitForFrame(ZRN_TutorialSystem::kDemoFightRequest, 3000ms);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->body, (zrntest::Bytes{4}));
    // With n at 0 the battle player is not called, so the end of the reply's registration is the
    // sign that the reply was handled.
    ASSERT_TRUE(runUntilInRealTime([system] { return !system->protocolRegisted(ZRN_TutorialSystem::kDemoFightReply); }));
    EXPECT_TRUE(records.empty()) << "no battle, nothing shown";

    m_server.reply(ZRN_TutorialSystem::kDemoFightRequest,
                   {zrntest::BodyWriter().u8(9).u16(1).u8(77).frame(ZRN_TutorialSystem::kDemoFightReply)});
    // The second fight is requested by hand, since the guide is still waiting in step 2. The reply
    // body is 9, then 1, then the record byte 77.
    system->requestDemoFight(4);
    ASSERT_TRUE(runUntilInRealTime([&records] { return !records.empty(); }));
    EXPECT_EQ(records, (std::vector<uint8_t>{77}));
    EXPECT_FALSE(system->protocolRegisted(ZRN_TutorialSystem::kDemoFightReply));
    // The callback refers to the local records vector, so it is taken off before that vector goes
    // away.
    ZRN_TutorialSystem::setDemoFightPlayer(nullptr);

    // The end of the battle leads to step 3, whose waitType 5 holds the guide for good; that takes
    // a frame, hence the wait.
    system->onBattleOver();
    ASSERT_TRUE(waitForState(TUTORIAL_WAIT_FOREVER, 5));
}
