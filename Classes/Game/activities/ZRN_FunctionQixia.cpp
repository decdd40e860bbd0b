/*
 * Holds the two partner draws as record objects that are created once and refilled in place, plus
 * one ranking list that 13906 rebuilds. Loading sends 13901, whose reply sets the open flags and
 * the records. Later 13904 replies find their record by activity id, so they rely on 13902 having
 * given the records their ids. The views are built from whatever is stored when they are asked
 * for.
 */
#include "activities/ZRN_FunctionQixia.h"

#include "activities/ZRN_ActivityQixiaRankData.h"
#include "activities/ZRN_QixiaInfo.h"
#include "activities/ZRN_QixiaLayerRewardView.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "partners/ZRN_PartnerTemplateData.h"

// adopt takes over the reference that new starts with, so the controller owns each record. Both
// exist before the first message, which lets the other methods use them without a null test.
ZRN_FunctionQixia::ZRN_FunctionQixia()
    : m_pInfoQXLX(engine::RefPtr<ZRN_QixiaInfo>::adopt(new ZRN_QixiaInfo())),
      m_pInfoQXJF(engine::RefPtr<ZRN_QixiaInfo>::adopt(new ZRN_QixiaInfo()))
{
    msgRegister(kInfoReply);
    msgRegister(kDrawReply);
    msgRegister(kRankReply);
}

ZRN_FunctionQixia::~ZRN_FunctionQixia() = default;

ZRN_FunctionQixia* ZRN_FunctionQixia::registered()
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    return dynamic_cast<ZRN_FunctionQixia*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(kFunctionType));
}

ZRN_QixiaLayerRewardView* ZRN_FunctionQixia::createRewardView() const
{
    ZRN_QixiaLayerRewardView* view = ZRN_QixiaLayerRewardView::create();
    if (view)
        view->setRewadView(m_pInfoQXLX->getRewardView());
    return view;
}

// This sends no request: the view gets the rows stored from the last 13906, or none if there was
// no such reply.
ZRN_QixiaLayerRewardView* ZRN_FunctionQixia::createRank() const
{
    ZRN_QixiaLayerRewardView* view = ZRN_QixiaLayerRewardView::create();
    if (view)
        view->setIntegrateRank(m_vRank);
    return view;
}

bool ZRN_FunctionQixia::getRulePartnerName(int ruleType, std::string& name) const
{
    const ZRN_QixiaInfo* info = ruleType == ZRN_FunctionConfigure::kQixiaLimitedRule ? getInfoQXLX() : getInfoQXJF();
    const ZRN_PartnerTemplate* partner =
        ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(info->getFullCardID());
    // A failed lookup leaves name as the caller passed it, so the result has to be checked before
    // the name is used.
    if (!partner)
        return false;
    name = partner->getPartnerName(1);
    return true;
}

void ZRN_FunctionQixia::onLoading()
{
    sendFestivalInfo();
}

ZRN_Window* ZRN_FunctionQixia::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionQixia::createEntrance()
{
    return nullptr;
}

ZRN_QixiaInfo* ZRN_FunctionQixia::getInfoByActivityID(uint32_t activityId) const
{
    if (m_pInfoQXLX->getActivityID() == activityId)
        return m_pInfoQXLX.get();
    if (m_pInfoQXJF->getActivityID() == activityId)
        return m_pInfoQXJF.get();
    return nullptr;
}

// 13901 (empty)
bool ZRN_FunctionQixia::sendFestivalInfo()
{
    ZRN_OutgoingRequest request(kInfoRequest, kInfoReply);
    return request.send(false);
}

// 13903 u32 activity id, u8 kind (0 one draw, 1 ten draws)
bool ZRN_FunctionQixia::sendFestivalClick(uint32_t activityId, uint8_t kind)
{
    ZRN_OutgoingRequest request(kDrawRequest, kDrawReply);
    request.buffer().writeU32(activityId);
    request.buffer().writeU8(kind);
    return request.send(false);
}

// 13905 u32 activity id
bool ZRN_FunctionQixia::sendFestivalRank(uint32_t activityId)
{
    ZRN_OutgoingRequest request(kRankRequest, kRankReply);
    request.buffer().writeU32(activityId);
    return request.send(false);
}

void ZRN_FunctionQixia::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
        recvInfo(body);
        break;
    case kDrawReply:
        recvDraw(body);
        break;
    case kRankReply:
        recvRank(body);
        break;
    default:
        break;
    }
}

// 13902 u8 limited open, u8 points open, u16 n, n x (u32 activity id, u8 type, body of types
// 1 and 2); an entry of another type ends the reading, its body being unknown.
void ZRN_FunctionQixia::recvInfo(ZRN_MsgBuffer* body)
{
    uint8_t limited = 0;
    uint8_t points = 0;
    if (!body->readU8(limited) || !body->readU8(points))
        return;
    // The flags are stored before the entries are read, so a message cut short later still opens
    // or closes the draws.
    m_bStatusQXLX = limited != 0;
    m_bStatusQXJF = points != 0;
    uint16_t count = 0;
    if (!body->readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        uint32_t activityId = 0;
        uint8_t type = 0;
        if (!body->readU32(activityId) || !body->readU8(type))
            return;
        // The entry's type, not its activity id, chooses the record. With types 1, 3, 2 the first
        // refills the limited record, the second stops the loop, and the points record keeps its
        // old content.
        ZRN_QixiaInfo* info = type == kTypeLimited ? m_pInfoQXLX.get() : type == kTypePoints ? m_pInfoQXJF.get() : nullptr;
        if (!info || !info->readXmlData(activityId, type, *body))
            return;
    }
}

// 13904 u32 activity id, u8 kind, u8 result; 0: u32 free draws, u16 rank, rewards (the pane's)
void ZRN_FunctionQixia::recvDraw(ZRN_MsgBuffer* body)
{
    uint32_t activityId = 0;
    uint8_t kind = 0;
    uint8_t result = 0;
    uint32_t freeDraws = 0;
    uint16_t rank = 0;
    // Zero is success here. Any other result ends the reading, and the free draws and rank stay as
    // they were.
    if (!body->readU32(activityId) || !body->readU8(kind) || !body->readU8(result) || result != 0)
        return;
    if (!body->readU32(freeDraws) || !body->readU16(rank))
        return;
    if (ZRN_QixiaInfo* info = getInfoByActivityID(activityId))
    {
        info->setFreeTime(freeDraws);
        info->setRank(rank);
    }
}

// 13906 u32 activity id, u8, u16 n, n rows
void ZRN_FunctionQixia::recvRank(ZRN_MsgBuffer* body)
{
    body->skipU32().skipU8();
    uint16_t count = 0;
    if (!body->readU16(count))
        return;
    // The old rows are dropped only once the count is read, so a reply without one keeps them,
    // while a count of 0 empties the list. If ten rows are announced and the fourth fails, three
    // remain.
    m_vRank.clear();
    for (uint16_t i = 0; i < count; ++i)
    {
        engine::RefPtr<ZRN_ActivityQixiaRankData> row =
            engine::RefPtr<ZRN_ActivityQixiaRankData>::adopt(new ZRN_ActivityQixiaRankData());
        if (!row->readMsgBuffer(*body))
            break;
        // The list has to hold its own reference, since row releases its one at the end of each
        // pass.
        m_vRank.pushBack(row.get());
    }
}
