#include "ActivityFixture.h"
#include "RecruitMessages.h"
#include "activities/ZRN_ActivityDoubleRecharge.h"
#include "activities/ZRN_ActivityLayerDoubleRecharge.h"
#include "activities/ZRN_ActivityLayerToyDiscount.h"
#include "activities/ZRN_ActivityToyDiscount.h"
#include "activities/ZRN_FunctionDoubleRecharge.h"
#include "activities/ZRN_FunctionToyDiscount.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/NSGameHelper.h"
#include "shops/ZRN_FunctionToy.h"
#include "ui/Label.h"

namespace
{
using namespace activitytest;
namespace Recruit = zrntest::RecruitMessages;

// The recruit discount and the double recharge as the activity centre shows them.
class BonusActivities : public ActivityFixture
{
protected:
    template <class F>
    static F* function()
    {
        // The cast gives null if the manager has no function of this type or holds one of another
        // class, and the callers use the result unchecked.
        return dynamic_cast<F*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(F::kFunctionType));
    }
    static void now(uint32_t time)
    {
        // The client takes the server time from the heartbeat reply, so delivering one moves its
        // clock without waiting.
        deliver(ZRN_ClientSocket::getInstance()->getHeartBit(), BodyWriter().u32(time).frame(SocketHeartBit::kHeartReply));
    }
    // The recruit box as both controllers hear it, the recruit controller first.
    static void box(const Recruit::Discount& discount)
    {
        const GameFrame frame = Recruit::boxInfo(discount);
        deliver(function<ZRN_FunctionToy>(), frame);
        deliver(function<ZRN_FunctionToyDiscount>(), frame);
    }
    static void doubleRecharge(uint8_t flag)
    {
        deliver(function<ZRN_FunctionDoubleRecharge>(), BodyWriter().u8(flag).frame(ZRN_FunctionDoubleRecharge::kStatePush));
    }

    static constexpr uint32_t kNow = kOpening + 3600;
};

TEST_F(BonusActivities, TheRecruitDiscountHasABannerUntilItsEndAndItsDotUntilThePaneOpens)
{
    now(kNow);
    ZRN_FunctionToyDiscount* discount = function<ZRN_FunctionToyDiscount>();
    deliver(discount, BodyWriter().u16(0).frame(Recruit::kBoxInfoReply));
    EXPECT_FALSE(discount->getIsActived());
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, so each part of the count-down text has a
    // value of its own and a swapped or dropped part would show.
    box({80, kNow + 90061});
    EXPECT_TRUE(discount->getIsActived());
    EXPECT_TRUE(discount->activated());
    deliver(discount, BodyWriter().u16(0).frame(Recruit::kBoxInfoReply));
    EXPECT_TRUE(discount->getIsActived()) << "a reply without a box leaves the dot as it was";

    pushList({Activities::kToyDiscount});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(bannerIds(window), (std::vector<int>{Activities::kToyDiscount}));
    // The centre opened the pane: the dot is gone, and the count-down shows the time left.
    EXPECT_FALSE(window->getBanners()[0]->isActive());
    EXPECT_FALSE(discount->getIsActived());
    auto* pane = findOfType<ZRN_ActivityLayerToyDiscount>(window->getPaneHolder());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->getTimeLabel()->getString(), NSGameHelper::formatTimeStringDHMS(90061));

    // A later box with the discount sets the dot again.
    box({80, kNow + 90061});
    // The banner was built while the dot was off, so it is refreshed before its state is read
    // again.
    window->getBanners()[0]->dirtyWindow();
    EXPECT_TRUE(window->getBanners()[0]->isActive());

    // Past the end: the count-down stops at zero and the next rebuild has no banner.
    now(kNow + 90061 + 5);
    // The tick is called by hand with the clock 5 s past the end. The time left would be -5, and
    // the label has to show zero instead of a negative or wrapped value.
    pane->updateTime(1.f);
    EXPECT_EQ(pane->getTimeLabel()->getString(), NSGameHelper::formatTimeStringDHMS(0));
    EXPECT_FALSE(discount->activated());
    pushList({Activities::kToyDiscount});
    window->reset();
    EXPECT_TRUE(bannerIds(window).empty());
}

TEST_F(BonusActivities, TheDoubleRechargeFollowsItsPush)
{
    ZRN_FunctionDoubleRecharge* recharge = function<ZRN_FunctionDoubleRecharge>();
    pushList({Activities::kDoubleRecharge});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(bannerIds(window).empty()) << "not running before the push";

    doubleRecharge(1);
    EXPECT_TRUE(recharge->activated());
    // Created once and kept to the end of the test: its answer changes with the later push, which
    // shows that it reads the controller's state at each call.
    const std::shared_ptr<ZRN_ActivityDoubleRecharge> activity = ZRN_ActivityDoubleRecharge::create();
    EXPECT_TRUE(activity->actived());
    pushList({Activities::kDoubleRecharge});
    window->reset();
    ASSERT_EQ(bannerIds(window), (std::vector<int>{Activities::kDoubleRecharge}));
    EXPECT_FALSE(window->getBanners()[0]->isActive()) << "the pane the centre opened cleared it";
    auto* pane = findOfType<ZRN_ActivityLayerDoubleRecharge>(window->getPaneHolder());
    ASSERT_NE(pane, nullptr);

    // Its button asks for the recharge function on the next frame, which is closed.
    pane->onRechargeClick(nullptr, engine::ControlEvent::TouchUpInside);
    // Still empty right after the click, because the request waits for the next frame. The message
    // can be expected only once frames have run.
    EXPECT_TRUE(floatingMessages().empty());
    runFrames(2);
    EXPECT_EQ(floatingMessages(), (std::vector<std::string>{"充值功能暂不开放"}));

    doubleRecharge(0);
    EXPECT_FALSE(activity->actived());
    pushList({Activities::kDoubleRecharge});
    window->reset();
    EXPECT_TRUE(bannerIds(window).empty());
}

TEST_F(BonusActivities, TheStandInDiscountsTheBoxWhileTheDiscountRuns)
{
    const Recruit::Discount running{Activities::kToyDiscountPercent, kNow + 100};
    // The multiplication comes first, so the integer division cuts off only the final result.
    // Dividing 80 by 100 first would give 0.
    EXPECT_EQ(Recruit::priceOf(2, running), Recruit::kCost10 * 80 / 100);
    EXPECT_EQ(Recruit::priceOf(2, {}), Recruit::kCost10);
    box(running);
    ASSERT_NE(function<ZRN_FunctionToy>()->getShopBoxInfo(), nullptr);
    EXPECT_EQ(function<ZRN_FunctionToy>()->getShopBoxInfo()->getCost10(), static_cast<int32_t>(Recruit::kCost10 * 80 / 100));
    EXPECT_TRUE(function<ZRN_FunctionToy>()->getShopBoxInfo()->getisOpenActivity());
    EXPECT_EQ(schedule->isOpen(Activities::kToyDiscount), true);
    EXPECT_EQ(Activities::doubleRechargeFrame(*schedule).body, zrntest::Bytes{1});
    // The clock is put exactly on the end, and the flag is already 0 there: the end second no
    // longer belongs to the activity.
    clock->moveTo(schedule->endOf(Activities::kDoubleRecharge));
    EXPECT_EQ(Activities::doubleRechargeFrame(*schedule).body, zrntest::Bytes{0});
}
} // namespace
