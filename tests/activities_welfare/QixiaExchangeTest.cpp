/*
 * Tests how the points draw's pane opens its exchange window, which needs a detail held by the
 * welfare controller. A click opens the window at once when the detail is there; otherwise it
 * sends a request and the pane waits for the reply with that id. Replies are delivered to the
 * controller first and then to the pane, since the pane depends on what the controller has stored.
 * Helpers open the pane inside the activity centre and count the exchange windows in the running
 * scene.
 */
#include "WelfareFixture.h"

#include "BodyReader.h"
#include "PopUps.h"
#include "activities/ZRN_ActivityLayerExchange.h"
#include "activities/ZRN_ActivityLayerQixia.h"
#include "scene/Director.h"
#include "ui/Label.h"

#include <chrono>

namespace
{
using namespace welfaretest;
namespace Activities = zrntest::ActivityMessages;

// The points draw's pane in the activity centre with the welfare list beside it.
class QixiaExchange : public WelfareFixture
{
protected:
    ZRN_ActivityLayerQixia* openPointsPane()
    {
        // The qualified name picks the base fixture's list, which holds the ids of the activity
        // centre. The welfare fixture has a pushList of its own for welfare activities, and the
        // tests need both.
        activitytest::ActivityFixture::pushList({Activities::kLimitedDraw, Activities::kPointsDraw});
        int id = Activities::kPointsDraw;
        ZRN_ActivityLayerMainNew* centre = openCentre(&id);
        // Null when the centre did not open or holds no such pane, so the tests check the result
        // before using it.
        return centre ? findOfType<ZRN_ActivityLayerQixia>(centre) : nullptr;
    }
    // Collects every exchange window instead of stopping at the first, so that a window opened
    // twice is noticed. The pointers are not owned and must be fetched again after a window
    // closes.
    std::vector<ZRN_ActivityLayerExchange*> exchanges() const
    {
        std::vector<ZRN_ActivityLayerExchange*> found;
        collect(engine::Director::getInstance()->getRunningScene(), found);
        return found;
    }
    // Visits the node itself, then its children, depth first. The node must not be null, since its
    // children are read without a check.
    static void collect(engine::Node* node, std::vector<ZRN_ActivityLayerExchange*>& found)
    {
        if (auto* window = dynamic_cast<ZRN_ActivityLayerExchange*>(node))
            found.push_back(window);
        for (engine::Node* child : node->getChildren())
            collect(child, found);
    }
    // Builds the request for this id and lets the sample answer it, so a delivered detail has the
    // same form as one that was asked for.
    static zrntest::GameFrame infoOf(const std::vector<WelfareActivity>& list, uint16_t id)
    {
        return SampleWelfare(list).info(zrntest::BodyWriter().u16(id).frame(SampleWelfare::kInfo));
    }
};

TEST_F(QixiaExchange, OnlyTheDetailThePaneAskedForOpensItsExchange)
{
    pushQixia(0, 0);
    // Sets one kind of points to 95. The exchange window's header must show this number later,
    // which proves that it reads the points and not an item count.
    deliver(ZRN_Singleton<ZRN_SystemIntegrate>::getInstance(),
            zrntest::BodyWriter().u16(1).u16(Activities::kPointsDrawType).u32(95).frame(ZRN_SystemIntegrate::kReply));
    const std::vector<WelfareActivity> list = sample();
    WelfareFixture::pushList(list);
    // Without a detail the first click has to ask for one; this is the path the test is about.
    ASSERT_FALSE(welfare()->queryActivityByID(Activities::kPointsExchange)->getHasDetailInfo());
    ZRN_ActivityLayerQixia* pane = openPointsPane();
    ASSERT_NE(pane, nullptr);

    deliver(welfare(), infoOf(list, 205));
    deliver(pane, infoOf(list, 205));
    EXPECT_TRUE(exchanges().empty()) << "nothing was asked yet";

    pane->onExchangeRewardClicked(nullptr);
    EXPECT_TRUE(pane->isWaitingForExchange());
    ASSERT_TRUE(m_server.waitForFrames(SampleWelfare::kInfo, 1, std::chrono::seconds(15)));
    const zrntest::GameFrame request = m_server.framesOf(SampleWelfare::kInfo).at(0);
    // The request's body begins with the id as a u16. Reading it back shows that the pane asks for
    // its own exchange and not for the activity of the draw.
    zrntest::BodyReader asked(request.body);
    EXPECT_EQ(asked.u16(), Activities::kPointsExchange) << "the detail of the points draw's exchange";

    // Another window's detail leaves the pane waiting.
    deliver(welfare(), infoOf(list, 209));
    deliver(pane, infoOf(list, 209));
    EXPECT_TRUE(exchanges().empty()) << "another window's detail";
    EXPECT_TRUE(pane->isWaitingForExchange());

    // Its own opens the exchange, its header showing the type-2 points the first row costs.
    deliver(welfare(), infoOf(list, Activities::kPointsExchange));
    deliver(pane, infoOf(list, Activities::kPointsExchange));
    EXPECT_FALSE(pane->isWaitingForExchange());
    std::vector<ZRN_ActivityLayerExchange*> open = exchanges();
    // Exactly one window, so delivering to the controller and then to the pane does not open two.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->getActivityId(), Activities::kPointsExchange);
    EXPECT_EQ(open[0]->getCountLabel()->getString(), "95");
    // The same detail again opens nothing more.
    deliver(pane, infoOf(list, Activities::kPointsExchange));
    // The first reply ended the wait, so the pane treats this one like any detail it did not ask
    // for.
    EXPECT_EQ(exchanges().size(), 1u);
    open[0]->onCloseClick(nullptr);
    // Frames run before the search, which gives the closed window time to leave the scene.
    runFrames(2);
    EXPECT_TRUE(exchanges().empty());

    // With the detail held the button opens it at once, asking nothing.
    pane->onExchangeRewardClicked(nullptr);
    EXPECT_FALSE(pane->isWaitingForExchange());
    ASSERT_EQ(exchanges().size(), 1u);
    // The server's record covers the whole test, so the 1 is still the request of the first click.
    EXPECT_EQ(m_server.framesOf(SampleWelfare::kInfo).size(), 1u);
    exchanges()[0]->onCloseClick(nullptr);
    runFrames(2);
}

TEST_F(QixiaExchange, AListThatDropsTheExchangeWhileThePaneWaitsSaysSo)
{
    pushQixia(0, 0);
    const std::vector<WelfareActivity> list = sample();
    WelfareFixture::pushList(list);
    ZRN_ActivityLayerQixia* pane = openPointsPane();
    ASSERT_NE(pane, nullptr);
    pane->onExchangeRewardClicked(nullptr);
    ASSERT_TRUE(pane->isWaitingForExchange());

    deliver(welfare(), SampleWelfare(only({202})).list());
    // The controller no longer lists this id and takes no detail for it. When the pane hears the
    // same frame it finds no activity, shows the message and ends its wait.
    deliver(welfare(), infoOf(list, Activities::kPointsExchange));
    deliver(pane, infoOf(list, Activities::kPointsExchange));
    EXPECT_TRUE(exchanges().empty());
    EXPECT_EQ(floatingMessages().back(), "兑换活动暂未开启");
    EXPECT_FALSE(pane->isWaitingForExchange());

    // Without the activity the button does nothing at all.
    const size_t asked = m_server.framesOf(SampleWelfare::kInfo).size();
    pane->onExchangeRewardClicked(nullptr);
    EXPECT_FALSE(pane->isWaitingForExchange());
    EXPECT_EQ(m_server.framesOf(SampleWelfare::kInfo).size(), asked);
    EXPECT_TRUE(exchanges().empty());
}
} // namespace
