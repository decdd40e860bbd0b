#include "ActivityFixture.h"
#include "RoleCentreMessages.h"
#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_MonthCardInfo.h"
#include "activities/ZRN_ActivityLayerMonthCard.h"
#include "activities/ZRN_ActivityMonthCard.h"
#include "player/ZRN_RoleData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <chrono>

namespace
{
using namespace activitytest;
using namespace std::chrono_literals;
namespace RoleCentre = zrntest::RoleCentreMessages;
using Pane = ZRN_ActivityLayerMonthCard;

// The month cards of the stand-in's role centre: the 25 card owned for 30 days, the 50 card not.
class MonthCard : public ActivityFixture
{
protected:
    void SetUp() override
    {
        ActivityFixture::SetUp();
        cards = std::make_shared<RoleCentre::State>();
        cards->player = zrntest::SamplePlayer::first();
        RoleCentre::answerRoleCentre(m_server, cards);
        // Delivered directly, so the record is there before any pane is created and no test has to
        // wait for it.
        deliver(shop(), RoleCentre::monthCards(*cards));
    }
    static ZRN_FunctionRechargeShop* shop()
    {
        return dynamic_cast<ZRN_FunctionRechargeShop*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionRechargeShop::kFunctionType));
    }
    // A missing label gives a text that matches none of the expected strings, so the check fails
    // with a readable message instead of a crash.
    static std::string text(engine::Label* label) { return label ? label->getString() : "<none>"; }
    static bool enabled(engine::ControlButton* button) { return button && button->isEnabled(); }

    std::shared_ptr<RoleCentre::State> cards;
};

TEST_F(MonthCard, TheBannerIsAlwaysThereWithoutARedDot)
{
    pushList({Activities::kMonthCard});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(bannerIds(window), (std::vector<int>{Activities::kMonthCard}));
    EXPECT_FALSE(window->getBanners()[0]->isActive());
    EXPECT_FALSE(ZRN_ActivityMonthCard::create()->actived());
    EXPECT_NE(findOfType<Pane>(window->getPaneHolder()), nullptr);
}

TEST_F(MonthCard, ThePaneShowsBothCardsAndDrawsTodaysGoldOnce)
{
    Pane* pane = Pane::create();
    ASSERT_NE(pane, nullptr);
    m_pScene->addChild(pane);
    EXPECT_EQ(text(pane->getLeftLabel(Pane::kCard25)), "剩余30天");
    EXPECT_EQ(text(pane->getLabel(Pane::kCard25, 2)), "售价25元");
    EXPECT_EQ(text(pane->getLabel(Pane::kCard25, 3)), "每日领取100元宝");
    EXPECT_EQ(text(pane->getLabel(Pane::kCard25, 4)), "今日可领取");
    EXPECT_TRUE(enabled(pane->getButton(Pane::kCard25)));
    EXPECT_EQ(text(pane->getLeftLabel(Pane::kCard50)), "未开通");
    EXPECT_FALSE(enabled(pane->getButton(Pane::kCard50)));

    // The card not owned sends nothing; the owned one draws and the cards come again.
    const uint32_t gold = cards->player.gold;
    // The click on the 50 card comes first, so a request it wrongly sent would be counted in
    // draws, where a single frame with body 1 is expected.
    pane->onLingqu50Click(nullptr, engine::ControlEvent::TouchUpInside);
    pane->onLingqu25Click(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(m_server.waitForFrame(RoleCentre::kDrawMonthCard, 5s));
    // The pane redraws from the record its controller read first.
    ASSERT_TRUE(waitUntil([pane] { return !enabled(pane->getButton(Pane::kCard25)); }));
    EXPECT_NE(shop()->getMonthCardInfo()->getIsDraw25(), 0);
    const std::vector<GameFrame> draws = m_server.framesOf(RoleCentre::kDrawMonthCard);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].body, zrntest::Bytes{1});
    EXPECT_EQ(ZRN_RoleData::getInstance()->getGold(), gold + cards->gold25) << "the gold push";
    EXPECT_EQ(pane->getButton(Pane::kCard25)->getCurrentTitle(), "已领取");
    EXPECT_EQ(text(pane->getLabel(Pane::kCard25, 4)), "今日已领取");

    // Drawn today: a second click sends nothing.
    pane->onLingqu25Click(nullptr, engine::ControlEvent::TouchUpInside);
    // Some frames pass first, so that a request put off to a later frame would still be sent
    // before the count is read.
    runFrames(5);
    EXPECT_EQ(m_server.framesOf(RoleCentre::kDrawMonthCard).size(), 1u);
}
} // namespace
