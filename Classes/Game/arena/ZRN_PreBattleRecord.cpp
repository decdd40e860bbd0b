/*
 * Decodes a past boss fight: a fixed head, then a counted list of player damage entries and a
 * counted list of strings. Each read replaces both lists, so one object can be read into again.
 */
#include "arena/ZRN_PreBattleRecord.h"

#include "arena/ZRN_PlayerBattleInfo.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <ostream>

ZRN_PreBattleRecord* ZRN_PreBattleRecord::create()
{
    auto* record = new ZRN_PreBattleRecord();
    record->autorelease();
    return record;
}

ZRN_PreBattleRecord::~ZRN_PreBattleRecord() = default;

bool ZRN_PreBattleRecord::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    uint16_t seconds = 0;
    uint16_t maxHp = 0;
    const bool head = buffer.readU16(m_nRank) && buffer.readU16(seconds) && buffer.readU16(maxHp);
    m_nSeconds = seconds;
    m_nMaxHp = maxHp;
    // Cleared before the head is checked, so a failed read keeps no entries from an earlier one.
    m_vDamage.clear();
    m_vStrings.clear();
    if (!head)
        return false;
    uint16_t n = 0;
    if (!buffer.readU16(n))
        return false;
    for (uint16_t i = 0; i < n; ++i)
    {
        ZRN_PlayerBattleInfo* info = ZRN_PlayerBattleInfo::create();
        // Entries already read stay: with n = 3 and a body ending inside the third, the result is
        // false with two players held.
        if (!info->readMsgBuffer(buffer))
            return false;
        m_vDamage.pushBack(info);
    }
    uint16_t m = 0;
    if (!buffer.readU16(m))
        return false;
    for (uint16_t i = 0; i < m; ++i)
    {
        std::string text;
        buffer.readString(text);
        m_vStrings.push_back(text);
    }
    return true;
}

void ZRN_PreBattleRecord::clear()
{
    m_nRank = 0;
    m_nSeconds = 0;
    m_nMaxHp = 0;
    m_vDamage.clear();
    m_vStrings.clear();
}

void ZRN_PreBattleRecord::print(std::ostream& out) const
{
    out << "boss last fight: rank " << m_nRank << ", " << m_nSeconds << " s, " << m_vDamage.size() << " players";
}
