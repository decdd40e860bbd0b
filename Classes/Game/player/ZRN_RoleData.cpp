#include "player/ZRN_RoleData.h"

#include <cstring>

#include "framework/ZRN_FunctionManager.h"
#include "framework/ZRN_MsgBuffer.h"

ZRN_RoleData::ZRN_RoleData()
    : m_nSttingLength(0), m_nRoleID(0), m_nIsMale(1), m_nGuildID(0), m_nLevel(0), m_nMaxLevel(0), m_nExp(0),
      m_nCoin(0), m_nBadge(0), m_nGold(0), m_nGoldBonus(0), m_nGoldUsed(0), m_nVipLevel(0), m_nGoldTotalPaid(0),
      m_nEnergy(0), m_nEnergyBuyTimes(0), m_nNextEnergyTime(0), m_nDiscoveryTimes(0), m_nNextDescoveryTime(0),
      m_nTitle(0), m_nIsPvpArenaPushOpen(1), m_nIsPushNightMute(0), m_nDescoveryBuyTimes(0),
      m_nPvpArenaBuyTimes(0), m_nCoinBuyTimes(0), m_nNextPvpArenaTime(0), m_nHead(0), m_nPayExtReward(0),
      m_nBuyConinValue(0), m_nEnergyMax(0), m_nDiscoveryTimesMax(0), m_nIsBindWeiBo(0), m_nIsInputInviteNumber(0),
      m_nInviteCode(0), m_nGetFirstPayRewardNum(0), m_nPreEnergy(0), m_nPreDiscoveryTimes(0), m_nPreLevel(0),
      m_nPvpArenaTimes(0)
{
    std::memset(m_szSettings, 0, sizeof(m_szSettings));
    registerMsgProtocol();
}

ZRN_RoleData::~ZRN_RoleData() = default;

void ZRN_RoleData::registerMsgProtocol()
{
    msgRegister(10107);
    msgRegister(10113);
}

void ZRN_RoleData::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case 10107:
    {
        uint16_t level = 0;
        if (!body->readU16(level))
            return;
        m_nPreLevel = m_nLevel;
        m_nLevel = level;
        onRoleLevelUp();
        break;
    }
    case 10113:
        if (!body->readU8(m_nVipLevel))
            return;
        onRoleVipLevelUp();
        break;
    default:
        break;
    }
}

void ZRN_RoleData::onRoleLevelUp()
{
    ZRN_FunctionManager::getInstance()->onLevelUpdate(m_nLevel);
}

void ZRN_RoleData::onRoleVipLevelUp()
{
    ZRN_FunctionManager::getInstance()->onVipLevelUpdate(m_nVipLevel);
}
