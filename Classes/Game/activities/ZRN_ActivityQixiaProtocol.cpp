/*
 * Reads one ranking tier in wire order; the chain stops at the first part that fails, so the parts
 * after it are not read.
 */
#include "activities/ZRN_ActivityQixiaProtocol.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

ZRN_ActivityQixiaProtocol::ZRN_ActivityQixiaProtocol() : m_pReward(ZRN_MailReward::create()) {}

ZRN_ActivityQixiaProtocol::~ZRN_ActivityQixiaProtocol() = default;

bool ZRN_ActivityQixiaProtocol::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    return buffer.readU16(m_nRankStart) && buffer.readU16(m_nRankEnd) && m_pReward->readMsgBuffer(buffer);
}
