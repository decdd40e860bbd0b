/*
 * Holds one battle step, which arrives either as server bytes through readMsgBuffer or as replay
 * text through load, the counterpart of save. Both readers first forget the cached timing action
 * and the old targets, so an object can be reused. The state tests work from the state bits and
 * the action id. Target points are in neither form: they come from setTargetPoint and must be set
 * before getAreaPosition is called.
 */
#include "battle/ZRN_BattleAction.h"

#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_RecordText.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <ostream>

ZRN_BattleAction::ZRN_BattleAction() = default;

ZRN_BattleAction::~ZRN_BattleAction() = default;

bool ZRN_BattleAction::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_pSkillAction = nullptr;
    m_nTargetPos.fill(0);
    uint16_t count = 0;
    // The chain follows the byte order of the record and stops at the first failed read. Fields
    // read before that keep their new values, so a false result leaves a half-filled step.
    bool whole = buffer.readU8(m_nPetPos) && buffer.readU8(m_nType) && buffer.readU16(m_nActionId) &&
                 buffer.readU16(count);
    for (uint16_t i = 0; whole && i < count; ++i)
    {
        int8_t target = 0;
        // Targets beyond the sixth must still be read to reach the next field: with a count of 8,
        // the last two are dropped and m_nAddTp starts at the right byte.
        whole = buffer.readU8(target);
        if (whole && i < kMaxTargets)
            m_nTargetPos[i] = target;
    }
    return whole && buffer.readU16(m_nAddTp) && buffer.readU8(m_nAddSp) && buffer.readU32(m_nAddHp) &&
           buffer.readU8(m_nState);
}

void ZRN_BattleAction::print(std::ostream& out) const
{
    // An int8_t would be streamed as a character, hence the casts to int.
    out << "m_nPetPos=" << static_cast<int>(m_nPetPos) << '\t' << "m_nActionId=" << m_nActionId << '\t'
        << "m_nTargetPos=[";
    for (int8_t target : m_nTargetPos)
        if (target != 0)
            out << static_cast<int>(target) << ",";
    out << "]" << '\t' << "m_nAddTp=" << m_nAddTp << '\t' << "m_nAddSp=" << static_cast<int>(m_nAddSp) << '\t'
        << "m_nAddHp=" << m_nAddHp << '\t' << "m_nState=" << static_cast<int>(m_nState) << '\t'
        << "m_nType=" << static_cast<int>(m_nType) << '\t';
}

void ZRN_BattleAction::setTargetPoint(int i, const engine::Vec2& point)
{
    if (i >= 0 && i < kMaxTargets)
        m_vTargetPoints[i] = point;
}

bool ZRN_BattleAction::isDead() const
{
    // Either sign is enough: the state bit, or the dying action itself. Bits combine, so state 48
    // (16 + 32) is both dead and stunned.
    return (m_nState & kStateDead) != 0 || m_nActionId == kActionDie;
}

bool ZRN_BattleAction::isReborn() const
{
    return m_nActionId == kActionReborn;
}

bool ZRN_BattleAction::isReel() const
{
    return (m_nState & kStateStunned) != 0;
}

bool ZRN_BattleAction::isMiss() const
{
    return (m_nState & kStateMiss) != 0;
}

ZRN_SkillAction* ZRN_BattleAction::getSkillAction()
{
    if (!m_pSkillAction)
    {
        // A combined-skill step carries its timing action in the add TP field: type 5 with action
        // id 12 and add TP 305 looks up 305. The cast to unsigned matches the table's keys, so a
        // stored -25536 finds id 40000.
        const int16_t id = m_nType == kTypeCombineSkill ? m_nAddTp : m_nActionId;
        // The pointer is borrowed from the table, which must outlive its use here. setActionId has
        // to come before the first successful lookup to have an effect.
        m_pSkillAction = ZRN_ActionData::getInstance()->getActionByID(static_cast<uint16_t>(id)).get();
    }
    return m_pSkillAction;
}

engine::Vec2 ZRN_BattleAction::getAreaPosition() const
{
    engine::Vec2 sum;
    int count = 0;
    for (int i = 0; i < kMaxTargets; ++i)
    {
        // The readers do not reset the points, so an empty slot may still hold an old one and must
        // not count. Targets at (100, 40) and (300, 80) average to (200, 60).
        if (m_nTargetPos[i] == 0)
            continue;
        sum.x += m_vTargetPoints[i].x;
        sum.y += m_vTargetPoints[i].y;
        ++count;
    }
    if (count == 0)
        return engine::Vec2();
    return engine::Vec2(sum.x / count, sum.y / count);
}

void ZRN_BattleAction::save(std::ostream& out) const
{
    // The order must stay the same as in load, because the values are written without names.
    NSRecordText::put(out, m_nPetPos);
    NSRecordText::put(out, m_nActionId);
    NSRecordText::put(out, m_nAddTp);
    NSRecordText::put(out, m_nAddSp);
    NSRecordText::put(out, m_nAddHp);
    NSRecordText::put(out, m_nState);
    NSRecordText::put(out, m_nType);
    uint8_t count = 0;
    // Counting stops at the first empty slot: targets 3, 5, 0, 2 are saved as a count of 2, then 3
    // and 5.
    while (count < kMaxTargets && m_nTargetPos[count] != 0)
        ++count;
    NSRecordText::put(out, count);
    for (uint8_t i = 0; i < count; ++i)
        NSRecordText::put(out, m_nTargetPos[i]);
}

bool ZRN_BattleAction::load(std::istream& in)
{
    m_pSkillAction = nullptr;
    m_nTargetPos.fill(0);
    uint8_t count = 0;
    if (!(NSRecordText::get(in, m_nPetPos) && NSRecordText::get(in, m_nActionId) && NSRecordText::get(in, m_nAddTp)
          && NSRecordText::get(in, m_nAddSp) && NSRecordText::get(in, m_nAddHp) && NSRecordText::get(in, m_nState)
          && NSRecordText::get(in, m_nType) && NSRecordText::get(in, count)))
        return false;
    // The count indexes the six-slot array below, so a larger one is refused before the loop;
    // readMsgBuffer instead drops the surplus.
    if (count > kMaxTargets)
        return false;
    for (uint8_t i = 0; i < count; ++i)
        if (!NSRecordText::get(in, m_nTargetPos[i]))
            return false;
    return true;
}
