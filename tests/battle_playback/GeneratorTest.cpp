#include "BattleFixture.h"
#include "PartnerCatalog.h"

#include "battle/ZRN_BattleData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

using zrntest::BattleRecord;
using zrntest::BattleStep;
namespace Actions = zrntest::BattleActions;
namespace Steps = zrntest::BattleSteps;

namespace
{
class GeneratorTest : public BattleFixture
{
};

// Replays the record's hit points: every fighter stays within 0..max, a fighter acts and is
// aimed at only while alive, the dead flag comes with the hit that empties it, and the winner
// is the side left standing.
void checkConsistent(const BattleRecord& r, const std::string& what)
{
    std::map<int, int64_t> hp;
    std::map<int, int64_t> maxHp;
    for (const auto& a : r.actors)
    {
        hp[a.position] = static_cast<int64_t>(a.maxHp);
        maxHp[a.position] = static_cast<int64_t>(a.maxHp);
    }
    int wave = 1;
    size_t rounds = 0;
    std::vector<size_t> roundsPerWave(1, 0);
    auto inWave = [&](int position) { return position > 0 || (-position - 1) / 10 + 1 == wave; };
    for (const BattleStep& s : r.steps)
    {
        if (s.type == Steps::kNextRound)
        {
            ++roundsPerWave.back();
            ++rounds;
            continue;
        }
        if (s.type == Steps::kNextWave)
        {
            ++wave;
            roundsPerWave.push_back(0);
            for (auto& [position, value] : hp)
                if (position > 0)
                    value = maxHp[position];
            continue;
        }
        ASSERT_TRUE(hp.count(s.position)) << what;
        ASSERT_TRUE(inWave(s.position)) << what;
        if (s.actionId == Actions::kRevive)
        {
            ASSERT_EQ(hp[s.position], 0) << what << ": a standing fighter revives";
            ASSERT_GT(s.addHp, 0) << what;
        }
        else
        {
            ASSERT_GT(hp[s.position], 0) << what << ": a fallen fighter acts";
        }
        ASSERT_LE(s.targets.size(), 6u);
        const BattleStep* next = &s + 1 < r.steps.data() + r.steps.size() ? &s + 1 : nullptr;
        for (int8_t t : s.targets)
        {
            ASSERT_TRUE(hp.count(t) && inWave(t)) << what;
            const bool revived = next && next->actionId == Actions::kRevive && next->position == t;
            ASSERT_TRUE(hp[t] > 0 || revived) << what << ": a fallen fighter is aimed at";
        }
        // A miss names its reaction by its add HP and changes nothing.
        if (s.state & Steps::kMiss)
            continue;
        hp[s.position] += s.addHp;
        ASSERT_LE(hp[s.position], maxHp[s.position]) << what;
        if (s.state & Steps::kDead)
            ASSERT_LE(hp[s.position], 0) << what;
        else
            ASSERT_GT(hp[s.position], 0) << what << ": emptied without the dead flag";
        hp[s.position] = std::max<int64_t>(hp[s.position], 0);
    }
    ASSERT_EQ(roundsPerWave.size(), r.rounds.size()) << what;
    for (size_t w = 0; w < r.rounds.size(); ++w)
        EXPECT_EQ(roundsPerWave[w], r.rounds[w]) << what;
    bool attackersStand = false;
    bool lastWaveStands = false;
    for (const auto& [position, value] : hp)
    {
        attackersStand |= position > 0 && value > 0;
        lastWaveStands |= position < 0 && (-position - 1) / 10 + 1 == static_cast<int>(r.rounds.size()) && value > 0;
    }
    EXPECT_EQ(r.attackerWon, attackersStand && !lastWaveStands && wave == static_cast<int>(r.rounds.size())) << what;
}
} // namespace

TEST_F(GeneratorTest, RecordsAreConsistentAndHoldEveryKindOfStep)
{
    std::set<int> actions;
    std::set<uint8_t> states;
    std::set<int> types;
    int wins = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        for (int waves = 1; waves <= 3; ++waves)
        {
            const BattleRecord r = sampleRecord(waves, seed);
            checkConsistent(r, "seed " + std::to_string(seed) + " waves " + std::to_string(waves));
            wins += r.attackerWon;
            for (const BattleStep& s : r.steps)
            {
                actions.insert(s.actionId);
                types.insert(s.type);
                for (uint8_t bit : {Steps::kMiss, Steps::kDead, Steps::kStunned, Steps::kCritical})
                    if (s.state & bit)
                        states.insert(bit);
            }
        }
    }
    for (int id : {Actions::kAttack, Actions::kSkill, Actions::kHeal, Actions::kWake, Actions::kRage, Actions::kHurt,
                   Actions::kHealed, Actions::kDodge, Actions::kPoison, Actions::kRevive})
        EXPECT_TRUE(actions.count(id)) << id;
    EXPECT_EQ(states.size(), 4u);
    for (int type : {Steps::kSkill, Steps::kBuff, Steps::kNextWave, Steps::kNextRound, Steps::kRage})
        EXPECT_TRUE(types.count(type)) << type;
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 120);
}

TEST_F(GeneratorTest, TheSameSeedGivesTheSameRecord)
{
    EXPECT_EQ(sampleRecord(3, 9).encode(), sampleRecord(3, 9).encode());
    EXPECT_NE(sampleRecord(3, 9).encode(), sampleRecord(3, 10).encode());
}

TEST_F(GeneratorTest, TeamsOfTheSampleTablesCarryTheTemplatesStatsAndFight)
{
    ZRN_PartnerTemplateData* templates = ZRN_PartnerTemplateData::getInstance();
    ASSERT_TRUE(templates->load());
    const std::vector<zrntest::TeamMember> members = {{1001, 10, 2, 1}, {1011, 1, 0, 2}, {1007, 30, 5, 4}, {4242, 9, 0, 5}};
    const zrntest::BattleSide side = zrntest::sideOfTemplates(77, "演武", 30, members);
    ASSERT_EQ(side.fighters.size(), 3u); // type 4242 is in no table
    for (const zrntest::BattleFighter& f : side.fighters)
    {
        const ZRN_PartnerTemplate* t = templates->getPartnerTemplate(f.typeId);
        ASSERT_NE(t, nullptr) << f.typeId;
        EXPECT_EQ(f.attack, zrntest::PartnerCatalog::grown(t->getAttack(), f.level, f.rank)) << f.typeId;
        EXPECT_EQ(f.maxHp, zrntest::PartnerCatalog::grown(t->getMaxHp(), f.level, f.rank)) << f.typeId;
        EXPECT_EQ(f.id, 770u + f.slot);
    }

    zrntest::BattleSetup setup;
    setup.attacker = side;
    setup.defender = zrntest::sideOfTemplates(88, "山贼", 20, {{1002, 20, 0, 1}, {1003, 20, 0, 2}, {1004, 20, 0, 3}});
    setup.waves = {setup.defender.fighters, setup.defender.fighters};
    const BattleRecord r = zrntest::generateBattle(setup, 4);
    checkConsistent(r, "sample tables");
    const auto record = readRecord(r);
    EXPECT_EQ(record->getAtker().getName(), "演武");
    EXPECT_EQ(record->getActors().size(), 9u);
}
