/*
 * Reads one carnival day by handing the buffer to its four pages in turn. The pages are created in
 * the constructor, so they exist, empty, before any message arrives.
 */
#include "activities/ZRN_MerryOpenServiceData.h"

#include "activities/ZRN_RevelryActivityData.h"
#include "activities/ZRN_RevelryDiscount.h"
#include "activities/ZRN_RevelryTaskInfo.h"
#include "framework/net/ZRN_MsgBuffer.h"

ZRN_MerryOpenServiceData* ZRN_MerryOpenServiceData::create()
{
    auto* day = new ZRN_MerryOpenServiceData();
    day->autorelease();
    return day;
}

ZRN_MerryOpenServiceData::ZRN_MerryOpenServiceData()
    : m_pActivityData(ZRN_RevelryActivityData::create())
    , m_pMainTask(ZRN_RevelryTaskInfo::create())
    , m_pDailyTask(ZRN_RevelryTaskInfo::create())
    , m_pDiscount(ZRN_RevelryDiscount::create())
{
}

ZRN_MerryOpenServiceData::~ZRN_MerryOpenServiceData() = default;

bool ZRN_MerryOpenServiceData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // The order is the message's order, and the chain stops at the first failure. Pages read
    // before that keep their new content.
    return buffer.readU8(m_nDay) && m_pActivityData->readMsgBuffer(buffer) && m_pMainTask->readMsgBuffer(buffer) &&
           m_pDailyTask->readMsgBuffer(buffer) && m_pDiscount->readMsgBuffer(buffer);
}
