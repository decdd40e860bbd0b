#include "ActivityFixture.h"
#include "DinnerMessages.h"
#include "Purse.h"
#include "activities/ZRN_ActivityLayerTfkz.h"
#include "activities/ZRN_ActivityTfkz.h"
#include "activities/ZRN_ActivityTfkzNodeEntrance.h"
#include "activities/ZRN_DinnerData.h"
#include "activities/ZRN_FunctionDinner.h"
#include "framework/app/ZRN_LabelColorLookup.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/tables/ZRN_CorlorConfigure.h"
#include "framework/windows/ZRN_LabelColorSource.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "player/ZRN_RoleData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <chrono>

namespace
{
using namespace activitytest;
using namespace std::chrono_literals;
namespace Dinner = zrntest::DinnerMessages;

constexpr uint32_t kHour = 3600;

// The stand-in's meals on a frozen clock; the client's server clock is set by heartbeat.
class MealEnergy : public ActivityFixture
{
protected:
    // The base fixture comes first because the deliveries below need the client it sets up. The
    // role starts with 86 energy and 12 vigour under caps of 120 and 20, so one portion of either
    // (30 and 5) still fits.
    void SetUp() override
    {
        ActivityFixture::SetUp();
        meals = std::make_shared<Dinner::State>();
        role(86, 12);
        deliver(ZRN_RoleData::getInstance(), BodyWriter().u8(120).u8(20).frame(10186));
        ZRN_CorlorConfigure::getInstance()->load();
        ZRN_LabelColorSource::install(ZRN_LabelColorLookup::instance());
    }
    // Taken down in the reverse order of SetUp: the colour lookup is uninstalled before the table
    // is destroyed, and the base fixture's singletons go last.
    void destroyExtraSingletons() override
    {
        ZRN_LabelColorSource::uninstall(ZRN_LabelColorLookup::instance());
        ZRN_CorlorConfigure::destroyInstance();
        ActivityFixture::destroyExtraSingletons();
    }

    static ZRN_FunctionDinner* dinner()
    {
        return dynamic_cast<ZRN_FunctionDinner*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionDinner::kFunctionType));
    }
    static void role(uint16_t energy, uint16_t vigour)
    {
        // Energy and vigour come in separate messages of the same shape, a u16 value and a u32
        // that is left at zero here.
        deliver(ZRN_RoleData::getInstance(), BodyWriter().u16(energy).u32(0).frame(10114));
        deliver(ZRN_RoleData::getInstance(), BodyWriter().u16(vigour).u32(0).frame(10115));
    }
    // The stand-in's clock and the client's server clock at that time of the opening day.
    void at(uint32_t secondsIntoDay)
    {
        clock->moveTo(kOpening + secondsIntoDay);
        deliver(ZRN_ClientSocket::getInstance()->getHeartBit(),
                BodyWriter().u32(clock->now()).frame(SocketHeartBit::kHeartReply));
    }
    // The periods as the stand-in sends them now.
    void loadMeals() { deliver(dinner(), Dinner::infoFrame(*clock, *meals)); }
    ZRN_ActivityLayerTfkz* pane()
    {
        ZRN_ActivityLayerTfkz* pane = ZRN_ActivityLayerTfkz::create();
        // The scene takes the pane as a child, so callers keep only a plain pointer. A failed
        // create is passed on as null for them to assert on.
        if (pane)
            m_pScene->addChild(pane);
        return pane;
    }
    // A missing button counts as disabled, so a check that expects false would also pass without
    // the button. The tests assert the pane itself first.
    static bool enabled(engine::ControlButton* button) { return button && button->isEnabled(); }

    std::shared_ptr<Dinner::State> meals;
};

TEST_F(MealEnergy, TheControllerKeepsThePeriodsAndMarksWhatWasTaken)
{
    at(12 * kHour + 1800);
    loadMeals();
    const engine::RefVector<ZRN_DinnerData>& periods = dinner()->getDinnerList();
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods.at(0)->getType(), 1);
    EXPECT_EQ(periods.at(0)->getStartTime(), kOpening + 12 * kHour);
    EXPECT_EQ(periods.at(0)->getEnTime(), kOpening + 14 * kHour);
    EXPECT_EQ(periods.at(0)->getEnergy(), Dinner::kEnergyPortion);
    EXPECT_EQ(periods.at(0)->getDiscoveryTimes(), Dinner::kVigourPortion);
    // The received marks have three values: 0 while the period is not open, 1 when the portion can
    // be taken and 2 once it has been.
    EXPECT_EQ(periods.at(0)->getEnergyrReceived(), 1);
    EXPECT_EQ(periods.at(1)->getDiscoveryTimesReceived(), 0) << "supper is not open yet";

    // A reply holds the result, the period and what was taken, 1 for energy and 2 for vigour. The
    // rows build on each other: {1, 1, 2} sets lunch's vigour to 2, and it stays 2 in the rows
    // after it. {1, 2, 1} has to leave lunch alone, and its effect on supper is checked after the
    // loop.
    const struct
    {
        zrntest::Bytes reply;
        uint8_t lunchEnergy;
        uint8_t lunchVigour;
    } cases[] = {
        {{0}, 1, 1},          // refused: nothing changes
        {{1, 1, 3}, 1, 1},    // an unknown what changes nothing
        {{1, 2, 1}, 1, 1},    // supper's energy
        {{1, 1, 2}, 1, 2},    // lunch's vigour
        {{1, 1, 1}, 2, 2},    // lunch's energy
        {{1, 1}, 2, 2},       // cut short
    };
    for (const auto& c : cases)
    {
        GameFixture::deliver(dinner(), ZRN_FunctionDinner::kTakeReply, c.reply);
        EXPECT_EQ(periods.at(0)->getEnergyrReceived(), c.lunchEnergy);
        EXPECT_EQ(periods.at(0)->getDiscoveryTimesReceived(), c.lunchVigour);
    }
    EXPECT_EQ(periods.at(1)->getEnergyrReceived(), 2) << "the reply of supper's energy";

    // A list cut inside its second period keeps the first; a new list replaces the old.
    zrntest::Bytes cut = Dinner::infoFrame(*clock, *meals).body;
    // Three bytes less leaves the second period incomplete. The parser has to drop that period
    // whole instead of keeping one with fields it never read.
    cut.resize(cut.size() - 3);
    GameFixture::deliver(dinner(), ZRN_FunctionDinner::kInfoReply, cut);
    EXPECT_EQ(dinner()->getDinnerList().size(), 1u);
}

TEST_F(MealEnergy, ThePaneShowsThePeriodOpenAtTheServerClock)
{
    // Each edge is tried on both sides. Lunch is closed at 12:00 less one second and open at
    // 12:00, still open at 14:00 and closed a second later.
    const struct
    {
        uint32_t time;
        int shownType; // 0: none open
    } cases[] = {
        {12 * kHour - 1, 0},
        {12 * kHour, 1},
        {13 * kHour, 1},
        {14 * kHour, 1}, // the end second is still open
        {14 * kHour + 1, 0},
        {18 * kHour + 600, 2},
        {20 * kHour + 1, 0},
    };
    for (const auto& c : cases)
    {
        at(c.time);
        loadMeals();
        ZRN_ActivityLayerTfkz* shown = pane();
        ASSERT_NE(shown, nullptr);
        SCOPED_TRACE(c.time);
        EXPECT_EQ(enabled(shown->getEnergyButton()), c.shownType != 0);
        EXPECT_EQ(enabled(shown->getVigourButton()), c.shownType != 0);
        // Without an open period getCurrentDinner() is null, which is turned into 0 here so that
        // it can be compared with shownType.
        EXPECT_EQ(shown->getCurrentDinner() ? shown->getCurrentDinner()->getType() : 0, c.shownType);
        if (c.shownType != 0)
        {
            EXPECT_EQ(shown->getEnergyLabel()->getString(), "30点体力");
            EXPECT_EQ(shown->getVigourLabel()->getString(), "5点精力");
            EXPECT_NE(shown->getMealLabel(1)->getTextColor(), shown->getMealLabel(2)->getTextColor())
                << "the open meal is highlighted";
        }
        const std::shared_ptr<ZRN_ActivityTfkz> activity = ZRN_ActivityTfkz::create();
        EXPECT_EQ(activity->actived(), c.shownType != 0) << "the red dot";
        // Each round makes its own pane, so the old one leaves the scene before the clock moves
        // on.
        shown->removeFromParent();
    }

    // In the centre: the banner and the pane of the open lunch.
    at(12 * kHour + 60);
    loadMeals();
    pushList({Activities::kMealEnergy});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(bannerIds(window), (std::vector<int>{Activities::kMealEnergy}));
    EXPECT_TRUE(window->getBanners()[0]->isActive());
    EXPECT_NE(findOfType<ZRN_ActivityLayerTfkz>(window->getPaneHolder()), nullptr);
}

TEST_F(MealEnergy, AClosedPeriodsButtonsAndRedDotGoWithinASecond)
{
    // 14:00 is the last second of lunch, so one step of the clock closes it.
    at(14 * kHour);
    loadMeals();
    pushList({Activities::kMealEnergy});
    ZRN_ActivityLayerMainNew* window = openCentre();
    ASSERT_NE(window, nullptr);
    ZRN_ActivityLayerTfkz* shown = findOfType<ZRN_ActivityLayerTfkz>(window->getPaneHolder());
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(enabled(shown->getEnergyButton()));
    ASSERT_TRUE(window->getBanners()[0]->isActive());

    // No message comes when lunch closes.
    at(14 * kHour + 1);
    // Just over a second of frames gives a once-a-second check time to run. The list is
    // deliberately not loaded again, so the pane and the banner must notice the end from the clock
    // alone.
    runFor(1.1f);
    EXPECT_FALSE(enabled(shown->getEnergyButton()));
    EXPECT_FALSE(enabled(shown->getVigourButton()));
    EXPECT_FALSE(window->getBanners()[0]->isActive());
}

TEST_F(MealEnergy, AClaimThatWouldPassItsCapIsRefusedOnTheClient)
{
    at(12 * kHour + 60);
    loadMeals();
    ZRN_ActivityLayerTfkz* shown = pane();
    ASSERT_NE(shown, nullptr);

    // Energy 100 + 30 above the cap of 120.
    role(100, 12);
    shown->onDrawTiliClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // Vigour 18 + 5 above its own cap of 20 (though below the energy cap).
    role(86, 18);
    shown->onDrawJingLiClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(floatingMessages(), (std::vector<std::string>{"体力领取后超过上限，请先使用再来领取",
                                                            "精力领取后超过上限，请先使用再来领取"}));

    // Within the caps both go out.
    role(90, 15);
    shown->onDrawTiliClicked(nullptr, engine::ControlEvent::TouchUpInside);
    shown->onDrawJingLiClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // The frames need time to reach the server, so the test waits for two of them. Checking the
    // exact count afterwards also catches a refused claim that was sent all the same.
    ASSERT_TRUE(m_server.waitForFrames(ZRN_FunctionDinner::kTakeRequest, 2, 5s));
    const std::vector<GameFrame> sent = m_server.framesOf(ZRN_FunctionDinner::kTakeRequest);
    ASSERT_EQ(sent.size(), 2u) << "the refused claims sent nothing";
    EXPECT_EQ(sent[0].body, zrntest::Bytes{1});
    EXPECT_EQ(sent[1].body, zrntest::Bytes{2});
}

TEST_F(MealEnergy, ATakenPortionGrowsTheEnergyAndDisablesItsButton)
{
    auto purse = std::make_shared<zrntest::Purse>(zrntest::SamplePlayer::first());
    // The purse and the meals are shared with the handlers, so they stay alive for as long as a
    // handler holds them. The caps given here repeat the 120 and 20 of SetUp, so that server and
    // client judge a claim alike.
    Dinner::answerDinner(m_server, clock, [this] { return meals; }, Dinner::gainOn([purse] { return purse; }, 120, 20));
    at(18 * kHour + 60);
    loadMeals();
    ZRN_ActivityLayerTfkz* shown = pane();
    ASSERT_NE(shown, nullptr);
    const uint16_t before = ZRN_RoleData::getInstance()->getEnergy();

    shown->onDrawTiliClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // 86 is the energy set in SetUp. The claim is answered over the connection, so the test waits
    // for the value to change, and 86 + 30 = 116 stays under the cap.
    ASSERT_TRUE(waitUntil([] { return ZRN_RoleData::getInstance()->getEnergy() != 86; }));
    EXPECT_EQ(ZRN_RoleData::getInstance()->getEnergy(), before + Dinner::kEnergyPortion);
    ASSERT_TRUE(waitUntil([this] { return !floatingMessages().empty(); }));
    EXPECT_EQ(floatingMessages(), (std::vector<std::string>{"您的体力获得了恢复"}));
    EXPECT_FALSE(enabled(shown->getEnergyButton()));
    EXPECT_TRUE(enabled(shown->getVigourButton()));
    EXPECT_EQ(dinner()->getDinnerList().at(1)->getEnergyrReceived(), 2);

    // Taken once a day: a second claim is refused by the server; the next day it comes back.
    EXPECT_EQ(Dinner::take(*clock, *meals, BodyWriter().u8(1).frame(Dinner::kTake),
                           Dinner::gainOn([purse] { return purse; }, 120, 20))
                  .back()
                  .body,
              zrntest::Bytes{0});
    // Supper's opening second on the following day. The meals state is the same object, so the 1
    // below shows that a mark holds only for the day on which it was made.
    at(zrntest::StandInClock::kDaySeconds + 18 * kHour);
    loadMeals();
    EXPECT_EQ(dinner()->getDinnerList().at(1)->getEnergyrReceived(), 1);
}
} // namespace
