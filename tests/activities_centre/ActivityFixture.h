/*
 * Gives the activity tests their controllers, builders for the frames these hear, and readers of
 * what the centre and its window show afterwards. A test builds a frame, hands it straight to a
 * controller or window and compares ids. The draw schedule is made from the clock, so moving the
 * clock changes which activities are open. The centre, the points store and the fund table are
 * singletons used by the tested code as well, and destroyExtraSingletons drops them so that no
 * state passes to the next test.
 */
#pragma once

#include "ActivityMessages.h"
#include "BodyWriter.h"
#include "GameFixture.h"
#include "HomeFixture.h"
#include "activities/ZRN_ActivityBasic.h"
#include "activities/ZRN_ActivityCenter.h"
#include "activities/ZRN_ActivityLayerMainNew.h"
#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "activities/ZRN_FunctionAllActivity.h"
#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_OpenService.h"
#include "activities/ZRN_SystemIntegrate.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace activitytest
{
using zrntest::BodyWriter;
using zrntest::GameFrame;
namespace Activities = zrntest::ActivityMessages;

// The home fixture on the stand-in game server with the real controllers and the shipped
// activity table; the stand-in's partner-draw state comes from a schedule on a frozen clock.
class ActivityFixture : public ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // A failed load ends SetUp here and the test body is then not run, so no test meets the
        // pointers below unset.
        ASSERT_TRUE(centre()->load());
        ZRN_FunctionManager::getInstance();
        // The clock starts one hour into the opening day, so a move by whole days lands an hour
        // past midnight.
        clock = std::make_shared<zrntest::StandInClock>(kOpening + 3600);
        schedule = Activities::sampleSchedule(clock);
        state = std::make_shared<Activities::State>();
    }
    void destroyExtraSingletons() override
    {
        ZRN_Singleton<ZRN_ActivityCenter>::destroyInstance();
        ZRN_Singleton<ZRN_SystemIntegrate>::destroyInstance();
        ZRN_Singleton<ZRN_OpenService>::destroyInstance();
        ServerFixture::destroyExtraSingletons();
    }

    static void deliver(ZRN_MsgDeliver* receiver, const GameFrame& frame) { GameFixture::deliver(receiver, frame); }

    static GameFrame listFrame(const std::vector<uint16_t>& ids)
    {
        // The body is a 16-bit count and then the ids in the given order: {10012, 10013} is
        // written as 2, 10012, 10013. Repeats and unknown ids go in unchanged, and an empty list
        // is the count 0 alone.
        BodyWriter body;
        body.u16(static_cast<uint16_t>(ids.size()));
        for (uint16_t id : ids)
            body.u16(id);
        return body.frame(ZRN_FunctionAllActivity::kActivityListPush);
    }

    static ZRN_ActivityCenter* centre() { return ZRN_Singleton<ZRN_ActivityCenter>::getInstance(); }
    static ZRN_FunctionAllActivity* allActivity()
    {
        // The cast gives null for a missing controller as well as for one of another class, so a
        // test can check for both at once.
        return dynamic_cast<ZRN_FunctionAllActivity*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionAllActivity::kFunctionType));
    }
    static ZRN_FunctionQixia* qixia()
    {
        return dynamic_cast<ZRN_FunctionQixia*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionQixia::kFunctionType));
    }

    // The activity list as the controller hears it.
    static void pushList(const std::vector<uint16_t>& ids) { deliver(allActivity(), listFrame(ids)); }
    // The partner-draw state of the stand-in at the clock's time, with these free draws.
    void pushQixia(uint32_t freeLimited, uint32_t freePoints)
    {
        // The shared state is changed for good, so frames built from it later carry these counts
        // too. Index 0 is the limited draw and index 1 the points draw.
        state->day = clock->today();
        state->freeDraws[0] = freeLimited;
        state->freeDraws[1] = freePoints;
        deliver(qixia(), Activities::qixiaFrame(*schedule, *state));
    }

    template <class T>
    static T* findOfType(engine::Node* node)
    {
        return GameFixture::findOfType<T>(node);
    }

    static std::vector<int> heldIds()
    {
        std::vector<int> ids;
        for (const ZRN_ActivityCenter::Activity& activity : centre()->getActivities())
            ids.push_back(activity->getActivityId());
        return ids;
    }

    // Enters 307 as the home entrance (no id) or a caller (an id) does; the window or null.
    ZRN_ActivityLayerMainNew* openCentre(int* id = nullptr)
    {
        // A refused entry returns null before the scene is asked, since its current window could
        // be one opened earlier.
        if (!ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionAllActivity::kFunctionType, nullptr, id,
                                                               nullptr, true))
            return nullptr;
        return dynamic_cast<ZRN_ActivityLayerMainNew*>(m_pScene->getCurrentFunctionWindow());
    }

    static std::vector<int> bannerIds(const ZRN_ActivityLayerMainNew* window)
    {
        std::vector<int> ids;
        for (const ZRN_ActivityNodeEntranceNew* banner : window->getBanners())
            ids.push_back(banner->getTag());
        return ids;
    }
    // The tag of the selected banner; 0 when none is.
    static int selectedId(const ZRN_ActivityLayerMainNew* window)
    {
        // Tags are activity ids, so 0 is free to mean none. The loop goes on after a hit so that a
        // second selected banner fails the test.
        int selected = 0;
        for (const ZRN_ActivityNodeEntranceNew* banner : window->getBanners())
            if (banner->isSelected())
            {
                EXPECT_EQ(selected, 0) << "two banners selected";
                selected = banner->getTag();
            }
        return selected;
    }

    // 0:00 of some day: the schedule's opening.
    static constexpr uint32_t kOpening = 20000u * zrntest::StandInClock::kDaySeconds;
    // The schedule is made from this same clock: a test moves time here and the schedule follows.
    std::shared_ptr<zrntest::StandInClock> clock;
    std::shared_ptr<zrntest::ActivitySchedule> schedule;
    std::shared_ptr<Activities::State> state;
};
} // namespace activitytest
