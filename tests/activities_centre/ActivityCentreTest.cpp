/*
 * Drives the activity centre with built server frames: a list frame goes to the list controller,
 * which fills the centre, and the window is then opened or given the same frame to draw its
 * banners. The results are read back through the centre's held ids, the banner tags and the
 * selected banner. Order matters: a list reaches the controller before the window, and the draw
 * state is pushed before a window whose banners depend on it. The last tests follow red dots, the
 * home entrance's flag, and the texts or reward layer that answer a gift claim.
 */
#include "ActivityFixture.h"

#include "activities/ZRN_ActivityItem.h"
#include "activities/ZRN_AllActivityNodeEntrance.h"
#include "activities/ZRN_DailyRewrdInfo.h"
#include "activities/ZRN_FunctionGift.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "ui/Label.h"

namespace
{
using namespace activitytest;
using Ids = std::vector<uint16_t>;

class ActivityCentre : public ActivityFixture
{
};

TEST_F(ActivityCentre, TheListMakesOneActivityPerKnownIdInListOrder)
{
    // The rows run on the same centre, so each also checks that nothing of the row before it
    // stays. In the third, six ids go in and two activities come out, 10013 ahead of 10012: the
    // first appearance of an id fixes its place, not the repeat.
    const struct
    {
        Ids pushed;
        std::vector<int> held;
    } cases[] = {
        {{10012, 10013}, {10012, 10013}},
        {{10013, 10012}, {10013, 10012}},
        // Ids without a class, never-used ids and repeats make nothing more.
        {{10008, 10013, 10014, 10012, 10013, 9999}, {10013, 10012}},
        {{}, {}},
    };
    for (const auto& c : cases)
    {
        pushList(c.pushed);
        EXPECT_EQ(heldIds(), c.held);
        EXPECT_EQ(allActivity()->getActivityIds(), c.pushed) << "the controller keeps the list as sent";
        // The first id is taken from the list as sent, not from the activities made of it: the
        // third row gives 10008 although no activity of that id is held.
        EXPECT_EQ(centre()->getFirstActivityID(), c.pushed.empty() ? 0 : c.pushed.front());
    }
}

TEST_F(ActivityCentre, EveryListReplacesTheActivitiesAndTheTableSurvivesIt)
{
    pushList({10012, 10013});
    // A weak pointer sees the release without preventing it; a shared one here would keep the old
    // object alive and the check below could not pass.
    std::weak_ptr<ZRN_ActivityBasic> before = centre()->getActivity(10012);
    ASSERT_FALSE(before.expired());
    pushList({10013, 10012});
    EXPECT_TRUE(before.expired()) << "each list makes new activity objects";
    EXPECT_EQ(heldIds(), (std::vector<int>{10013, 10012}));

    ASSERT_TRUE(centre()->getActivityItem(10012));
    EXPECT_EQ(centre()->getActivityItem(10012)->getName(), "限时招侠");
    EXPECT_FALSE(centre()->getActivityItem(10008)) << "no row for an unused id";
    centre()->destroy();
    EXPECT_TRUE(heldIds().empty());
    EXPECT_EQ(centre()->getActivityList(), (Ids{10013, 10012})) << "the list stays";
}

TEST_F(ActivityCentre, TheWindowOpensTheFirstOrTheGivenActivityWhenItHasABanner)
{
    // The draw state has to be in before the window opens, because the banners are decided from it
    // at that point, as the last part of the test shows.
    pushQixia(1, 1);
    pushList({10012, 10013});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(bannerIds(window), (std::vector<int>{10012, 10013}));
    EXPECT_EQ(selectedId(window), 10012) << "no id: the first of the list";
    ZRN_ActivityNodeEntranceNew* second = window->getBanners()[1];
    EXPECT_EQ(second->getNameLabel()->getString(), "积分招侠");
    const engine::Size size = ZRN_ActivityNodeEntranceNew::getNodeSize();
    // A banner's x is the middle of its slot: with two banners the second stands at one and a half
    // widths and the strip is two widths long.
    EXPECT_FLOAT_EQ(second->getPositionX(), size.width * 1.5f);
    EXPECT_FLOAT_EQ(window->getStrip()->getContentSize().width, size.width * 2);

    second->onEventClick(nullptr);
    EXPECT_EQ(selectedId(window), 10013);

    // The id is passed by address, null meaning none, so the variable has to live through the
    // call.
    int given = 10013;
    window = openCentre(&given);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(selectedId(window), 10013);
    int missing = 10011;
    window = openCentre(&missing);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(selectedId(window), 0) << "an id without a banner opens nothing";

    // Past the third day the limited draw is closed: the first id has no banner.
    clock->advance(3 * zrntest::StandInClock::kDaySeconds);
    // The clock began an hour into the opening day, so three days more is the fourth day. The list
    // is not pushed again; the new state alone takes the first banner away.
    pushQixia(1, 1);
    window = openCentre();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(bannerIds(window), (std::vector<int>{10013}));
    EXPECT_EQ(selectedId(window), 0) << "the first id has no banner, so nothing opens";
}

TEST_F(ActivityCentre, ABannerRedrawnBetweenTheReleaseAndTheRebuildReachesNoReleasedActivity)
{
    pushQixia(1, 1);
    pushList({10012, 10013});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    // These pointers hold the banners themselves, so the loop below does not depend on the window
    // keeping its old nodes.
    std::vector<engine::RefPtr<ZRN_ActivityNodeEntranceNew>> old;
    for (ZRN_ActivityNodeEntranceNew* banner : window->getBanners())
        old.emplace_back(banner);
    ASSERT_EQ(old.size(), 2u);
    EXPECT_TRUE(old[0]->isActive()) << "a free draw is left";

    // The controller has the new list one frame before the window: the old activities are gone.
    const GameFrame list = listFrame({10013});
    // The controller alone gets the frame here: it replaces the activities while the window still
    // shows two banners made for the old ones.
    deliver(allActivity(), list);
    for (const auto& banner : old)
    {
        // This holds for the banner of 10013 too, although that id is in the new list, because the
        // object behind it was replaced. A redraw has to cope with having no activity, and then
        // shows no dot even for the first banner, which had one.
        EXPECT_FALSE(banner->getActivity());
        banner->dirtyWindow();
        EXPECT_FALSE(banner->isActive());
    }
    deliver(window, list);
    EXPECT_EQ(bannerIds(window), (std::vector<int>{10013}));
    EXPECT_EQ(selectedId(window), 10013);
    EXPECT_TRUE(window->getBanners()[0]->getActivity());
}

TEST_F(ActivityCentre, ANewListRebuildsTheStripAndReopensTheActivityOfConstruction)
{
    pushQixia(0, 0);
    pushList({10012, 10013});
    int given = 10013;
    ZRN_ActivityLayerMainNew* window = openCentre(&given);
    ASSERT_NE(window, nullptr);
    // The window was made for 10013 and the click moves the selection to 10012, so the rebuild can
    // show which of the two it goes back to.
    window->getBanners()[0]->onEventClick(nullptr);
    ASSERT_EQ(selectedId(window), 10012);
    const GameFrame list = listFrame({10012, 10013});
    deliver(allActivity(), list);
    deliver(window, list);
    EXPECT_EQ(selectedId(window), 10013);

    deliver(allActivity(), listFrame({}));
    deliver(window, listFrame({}));
    EXPECT_TRUE(window->getBanners().empty());
    EXPECT_FLOAT_EQ(window->getStrip()->getContentSize().width, 0.f);
}

TEST_F(ActivityCentre, RedDotsAndTheHomeFlagFollowTheFreeDrawsLeft)
{
    pushQixia(0, 0);
    pushList({10012, 10013});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(centre()->hasActived());
    for (ZRN_ActivityNodeEntranceNew* banner : window->getBanners())
        EXPECT_FALSE(banner->isActive());
    engine::RefPtr<ZRN_AllActivityNodeEntrance> home(ZRN_AllActivityNodeEntrance::create(allActivity()));
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->getNodeFlag()->isVisible());

    // The state arrives again with a free points draw: the banner hears it itself.
    state->freeDraws[1] = 2;
    // Index 1 belongs to the points draw and index 0 stays at 0, so the second banner alone may
    // light up. The controller gets the frame before the banners, so that its record is already
    // new when they redraw.
    const GameFrame qixiaState = Activities::qixiaFrame(*schedule, *state);
    deliver(qixia(), qixiaState);
    for (ZRN_ActivityNodeEntranceNew* banner : window->getBanners())
        deliver(dynamic_cast<ZRN_MsgDeliver*>(banner), qixiaState);
    EXPECT_FALSE(window->getBanners()[0]->isActive());
    EXPECT_TRUE(window->getBanners()[1]->isActive());
    EXPECT_TRUE(centre()->hasActived());
    EXPECT_FALSE(home->getNodeFlag()->isVisible()) << "until the home screen resets it";
    home->dirtyWindow();
    EXPECT_TRUE(home->getNodeFlag()->isVisible());
}

TEST_F(ActivityCentre, GiftClaimRepliesAreToldOrShownAsTheirRewards)
{
    pushList({10012});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    const auto claim = [](uint8_t type, uint32_t need, uint8_t result) {
        return BodyWriter().u8(type).u32(need).u8(result).frame(ZRN_ActivityLayerMainNew::kGiftClaimReply);
    };
    // The text depends on type and result together: result 2 means too little online time for type
    // 1, too low a level for type 2 and too few login days in a row for type 3. A null text marks
    // a pair that must stay silent, such as type 5 with result 2.
    const struct
    {
        uint8_t type;
        uint8_t result;
        const char* text;
    } told[] = {
        {2, 1, "已领取"}, {1, 2, "在线时长不足"}, {2, 2, "等级不足"}, {3, 2, "连续登陆天数不足"},
        {2, 3, "无此礼包配置"}, {5, 2, nullptr}, {2, 9, nullptr},
    };
    for (const auto& t : told)
    {
        // Messages of earlier rows stay in the list, so the count is taken before each delivery;
        // the last text alone could be an old one.
        const size_t before = floatingMessages().size();
        deliver(window, claim(t.type, 30, t.result));
        const std::vector<std::string> messages = floatingMessages();
        if (t.text)
        {
            ASSERT_EQ(messages.size(), before + 1) << int(t.type) << "/" << int(t.result);
            EXPECT_EQ(messages.back(), t.text);
        }
        else
            EXPECT_EQ(messages.size(), before) << "nothing for type " << int(t.type) << " result " << int(t.result);
    }

    // A level group whose tier at 30 pays 50 gold and a token.
    auto* gifts = dynamic_cast<ZRN_FunctionGift*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionGift::kFunctionType));
    ASSERT_NE(gifts, nullptr);
    // Counts have to match what follows them: one group, two tiers in it, one reward in the first
    // tier and two in the second. A wrong count would make the reader take later bytes for other
    // fields.
    deliver(gifts, BodyWriter()
                       .u16(1)
                       .u8(2).u32(23).u16(2)
                       .u32(20).u8(1).u16(1).u16(2).u32(20).u16(0)
                       .u32(30).u8(0).u16(2).u16(2).u32(50).u16(1001).u32(1).u16(0)
                       .frame(ZRN_FunctionGift::kListReply));
    deliver(window, claim(2, 40, 0));
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(detailLayer(m_pScene)), nullptr) << "no tier of 40";
    // This comes after the case of 40, because the reward layer it opens would be found by the
    // search that expects none.
    deliver(window, claim(2, 30, 0));
    EXPECT_TRUE(gifts->getInfoByType(2)->getRewardByNeedValue(30)->getIsGet());
    EXPECT_NE(findOfType<ZRN_LayerIconRewardMore>(detailLayer(m_pScene)), nullptr);
}
} // namespace
