#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/ZRN_ServerData.h"

namespace engine
{
class RefArray;
}

// One tournament match between an attacker and a defender, with a battle report per round.
//   str attacker name, str defender name, u16 n, n x u64 report uid, u32 attacker role id,
//   u32 defender role id, u64 attacker power, u64 defender power, u8 step, u8 group,
//   u8 attacker male, u8 defender male, u8 attacker title, u8 defender title,
//   u32 attacker head, u32 defender head, u16 m, m x u8 result (set: that round's attacker won)
// Rounds alternate sides: the match's attacker attacks in rounds 1, 3, 5, ..., its defender in
// rounds 2, 4, ..., so a set result of an even-numbered round is the defender's win. The step is
// the round of the group knockout: 1 the group's final ("2进1") to 9 ("512进256").
class ZRN_RaceRecord : public ZRN_ServerData
{
public:
    static ZRN_RaceRecord* create();

    // Replaces every field; always true (a short message leaves the rest at the defaults).
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual const std::string& getAtkName() const { return m_strAtkName; }
    virtual const std::string& getDefName() const { return m_strDefName; }
    virtual uint32_t getAtkRoleId() const { return m_nAtkRoleId; }
    virtual uint32_t getDefRoleId() const { return m_nDefRoleId; }
    virtual uint64_t getAtkFightPower() const { return m_nAtkFightPower; }
    virtual uint64_t getDefFightPower() const { return m_nDefFightPower; }
    virtual uint8_t getStep() const { return m_nStep; }
    virtual uint8_t getGroupId() const { return m_nGroupId; }
    virtual uint8_t getAtkIsMale() const { return m_nAtkIsMale; }
    virtual uint8_t getDefIsMale() const { return m_nDefIsMale; }
    virtual uint8_t getAtkTitle() const { return m_nAtkTitle; }
    virtual uint8_t getDefTitle() const { return m_nDefTitle; }
    virtual uint32_t getAtkHead() const { return m_nAtkHead; }
    virtual uint32_t getDefHead() const { return m_nDefHead; }

    const std::vector<uint64_t>& getRecordUids() const { return m_vRecordUids; }
    const std::vector<bool>& getResults() const { return m_vResults; }

    // One ZRN_RaceRoundRecord per report uid appended to the array, with the running scores;
    // whether the array holds anything afterwards (false for none).
    bool resolvRaceRecord(engine::RefArray* rounds) const;
    // The attacker's rounds won and the defender's, the higher into `higher`; the number of
    // results.
    int getScore(int& higher, int& lower) const;
    // The side that won more rounds and the other; a tie names the attacker.
    void getName(std::string& winner, std::string& loser) const;
    // Both counts and names; the attacker wins unless the defender won more rounds.
    void getResult(int& winnerWins, int& loserWins, std::string& winner, std::string& loser) const;
    // The attacker's rounds won among rounds 0 to r; 0 when r is not below the results.
    int getPowerAtkScoreByRound(int round) const;
    // The rounds won by the match's attacker.
    int getAtkWins() const;

    // The name of a group-stage round: 1 "2进1" to 9 "512进256"; empty for any other step.
    static std::string roundName(int step);

protected:
    ZRN_RaceRecord() = default;

private:
    std::string m_strAtkName;
    std::string m_strDefName;
    std::vector<uint64_t> m_vRecordUids;
    uint32_t m_nAtkRoleId = 0;
    uint32_t m_nDefRoleId = 0;
    uint64_t m_nAtkFightPower = 0;
    uint64_t m_nDefFightPower = 0;
    uint8_t m_nStep = 0;
    uint8_t m_nGroupId = 0;
    uint8_t m_nAtkIsMale = 0;
    uint8_t m_nDefIsMale = 0;
    uint8_t m_nAtkTitle = 0;
    uint8_t m_nDefTitle = 0;
    uint32_t m_nAtkHead = 0;
    uint32_t m_nDefHead = 0;
    std::vector<bool> m_vResults;
};
