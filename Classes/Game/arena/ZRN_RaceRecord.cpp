/*
 * Reads a tournament match from the wire and works out its scores. The wire gives each result from
 * the view of that round's attacker, and the sides swap every round, so the methods that count
 * wins translate by the parity of the zero-based round index. resolvRaceRecord expands the match
 * into one object per report uid, while getScore, getName and getResult sum it up through
 * getAtkWins.
 */
#include "arena/ZRN_RaceRecord.h"

#include <ostream>

#include "arena/ZRN_RaceRoundRecord.h"
#include "base/RefArray.h"
#include "framework/net/ZRN_MsgBuffer.h"

namespace
{
// Indexed by step, so the order matters: step s names the round from 2^s players to half as many,
// as step 3 gives "8进4". Entry 0 is a filler that keeps the steps starting at 1.
const char* const kRoundNames[] = {"",      "2进1",    "4进2",     "8进4",     "16进8",
                                   "32进16", "64进32", "128进64", "256进128", "512进256"};
constexpr int kRoundNameCount = sizeof(kRoundNames) / sizeof(kRoundNames[0]);
} // namespace

ZRN_RaceRecord* ZRN_RaceRecord::create()
{
    auto* record = new ZRN_RaceRecord();
    record->autorelease();
    return record;
}

std::string ZRN_RaceRecord::roundName(int step)
{
    return step > 0 && step < kRoundNameCount ? kRoundNames[step] : "";
}

// Reads in wire order and stops at the first field that is missing, keeping what was read before
// it. A cut message can thus leave fewer results than report uids, which resolvRaceRecord allows
// for.
bool ZRN_RaceRecord::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // Fresh locals: an empty name on the wire empties the field.
    std::string atkName;
    std::string defName;
    buffer.readString(atkName);
    buffer.readString(defName);
    m_strAtkName = atkName;
    m_strDefName = defName;
    // Both lists are appended to below, so a record read twice would otherwise keep its old
    // rounds.
    m_vRecordUids.clear();
    m_vResults.clear();
    uint16_t n = 0;
    if (!buffer.readU16(n))
        return true;
    for (uint16_t i = 0; i < n; ++i)
    {
        uint64_t uid = 0;
        if (!buffer.readU64(uid))
            return true;
        m_vRecordUids.push_back(uid);
    }
    if (!(buffer.readU32(m_nAtkRoleId) && buffer.readU32(m_nDefRoleId) && buffer.readU64(m_nAtkFightPower) &&
          buffer.readU64(m_nDefFightPower) && buffer.readU8(m_nStep) && buffer.readU8(m_nGroupId) &&
          buffer.readU8(m_nAtkIsMale) && buffer.readU8(m_nDefIsMale) && buffer.readU8(m_nAtkTitle) &&
          buffer.readU8(m_nDefTitle) && buffer.readU32(m_nAtkHead) && buffer.readU32(m_nDefHead)))
        return true;
    uint16_t m = 0;
    if (!buffer.readU16(m))
        return true;
    for (uint16_t i = 0; i < m; ++i)
    {
        uint8_t won = 0;
        if (!buffer.readU8(won))
            return true;
        m_vResults.push_back(won != 0);
    }
    return true;
}

void ZRN_RaceRecord::print(std::ostream& out) const
{
    out << "match " << m_strAtkName << " vs " << m_strDefName << ", group " << int(m_nGroupId) << " step "
        << int(m_nStep) << ", " << m_vRecordUids.size() << " rounds";
}

// Running totals are kept for the match's sides and swapped into each round's view. With results
// 1, 1, 0 the match's attacker wins round one (1:0), the defender attacks and wins round two
// (1:1), then wins round three while defending (1:2 as that round shows it).
bool ZRN_RaceRecord::resolvRaceRecord(engine::RefArray* rounds) const
{
    if (!rounds)
        return false;
    int atkWins = 0;
    int defWins = 0;
    for (size_t i = 0; i < m_vRecordUids.size(); ++i)
    {
        ZRN_RaceRoundRecord* round = ZRN_RaceRoundRecord::create();
        const bool atkAttacks = i % 2 == 0;
        // The bounds test covers a missing result, which then counts as a loss for the side
        // attacking in that round.
        const bool won = i < m_vResults.size() && m_vResults[i];
        round->m_nStep = m_nStep;
        round->m_nGroupId = m_nGroupId;
        round->m_nRecordUid = m_vRecordUids[i];
        round->m_bIsAtkWin = won;
        if (atkAttacks)
        {
            round->m_strAtkName = m_strAtkName;
            round->m_strDefName = m_strDefName;
            round->m_nAtkRoleId = m_nAtkRoleId;
            round->m_nDefRoleId = m_nDefRoleId;
            round->m_nAtkIsMale = m_nAtkIsMale;
            round->m_nDefIsMale = m_nDefIsMale;
            round->m_nAtkHead = m_nAtkHead;
            round->m_nDefHead = m_nDefHead;
            // The conditional yields the counter itself, so the increment changes the total; it
            // must come before the scores are copied, as they include this round.
            ++(won ? atkWins : defWins);
            round->m_nAtkScore = atkWins;
            round->m_nDefScore = defWins;
        }
        else
        {
            round->m_strAtkName = m_strDefName;
            round->m_strDefName = m_strAtkName;
            round->m_nAtkRoleId = m_nDefRoleId;
            round->m_nDefRoleId = m_nAtkRoleId;
            round->m_nAtkIsMale = m_nDefIsMale;
            round->m_nDefIsMale = m_nAtkIsMale;
            round->m_nAtkHead = m_nDefHead;
            round->m_nDefHead = m_nAtkHead;
            ++(won ? defWins : atkWins);
            round->m_nAtkScore = defWins;
            round->m_nDefScore = atkWins;
        }
        rounds->addObject(round);
    }
    // Objects already in the array count too, since rounds are appended.
    return rounds->count() != 0;
}

int ZRN_RaceRecord::getAtkWins() const
{
    int wins = 0;
    // The attacker wins an even index with a set result and an odd index with a clear one; results
    // 1, 1, 0 give 1.
    for (size_t i = 0; i < m_vResults.size(); ++i)
        if (m_vResults[i] == (i % 2 == 0))
            ++wins;
    return wins;
}

int ZRN_RaceRecord::getScore(int& higher, int& lower) const
{
    const int total = static_cast<int>(m_vResults.size());
    const int atk = getAtkWins();
    const int def = total - atk;
    higher = atk > def ? atk : def;
    lower = atk > def ? def : atk;
    return total;
}

void ZRN_RaceRecord::getName(std::string& winner, std::string& loser) const
{
    int winnerWins = 0;
    int loserWins = 0;
    // Shares getResult's rule for ties and drops the counts.
    getResult(winnerWins, loserWins, winner, loser);
}

void ZRN_RaceRecord::getResult(int& winnerWins, int& loserWins, std::string& winner, std::string& loser) const
{
    const int atk = getAtkWins();
    const int def = static_cast<int>(m_vResults.size()) - atk;
    // Strictly greater, so a tie, or a match without results, names the attacker as winner.
    const bool defenderWon = def > atk;
    winnerWins = defenderWon ? def : atk;
    loserWins = defenderWon ? atk : def;
    winner = defenderWon ? m_strDefName : m_strAtkName;
    loser = defenderWon ? m_strAtkName : m_strDefName;
}

int ZRN_RaceRecord::getPowerAtkScoreByRound(int round) const
{
    // The round is zero-based and included in the count. The negative test comes first because the
    // cast would turn a negative value into a huge one.
    if (round < 0 || static_cast<size_t>(round) >= m_vResults.size())
        return 0;
    int wins = 0;
    for (int i = 0; i <= round; ++i)
        if (m_vResults[static_cast<size_t>(i)] == (i % 2 == 0))
            ++wins;
    return wins;
}
