#include "ActivityFixture.h"

#include "activities/ZRN_ActivityLayerQixia.h"
#include "activities/ZRN_ActivityQixiaProtocol.h"
#include "activities/ZRN_QixiaInfo.h"
#include "activities/ZRN_QixiaLayerRewardView.h"
#include "activities/ZRN_QixiaRewardUnit.h"
#include "arena/ZRN_BossDamageRankUnit.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_ToyLayerRewardOne.h"
#include "shops/ZRN_ToyLayerRewardTen.h"
#include "scene/Director.h"
#include "ui/Label.h"

#include <chrono>

using namespace activitytest;
using namespace std::chrono_literals;

namespace
{
// A missing label gives a text of its own, so a failed comparison tells it apart from a label that
// is merely empty.
std::string text(engine::Label* label)
{
    return label ? label->getString() : "<none>";
}
// A missing node counts as not shown, so an EXPECT_FALSE on it also passes when the node does not
// exist.
bool shown(engine::Node* node)
{
    return node && node->isVisible();
}

// Walks the whole subtree and counts the node itself too. Classes derived from T are included, and
// a null node gives 0.
template <class T>
size_t countOfType(engine::Node* node)
{
    if (!node)
        return 0;
    size_t count = dynamic_cast<T*>(node) ? 1 : 0;
    for (engine::Node* child : node->getChildren())
        count += countOfType<T>(child);
    return count;
}
} // namespace

// The event's pane in the centre against the stand-in's draws and ranking.
class QixiaPane : public ActivityFixture
{
protected:
    void SetUp() override
    {
        ActivityFixture::SetUp();
        roster = std::make_shared<zrntest::PartnerMessages::Roster>();
        roster->player = zrntest::SamplePlayer::first();
        roster->player.gold = kGold;
        // The answers must be in place before the onLoading calls below, which set off the
        // requests. The lambda reads the state member at the time of each call instead of copying
        // it now.
        Activities::answerActivities(m_server, schedule, [this] { return state; });
        Activities::answerQixiaDraws(m_server, schedule, [this] { return state; },
                                     zrntest::PartnerMessages::RosterOf(roster));
        deliver(ZRN_RoleData::getInstance(), BodyWriter().u32(roster->player.gold).frame(10111));
        ZRN_Singleton<ZRN_SystemIntegrate>::getInstance()->onLoading();
        qixia()->onLoading();
        // Both sub-events have to be open on the client before a test starts, or a press would be
        // turned away without a request.
        ASSERT_TRUE(waitUntil([] { return qixia()->getStatusQXLX() && qixia()->getStatusQXJF(); }));
    }

    // The pane of that sub-event, its banner selected in a new centre window.
    ZRN_ActivityLayerQixia* openPane(int id)
    {
        // Both sub-events are listed whichever one is wanted. The window is kept in the fixture
        // because later searches for reward views start from it.
        pushList({10012, 10013});
        window = openCentre(&id);
        return window ? findOfType<ZRN_ActivityLayerQixia>(window) : nullptr;
    }

    // Presses the right ("确定") or left ("取消") button of the topmost box; false without one.
    static bool pressBox(bool confirm)
    {
        ZRN_LayerDialogMessage* box = nullptr;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<ZRN_LayerDialogMessage*>(child))
                box = found;
        // The loop above keeps the last match among the scene's children, so with several boxes
        // open the one added last is pressed.
        if (!box)
            return false;
        // The handler names run against the captions: onBackClicked belongs to "确定" and
        // onConfirmClicked to "取消". Swapping them to fit the names would reverse every test that
        // uses a box.
        if (confirm)
            box->onBackClicked(nullptr, engine::ControlEvent::TouchUpInside);
        else
            box->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
        return true;
    }

    // Counts what the server has received so far. A test that expects no request should run a few
    // frames first, so that a stray one has time to arrive.
    size_t drawRequests() const { return m_server.framesOf(Activities::kQixiaDraw).size(); }

    // Enough for one set of ten at 2500 plus several single draws at 280.
    static constexpr uint32_t kGold = 6000;
    std::shared_ptr<zrntest::PartnerMessages::Roster> roster;
    ZRN_ActivityLayerMainNew* window = nullptr;
};

TEST_F(QixiaPane, DrawsFreeThenForGoldAfterTheBoxAndShowsPointsAndRank)
{
    ZRN_ActivityLayerQixia* pane = openPane(10012);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(shown(pane->getNodeFree()));
    EXPECT_FALSE(shown(pane->getNodeCostCoin()));
    EXPECT_EQ(text(pane->getLabelFreeCount()), "免费1次");
    EXPECT_EQ(text(pane->getLabelCostGlod2()), "2500");
    EXPECT_EQ(text(pane->getLabelCurRank()), "未上榜");
    EXPECT_TRUE(shown(pane->getNodeCurRank()));
    EXPECT_FALSE(shown(pane->getNodeRewardExchange()));
    const uint32_t gold = roster->player.gold;
    const size_t partners = roster->player.partners.size();

    // The free draw goes out without a box; its result window opens, the price shows.
    pane->onToyOneClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(m_server.waitForFrame(Activities::kQixiaDraw, 3s).has_value());
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_ToyLayerRewardOne>(m_pScene) != nullptr; }));
    ASSERT_TRUE(waitUntil([pane] { return shown(pane->getNodeCostCoin()); }));
    EXPECT_FALSE(shown(pane->getNodeFree()));
    EXPECT_EQ(text(pane->getLabelCostGlod1()), "280");
    ASSERT_TRUE(waitUntil([pane] { return text(pane->getLabelIntegration()) == "10"; }));
    EXPECT_EQ(roster->player.gold, gold) << "the free draw costs nothing";

    // Ten draws ask first: "取消" sends nothing, "确定" pays and ranks the player.
    pane->onToyTenClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(pressBox(false));
    // Gives a wrongly sent request time to arrive; the count then stays at the single free draw.
    runFrames(3);
    EXPECT_EQ(drawRequests(), 1u);
    pane->onToyTenClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(pressBox(true));
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_ToyLayerRewardTen>(m_pScene) != nullptr; }));
    // The ten draws add 100 points to the 10 of the free one, and 110 points take seventh place.
    ASSERT_TRUE(waitUntil([pane] { return text(pane->getLabelCurRank()) == "7"; }));
    EXPECT_EQ(text(pane->getLabelIntegration()), "110");
    // Gold and bonus gold are added up on both sides, so the check holds however the 2500 is split
    // between them.
    EXPECT_EQ(roster->player.gold + roster->player.goldBonus + Activities::kTenDrawCost,
              gold + zrntest::SamplePlayer::first().goldBonus);
    // One partner from the free draw and ten from the set.
    EXPECT_EQ(roster->player.partners.size(), partners + 11);
}

TEST_F(QixiaPane, AgainButtonOfAResultWindowClosesItOnlyWhenTheBoxIsConfirmed)
{
    {
        // The server's handlers use this state as well, so it is changed under its mutex. The
        // inner block releases the lock before onLoading asks for the state again. The day is set
        // along with the count so that the used-up free draw counts for today.
        std::lock_guard<std::mutex> lock(state->mutex);
        state->day = clock->today();
        state->freeDraws[0] = 0;
    }
    qixia()->onLoading();
    ASSERT_TRUE(waitUntil([] { return qixia()->getInfoQXLX()->getFreeTime() == 0; }));
    ZRN_ActivityLayerQixia* pane = openPane(10012);
    ASSERT_NE(pane, nullptr);
    pane->onToyOneClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(pressBox(true));
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_ToyLayerRewardOne>(m_pScene) != nullptr; }));
    // The counted reference keeps the window alive after it leaves the scene, so its parent can
    // still be looked at below.
    engine::RefPtr<ZRN_ToyLayerRewardOne> first = findOfType<ZRN_ToyLayerRewardOne>(m_pScene);

    pane->onOneMoreClicked(first.get());
    ASSERT_TRUE(pressBox(false));
    EXPECT_EQ(pane->getPendingResult(), nullptr);
    EXPECT_NE(first->getParent(), nullptr) << "取消 leaves the result window open";

    pane->onOneMoreClicked(first.get());
    ASSERT_TRUE(pressBox(true));
    // Checked without running a frame, so the window has to close within the button press itself.
    // It also means that the window found at the end is the second draw's and not this one.
    EXPECT_EQ(first->getParent(), nullptr) << "确定 closes it before the draw";
    ASSERT_TRUE(m_server.waitForFrames(Activities::kQixiaDraw, 2, 3s));
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_ToyLayerRewardOne>(m_pScene) != nullptr; }));
}

TEST_F(QixiaPane, ResultCodesShowTheirTextAndAClosedSubEventSendsNothing)
{
    ZRN_ActivityLayerQixia* pane = openPane(10013);
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(shown(pane->getNodeCurRank()));
    EXPECT_TRUE(shown(pane->getNodeRewardExchange()));
    const std::string rank = text(pane->getLabelCurRank());
    for (uint8_t code : {3, 7})
    {
        // The replies go straight to the pane, so the server's count of draw requests stays at 0
        // for the check further down.
        deliver(pane, BodyWriter().u32(10013).u8(0).u8(code).frame(ZRN_FunctionQixia::kDrawReply));
        runFrames(2);
    }
    EXPECT_EQ(floatingMessages(), (std::vector<std::string>{"元宝不足"})) << "code 7 has no text";
    EXPECT_EQ(findOfType<ZRN_ToyLayerRewardOne>(m_pScene), nullptr);
    EXPECT_EQ(text(pane->getLabelCurRank()), rank) << "the points draw never shows a rank";

    // Only the client's status is changed; the server still has the sub-event open. The refusal
    // must therefore come from the pane before anything is sent.
    qixia()->setStatusQXJF(false);
    pane->onToyOneClicked(nullptr, engine::ControlEvent::TouchUpInside);
    runFrames(3);
    EXPECT_EQ(drawRequests(), 0u);
    EXPECT_EQ(floatingMessages().back(), "活动已结束");
}

TEST_F(QixiaPane, RankRewardsAndThePointsRankingOpenOnTheCentre)
{
    ZRN_ActivityLayerQixia* pane = openPane(10012);
    ASSERT_NE(pane, nullptr);
    pane->onViewRewardClicked(nullptr);
    ZRN_QixiaLayerRewardView* view = findOfType<ZRN_QixiaLayerRewardView>(window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view->getLabelTitle()), "招募奖励");
    EXPECT_EQ(text(view->getLabelRank()), "未上榜") << "rank 0 leaves the layout's text";
    EXPECT_TRUE(view->getNodeReward(0)->getChildren().empty());
    std::vector<ZRN_QixiaRewardUnit*> rows;
    // Held in a std::function so that the lambda can call itself by name. Rows are gathered in
    // child order, which the checks below take to be first tier to last.
    std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
        if (auto* row = dynamic_cast<ZRN_QixiaRewardUnit*>(node))
            rows.push_back(row);
        for (engine::Node* child : node->getChildren())
            collect(child);
    };
    collect(view->getNodeList());
    ASSERT_EQ(rows.size(), 3u);
    // A tier of a single place shows a number picture, while the tiers covering several places
    // show a range as text.
    EXPECT_TRUE(shown(rows[0]->getRankNum(1)));
    EXPECT_TRUE(shown(rows[0]->getNodeRank123()));
    EXPECT_EQ(text(rows[1]->getLabelRankNum()), "2-3");
    EXPECT_EQ(text(rows[2]->getLabelRankNum()), "4-10");
    EXPECT_GT(rows[0]->getPositionY(), rows[2]->getPositionY()) << "the first tier is on top";
    EXPECT_TRUE(shown(rows[0]->getSprBG()));
    EXPECT_FALSE(shown(rows[1]->getSprBG()));
    EXPECT_EQ(rows[0]->getNodeReward(0)->getChildren().size(), 1u);
    // The view is closed before the ranking is asked for. Otherwise the wait below would find this
    // one at once and the title check would run on the wrong view.
    view->onCloseClick(nullptr);

    pane->onIntegrateRankClicked(nullptr);
    const auto request = m_server.waitForFrame(Activities::kQixiaRank, 3s);
    ASSERT_TRUE(request.has_value());
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_QixiaLayerRewardView>(window) != nullptr; }));
    view = findOfType<ZRN_QixiaLayerRewardView>(window);
    EXPECT_EQ(text(view->getLabelTitle()), "积分排名");
    EXPECT_FALSE(shown(view->getNodeList()));
    EXPECT_EQ(countOfType<ZRN_BossDamageRankUnit>(view->getNodeJifenList()), 10u);
}

TEST(QixiaRanking, ThePlayerTakesThePlaceOfTheirPointsAmongTheGeneratedPlayers)
{
    const zrntest::SamplePlayer& player = zrntest::SamplePlayer::first();
    struct Case
    {
        uint32_t points;
        uint16_t place;
    };
    // Place 0 means unranked: 10 points are too few, 20 take the last of ten places, and anything
    // from 900 up in this table is first.
    for (const Case c : {Case{0, 0}, Case{10, 0}, Case{20, 10}, Case{110, 7}, Case{900, 1}, Case{5000, 1}})
    {
        Activities::State state;
        state.points[Activities::kLimitedPointsType] = c.points;
        // 99 is no expected place, so the function has to write its result even when the player is
        // unranked.
        uint16_t place = 99;
        const auto rows = Activities::ranking(state, player, &place);
        EXPECT_EQ(place, c.place) << c.points;
        EXPECT_EQ(rows.size(), 10u);
        if (c.place)
        {
            // Places count from 1 and rows from 0, so place 7 is rows[6]. For place 0 the index
            // would fall outside the list, hence the check above.
            EXPECT_EQ(rows[c.place - 1].roleId, player.roleId) << c.points;
        }
    }
}
