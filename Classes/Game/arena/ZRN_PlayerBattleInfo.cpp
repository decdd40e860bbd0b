/*
 * Decodes one player's boss damage from either of two message layouts, both of which start with
 * the name.
 */
#include "arena/ZRN_PlayerBattleInfo.h"

#include "framework/net/ZRN_MsgBuffer.h"

#include <ostream>

ZRN_PlayerBattleInfo* ZRN_PlayerBattleInfo::create()
{
    auto* info = new ZRN_PlayerBattleInfo();
    info->autorelease();
    return info;
}

ZRN_PlayerBattleInfo::~ZRN_PlayerBattleInfo() = default;

void ZRN_PlayerBattleInfo::readName(ZRN_MsgBuffer& buffer)
{
    std::string name;
    buffer.readString(name);
    m_strName = name;
}

bool ZRN_PlayerBattleInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    readName(buffer);
    uint8_t male = 0;
    // The chain reads in wire order and stops at the first failure, so the operands must not be
    // reordered.
    const bool read = buffer.readU16(m_nRoleLv) && buffer.readU32(m_nRoleHead) && buffer.readU8(male) &&
                      buffer.readU8(m_nRoleTitle) && buffer.readU64(m_nDamageValue);
    m_bIsMale = male != 0;
    return read;
}

bool ZRN_PlayerBattleInfo::readBroadcastDamage(ZRN_MsgBuffer& buffer)
{
    readName(buffer);
    // Level, head, sex and title are absent from this form and keep their earlier values.
    return buffer.readU64(m_nDamageValue);
}

void ZRN_PlayerBattleInfo::print(std::ostream& out) const
{
    out << "boss damage: " << m_strName << " lv " << m_nRoleLv << " " << m_nDamageValue;
}
