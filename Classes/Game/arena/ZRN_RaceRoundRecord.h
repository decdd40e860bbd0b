#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

// One round of a tournament match as a row shows it: this round's attacker and defender (the
// match's sides swap every round), who won it, its battle report and the rounds won so far by
// each side, this one included. Made by ZRN_RaceRecord::resolvRaceRecord.
class ZRN_RaceRoundRecord : public engine::Ref
{
public:
    static ZRN_RaceRoundRecord* create();

    virtual const std::string& getAtkName() const { return m_strAtkName; }
    virtual const std::string& getDefName() const { return m_strDefName; }
    virtual uint32_t getAtkRoleId() const { return m_nAtkRoleId; }
    virtual uint32_t getDefRoleId() const { return m_nDefRoleId; }
    virtual uint8_t getStep() const { return m_nStep; }
    virtual uint8_t getGroupId() const { return m_nGroupId; }
    virtual uint8_t getAtkIsMale() const { return m_nAtkIsMale; }
    virtual uint8_t getDefIsMale() const { return m_nDefIsMale; }
    virtual uint32_t getAtkHead() const { return m_nAtkHead; }
    virtual uint32_t getDefHead() const { return m_nDefHead; }
    virtual bool getIsAtkWin() const { return m_bIsAtkWin; }
    virtual uint64_t getRecordUID() const { return m_nRecordUid; }
    virtual int getAtkScore() const { return m_nAtkScore; }
    virtual int getDefScore() const { return m_nDefScore; }

protected:
    ZRN_RaceRoundRecord() = default;

private:
    friend class ZRN_RaceRecord;

    std::string m_strAtkName;
    std::string m_strDefName;
    uint32_t m_nAtkRoleId = 0;
    uint32_t m_nDefRoleId = 0;
    uint8_t m_nStep = 0;
    uint8_t m_nGroupId = 0;
    uint8_t m_nAtkIsMale = 0;
    uint8_t m_nDefIsMale = 0;
    uint32_t m_nAtkHead = 0;
    uint32_t m_nDefHead = 0;
    bool m_bIsAtkWin = false;
    uint64_t m_nRecordUid = 0;
    int m_nAtkScore = 0;
    int m_nDefScore = 0;
};
