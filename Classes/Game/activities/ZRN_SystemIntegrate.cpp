/*
 * Keeps a table of points by type that mirrors what the server sends. onLoading sends the request,
 * the reply rebuilds the whole table, and a push afterwards sets a single entry. Lookups read the
 * table only and send nothing.
 */
#include "activities/ZRN_SystemIntegrate.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_SystemIntegrate::ZRN_SystemIntegrate()
{
    msgRegister(kReply);
    msgRegister(kPush);
}

ZRN_SystemIntegrate::~ZRN_SystemIntegrate()
{
    msgUnRegister(kReply);
    msgUnRegister(kPush);
    m_mapIntegrate.clear();
}

// 10147 (empty)
bool ZRN_SystemIntegrate::sendGetIntegrate()
{
    ZRN_OutgoingRequest request(kRequest, kReply);
    return request.send(false);
}

void ZRN_SystemIntegrate::onLoading()
{
    sendGetIntegrate();
}

void ZRN_SystemIntegrate::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    uint16_t type = 0;
    uint32_t points = 0;
    switch (number)
    {
    case kReply:
    {
        // u16 n, n x (u16 type, u32 points)
        m_mapIntegrate.clear();
        // The table is already empty here, so a reply without a readable count leaves no points
        // held.
        uint16_t count = 0;
        if (!body->readU16(count))
            return;
        // The reads sit in the loop condition, so a list cut short ends the loop and keeps the
        // pairs before it. emplace does not overwrite: (2, 50) followed by (2, 80) leaves 50.
        for (uint16_t i = 0; i < count && body->readU16(type) && body->readU32(points); ++i)
            m_mapIntegrate.emplace(type, points);
        break;
    }
    // Unlike the reply, a push overwrites: with 50 held for type 2, a push of (2, 80) leaves 80.
    case kPush:
        // u16 type, u32 points
        if (body->readU16(type) && body->readU32(points))
            m_mapIntegrate[type] = points;
        break;
    default:
        break;
    }
}

uint32_t ZRN_SystemIntegrate::getIntegrateByType(uint16_t type) const
{
    const auto found = m_mapIntegrate.find(type);
    return found == m_mapIntegrate.end() ? 0 : found->second;
}
