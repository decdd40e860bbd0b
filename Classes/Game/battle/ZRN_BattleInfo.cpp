/*
 * Holds how one battle is shown and decides whether the player may skip it. The record is kept by
 * manual reference counting: setBattleData swaps it and the destructor gives up the last hold.
 */
#include "battle/ZRN_BattleInfo.h"

#include "battle/ZRN_BattleData.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "player/ZRN_RoleData.h"

ZRN_BattleInfo* ZRN_BattleInfo::create()
{
    auto* info = new ZRN_BattleInfo();
    info->autorelease();
    return info;
}

ZRN_BattleInfo::ZRN_BattleInfo() = default;

ZRN_BattleInfo::~ZRN_BattleInfo()
{
    if (m_pBattleData)
        m_pBattleData->release();
}

void ZRN_BattleInfo::setBattleData(ZRN_BattleData* record)
{
    // Retaining before releasing keeps the record alive when the same one is set again.
    if (record)
        record->retain();
    if (m_pBattleData)
        m_pBattleData->release();
    m_pBattleData = record;
}

bool ZRN_BattleInfo::hasBoss() const
{
    for (char flag : m_szBoss)
        if (flag == '1')
            return true;
    return false;
}

bool ZRN_BattleInfo::skipBattle(std::string& message) const
{
    // The general switch comes first, so the VIP gate matters only for arena fights that allow
    // skipping. The message is written only on refusal.
    if (!m_bCanSkipBattle)
    {
        message = m_nBattleType == BattleType_Normal ? "三星通关后可跳过" : "不可跳过战斗";
        return false;
    }
    if (m_nBattleType == BattleType_Arena)
    {
        const uint8_t gate = ZRN_GameController::getInstance()->getArenaSkipBattleVipLevel();
        // Without role data the VIP level counts as 0, which passes only a gate of 0.
        const uint8_t vip = ZRN_RoleData::hasInstance() ? ZRN_RoleData::getInstance()->getVipLevel() : 0;
        if (vip < gate)
        {
            message = ZRN_ResWindow::formatString("VIP%d开启武林大会战斗跳过", gate);
            return false;
        }
    }
    return true;
}

bool ZRN_BattleInfo::showRank() const
{
    return m_nBattleType == BattleType_Arena || m_nBattleType == BattleType_TrainerRoad;
}
