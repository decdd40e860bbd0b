/*
 * Runs the data centre through its life: loading the tables, showing the loading scene, counting
 * replies until the main scene opens, and forgetting the player. The fixture supplies a test
 * server, a recording SDK and a sample player, and time moves only as frames are pumped. Showing
 * the loading scene sends a burst of requests; the replies are then pushed one by one, and the
 * fourth counted one opens the main scene. The stores are singletons, so the tests depend on when
 * each is made, emptied or replaced.
 */
#include "ActivityMessages.h"
#include "ArenaMessages.h"
#include "CampaignMessages.h"
#include "CarnivalMessages.h"
#include "ChallengeMessages.h"
#include "ChatMessages.h"
#include "ComposeMessages.h"
#include "DinnerMessages.h"
#include "FormationMessages.h"
#include "FriendMessages.h"
#include "FundMessages.h"
#include "GateMessages.h"
#include "GiftMessages.h"
#include "GuideMessages.h"
#include "HandbookMessages.h"
#include "ItemMessages.h"
#include "MailMessages.h"
#include "LoadingFixture.h"
#include "NoticeMessages.h"
#include "PartnerMessages.h"
#include "PopUps.h"
#include "RecruitMessages.h"
#include "RoleCentreMessages.h"
#include "RoleMessages.h"
#include "ShopMessages.h"
#include "TaskMessages.h"
#include "TrainerRoadMessages.h"
#include "TestFunction.h"
#include "VipGiftMessages.h"
#include "WorldBossMessages.h"

#include "framework/app/ZRN_DataCenter.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/app/ZRN_LayerSceneLoading.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/app/ZRN_SceneMain.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_NoticeData.h"

#include "ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zrntest::GameFrame;
namespace Notice = zrntest::NoticeMessages;
namespace Partners = zrntest::PartnerMessages;
namespace Formation = zrntest::FormationMessages;
namespace Role = zrntest::RoleMessages;

namespace
{
class DataCenter : public LoadingFixture
{
protected:
    // Goes through getInstance, which makes a new table if the old one was destroyed, so asking
    // for the count can itself create the table.
    static size_t functionRows() { return ZRN_FunctionConfigure::getInstance()->getFunctionItems().size(); }

    // The home function becomes a recording one that notes the player's level when its window
    // is made; -1 until then.
    const int& recordLevelWhenHomeIsMade()
    {
        // Call this once the loading has begun: syncLoading replaces the function manager, and
        // functions pushed before it are gone afterwards. The old home function is removed first
        // so that the recording one answers for that type. The result is a reference because the
        // level is noted later, when the window is made. The hook writes into the fixture, so it
        // must not run after the test ends.
        ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
        functions->deleteFunction(ZRN_SceneMain::kHomeFunction);
        auto* home = new TestFunction(ZRN_SceneMain::kHomeFunction);
        home->m_windowHook = [this] { m_nHomeLevel = ZRN_RoleData::getInstance()->getLevel(); };
        functions->pushFunction(home);
        return m_nHomeLevel;
    }

    // Not 0, because a new role store reports level 0, and the test must tell "never made" from
    // "made before the record was read".
    int m_nHomeLevel = -1;
};

TEST_F(DataCenter, LoadingTheTablesRebuildsThemAndLoadsTheFunctionTableTwiceEachTime)
{
    // The shipped function table has 44 rows; each build loads it twice.
    EXPECT_TRUE(dataCenter()->getTablesLoaded());
    EXPECT_EQ(functionRows(), 88u);
    // The SDK's flag goes down before the tables are built and up once they are ready, so it does
    // not report loaded data in between.
    EXPECT_EQ(sdk->callsOf("setDataLoaded"), (std::vector<std::string>{"setDataLoaded(0)", "setDataLoaded(1)"}));
    EXPECT_TRUE(sdk->getDataLoaded());

    // Loading again replaces the rows instead of adding to them: the count stays at 88 and does
    // not grow to 176.
    dataCenter()->loadNativeData();
    EXPECT_EQ(functionRows(), 88u);

    // Takes back both signs of loaded tables, the data centre's own and the SDK's.
    dataCenter()->destroyAllNativateData();
    EXPECT_FALSE(dataCenter()->getTablesLoaded());
    EXPECT_FALSE(sdk->getDataLoaded());
    // The table itself went: a new one starts empty.
    EXPECT_EQ(functionRows(), 0u);
}

TEST_F(DataCenter, LoadingSceneStartsTheBurstOnTheFrameAfterItIsShownAndTheNoticeRequestGoesLast)
{
    engine::Scene* scene = ZRN_LayerSceneLoading::scene();
    ASSERT_NE(scene, nullptr);
    auto* layer = dynamic_cast<ZRN_LayerSceneLoading*>(scene->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->getNodeNotice()->isVisible());
    EXPECT_FALSE(layer->getNodeVersion()->isVisible());
    // The scene exists but is not shown yet. Frames passing in this state must not open a
    // connection or mark the player's data as held.
    pumpFrames(3);
    EXPECT_TRUE(dataCenter()->getPlayerDataReleased());
    EXPECT_EQ(server.connectionCount(), 0u);

    showLoadingScene();
    // Cleared by the loading, which tells a later onDestroy that there are stores to empty. The
    // list below is compared in order and with repeats, so a store that adds, drops or moves a
    // request changes it. Numbers that appear twice, such as kRecentList and kGatherList, are
    // separate frames.
    EXPECT_FALSE(dataCenter()->getPlayerDataReleased());
    // The guide asks first for its saved step, then the partner store for its list.
    EXPECT_EQ(numbersSent(), (std::vector<uint16_t>{zrntest::GuideMessages::kSavedStep, Partners::kPartnerList,
                                                    Role::kRoleInfo, Role::kInviteInfo, Role::kRoleSetting,
                                                    Role::kBuyCoinValue, zrntest::GateMessages::kRoleControl,
                                                    zrntest::GateMessages::kFeedbackOpen, zrntest::ItemMessages::kBag,
                                                    zrntest::ItemMessages::kEquip, zrntest::ChatMessages::kGagList,
                                                    zrntest::ChatMessages::kRecentList, zrntest::ChatMessages::kRecentList,
                                                    zrntest::ChatMessages::kOffline,
                                                    zrntest::ActivityMessages::kPointsRequest,
                                                    zrntest::RoleCentreMessages::kMonthCards, zrntest::DinnerMessages::kInfo, Formation::kSlotList,
                                                    zrntest::FriendMessages::kFriendList,
                                                    zrntest::FriendMessages::kAddList,
                                                    zrntest::SampleMails::kInfo,
                                                    zrntest::ShopMessages::kLists, zrntest::ShopMessages::kBuyNum,
                                                    zrntest::ComposeMessages::kInfo, zrntest::ComposeMessages::kProp,
                                                    zrntest::SampleTrainerRoad::kInfo,
                                                    zrntest::SampleChallenges::kInfo,
                                                    zrntest::SampleArena::kTimes, zrntest::SampleArena::kRewards,
                                                    zrntest::GiftMessages::kSignList,
                                                    zrntest::SampleCampaign::kProgress,
                                                    zrntest::SampleCampaign::kResetCost,
                                                    zrntest::HandbookMessages::kGatherList, zrntest::HandbookMessages::kGatherList,
                                                    zrntest::SampleWorldBoss::kOpenTime,
                                                    zrntest::SampleWorldBoss::kRewardInfo,
                                                    zrntest::RecruitMessages::kBoxInfo, zrntest::RecruitMessages::kFreeTime,
                                                    zrntest::VipGiftMessages::kInfo,
                                                    zrntest::GiftMessages::kGiftList, zrntest::SampleTasks::kTaskLoading, zrntest::SampleChallenges::kInfo,
                                                    zrntest::GiftMessages::kLoginList, zrntest::FundMessages::kInfo,
                                                    zrntest::FundMessages::kBuyers, zrntest::ActivityMessages::kQixiaInfoRequest,
                                                    zrntest::SampleCarnival::kInfo,
                                                    Notice::kNotice}));
    EXPECT_EQ(Notice::readNoticeRequest(server.framesOf(Notice::kNotice).at(0)), 0u);
}

TEST_F(DataCenter, FourthCountedReplyOpensTheMainSceneWhicheverComesFirst)
{
    // Put up in advance so that the check after the scene change can show that opening the main
    // scene removes it.
    ZRN_ResWindow::showLoading(15, nullptr);
    showLoadingScene();
    // Holds a reference, so the value compared at the end is the one written while the main scene
    // was being made, not the -1 of this moment.
    const int& levelWhenHomeWasMade = recordLevelWhenHomeIsMade();
    // The notice first, the player record last.
    pushCounted(Notice::notice(player));
    pushCounted(Partners::partnerList(player));
    pushCounted(Formation::slotList(player));
    // Extra frames give the scene a chance to change too early. With three of the four replies in,
    // the count must stay at 3 and the SDK must not have been told that the game was entered.
    pumpFrames(5);
    EXPECT_TRUE(PopUps::runningLoadingScene());
    EXPECT_EQ(dataCenter()->getReplyCount(), 3);
    EXPECT_TRUE(sdk->callsOf("onEnterGame").empty());

    pushCounted(Role::roleInfo(player));
    // Pumps until the scene has changed instead of for a fixed number of frames. The count is back
    // at 0 by then, ready for another loading.
    ASSERT_TRUE(pumpUntil(PopUps::runningMainScene));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(sdk->callsOf("onEnterGame").size(), 1u);
    EXPECT_EQ(dataCenter()->getReplyCount(), 0);

    // The record had read its reply before the main scene's windows were made: the home
    // function, which needs level 1, opened with the player's level.
    EXPECT_EQ(levelWhenHomeWasMade, player.level);
    // With the level still at 0 the home function would fall short of the level it needs, so the
    // order of reading the record and opening the scene matters.
    EXPECT_EQ(ZRN_FunctionManager::getInstance()->getCurrentFunction(), ZRN_SceneMain::kHomeFunction);
    EXPECT_TRUE(PopUps::floatingMessages().empty());
    // The notice is shown once, with the second notice's text.
    EXPECT_TRUE(ZRN_NoticeData::getInstance()->isShown());
    EXPECT_EQ(ZRN_NoticeData::getInstance()->getNotice(), player.notices.at(1).text);

    // Further copies of the counted numbers are not counted any more.
    ASSERT_TRUE(server.push(Notice::notice(player)));
    // Shows that counting ended with the scene change: a late notice leaves the count at 0 and
    // does not enter the game a second time.
    pumpFrames(5);
    EXPECT_EQ(dataCenter()->getReplyCount(), 0);
    EXPECT_EQ(sdk->callsOf("onEnterGame").size(), 1u);
}

TEST_F(DataCenter, RepeatedReplyCountsAsOneOfTheFour)
{
    showLoadingScene();
    // The record is read but not counted: the notice, twice, stands in for it.
    deliver(ZRN_RoleData::getInstance(), Role::roleInfo(player));
    // The counter goes by arrivals, not by kinds: notice, notice and partner list bring it to 3,
    // and the slot list makes 4. The record still has to be read first, as the home function
    // depends on the player's level.
    pushCounted(Notice::notice(player));
    pushCounted(Notice::notice(player));
    pushCounted(Partners::partnerList(player));
    EXPECT_TRUE(PopUps::runningLoadingScene());
    pushCounted(Formation::slotList(player));
    ASSERT_TRUE(pumpUntil(PopUps::runningMainScene));
}

TEST_F(DataCenter, ForgettingThePlayerCallsTheStoresOnceAfterALoading)
{
    // Nothing is held yet: nothing is told, and nothing is made.
    dataCenter()->onDestroy();
    // Asks isAlive and not getInstance, which would create the very manager that must not exist.
    EXPECT_FALSE(ZRN_FunctionManager::isAlive());

    showLoadingScene();
    std::vector<std::string> journal;
    // The function writes its calls into the journal, so the number of destroy lines tells how
    // often the stores were told.
    ZRN_FunctionManager::getInstance()->pushFunction(new TestFunction(9001, &journal));
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(player.gates));
    // Makes sure the value is set before the player is forgotten; otherwise the 0 expected later
    // would prove nothing.
    ASSERT_EQ(ZRN_GameController::getInstance()->getChatLv(), 20);

    // The second call finds the player's data already released and does nothing, so the journal
    // holds one line and not two.
    dataCenter()->onDestroy();
    dataCenter()->onDestroy();
    EXPECT_EQ(journal, (std::vector<std::string>{"9001:destroy"}));
    EXPECT_EQ(ZRN_GameController::getInstance()->getChatLv(), 0);
    EXPECT_TRUE(dataCenter()->getPlayerDataReleased());
}

TEST_F(DataCenter, EveryLoadingStartsFromNewStores)
{
    showLoadingScene();
    pushCounted(Role::roleInfo(player));
    ZRN_FunctionManager* firstManager = ZRN_FunctionManager::getInstance();
    std::vector<std::string> journal;
    firstManager->pushFunction(new TestFunction(9001, &journal));
    // The level must differ from 0 here, or the reading after the next loading could not show that
    // the store is new.
    ASSERT_EQ(ZRN_RoleData::getInstance()->getLevel(), 23);

    // Replaces the stores instead of emptying them, so unlike onDestroy it leaves no
    // "9001:destroy" line in the journal. Pointers taken earlier, such as firstManager, belong to
    // the previous loading, which is why the checks below ask getInstance again.
    dataCenter()->syncLoading();
    EXPECT_EQ(ZRN_RoleData::getInstance()->getLevel(), 0);
    EXPECT_EQ(ZRN_FunctionManager::getInstance()->queryFunctionByType(9001), nullptr);
    // The old controllers went without being asked to load again.
    EXPECT_TRUE(journal.empty());
}
}

TEST_F(DataCenter, LabelColoursByQualityComeFromTheColourTable)
{
    // The data centre installs the table as the label helpers' colour source.
    engine::Label* label = engine::Label::createWithSystemFont("剑", "", 20);
    // Two qualities are tried on the same label, so a fixed colour, or one kept from the first
    // call, could not pass both checks.
    NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, 2);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(46, 160, 36, 255));
    NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, 3);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(30, 110, 200, 255));
}
