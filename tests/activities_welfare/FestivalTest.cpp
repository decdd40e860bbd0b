/*
 * Tests the festival pane: the rows for the ways of getting the token, the text for a festival
 * that is over, and the button that opens the exchange. Festival replies go to the festival
 * function, which the pane is created from, while the exchange belongs to the welfare controller.
 * Opening it may therefore need a detail request first, and the pane has to remember that it
 * asked. The fixture loads the table of ways and builds the sample replies.
 */
#include "WelfareFixture.h"

#include "PopUps.h"
#include "activities/ZRN_ActivityFestival.h"
#include "activities/ZRN_ActivityLayerExchange.h"
#include "activities/ZRN_ActivityLayerFestival.h"
#include "activities/ZRN_FunctionFestival.h"
#include "items/ZRN_CollectionInfo.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemNodeCollect.h"
#include "ui/Label.h"

namespace
{
using namespace welfaretest;

class Festival : public WelfareFixture
{
protected:
    void SetUp() override
    {
        WelfareFixture::SetUp();
        // The pane looks up each way id of the message in this table, so without it no way would
        // have a record and no row would appear.
        ASSERT_TRUE(ZRN_ItemCollection::getInstance()->load());
    }
    void destroyExtraSingletons() override
    {
        ZRN_ItemCollection::destroyInstance();
        WelfareFixture::destroyExtraSingletons();
    }
    // Gives null when no function of this type is registered or when it is of another class. It is
    // asked for anew on each call, so no pointer outlives the manager.
    static ZRN_FunctionFestival* festival()
    {
        return dynamic_cast<ZRN_FunctionFestival*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionFestival::kFunctionType));
    }
    // The stand-in's festival with a plain text.
    static zrntest::GameFrame running()
    {
        // The u32 after the two strings is the end time, set close to the largest value so that
        // the festival is still running. The ids of the exchange and the token follow, then a
        // count of 2 and the way ids 1 and 2.
        zrntest::BodyWriter body;
        body.u16(1).u16(1).str("").str("春节期间闯关可得节日信物。").u32(UINT32_MAX - 1).u16(SampleWelfare::kFestivalExchange);
        body.u16(SampleWelfare::kFestivalToken).u16(2).u16(1).u16(2);
        return body.frame(SampleWelfare::kFestivalReply);
    }
    static zrntest::GameFrame closed() { return zrntest::BodyWriter().u16(0).frame(SampleWelfare::kFestivalReply); }
    // Returns the rows in the order of the container's children and passes over children of other
    // kinds. The pointers stay owned by the pane.
    static std::vector<ZRN_ItemNodeCollect*> wayRows(ZRN_ActivityLayerFestival* pane)
    {
        std::vector<ZRN_ItemNodeCollect*> rows;
        for (engine::Node* child : pane->getWayContainer()->getChildren())
            if (auto* row = dynamic_cast<ZRN_ItemNodeCollect*>(child))
                rows.push_back(row);
        return rows;
    }
};

TEST_F(Festival, WaysWithoutARecordGiveNoRowAndTheFirstIsOnTop)
{
    zrntest::BodyWriter body;
    // Three way ids are sent, 1, 999 and 2. Only 999 has no record, which leaves two rows. The end
    // time of 0 is behind any clock and gives the text for a finished festival.
    body.u16(1).u16(1).str("").str("节日").u32(0).u16(210).u16(1901).u16(3).u16(1).u16(999).u16(2);
    deliver(festival(), body.frame(SampleWelfare::kFestivalReply));
    ZRN_ActivityLayerFestival* pane = ZRN_ActivityLayerFestival::create(festival());
    ASSERT_NE(pane, nullptr);
    const std::vector<ZRN_ItemNodeCollect*> rows = wayRows(pane);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getWay()->getwayID(), 1);
    // Heights grow upwards, so the larger y is the higher row.
    EXPECT_GT(rows[0]->getPositionY(), rows[1]->getPositionY()) << "the first way on top";
    EXPECT_EQ(pane->getTimeLabel()->getString(), "活动已结束") << "an end time already past";
}

TEST_F(Festival, OnlyTheDetailThePaneAskedForOpensTheExchange)
{
    deliver(festival(), running());
    std::vector<WelfareActivity> list = sample();
    pushList(list);
    // The list alone brings no detail. If one were already held, the click would have no reason to
    // wait, and the rest of the test would check nothing.
    ASSERT_FALSE(welfare()->queryActivityByID(SampleWelfare::kFestivalExchange)->getHasDetailInfo());
    ZRN_ActivityLayerFestival* pane = ZRN_ActivityLayerFestival::create(festival());
    ASSERT_NE(pane, nullptr);
    m_pScene->addChild(pane);
    // The server gives no answers from here on, so the test alone decides which detail arrives and
    // when.
    m_server.setSilent(true);

    const auto exchangeOpen = [this] { return findOfType<ZRN_ActivityLayerExchange>(m_pScene) != nullptr; };
    // This goes to the pane without a click before it. A pane that opened on any detail would fail
    // here.
    deliver(pane, SampleWelfare(list).info(zrntest::BodyWriter().u16(205).frame(SampleWelfare::kInfo)));
    EXPECT_FALSE(exchangeOpen()) << "nothing was asked yet";
    pane->onExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(pane->isWaitingForExchange());
    ASSERT_TRUE(m_server.waitForFrames(SampleWelfare::kInfo, 1, std::chrono::seconds(15)));
    const zrntest::GameFrame other = SampleWelfare(list).info(zrntest::BodyWriter().u16(205).frame(SampleWelfare::kInfo));
    // The controller stores the detail before the pane hears of it, as in the running client. The
    // pane is waiting now, but for another id than 205.
    deliver(welfare(), other);
    deliver(pane, other);
    EXPECT_FALSE(exchangeOpen()) << "another window's detail";
    // The pane's own detail arrives after a list dropped the exchange activity: it says so and
    // stops waiting.
    deliver(welfare(), SampleWelfare(only({202})).list());
    // Built from the full list, although the controller has just been given a list with 202 alone.
    // This gives a correct reply for an activity that is no longer held.
    const zrntest::GameFrame own =
        SampleWelfare(list).info(zrntest::BodyWriter().u16(SampleWelfare::kFestivalExchange).frame(SampleWelfare::kInfo));
    deliver(welfare(), own);
    deliver(pane, own);
    EXPECT_FALSE(exchangeOpen());
    EXPECT_EQ(floatingMessages().back(), "兑换活动暂未开启");
    // A pane left waiting would react to a later detail that nobody is expecting any more.
    EXPECT_FALSE(pane->isWaitingForExchange());
    pane->removeFromParent();
    runFrames(2);
}
} // namespace
