/*
 * Reads a welfare activity in two steps, first the header and later the detail, and then answers
 * questions about its rows. The detail hands the header's id to each row, so readMsgBuffer has to
 * come first. Progress updates change the row objects in place.
 */
#include "activities/ZRN_AcitivityData.h"

#include <ostream>

#include "activities/ZRN_ActivityDraw.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_AcitivityData* ZRN_AcitivityData::create()
{
    auto* activity = new ZRN_AcitivityData();
    activity->autorelease();
    return activity;
}

ZRN_AcitivityData::ZRN_AcitivityData() = default;

ZRN_AcitivityData::~ZRN_AcitivityData() = default;

bool ZRN_AcitivityData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    m_nActivityID = reader.u16();
    std::string icon;
    std::string name;
    reader.into(icon);
    reader.into(name);
    m_strIcon = icon;
    m_strName = name;
    return reader.isComplete();
}

bool ZRN_AcitivityData::readMsgBufferMoreInfo(ZRN_MsgBuffer& buffer)
{
    // Set before anything is read, so a detail that is cut short also counts as present; only the
    // return value tells the difference.
    m_bHasDetail = true;
    m_vDraws.clear();
    ZRN_MsgFieldReader reader(buffer);
    m_nActivityType = reader.u8();
    std::string description;
    reader.into(description);
    m_strDescription = description;
    bool complete = true;
    reader.readList([&] {
        ZRN_ActivityDraw* draw = ZRN_ActivityDraw::create();
        draw->setActivityID(m_nActivityID);
        // The read stands left of && so that it runs for every row, even after one has failed. A
        // failed row is still added to the list.
        complete = draw->readMsgBuffer(buffer) && complete;
        draw->setType(m_nActivityType);
        m_vDraws.pushBack(draw);
    });
    m_nBeginTime = reader.u32();
    m_nEndTime = reader.u32();
    m_nTypeValue = reader.u32();
    m_nForever = reader.u8();
    m_nDailyRefresh = reader.u8();
    // The flag covers the rows, which read from the buffer themselves; the reader answers for the
    // fields around them.
    return complete && reader.isComplete();
}

void ZRN_AcitivityData::print(std::ostream& out) const
{
    out << "welfare " << m_nActivityID << " \"" << m_strName << "\" type " << static_cast<int>(m_nActivityType) << ", "
        << m_vDraws.size() << " rows";
}

ZRN_ActivityDraw* ZRN_AcitivityData::queryAcitvityDraw(uint16_t drawId) const
{
    for (ZRN_ActivityDraw* draw : m_vDraws)
        if (draw->getDrawID() == drawId)
            return draw;
    return nullptr;
}

bool ZRN_AcitivityData::actived() const
{
    // Stops at the first claimable row; without rows, as before the detail has arrived, the answer
    // is false.
    for (ZRN_ActivityDraw* draw : m_vDraws)
        if (draw->actived())
            return true;
    return false;
}

void ZRN_AcitivityData::UpdateActivityDraw(uint16_t drawId, uint16_t already, uint16_t can)
{
    if (ZRN_ActivityDraw* draw = queryAcitvityDraw(drawId))
    {
        draw->setAlreadyDrawTimes(already);
        draw->setCanDrawTimes(can);
    }
}
