/*
 * Reads a welfare page's name and reward groups from a message and answers lookups by walking the
 * groups in wire order. The reader and the groups consume the same buffer in turn, so the name and
 * the count must be read before the first group.
 */
#include "activities/ZRN_RevelryActivityData.h"

#include "activities/ZRN_MerryActivityDraw.h"
#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_RevelryActivityData* ZRN_RevelryActivityData::create()
{
    // Handed to the autorelease pool, so a caller that keeps the page must retain it.
    auto* page = new ZRN_RevelryActivityData();
    page->autorelease();
    return page;
}

ZRN_RevelryActivityData::~ZRN_RevelryActivityData() = default;

bool ZRN_RevelryActivityData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_groups.clear();
    ZRN_MsgFieldReader reader(buffer);
    std::string name;
    reader.into(name);
    m_strName = name;
    uint16_t count = 0;
    if (!reader.into(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        ZRN_MerryActivityDraw* group = ZRN_MerryActivityDraw::create();
        if (!group->readMsgBuffer(buffer))
            return false;
        m_groups.pushBack(group);
    }
    return true;
}

// Stops at the first group with a dot; a page without groups gives false.
bool ZRN_RevelryActivityData::haveflag() const
{
    for (ZRN_MerryActivityDraw* group : m_groups)
        if (group->haveflag())
            return true;
    return false;
}

ZRN_MerryActivityDraw* ZRN_RevelryActivityData::getMerryDrawDataByID(uint16_t id) const
{
    for (ZRN_MerryActivityDraw* group : m_groups)
        if (group->getActivityID() == id)
            return group;
    return nullptr;
}
