/*
 * Fills a fighter's starting values from server bytes or from replay text, and writes them out as
 * replay text or as a log line. Both readers clear the dead flag, which is in neither form and
 * changes only through setDead.
 */
#include "battle/ZRN_BattleActor.h"

#include "battle/ZRN_RecordText.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <ostream>

ZRN_BattleActor::ZRN_BattleActor() = default;

ZRN_BattleActor::~ZRN_BattleActor() = default;

bool ZRN_BattleActor::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_bDead = false;
    // The order is the record's byte layout. A short record stops the chain midway, leaving
    // earlier fields overwritten and later ones as they were.
    return buffer.readU64(m_nPetId) && buffer.readU16(m_nPetTypeId) && buffer.readU8(m_nPetPos) &&
           buffer.readU64(m_nPetHp) && buffer.readU64(m_nPetHpMax) && buffer.readU32(m_nPetSp) &&
           buffer.readU8(m_nPetRank) && buffer.readU16(m_nLevel) && buffer.readU8(m_nKind);
}

void ZRN_BattleActor::print(std::ostream& out) const
{
    out << "m_nPetId=" << m_nPetId << '\t' << "m_nPetTypeId=" << m_nPetTypeId << '\t'
        << "m_nPetPos=" << static_cast<int>(m_nPetPos) << '\t' << "m_nPetHp=" << m_nPetHp << '\t'
        << "m_nPetHpMax=" << m_nPetHpMax << '\t' << "m_nPetSp=" << m_nPetSp << '\t'
        << "m_nPetRank=" << static_cast<int>(m_nPetRank) << '\t';
}

bool ZRN_BattleActor::getIsRole() const
{
    // 1230 passes, 1234 fails on its last digit, and 12340 fails for being 10000 or more. A type
    // id of 0 also passes.
    return m_nPetTypeId < 10000 && m_nPetTypeId % 10 == 0;
}

void ZRN_BattleActor::save(std::ostream& out) const
{
    NSRecordText::put(out, m_nPetId);
    NSRecordText::put(out, m_nPetTypeId);
    NSRecordText::put(out, m_nPetPos);
    NSRecordText::put(out, m_nPetHp);
    NSRecordText::put(out, m_nPetHpMax);
    NSRecordText::put(out, m_nPetSp);
    NSRecordText::put(out, m_nPetRank);
}

bool ZRN_BattleActor::load(std::istream& in)
{
    m_bDead = false;
    // Must read in the order save writes. Level and kind are not in the text, so they keep their
    // values: 0 and 1 in a new object.
    return NSRecordText::get(in, m_nPetId) && NSRecordText::get(in, m_nPetTypeId) && NSRecordText::get(in, m_nPetPos)
        && NSRecordText::get(in, m_nPetHp) && NSRecordText::get(in, m_nPetHpMax) && NSRecordText::get(in, m_nPetSp)
        && NSRecordText::get(in, m_nPetRank);
}
