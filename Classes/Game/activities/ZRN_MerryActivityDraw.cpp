/*
 * Reads one reward group from the network and answers lookups over its draws. readMsgBuffer
 * replaces the whole list, and the queries scan it in message order.
 */
#include "activities/ZRN_MerryActivityDraw.h"

#include "activities/ZRN_ActivityDraw.h"
#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_MerryActivityDraw* ZRN_MerryActivityDraw::create()
{
    auto* group = new ZRN_MerryActivityDraw();
    group->autorelease();
    return group;
}

ZRN_MerryActivityDraw::~ZRN_MerryActivityDraw() = default;

bool ZRN_MerryActivityDraw::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_draws.clear();
    ZRN_MsgFieldReader reader(buffer);
    m_nActivityID = reader.u16();
    m_nType = reader.u8();
    uint16_t count = 0;
    if (!reader.into(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        // Each draw is given the group's id and type before it reads its own part.
        ZRN_ActivityDraw* draw = ZRN_ActivityDraw::create();
        draw->setActivityID(m_nActivityID);
        draw->setType(m_nType);
        // A draw that fails to read is not added, but those before it stay in the list.
        if (!draw->readMsgBuffer(buffer))
            return false;
        m_draws.pushBack(draw);
    }
    return true;
}

bool ZRN_MerryActivityDraw::haveflag() const
{
    // A draw with 2 or more claims left does not count, as the test is for exactly 1.
    for (ZRN_ActivityDraw* draw : m_draws)
        if (draw->getCanDrawTimes() == 1)
            return true;
    return false;
}

ZRN_ActivityDraw* ZRN_MerryActivityDraw::getDrawDataByID(uint16_t id) const
{
    for (ZRN_ActivityDraw* draw : m_draws)
        if (draw->getDrawID() == id)
            return draw;
    return nullptr;
}
