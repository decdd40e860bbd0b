#include "ActivityFixture.h"
#include "LoginMessages.h"
#include "OneTimeGiftMessages.h"
#include "Purse.h"
#include "SamplePlayer.h"
#include "activities/ZRN_ActivityCrlqNodeEntrance.h"
#include "activities/ZRN_ActivityFirstRechargeNodeEntrance.h"
#include "activities/ZRN_ActivityLayerCrlq.h"
#include "activities/ZRN_ActivityLayerFirstRecharge.h"
#include "activities/ZRN_CiriLibaoData.h"
#include "activities/ZRN_FirstRechargeData.h"
#include "activities/ZRN_FunctionCrlq.h"
#include "activities/ZRN_FunctionFirstRecharge.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_MailReward.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <chrono>

namespace
{
using namespace activitytest;
using namespace std::chrono_literals;
namespace Gifts = zrntest::OneTimeGiftMessages;
using Gift = ZRN_OneTimeGift;

constexpr uint32_t kHour = 3600;
constexpr uint16_t kCoin = 1;
constexpr uint16_t kToken = 1001;
constexpr uint16_t kPartner = 1002;

// One group of rewards as the messages carry it: pairs of id and amount, with items and partners
// in separate lists because their ids are separate number ranges. The id 1002 is a partner in one
// list and an item in the other.
struct Block
{
    std::vector<std::pair<uint16_t, uint32_t>> items;
    std::vector<std::pair<uint16_t, uint32_t>> partners;
};

// Writes the reward part that both info replies share: a u16 block count, then for each block a
// u16 item count with its u16 id and u32 amount pairs, and the same again for partners. One block
// with the single item {1, 500} takes 2 + 2 + 6 + 2 = 12 bytes. An empty list still writes its
// count of 0, which the reader needs to stay in step.
void writeBlocks(BodyWriter& body, const std::vector<Block>& blocks)
{
    body.u16(static_cast<uint16_t>(blocks.size()));
    for (const Block& block : blocks)
    {
        body.u16(static_cast<uint16_t>(block.items.size()));
        for (const auto& [id, amount] : block.items)
            body.u16(id).u32(amount);
        body.u16(static_cast<uint16_t>(block.partners.size()));
        for (const auto& [id, amount] : block.partners)
            body.u16(id).u32(amount);
    }
}

// The start time sits between the status and the blocks. The first-recharge reply has no such
// field, so the two layouts cannot be swapped.
GameFrame nextDayInfo(uint8_t status, uint32_t start, const std::vector<Block>& blocks)
{
    BodyWriter body;
    body.u8(status).u32(start);
    writeBlocks(body, blocks);
    return body.frame(ZRN_FunctionCrlq::kInfoReply);
}

GameFrame firstRechargeInfo(uint8_t status, const std::vector<Block>& blocks)
{
    BodyWriter body;
    body.u8(status);
    writeBlocks(body, blocks);
    return body.frame(ZRN_FunctionFirstRecharge::kInfoReply);
}

// "kind:id x amount" of each reward, in order.
std::vector<std::string> rewardsOf(const Gift& gift)
{
    // Types come out as numbers, 1 for an item and 2 for a partner, so 500 coins read "1:500 x"
    // would be wrong: the id comes before the amount, as in "1:1 x 500".
    std::vector<std::string> out;
    for (const ZRN_RewardData* reward : gift.getRewardData())
        out.push_back(std::to_string(reward->getType()) + ":" + std::to_string(reward->getValue()) + " x " +
                      std::to_string(reward->getCount()));
    return out;
}

// A buffer reading the body.
struct Body
{
    // The body is wrapped in a frame with a zeroed header and loaded as if it had been received,
    // then the read position is moved past the header, where a record expects to start. The check
    // is an EXPECT because a fatal ASSERT returns from its function and cannot be used in a
    // constructor. A temporary Body lives only to the end of the full expression, so the reference
    // from get() must not be kept longer.
    explicit Body(const zrntest::Bytes& body)
    {
        const zrntest::Bytes wire = GameFrame{0, 0, body}.encode();
        EXPECT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    }
    ZRN_MsgBuffer& get() { return buffer; }
    ZRN_MsgBuffer buffer;
};

class OneTimeGifts : public ActivityFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first because the handler below needs its server and clock. A
        // failed ASSERT here makes the test framework skip the test body, so no test runs without
        // its tables.
        ActivityFixture::SetUp();
        // The reward icons look up the item and partner tables.
        ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
        ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
        // The heartbeats tell the client the stand-in's clock.
        m_server.reply(zrntest::LoginMessages::kHeartbeat, [this](const GameFrame&) {
            // The clock is read when a heartbeat arrives, not when the handler is registered, so a
            // later move of the clock is passed on too.
            return std::vector<GameFrame>{zrntest::LoginMessages::heartbeatReply(clock->now())};
        });
    }
    void destroyExtraSingletons() override
    {
        // The tables go in the reverse order of their loading, and before the singletons the base
        // fixture destroys.
        ZRN_PartnerTemplateData::destroyInstance();
        ZRN_ItemTemplateData::destroyInstance();
        ActivityFixture::destroyExtraSingletons();
    }

    static ZRN_FunctionCrlq* nextDay() { return ZRN_FunctionCrlq::getInstance(); }
    static ZRN_FunctionFirstRecharge* firstRecharge() { return ZRN_FunctionFirstRecharge::getInstance(); }
    // The stand-in's clock and the client's server clock at that time.
    void at(uint32_t time)
    {
        // The clock moves first because the reply carries its new value. Delivering that reply
        // straight to the heartbeat object sets the client's idea of server time at once, so a
        // window made on the next line already counts from it.
        clock->moveTo(time);
        deliver(ZRN_ClientSocket::getInstance()->getHeartBit(),
                BodyWriter().u32(clock->now()).frame(SocketHeartBit::kHeartReply));
    }
    // The frame as the controller, then the window or entrance hears it.
    static void hear(const GameFrame& frame, ZRN_MsgDeliver* controller, ZRN_MsgDeliver* window)
    {
        // The controller takes in the new state first; a window told earlier would redraw from the
        // old one. With a null window only the controller hears the frame.
        deliver(controller, frame);
        if (window)
            deliver(window, frame);
    }
    // Puts a new window or entrance into the scene and hands it back. A null pointer passes
    // through untouched, so the caller's ASSERT_NE reports the failed creation instead of a crash
    // here.
    template <class W>
    W* shown(W* window)
    {
        if (window)
            m_pScene->addChild(window);
        return window;
    }
    // A missing button counts as disabled. Tests that expect a disabled button therefore check the
    // window for null first.
    static bool enabled(engine::ControlButton* button) { return button && button->isEnabled(); }
    // The marker keeps a missing label apart from an empty one, which matters because a finished
    // count-down is expected to show an empty text.
    static std::string text(engine::Label* label) { return label ? label->getString() : "<none>"; }
    static std::string title(engine::ControlButton* button, engine::ControlState state)
    {
        return button ? button->getTitleForState(state) : "<none>";
    }
    // A missing holder gives -1, so it cannot be mistaken for a holder without icons.
    static int iconsIn(engine::Node* holder)
    {
        return holder ? static_cast<int>(holder->getChildrenCount()) : -1;
    }
};

// Both record classes read the same block layout, so one body serves for the two of them: whole
// for the first, shortened for the second.
TEST_F(OneTimeGifts, RecordsReadEveryBlockAndARereadReplacesThem)
{
    // Two blocks; the second cut inside its partners.
    BodyWriter body;
    writeBlocks(body, {{{{kCoin, 500}, {kToken, 2}}, {{kPartner, 1}}}, {{}, {{kPartner, 1}}}});
    zrntest::Bytes bytes = body.frame(0).body;
    engine::RefPtr<ZRN_CiriLibaoData> nextDayRecord(ZRN_CiriLibaoData::create());
    ASSERT_TRUE(nextDayRecord->readMsgBuffer(Body(bytes).get()));
    ASSERT_EQ(nextDayRecord->getRewardData().size(), 2u);
    EXPECT_EQ(nextDayRecord->getRewardData().at(0)->getItemList().size(), 2u);
    EXPECT_EQ(nextDayRecord->getRewardData().at(1)->getPartnerList().size(), 1u);

    // The body ends in the last partner's four-byte amount. Cutting 3 bytes leaves its id and a
    // single byte of the amount, so the read fails in the second block after the first has been
    // read in full.
    bytes.resize(bytes.size() - 3);
    engine::RefPtr<ZRN_FirstRechargeData> rechargeRecord(ZRN_FirstRechargeData::create());
    EXPECT_FALSE(rechargeRecord->readMsgBuffer(Body(bytes).get()));
    EXPECT_EQ(rechargeRecord->getRewardData().size(), 1u) << "the whole block is kept";

    // A second read empties the list first.
    ASSERT_TRUE(nextDayRecord->readMsgBuffer(Body({0, 0}).get()));
    // The two zero bytes are a block count of 0, which is a valid message: the read succeeds and
    // the two earlier blocks are gone.
    EXPECT_TRUE(nextDayRecord->getRewardData().empty());
}

TEST_F(OneTimeGifts, ControllersReadStatusStartTimeAndRewardsAndClaims)
{
    // The two controllers differ before any message arrives: the next-day gift starts as unknown,
    // the first-recharge gift as pending. The entrance rules depend on this difference.
    EXPECT_EQ(nextDay()->getStatus(), Gift::kUnknown);
    EXPECT_EQ(firstRecharge()->getStatus(), Gift::kPending) << "pending until the server says";

    deliver(nextDay(), nextDayInfo(1, 777, {{{{kCoin, 500}}, {{kPartner, 1}}}, {{{kToken, 2}}, {}}}));
    EXPECT_EQ(nextDay()->getStatus(), 1);
    EXPECT_EQ(nextDay()->getStartTime(), 777u);
    EXPECT_TRUE(nextDay()->actived());
    // Items then partners of each block, block by block.
    EXPECT_EQ(rewardsOf(*nextDay()), (std::vector<std::string>{"1:1 x 500", "2:1002 x 1", "1:1001 x 2"}));
    // The info request forgets what was known.
    nextDay()->SendCirilingquInfo();
    EXPECT_EQ(nextDay()->getStatus(), Gift::kUnknown);
    EXPECT_EQ(nextDay()->getStartTime(), 0u);

    deliver(firstRecharge(), firstRechargeInfo(2, {{{{kToken, 5}}, {}}}));
    EXPECT_EQ(firstRecharge()->getStatus(), 2);
    EXPECT_EQ(rewardsOf(*firstRecharge()), (std::vector<std::string>{"1:1001 x 5"}));

    // The rows share the controllers' state and run in order. The successful reply has to be last,
    // because status 3 would hide whether the earlier replies left the status alone.
    const struct
    {
        zrntest::Bytes reply;
        uint8_t status;
    } claims[] = {
        {{}, 2},  // cut short: nothing changes
        {{0}, 2}, // refused
        {{2}, 2}, // not a success
        {{1}, 3}, // claimed
    };
    for (const auto& c : claims)
    {
        // This form of deliver takes the message id and the raw body, which lets the first row
        // send a body with no result byte at all.
        GameFixture::deliver(firstRecharge(), ZRN_FunctionFirstRecharge::kClaimReply, c.reply);
        EXPECT_EQ(firstRecharge()->getStatus(), c.status);
        GameFixture::deliver(nextDay(), ZRN_FunctionCrlq::kClaimReply, c.reply);
        // The next-day gift enters the loop at 0, since the info request above reset it, and the
        // first-recharge gift at 2. Only the single byte 1 moves either of them, and it leads to 3
        // from both starting points.
        EXPECT_EQ(nextDay()->getStatus(), c.reply == zrntest::Bytes{1} ? 3 : 0);
    }
    EXPECT_FALSE(firstRecharge()->actived());
}

// Runs each status through both controllers. They disagree only at 0, where the next-day gift
// still gets an entrance and the first-recharge gift gets none; at 3 both are gone.
TEST_F(OneTimeGifts, EntrancesAreMadeOnlyForAGiftToShow)
{
    const struct
    {
        uint8_t status;
        bool nextDayEntrance;
        bool rechargeEntrance;
    } cases[] = {
        {0, true, false}, {1, true, true}, {2, true, true}, {3, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.status));
        deliver(nextDay(), nextDayInfo(c.status, 0, {}));
        deliver(firstRecharge(), firstRechargeInfo(c.status, {}));
        // The RefPtr gives up its reference at the end of each round, so no entrance is carried
        // into the next status.
        engine::RefPtr<engine::Node> entrance(nextDay()->createEntrance());
        EXPECT_EQ(entrance != nullptr, c.nextDayEntrance);
        engine::RefPtr<engine::Node> recharge(firstRecharge()->createEntrance());
        EXPECT_EQ(recharge != nullptr, c.rechargeEntrance);
        // A dynamic_cast of null gives null, so rounds without an entrance skip the red dot check.
        if (auto* icon = dynamic_cast<ZRN_FunctionEntrance*>(recharge.get()))
        {
            // The flag is brought up to date by onResetWnd, so it must run before the flag is
            // read. Status 1 shows the entrance without the dot, because there is nothing to claim
            // yet.
            icon->onResetWnd();
            EXPECT_EQ(icon->getNodeFlag()->isVisible(), c.status == 2) << "the red dot";
        }
    }
}

// The entrance's and the window's count-downs at times before and after the start.
TEST_F(OneTimeGifts, CountDownsRunToTheStartTimeAndThenTheGiftCanBeClaimed)
{
    const uint32_t start = kOpening + 10 * kHour;
    // The remaining time is the start minus the clock: 61 seconds before it, the entrance shows
    // 00:01:01. The row at exactly the start is claimable, so the limit belongs to the claimable
    // side. The entrance and the window write the same time in different formats.
    const struct
    {
        uint32_t time;
        const char* entranceText;
        const char* windowText;
        bool claimable;
    } cases[] = {
        {start - kHour, "01:00:00", "01时00分00秒后可领取", false},
        {start - 61, "00:01:01", "00时01分01秒后可领取", false},
        {start - 1, "00:00:01", "00时00分01秒后可领取", false},
        {start, "", "", true},
        {start + 5 * kHour, "", "", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.time - start);
        at(c.time);
        // Every round delivers status 1 again, since a round at or after the start leaves the
        // controller at 2 and a later round would otherwise begin there.
        deliver(nextDay(), nextDayInfo(1, start, {{{{kCoin, 100}}, {}}}));
        auto* entrance = shown(ZRN_ActivityCrlqNodeEntrance::create(nextDay()));
        ASSERT_NE(entrance, nullptr);
        EXPECT_EQ(text(entrance->getTimeLabel()), c.entranceText);
        EXPECT_EQ(entrance->isCounting(), !c.claimable);
        auto* window = shown(ZRN_ActivityLayerCrlq::create(nextDay()));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(text(window->getTimeLabel()), c.windowText);
        EXPECT_EQ(enabled(window->getClaimButton()), c.claimable);
        // The message said 1 in every row. The 2 comes from the client, which raises the status
        // itself when its server clock has reached the start.
        EXPECT_EQ(nextDay()->getStatus(), c.claimable ? 2 : 1);
        EXPECT_EQ(title(window->getClaimButton(), engine::ControlState::Disabled), "不可领取");
        // Both leave the scene, so the next round is judged on freshly made ones alone.
        entrance->removeFromParent();
        window->removeFromParent();
    }
}

// Follows one gift through its life in an open window: waiting, claimable when the time comes,
// claimed, and finally unknown again after a new request.
TEST_F(OneTimeGifts, TheOpenWindowTurnsClaimableAtTheStartTimeButAClaimedGiftStaysClaimed)
{
    const uint32_t start = kOpening + 10 * kHour;
    // Two seconds remain, so the window and the entrance are created while they still count.
    at(start - 2);
    deliver(nextDay(), nextDayInfo(1, start, {{{{kCoin, 100}}, {}}}));
    auto* window = shown(ZRN_ActivityLayerCrlq::create(nextDay()));
    auto* entrance = shown(ZRN_ActivityCrlqNodeEntrance::create(nextDay()));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(entrance, nullptr);
    ASSERT_FALSE(enabled(window->getClaimButton()));

    // No message comes at the start time: the count-downs see it within a second.
    at(start);
    // Slightly more than a second, which leaves room for one step of a count-down that moves once
    // a second.
    runFor(1.1f);
    EXPECT_TRUE(enabled(window->getClaimButton()));
    EXPECT_EQ(text(window->getTimeLabel()), "");
    EXPECT_EQ(text(entrance->getTimeLabel()), "");
    EXPECT_FALSE(window->isCounting());
    EXPECT_FALSE(entrance->isCounting());

    // Claimed elsewhere: a new info says 3 with the start time past; the button never comes back.
    hear(nextDayInfo(3, start, {{{{kCoin, 100}}, {}}}), nextDay(), window);
    // Time runs on after the claim to catch a count-down that sees a past start and raises the
    // status again. With the start behind the clock, only the 3 itself keeps the button off.
    runFor(1.1f);
    EXPECT_EQ(nextDay()->getStatus(), 3);
    EXPECT_FALSE(enabled(window->getClaimButton()));
    EXPECT_EQ(title(window->getClaimButton(), engine::ControlState::Disabled), "已领取");
    // The entrance is told separately because hear passes a frame to one listener besides the
    // controller. The empty block list does no harm, as hiding depends on the status.
    deliver(entrance, nextDayInfo(3, start, {}));
    runFor(0.1f);
    EXPECT_FALSE(entrance->isVisible());

    // Nothing known yet (start 0): the window waits for the server, it does not turn claimable.
    nextDay()->SendCirilingquInfo();
    // A start of 0 lies before any clock value, so comparing times alone would make this gift
    // claimable. The unknown status has to win over that comparison.
    auto* waiting = shown(ZRN_ActivityLayerCrlq::create(nextDay()));
    ASSERT_NE(waiting, nullptr);
    runFor(1.1f);
    EXPECT_EQ(nextDay()->getStatus(), Gift::kUnknown);
    EXPECT_FALSE(enabled(waiting->getClaimButton()));
}

TEST_F(OneTimeGifts, AnInfoWithAStartStillAheadStartsTheEntrancesCountDownAgain)
{
    // Made before the info came (status 0, start 0): its count-down ends at once.
    at(kOpening + kHour);
    auto* entrance = shown(ZRN_ActivityCrlqNodeEntrance::create(nextDay()));
    ASSERT_NE(entrance, nullptr);
    EXPECT_FALSE(entrance->isCounting());
    // The start is at two hours and the clock at one, which leaves the 01:00:00 expected below.
    // The count-down had already stopped, so the entrance must start it anew when the message
    // comes.
    hear(nextDayInfo(1, kOpening + 2 * kHour, {}), nextDay(), entrance);
    runFor(0.1f);
    EXPECT_TRUE(entrance->isCounting());
    EXPECT_EQ(text(entrance->getTimeLabel()), "01:00:00");
    EXPECT_TRUE(entrance->isVisible());
}

TEST_F(OneTimeGifts, TheWindowShowsTheFirstThreeRewardsWithAKnownTemplate)
{
    // Five rewards: an unknown item, coins, a partner, an unknown partner, a token, a hammer.
    deliver(nextDay(), nextDayInfo(2, 0, {{{{9999, 1}, {kCoin, 100}}, {{kPartner, 1}, {9998, 1}}},
                                          {{{kToken, 2}, {1002, 3}}, {}}}));
    // The rewards line up as item 9999, coins, partner 1002, partner 9998, item 1001, item 1002.
    // The ids 9999 and 9998 have no template and are passed over without using up a holder, so
    // coins, partner and token fill the three places and the last item is left out.
    auto* window = shown(ZRN_ActivityLayerCrlq::create(nextDay()));
    ASSERT_NE(window, nullptr);
    // Each holder must have exactly one icon before its kind is looked up; a missing holder fails
    // here with -1.
    for (int i = 0; i < ZRN_OneTimeGiftLayer::kHolders; ++i)
        ASSERT_EQ(iconsIn(window->getHolder(i)), 1) << i;
    EXPECT_NE(findOfType<ZRN_ItemNodeIcon>(window->getHolder(0)), nullptr) << "the coins";
    EXPECT_NE(findOfType<ZRN_PartnerNodeIcon>(window->getHolder(1)), nullptr) << "the partner";
    EXPECT_NE(findOfType<ZRN_ItemNodeIcon>(window->getHolder(2)), nullptr) << "the token";

    // A redraw does not add icons.
    window->onResetWnd();
    EXPECT_EQ(iconsIn(window->getHolder(0)), 1);
}

TEST_F(OneTimeGifts, ClaimingTheNextDayGiftPaysAndShowsItsRewardsOverTheWindow)
{
    auto purse = std::make_shared<zrntest::Purse>(zrntest::SamplePlayer::first());
    auto gifts = Gifts::State::of(zrntest::SamplePlayer::first(), clock->now());
    zrntest::GainSinks sinks;
    // The sink turns a coin reward into a payment to the purse and returns the frame that tells
    // the client. The purse is captured by value as a shared pointer, so it lives as long as the
    // handler does.
    sinks.coin = [purse](uint32_t coins) { return std::vector<GameFrame>{purse->addCoin(coins)}; };
    // The handler gets the same gift state that the test holds, so a claim made through the server
    // is visible to the direct call at the end.
    Gifts::answerOneTimeGifts(m_server, clock, [gifts] { return gifts; }, sinks);
    // Read before the click; the later checks compare against this amount plus the 20000 coins of
    // the gift.
    const uint32_t coins = purse->values().coin;

    deliver(nextDay(), Gifts::nextDayInfo(*gifts, clock->now()));
    ASSERT_EQ(nextDay()->getStatus(), 2) << "the sample came on an earlier day";
    auto* window = shown(ZRN_ActivityLayerCrlq::create(nextDay()));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(enabled(window->getClaimButton()));
    window->onLingquClick(nullptr, engine::ControlEvent::TouchUpInside);
    // The request and its answers travel through the server, so nothing can be read right after
    // the click. Each effect is waited for on its own: the status, the pop-up, then the coins.
    ASSERT_TRUE(m_server.waitForFrame(Gifts::kNextDayClaim, 5s));
    ASSERT_TRUE(waitUntil([] { return nextDay()->getStatus() == 3; }));
    ASSERT_TRUE(waitUntil([window] { return findOfType<ZRN_LayerIconRewardMore>(window) != nullptr; }));
    EXPECT_FALSE(enabled(window->getClaimButton()));
    EXPECT_EQ(purse->values().coin, coins + 20000);
    EXPECT_TRUE(waitUntil([coins] { return ZRN_RoleData::getInstance()->getCoin() == coins + 20000; }))
        << "the coin push";

    // Claimed once: the stand-in refuses another.
    EXPECT_EQ(Gifts::claimNextDay(*gifts, clock->now(), sinks).back().body, zrntest::Bytes{0});
    EXPECT_EQ(nextDay()->createEntrance(), nullptr);
}

TEST_F(OneTimeGifts, AGiftWithoutRewardsClaimsWithoutAPopUp)
{
    // The reply here has no blocks at all, while the first-recharge gift below has one block with
    // nothing in it. Neither may open an empty pop-up.
    deliver(nextDay(), nextDayInfo(2, 0, {}));
    auto* window = shown(ZRN_ActivityLayerCrlq::create(nextDay()));
    ASSERT_NE(window, nullptr);
    hear(BodyWriter().u8(1).frame(ZRN_FunctionCrlq::kClaimReply), nextDay(), window);
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(window), nullptr);
    EXPECT_FALSE(enabled(window->getClaimButton()));

    deliver(firstRecharge(), firstRechargeInfo(2, {{{}, {}}}));
    auto* recharge = shown(ZRN_ActivityLayerFirstRecharge::create());
    ASSERT_NE(recharge, nullptr);
    hear(BodyWriter().u8(1).frame(ZRN_FunctionFirstRecharge::kClaimReply), firstRecharge(), recharge);
    // The whole scene is searched, because this gift's reward layer is not placed under its own
    // window.
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(m_pScene), nullptr);
}

// One button has two jobs. At status 1 it leads to the recharge and sends no claim; at 2 it
// claims.
TEST_F(OneTimeGifts, TheFirstRechargeButtonLeadsToTheRechargeUntilThereIsOneThenClaims)
{
    auto purse = std::make_shared<zrntest::Purse>(zrntest::SamplePlayer::first());
    zrntest::SamplePlayer newcomer = zrntest::SamplePlayer::newRole("新人", 0);
    auto gifts = Gifts::State::of(newcomer, clock->now());
    zrntest::GainSinks sinks;
    sinks.coin = [purse](uint32_t coins) { return std::vector<GameFrame>{purse->addCoin(coins)}; };
    Gifts::answerOneTimeGifts(m_server, clock, [gifts] { return gifts; }, sinks);

    // The newcomer has recharged nothing, so the state reports 1 and not 2.
    deliver(firstRecharge(), Gifts::firstRechargeInfo(*gifts));
    ASSERT_EQ(firstRecharge()->getStatus(), 1);
    auto* window = shown(ZRN_ActivityLayerFirstRecharge::create());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(title(window->getClaimButton(), engine::ControlState::Normal), "前往充值");
    EXPECT_EQ(title(window->getClaimButton(), engine::ControlState::Disabled), "已领取");
    EXPECT_TRUE(enabled(window->getClaimButton()));
    // The recharge function refuses to be entered with its fixed text; nothing is claimed.
    window->onLingquClick(nullptr, engine::ControlEvent::TouchUpInside);
    runFor(0.1f);
    EXPECT_FALSE(floatingMessages().empty());
    EXPECT_TRUE(m_server.framesOf(Gifts::kFirstRechargeClaim).empty());
    EXPECT_EQ(Gifts::claimFirstRecharge(*gifts, sinks).back().body, zrntest::Bytes{0}) << "nothing recharged";

    // Recharged: the button claims, the rewards show on the detail layer.
    gifts->recharged = true;
    // The state changed above is the one the server uses, so the next claim will be accepted. The
    // client learns of it only through this message, which turns the button's title.
    hear(Gifts::firstRechargeInfo(*gifts), firstRecharge(), window);
    runFor(0.1f);
    EXPECT_EQ(title(window->getClaimButton(), engine::ControlState::Normal), "领取");
    window->onLingquClick(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(m_server.waitForFrame(Gifts::kFirstRechargeClaim, 5s));
    ASSERT_TRUE(waitUntil([] { return firstRecharge()->getStatus() == 3; }));
    // The layer is looked for in the scene, and the next check makes sure it is not below the
    // window. The next-day gift does the opposite and opens it over its window.
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_LayerIconRewardMore>(m_pScene) != nullptr; }));
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(window), nullptr) << "not over the gift window";
    EXPECT_FALSE(enabled(window->getClaimButton()));
    EXPECT_EQ(firstRecharge()->createEntrance(), nullptr);
}

TEST_F(OneTimeGifts, TheStandInsNewcomerWaitsForTheNextDay)
{
    // The role joins 15 hours after the opening, yet the gift opens when the day counted from the
    // opening ends, not a full day after joining. One second before that limit the status is still
    // 1.
    auto gifts = Gifts::State::of(zrntest::SamplePlayer::newRole("新人", 1), kOpening + 15 * kHour);
    const struct
    {
        uint32_t time;
        uint8_t status;
    } cases[] = {
        {kOpening + 15 * kHour, 1},
        {kOpening + zrntest::StandInClock::kDaySeconds - 1, 1},
        {kOpening + zrntest::StandInClock::kDaySeconds, 2},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(gifts->nextDayStatus(c.time), c.status) << c.time - kOpening;
        // The claims change the shared state: the early ones are refused and leave it alone, the
        // last one succeeds. The casts give both branches the type uint8_t; plain numbers would
        // make an int, which the braces reject as narrowing.
        EXPECT_EQ(Gifts::claimNextDay(*gifts, c.time, {}).back().body, zrntest::Bytes{c.status == 2 ? uint8_t(1) : uint8_t(0)});
    }
    // Still 3 a day later, because the last row of the loop claimed the gift.
    EXPECT_EQ(gifts->nextDayStatus(kOpening + 2 * zrntest::StandInClock::kDaySeconds), 3);
    EXPECT_EQ(gifts->firstRechargeStatus(), 1);
}

TEST_F(OneTimeGifts, TheHomeScreenShowsTheFirstRechargeGiftInItsOwnPlaceUntilClaimed)
{
    // The info arrives before the home screen is entered, so the screen has a claimable gift to
    // show when it is built.
    deliver(firstRecharge(), firstRechargeInfo(2, {{{{kToken, 5}}, {}}}));
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    engine::Node* place = findByName(home, "sclb");
    ASSERT_NE(place, nullptr);
    ASSERT_NE(entranceIn(place), nullptr);
    EXPECT_EQ(entranceIn(place)->getName(), "function_316");

    // The cast chooses ZRN_FunctionWindow as the base through which the home screen is passed on
    // as a message receiver.
    hear(BodyWriter().u8(1).frame(ZRN_FunctionFirstRecharge::kClaimReply), firstRecharge(),
         static_cast<ZRN_FunctionWindow*>(home));
    // The entrance is gone right after the message, without running a frame. The place that held
    // it stays and is only empty.
    EXPECT_EQ(entranceIn(place), nullptr);
}
} // namespace
