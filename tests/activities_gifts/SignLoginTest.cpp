#include "GiftFixture.h"

#include "PopUps.h"
#include "activities/ZRN_ActivityLayerLoginRewards.h"
#include "activities/ZRN_ActivityLayerSign.h"
#include "activities/ZRN_ActivityLoginRewards.h"
#include "activities/ZRN_ActivityNodeLogin.h"
#include "activities/ZRN_ActivitySign.h"
#include "activities/ZRN_SignNodeEntrance.h"
#include "activities/ZRN_SignNodeItemView.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "social/ZRN_MailReward.h"
#include "ui/TableViewCell.h"

namespace
{
using namespace gifttest;

// One day of either list; the login list leaves out doubled.
struct Day
{
    std::vector<uint32_t> coins;
    // The high bit turns doubling on and the low bits give the VIP level it starts from: 0x85
    // doubles from VIP 5, 0x81 from VIP 1, and 0 never doubles.
    uint8_t doubled;
    // 2 can be taken now and 3 has been taken. 0 shows the calendar's not-signed mark, or on the
    // login pane the not-complete one.
    uint8_t status;
};

// An empty day still writes its count of 0 and the closing zero word, 4 bytes, so the day after it
// is read from the right place. Two rewards take 2 + 2 x 6 + 2 = 16 bytes.
void writeRewards(BodyWriter& body, const std::vector<uint32_t>& coins)
{
    body.u16(static_cast<uint16_t>(coins.size()));
    for (uint32_t amount : coins)
        body.u16(1).u32(amount);
    body.u16(0);
}

// Writes three lists one after the other, each with its own count: rewards, doubling, status. A
// day is put together by position, so the lists must have the same length and order.
GameFrame signFrame(const std::vector<Day>& days)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(days.size()));
    for (const Day& day : days)
        writeRewards(body, day.coins);
    body.u16(static_cast<uint16_t>(days.size()));
    for (const Day& day : days)
        body.u8(day.doubled);
    body.u16(static_cast<uint16_t>(days.size()));
    for (const Day& day : days)
        body.u8(day.status);
    return body.frame(ZRN_FunctionSign::kListReply);
}

// Like the sign-in list but with two lists only; doubled is ignored.
GameFrame loginFrame(const std::vector<Day>& days)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(days.size()));
    for (const Day& day : days)
        writeRewards(body, day.coins);
    body.u16(static_cast<uint16_t>(days.size()));
    for (const Day& day : days)
        body.u8(day.status);
    return body.frame(ZRN_FunctionLoginReward::kListReply);
}

// The tests send {1, day, status} for an accepted request and a lone {0} for a refusal. The day
// counts from 1.
GameFrame dayReply(uint16_t number, std::vector<uint8_t> bytes)
{
    BodyWriter body;
    for (uint8_t byte : bytes)
        body.u8(byte);
    return body.frame(number);
}

// Sign-in tests, with the calendar reached through the activity centre.
class SignIn : public GiftFixture
{
protected:
    // The calendar as the pane of the sign-in activity.
    ZRN_ActivityLayerSign* openCalendar() { return openPane<ZRN_ActivityLayerSign>(ZRN_ActivitySign::kActivityId); }
    // Cell i is day i + 1, with no reversal.
    static ZRN_SignNodeItemView* cellOf(engine::TableView* table, int cell)
    {
        return findOfType<ZRN_SignNodeItemView>(table->cellAtIndex(cell));
    }
    // Drops the reward pop-ups shown so far.
    void closePopUps()
    {
        // findOfType gives one pop-up at a time, so this runs until none is left in the scene.
        while (auto* popup = findOfType<ZRN_LayerIconRewardMore>(m_pScene))
            popup->removeFromParent();
    }
};

// The calendar opens at the first day that can be signed. Once all five are signed it stays on the
// last, index 4. In the third case it passes day 1 with status 0 and stops at day 2 with status 1.
TEST_F(SignIn, TheCalendarOpensAtTheDayToSignAndTheBannerShowsIt)
{
    const struct
    {
        std::vector<uint8_t> statuses;
        int top;
        bool dot;
    } cases[] = {{{3, 3, 2, 0, 0}, 2, true}, {{3, 3, 3, 3, 3}, 4, false}, {{0, 1, 1, 1, 1}, 1, false}};
    for (const auto& c : cases)
    {
        std::vector<Day> days;
        for (uint8_t status : c.statuses)
            days.push_back({{100}, 0, status});
        deliver(sign(), signFrame(days));
        EXPECT_EQ(sign()->getVisibleIndex(), static_cast<size_t>(c.top));
        ZRN_ActivityLayerSign* calendar = openCalendar();
        ASSERT_NE(calendar, nullptr);
        engine::TableView* table = calendar->getTableView();
        EXPECT_FLOAT_EQ(table->getContentOffset().y,
                        offsetOfRow(table, c.top, ZRN_SignNodeItemView::getUnitSize().height));
        // Only a day of status 2 lights the dot; unsigned days of status 0 or 1 do not.
        EXPECT_EQ(centre()->getActivity(ZRN_ActivitySign::kActivityId)->actived(), c.dot);
        // Filled top-down: cell i is day i + 1, with its status's mark.
        ZRN_SignNodeItemView* top = cellOf(table, c.top);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getDay(), c.top + 1);
        const uint8_t status = c.statuses[static_cast<size_t>(c.top)];
        // A status of 1 shows none of the three marks, which the third case checks.
        EXPECT_EQ(top->getNodeSigned()->isVisible(), status == 3);
        EXPECT_EQ(top->getNodeNotSign()->isVisible(), status == 0);
        EXPECT_EQ(top->getNodeSignable()->isVisible(), status == 2);
    }
}

// The doubled amount is worked out when the reply is handled, from the day's VIP level and the
// role's level at that moment.
TEST_F(SignIn, ADoubledDayPaysTwiceFromItsVipLevel)
{
    // Day 1 doubles from VIP 5 (0x85), day 2 not at all, day 3 has no reward.
    deliver(sign(), signFrame({{{300, 700}, 0x85, 2}, {{400}, 0, 2}, {{}, 0x81, 2}}));
    ZRN_ActivityLayerSign* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    // At VIP 3 day 1 pays 300 and 700 as listed; at VIP 5 it pays 600 and 1400. Day 2 has no
    // doubling, so even VIP 12 gets a plain 400.
    const struct
    {
        uint8_t vip;
        uint8_t day;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    } cases[] = {
        {3, 1, {"300", "700"}, {"600", "1400"}},
        {5, 1, {"600", "1400"}, {"300"}},
        {12, 2, {"400"}, {"800"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("VIP " + std::to_string(c.vip) + ", day " + std::to_string(c.day));
        // The role must be set before the reply is delivered, as the pop-up's amounts depend on
        // it.
        setRole(23, c.vip);
        const GameFrame reply = dayReply(ZRN_FunctionSign::kSignReply, {1, c.day, 3});
        deliver(sign(), reply);
        deliver(calendar, reply);
        auto* popup = findOfType<ZRN_LayerIconRewardMore>(m_pScene);
        ASSERT_NE(popup, nullptr);
        for (const std::string& text : c.shown)
            EXPECT_TRUE(showsText(popup, text)) << text;
        for (const std::string& text : c.notShown)
            EXPECT_FALSE(showsText(popup, text)) << text;
        // A pop-up left open would be found in the next case and its old amounts checked.
        closePopUps();
    }
    uint8_t status = 0;
    bool doubled = false;
    uint8_t vip = 0;
    // The index counts from 0, unlike the day in a reply, and the three variables are filled in by
    // the call. The level returned is the day's 5, not the role's 12.
    ASSERT_NE(sign()->getReawrdByIndex(0, status, doubled, vip), nullptr);
    EXPECT_EQ(status, 3) << "the controller took the new status";
    EXPECT_TRUE(doubled);
    EXPECT_EQ(vip, 5);

    // A day without rewards queues no pop-up; a refusal shows its text; day 0 changes nothing.
    const GameFrame empty = dayReply(ZRN_FunctionSign::kSignReply, {1, 3, 3});
    deliver(sign(), empty);
    deliver(calendar, empty);
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(m_pScene), nullptr);
    deliver(calendar, dayReply(ZRN_FunctionSign::kSignReply, {0}));
    EXPECT_EQ(PopUps::floatingMessages().back(), "不可领取");
    // Day 0 has no index before it: taking 1 off would point outside the list.
    const GameFrame zero = dayReply(ZRN_FunctionSign::kSignReply, {1, 0, 0});
    deliver(sign(), zero);
    deliver(calendar, zero);
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(m_pScene), nullptr);
    // The replies above have signed days 1, 2 and 3, so a stray write by day 0 would show as a
    // status of 0.
    for (size_t day = 0; day < 3; ++day)
    {
        ASSERT_NE(sign()->getReawrdByIndex(day, status, doubled, vip), nullptr);
        EXPECT_EQ(status, 3) << "day " << day + 1 << " keeps its status";
    }
}

// Table cells are reused, so filling one has to undo everything the day before left in it.
TEST_F(SignIn, ACellShowsItsDaysDoubleMarkAndIconsWhenReused)
{
    deliver(sign(), signFrame({{{100, 200, 300}, 0x85, 3}, {{400}, 0, 2}}));
    // Registers an already loaded frame under the name of the VIP 5 mark, so the cell finds a
    // frame by that name.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("partner_star.png"), "icon_vip5_double.png");
    engine::RefPtr<ZRN_SignNodeItemView> cell(ZRN_SignNodeItemView::create());
    ASSERT_NE(cell, nullptr);
    uint8_t status = 0;
    bool doubled = false;
    uint8_t vip = 0;
    ZRN_MailReward* reward = sign()->getReawrdByIndex(0, status, doubled, vip);
    cell->setDataSignData(reward, doubled, vip);
    EXPECT_TRUE(cell->getNodeDouble()->isVisible());
    EXPECT_TRUE(cell->getSpVipDouble()->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("icon_vip5_double.png")))
        << "the double mark of VIP 5";
    // The container is fetched once and used again after the refill, which swaps the icons inside
    // it but keeps the container.
    engine::Node* icons = cell->getNodePos()->getChildByTag(ZRN_ActivityNode::kIconContainerTag);
    ASSERT_NE(icons, nullptr);
    // Icons have consecutive tags from kFirstIconTag, in reward order.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(icons->getChildByTag(ZRN_ActivityNode::kFirstIconTag + i), nullptr) << i;

    // Reused for day 2: one icon, in the first tag, no double mark.
    reward = sign()->getReawrdByIndex(1, status, doubled, vip);
    cell->setDataSignData(reward, doubled, vip);
    EXPECT_FALSE(cell->getNodeDouble()->isVisible());
    // Three icons before and one now: leftovers from day 1 would be counted here.
    EXPECT_EQ(icons->getChildrenCount(), 1u);
    EXPECT_TRUE(showsText(icons->getChildByTag(ZRN_ActivityNode::kFirstIconTag), "400"));
}

// Takes the calendar through two days with the server deciding: sign, be refused, then sign up
// again after midnight.
TEST_F(SignIn, TheStandInTakesOneSignADayFromTheHomeIconsCalendar)
{
    sign()->onLoading();
    ASSERT_TRUE(waitUntil([] { return sign()->getDayCount() == Gifts::kSignDays; }));
    EXPECT_TRUE(sign()->signable());
    // The hanging icon opens the calendar on the detail layer, with its close button.
    engine::RefPtr<ZRN_SignNodeEntrance> icon(dynamic_cast<ZRN_SignNodeEntrance*>(sign()->createEntrance()));
    ASSERT_NE(icon, nullptr);
    // Takes the outcome of opening; code 0 means the calendar came up.
    ZRN_ResultDetail detail;
    icon->onEnterFunction(&detail);
    EXPECT_EQ(detail.getCode(), 0);
    auto* calendar = findOfType<ZRN_ActivityLayerSign>(m_pScene);
    ASSERT_NE(calendar, nullptr);
    ZRN_SignNodeItemView* first = cellOf(calendar->getTableView(), 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->getNodeSignable()->isVisible());

    // Day 1 doubles from VIP 2: the sample's VIP 3 gets it twice.
    first->onSignClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_LayerIconRewardMore>(m_pScene) != nullptr; }));
    EXPECT_EQ(m_coins.load(), 2 * 1100u);
    EXPECT_FALSE(sign()->signable());
    // The reply redraws the table, so the cell is looked up again before its mark is read.
    first = cellOf(calendar->getTableView(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getNodeSigned()->isVisible());
    closePopUps();

    // Once a day: again refused; tomorrow's day 2 is refused today too.
    first->onSignClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return !PopUps::floatingMessages().empty(); }));
    EXPECT_EQ(PopUps::floatingMessages().back(), "不可领取");
    // Still 2200: the refused request paid nothing.
    EXPECT_EQ(m_coins.load(), 2200u);

    // The next day: day 2 can be signed, day 1 stays signed.
    clock->toNextDay();
    // Moving the clock alone changes nothing on the client; it learns of the new day from the list
    // it asks for here.
    sign()->send_roleLogin_reward();
    ASSERT_TRUE(waitUntil([] { return sign()->signable(); }));
    uint8_t status = 0;
    bool doubled = false;
    uint8_t vip = 0;
    sign()->getReawrdByIndex(0, status, doubled, vip);
    EXPECT_EQ(status, 3);
    sign()->getReawrdByIndex(1, status, doubled, vip);
    EXPECT_EQ(status, 2);
    calendar->removeFromParent();
}

// Login reward tests, with the pane reached through the activity centre.
class LoginReward : public GiftFixture
{
protected:
    ZRN_ActivityLayerLoginRewards* openLoginPane()
    {
        return openPane<ZRN_ActivityLayerLoginRewards>(ZRN_ActivityLoginRewards::kActivityId);
    }
    // Day d of n sits in cell n - d, so with three days day 1 is cell 2.
    static ZRN_ActivityNodeLogin* rowOf(engine::TableView* table, int cell)
    {
        return findOfType<ZRN_ActivityNodeLogin>(table->cellAtIndex(cell));
    }
};

// Follows one claim by hand-built replies, from the opening position to the redrawn row.
TEST_F(LoginReward, DaysShowTheirStatusAndAClaimMarksTheDayFirst)
{
    deliver(login(), loginFrame({{{100}, 0, 3}, {{200}, 0, 2}, {{300}, 0, 0}}));
    EXPECT_TRUE(login()->drawable());
    // Index 1 is day 2, the first day that can be claimed; day 1 is done.
    EXPECT_EQ(login()->getVisibleIndex(), 1u);
    ZRN_ActivityLayerLoginRewards* pane = openLoginPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(centre()->getActivity(ZRN_ActivityLoginRewards::kActivityId)->actived());
    engine::TableView* table = pane->getTableView();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, offsetOfRow(table, 1, ZRN_ActivityNode::getNodeSize().height));
    // Reversed: cell 2 is day 1 on top.
    ZRN_ActivityNodeLogin* day1 = rowOf(table, 2);
    ZRN_ActivityNodeLogin* day2 = rowOf(table, 1);
    ZRN_ActivityNodeLogin* day3 = rowOf(table, 0);
    ASSERT_TRUE(day1 && day2 && day3);
    EXPECT_EQ(day1->getDay(), 1);
    EXPECT_TRUE(day1->getNodeComplate()->isVisible());
    EXPECT_TRUE(day2->getNodeClicked()->isVisible());
    // The three marks exclude each other, so a claimable day must hide the other two.
    EXPECT_FALSE(day2->getNodeComplate()->isVisible() || day2->getNodeImcomplate()->isVisible());
    EXPECT_TRUE(day3->getNodeImcomplate()->isVisible());
    EXPECT_EQ(day3->getDescLabel()->getString(), "3");

    // {1, 2, 3}: the controller marks day 2 before the pane redraws.
    const GameFrame reply = dayReply(ZRN_FunctionLoginReward::kDrawReply, {1, 2, 3});
    deliver(login(), reply);
    deliver(pane, reply);
    auto* popup = findOfType<ZRN_LayerIconRewardMore>(m_pScene);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(showsText(popup, "200"));
    popup->removeFromParent();
    // Looked up again because the pane has redrawn its table since day2 was taken.
    day2 = rowOf(table, 1);
    ASSERT_NE(day2, nullptr);
    EXPECT_TRUE(day2->getNodeComplate()->isVisible());
    // Day 2 was the only day with status 2, so nothing is left to draw.
    EXPECT_FALSE(login()->drawable());

    // Day 0 changes nothing and shows nothing.
    const GameFrame zero = dayReply(ZRN_FunctionLoginReward::kDrawReply, {1, 0, 2});
    deliver(login(), zero);
    deliver(pane, zero);
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(m_pScene), nullptr);
    // Drawable would be true again if the status 2 in that reply had been written to some day.
    EXPECT_FALSE(login()->drawable());
}

TEST_F(LoginReward, TheStandInCountsLoginDaysOnItsClock)
{
    login()->onLoading();
    ASSERT_TRUE(waitUntil([] { return login()->getRewardCount() == Gifts::kLoginRewardDays; }));
    ZRN_ActivityLayerLoginRewards* pane = openLoginPane();
    ASSERT_NE(pane, nullptr);
    const int days = static_cast<int>(Gifts::kLoginRewardDays);
    // Day 1 is the top row and therefore the highest cell.
    ZRN_ActivityNodeLogin* first = rowOf(pane->getTableView(), days - 1);
    ASSERT_NE(first, nullptr);
    first->onClick(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_LayerIconRewardMore>(m_pScene) != nullptr; }));
    EXPECT_EQ(m_coins.load(), 1500u);
    EXPECT_FALSE(login()->drawable()) << "one login day, claimed";

    // Three days later: two more logins (the list asked on two days).
    clock->toNextDay();
    login()->send_role_login_reward_info();
    // Drawable was false after the claim, so this can only end once the new list has opened day 2.
    ASSERT_TRUE(waitUntil([] { return login()->drawable(); }));
    clock->toNextDay();
    clock->toNextDay();
    login()->send_role_login_reward_info();
    uint8_t status = 0;
    // Index 2 is day 3. The null check covers a list that has no such day, and the status is
    // captured by reference so each poll reads a fresh value.
    ASSERT_TRUE(waitUntil([&status] { return login()->getReawrdByIndex(2, status) && status == 2; }));
    login()->getReawrdByIndex(1, status);
    EXPECT_EQ(status, 2) << "day 2 still waits";
    // Day 4 is still closed although the clock has reached its fourth day, because only three of
    // those days had a login.
    login()->getReawrdByIndex(3, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(gifts->loginDays, 3u);
    // The total keeps growing across a gap, but the run in a row does not: logins on days 1, 2 and
    // 4 give 3 in total and a run of 1.
    EXPECT_EQ(gifts->consecutiveDays, 1u) << "a day missed starts the row again";
}
} // namespace
