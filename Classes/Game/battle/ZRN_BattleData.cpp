/*
 * Holds one battle record and converts it between the network body, a text form and the lists that
 * playback and result views use. Both readers fill the lists through a template that stops at the
 * first record it cannot read whole, keeping the earlier ones. The network form delivers the steps
 * last first and is turned round once after reading, while the text form is already in playback
 * order. Queries and partner rows work on the lists as they stand, so dead flags set during
 * playback show up in rows made afterwards.
 */
#include "battle/ZRN_BattleData.h"

#include "battle/ZRN_RecordText.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace
{
template <class T> engine::RefPtr<T> fresh()
{
    // adopt takes over the reference the new object starts with, so no release is owed by the
    // caller.
    return engine::RefPtr<T>::adopt(new T());
}

// A u16 count and that many records; false, keeping those read whole, at the first record the
// bytes do not hold (a count beyond the body never makes empty records).
template <class T> bool readList(ZRN_MsgBuffer& buffer, std::vector<engine::RefPtr<T>>& list)
{
    uint16_t count = 0;
    if (!buffer.readU16(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        auto record = fresh<T>();
        if (!record->readMsgBuffer(buffer))
            return false;
        list.push_back(record);
    }
    return true;
}

// The text form's count and that many records; false at the first one missing.
template <class T> bool loadList(std::istream& in, std::vector<engine::RefPtr<T>>& list)
{
    uint16_t count = 0;
    if (!NSRecordText::get(in, count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        auto record = fresh<T>();
        if (!record->load(in))
            return false;
        list.push_back(record);
    }
    return true;
}
} // namespace

ZRN_BattleData::ZRN_BattleData() = default;

ZRN_BattleData::~ZRN_BattleData() = default;

bool ZRN_BattleData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_vActors.clear();
    m_vActions.clear();
    m_vRounds.clear();
    // The chain stops at the first failure, because later fields have no known place once a list
    // has broken off. With a short action list the win flag, headers and rounds are not read.
    m_bComplete = readList(buffer, m_vActors) && readList(buffer, m_vActions) && buffer.readU8(m_nWin);
    if (m_bComplete)
    {
        m_atker.readMsgBuffer(buffer);
        m_defer.readMsgBuffer(buffer);
        uint16_t waves = 0;
        m_bComplete = buffer.readU16(waves);
        // Stops at the first missing byte: with 3 waves announced and 2 bytes left, two entries
        // are kept and m_bComplete turns false.
        for (uint16_t i = 0; m_bComplete && i < waves; ++i)
        {
            uint8_t rounds = 0;
            m_bComplete = buffer.readU8(rounds);
            if (m_bComplete)
                m_vRounds.push_back(rounds);
        }
    }
    // Done for a broken-off list too. Steps arriving as 3, 2, 1 become 1, 2, 3, so index 0 is the
    // first to play.
    std::reverse(m_vActions.begin(), m_vActions.end());
    // True even for a short body; callers that care must ask isComplete.
    return true;
}

void ZRN_BattleData::print(std::ostream& out) const
{
    out << "result:" << static_cast<int>(m_nWin) << '\n';
    out << "------------actors-----------" << '\n';
    for (const auto& actor : m_vActors)
    {
        actor->print(out);
        out << '\n';
    }
    out << "------------actions-----------" << '\n';
    for (const auto& action : m_vActions)
    {
        action->print(out);
        out << '\n';
    }
}

ZRN_BattleAction* ZRN_BattleData::getActionByIndex(int index) const
{
    if (index < 0 || index >= getActionCount())
        return nullptr;
    return m_vActions[static_cast<size_t>(index)].get();
}

int ZRN_BattleData::getRoundAt(int index) const
{
    if (index < 0 || index >= getWaveCount())
        return 0;
    return m_vRounds[static_cast<size_t>(index)];
}

void ZRN_BattleData::setActorDead(int8_t position, bool dead)
{
    for (const auto& actor : m_vActors)
    {
        if (actor->getPetPos() == position)
        {
            actor->setDead(dead);
            return;
        }
    }
}

void ZRN_BattleData::reborn()
{
    for (const auto& actor : m_vActors)
        actor->setDead(false);
}

template <class Test>
void ZRN_BattleData::appendPartners(engine::RefVector<ZRN_PartnerDetail>& list, Test side) const
{
    for (const auto& actor : m_vActors)
    {
        // Both tests passed in are strict, so an actor at position 0 would appear on neither side.
        if (!side(actor->getPetPos()))
            continue;
        // Each row is a copy of the actor's present state; a later setActorDead or reborn does not
        // reach it.
        auto row = fresh<ZRN_PartnerDetail>();
        row->setTypeID(actor->getPetTypeId());
        row->setRank(actor->getPetRank());
        row->setLevel(actor->getLevel());
        row->setDead(actor->getDead());
        list.pushBack(row.get());
    }
}

void ZRN_BattleData::getAtkPartners(engine::RefVector<ZRN_PartnerDetail>& list) const
{
    appendPartners(list, [](int8_t position) { return position > 0; });
}

void ZRN_BattleData::getDefPartners(engine::RefVector<ZRN_PartnerDetail>& list) const
{
    appendPartners(list, [](int8_t position) { return position < 0; });
}

void ZRN_BattleData::sortPlayers()
{
    // Positions 2, -1, 1, -2 become 1, -1, 2, -2. The sort is stable because actors of different
    // waves can share a position, and setActorDead picks the first of them.
    std::stable_sort(m_vActors.begin(), m_vActors.end(),
                     [](const engine::RefPtr<ZRN_BattleActor>& a, const engine::RefPtr<ZRN_BattleActor>& b) {
                         const int slotA = std::abs(a->getPetPos());
                         const int slotB = std::abs(b->getPetPos());
                         return slotA != slotB ? slotA < slotB : a->getPetPos() > b->getPetPos();
                     });
}

void ZRN_BattleData::save(std::ostream& out) const
{
    // Field order must match load, which reads the same sequence back. Headers and rounds are not
    // written.
    NSRecordText::put(out, m_nWin);
    NSRecordText::put(out, m_vActors.size());
    for (const auto& actor : m_vActors)
        actor->save(out);
    NSRecordText::put(out, m_vActions.size());
    for (const auto& action : m_vActions)
        action->save(out);
}

bool ZRN_BattleData::load(std::istream& in)
{
    m_vActors.clear();
    m_vActions.clear();
    // No reversal here, since save wrote the actions in playback order. m_bComplete is untouched
    // and still describes the last readMsgBuffer.
    return NSRecordText::get(in, m_nWin) && loadList(in, m_vActors) && loadList(in, m_vActions);
}
