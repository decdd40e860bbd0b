#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_FightRole.h"
#include "battle/ZRN_PartnerDetail.h"
#include "framework/tables/ZRN_ServerData.h"

#include "base/RefPtr.h"
#include "base/RefVector.h"

// A battle record as a fight reply carries it: the fighters of every wave, the steps in
// playback order (index 0 first), the outcome, one header per side and the rounds of each
// wave. Main thread.
class ZRN_BattleData : public ZRN_ServerData
{
public:
    ZRN_BattleData();
    ~ZRN_BattleData() override;

    // u16 A actors, u16 B actions (last step first on the wire), u8 win flag, attacker
    // header, defender header, u16 W and W bytes of rounds. A short body leaves default
    // values, and each list stops at its first record the bytes do not hold; always true.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    // Whether the last read found every record and field it announced.
    bool isComplete() const { return m_bComplete; }
    void print(std::ostream& out) const override;
    virtual bool getSuccessed() const { return m_nWin != 0; }

    ZRN_FightRole& getAtker() { return m_atker; }
    ZRN_FightRole& getDefer() { return m_defer; }
    const ZRN_FightRole& getAtker() const { return m_atker; }
    const ZRN_FightRole& getDefer() const { return m_defer; }

    int getActionCount() const { return static_cast<int>(m_vActions.size()); }
    // Null outside 0..count-1.
    ZRN_BattleAction* getActionByIndex(int index) const;
    const std::vector<engine::RefPtr<ZRN_BattleActor>>& getActors() const { return m_vActors; }
    int getWaveCount() const { return static_cast<int>(m_vRounds.size()); }
    // Rounds of the wave with this index (wave number - 1); 0 outside the list.
    int getRoundAt(int index) const;

    // The first actor at the position; nothing when none stands there.
    void setActorDead(int8_t position, bool dead);
    // Every actor alive again, for a replay.
    void reborn();
    // Appends one new row per attacker (positive position) or defender (negative), in actor
    // order.
    void getAtkPartners(engine::RefVector<ZRN_PartnerDetail>& list) const;
    void getDefPartners(engine::RefVector<ZRN_PartnerDetail>& list) const;
    // By slot: the lower absolute position first, the attacker before the defender.
    void sortPlayers();

    // The debug replay's text form: win flag, the actors and the actions (in list order),
    // one decimal number per line. load empties the lists first and keeps headers and rounds;
    // false when the text ends early or holds a value out of range (the record then holds
    // what was read before).
    void save(std::ostream& out) const;
    bool load(std::istream& in);

private:
    template <class Test> void appendPartners(engine::RefVector<ZRN_PartnerDetail>& list, Test side) const;

    ZRN_FightRole m_atker;
    ZRN_FightRole m_defer;
    std::vector<engine::RefPtr<ZRN_BattleActor>> m_vActors;
    std::vector<engine::RefPtr<ZRN_BattleAction>> m_vActions;
    bool m_bComplete = false;
    std::vector<uint8_t> m_vRounds;
    uint8_t m_nWin = 0;
};
