#pragma once

#include <cstdint>
#include <string>

class ZRN_MsgBuffer;

// The replay of a tournament round, mixed into every window with record rows: a row asks its
// nearest delegate ancestor (onRecrodRequest), which sends 13406 with the round's report uid
// behind the loading overlay; the window hands the reply 13407 to recv_race_replay, which plays
// the battle (type 5) with the defender's name on top and the attacker's below.
//   13407 u8 code; 2: expired; 0 or 1: a battle record follows
class ZRN_RaceRecordDelegate
{
public:
    static constexpr uint8_t kReplayExpired = 2;

    virtual ~ZRN_RaceRecordDelegate() = default;

    // Asks again for the remembered round, when there is one.
    virtual void onReplayCallBack();
    // Nothing without a registered tournament controller.
    virtual void onRecrodRequest(uint64_t uid, const std::string& atkName, const std::string& defName);
    virtual void recv_race_replay(ZRN_MsgBuffer* body);

    uint64_t getRecordUid() const { return m_nRecordUid; }
    const std::string& getAtkName() const { return m_strAtkName; }
    const std::string& getDefName() const { return m_strDefName; }

private:
    uint64_t m_nRecordUid = 0;
    std::string m_strAtkName;
    std::string m_strDefName;
};
