/*
 * Holds one gift tier and decides whether it can be claimed now. The message brings only need,
 * flag and reward; the owning group must set the type and current value afterwards, as the initial
 * type 0 matches no case and is never claimable.
 */
#include "activities/ZRN_DailyRewrd.h"

#include "activities/ZRN_FunctionGift.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "player/ZRN_RoleData.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

ZRN_DailyRewrd::ZRN_DailyRewrd() : m_pRewards(ZRN_MailReward::create()) {}

ZRN_DailyRewrd::~ZRN_DailyRewrd() = default;

bool ZRN_DailyRewrd::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    uint8_t claimed = 0;
    if (!buffer.readU32(m_nNeedValue) || !buffer.readU8(claimed))
        return false;
    m_bIsGet = claimed != 0;
    return m_pRewards->readMsgBuffer(buffer);
}

bool ZRN_DailyRewrd::getEnable() const
{
    if (m_bIsGet)
        return false;
    switch (m_nType)
    {
    case ZRN_FunctionGift::kOnlineTime:
    {
        const ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
        // Without a socket the time is 0, so no seconds are added to the server's count.
        const uint32_t now = socket ? socket->getServerTime() : 0;
        // Unsigned: a clock behind the list's arrival counts no time.
        const uint32_t since = now >= ZRN_FunctionGift::m_LoginTime ? now - ZRN_FunctionGift::m_LoginTime : 0;
        // Widened to 64 bits so that the sum cannot wrap. With 500 s counted and 130 s since, a
        // 600 s tier is claimable: 630 >= 600.
        return static_cast<uint64_t>(m_nNowValue) + since >= m_nNeedValue;
    }
    case ZRN_FunctionGift::kRoleLevel:
        // The level is read live, so a level gained after the list arrived counts at once; the
        // copied current value is not used.
        return ZRN_RoleData::getInstance()->getLevel() >= m_nNeedValue;
    case ZRN_FunctionGift::kLoginDays:
        return m_nNeedValue <= m_nNowValue;
    default:
        return false;
    }
}
