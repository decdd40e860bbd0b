#pragma once

#include "ActivityFixture.h"
#include "NoticeMessages.h"
#include "SamplePlayer.h"
#include "WelfareMessages.h"
#include "activities/ZRN_AcitivityData.h"
#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_FunctionActivity.h"
#include "items/ZRN_ItemTemplateData.h"
#include "social/ZRN_NoticeData.h"

#include <algorithm>

namespace welfaretest
{
using zrntest::SampleWelfare;
using zrntest::WelfareActivity;
using zrntest::WelfareCost;
using zrntest::WelfareRow;

// The activity fixture with the welfare controller fed from the stand-in's welfare lists.
class WelfareFixture : public activitytest::ActivityFixture
{
protected:
    void SetUp() override
    {
        ActivityFixture::SetUp();
        // Nothing the windows ask for is answered while a test runs: every reply is the test's.
        m_server.setSilent(true);
        ZRN_NoticeData::getInstance();
    }
    void destroyExtraSingletons() override
    {
        // The festival pane and the exchange pop-up read the templates of what they cost.
        ZRN_ItemTemplateData::destroyInstance();
        ZRN_NoticeData::destroyInstance();
        ActivityFixture::destroyExtraSingletons();
    }

    static ZRN_FunctionActivity* welfare() { return ZRN_FunctionActivity::getInstance(); }
    static std::vector<WelfareActivity> sample() { return SampleWelfare::sample(kOpening); }
    // The list as the notice reply carries it, through the notice store's reader.
    static void pushNotice(const std::vector<WelfareActivity>& activities)
    {
        deliver(ZRN_NoticeData::getInstance(), SampleWelfare(activities).notice(zrntest::SamplePlayer::first()));
    }
    static void pushList(const std::vector<WelfareActivity>& activities)
    {
        deliver(welfare(), SampleWelfare(activities).list());
    }
    static std::vector<uint16_t> heldWelfareIds()
    {
        std::vector<uint16_t> ids;
        for (ZRN_AcitivityData* activity : welfare()->getActivities())
            ids.push_back(activity->getActivityID());
        return ids;
    }
    // The sample's activities of those ids, in that order.
    static std::vector<WelfareActivity> only(const std::vector<uint16_t>& ids)
    {
        std::vector<WelfareActivity> picked;
        const std::vector<WelfareActivity> all = sample();
        for (uint16_t id : ids)
            for (const WelfareActivity& activity : all)
                if (activity.id == id)
                    picked.push_back(activity);
        return picked;
    }
    static zrntest::GameFrame drawReply(uint8_t result, uint16_t id = 0, uint16_t draw = 0, uint16_t already = 0,
                                        uint16_t can = 0)
    {
        zrntest::BodyWriter body;
        body.u8(result);
        if (result == SampleWelfare::kSuccess)
            body.u16(id).u16(draw).u16(already).u16(can);
        return body.frame(SampleWelfare::kDrawReply);
    }
};
} // namespace welfaretest
