#include "BattleFixture.h"
#include "BodyWriter.h"
#include "CampaignMessages.h"
#include "PartnerCatalog.h"
#include "SamplePlayer.h"

#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        if (s.type == Steps::kPlot)
        {
            ASSERT_EQ(s.position, 0) << what;
            ASSERT_TRUE(s.targets.empty()) << what;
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
        // A miss names its reaction by its add HP and changes nothing; the add HP of a combined
        // step names its skill, that of a change of body the new template.
        if ((s.state & Steps::kMiss) || s.type == Steps::kCombineSkill || s.type == Steps::kChangeBody)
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

// A side's full team gauge readies one combined skill, cast by its next fighter that has one on
// every enemy: the combined step (its timing action in add TP, the caster's skill in add HP),
// the caster's step the playback passes over, then one hit per target in target order.
TEST_F(GeneratorTest, FullTeamGaugesCastCombinedSkillsFollowedByAPassedStepAndTheHits)
{
    std::map<int, uint16_t> skillAt; // position -> combined skill of its template
    int combined = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        const BattleRecord r = sampleRecord(1 + static_cast<int>(seed % 3), seed);
        for (const auto& a : r.actors)
        {
            const zrntest::CatalogPartner* kind = zrntest::PartnerCatalog::find(a.typeId);
            skillAt[a.position] = kind ? kind->combineSkill : 0;
        }
        int gauge[2] = {0, 0};
        int fills[2] = {0, 0};
        for (size_t i = 0; i < r.steps.size(); ++i)
        {
            const BattleStep& s = r.steps[i];
            if (s.type == Steps::kNextWave)
                gauge[0] = gauge[1] = fills[0] = fills[1] = 0;
            if (s.position == 0)
                continue;
            const int side = s.position > 0 ? 0 : 1;
            if (s.type != Steps::kCombineSkill)
            {
                gauge[side] += s.addTp;
                if (gauge[side] >= 100)
                {
                    gauge[side] = 0;
                    ++fills[side];
                }
                continue;
            }
            const std::string what = "seed " + std::to_string(seed) + " step " + std::to_string(i);
            ++combined;
            ASSERT_GT(fills[side], 0) << what << ": cast without a full gauge";
            fills[side] = 0;
            EXPECT_EQ(s.addTp, Actions::kCombine) << what;
            EXPECT_EQ(s.addHp, skillAt[s.position]) << what;
            ASSERT_NE(s.addHp, 0) << what;
            ASSERT_FALSE(s.targets.empty()) << what;
            ASSERT_LE(i + 2 + s.targets.size(), r.steps.size()) << what;
            const BattleStep& passed = r.steps[i + 1];
            EXPECT_EQ(passed.position, s.position) << what;
            EXPECT_TRUE(passed.targets.empty()) << what;
            EXPECT_EQ(passed.addHp, 0) << what;
            for (size_t t = 0; t < s.targets.size(); ++t)
            {
                const BattleStep& hitStep = r.steps[i + 2 + t];
                EXPECT_EQ(hitStep.position, s.targets[t]) << what;
                EXPECT_TRUE(hitStep.addHp < 0 || (hitStep.state & Steps::kMiss)) << what;
            }
        }
    }
    EXPECT_GT(combined, 5);

    // A team without combined skills never casts one.
    zrntest::BattleSetup plain = zrntest::sampleSetup(zrntest::SamplePlayer::first(), zrntest::SamplePlayer::second(), 2);
    for (auto* fighters : {&plain.attacker.fighters, &plain.waves[0], &plain.waves[1]})
        for (zrntest::BattleFighter& f : *fighters)
            f.combineSkill = 0;
    for (const BattleStep& s : zrntest::generateBattle(plain, 3).steps)
        EXPECT_NE(s.type, Steps::kCombineSkill);
}

// The setup's story is the first step; a boss changes its body once, at its first turn below
// half its hit points, without a change of hit points; a fighter that is no boss never does.
TEST_F(GeneratorTest, AStoryOpensTheFightAndABossChangesItsBodyOnceBelowHalf)
{
    int changed = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed)
    {
        zrntest::BattleSetup setup;
        setup.attacker = zrntest::sideOfTemplates(5, "侠客", 30, {{1001, 30, 3, 1}, {1005, 30, 2, 2}, {1009, 30, 2, 3}});
        setup.defender = zrntest::sideOfTemplates(6, "山贼", 20, {{1005, 25, 0, 1}, {1003, 20, 0, 2}});
        setup.defender.fighters[0].kind = 2;
        setup.defender.fighters[0].changeBody = 1010;
        setup.defender.fighters[1].changeBody = 1011; // no boss
        setup.story = zrntest::BattleStories::kBoss;
        const BattleRecord r = zrntest::generateBattle(setup, seed);
        const std::string what = "seed " + std::to_string(seed);
        checkConsistent(r, what);
        ASSERT_FALSE(r.steps.empty());
        EXPECT_EQ(r.steps.front().type, Steps::kPlot) << what;
        EXPECT_EQ(r.steps.front().actionId, zrntest::BattleStories::kBoss) << what;
        for (const auto& a : r.actors)
            EXPECT_EQ(a.kind, a.position == -1 ? 2 : 1) << what << " position " << int(a.position);

        int64_t hp = static_cast<int64_t>(setup.defender.fighters[0].maxHp);
        const int64_t maxHp = hp;
        int changes = 0;
        for (size_t i = 0; i < r.steps.size(); ++i)
        {
            const BattleStep& s = r.steps[i];
            if (s.type == Steps::kChangeBody)
            {
                ++changes;
                EXPECT_EQ(s.position, -1) << what;
                EXPECT_EQ(s.addHp, 1010) << what;
                EXPECT_LT(hp, maxHp / 2) << what;
                ASSERT_LT(i + 1, r.steps.size());
                EXPECT_EQ(r.steps[i + 1].position, -1) << what << ": the boss's turn follows";
                continue;
            }
            if (s.position == -1 && s.type != Steps::kCombineSkill && !(s.state & Steps::kMiss))
                hp += s.addHp;
        }
        EXPECT_LE(changes, 1) << what;
        changed += changes;
    }
    EXPECT_GT(changed, 0);
}

// The stand-in campaign's boss dungeon ("sign") opens its fight with the boss story, and its
// first monster fights as a boss; an ordinary dungeon has neither.
TEST_F(GeneratorTest, ACampaignBossDungeonsFightOpensWithItsStoryAndHasItsBoss)
{
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.clearedDungeons = {{100101, 3}, {100102, 3}, {100103, 3}};
    zrntest::SampleCampaign campaign(
        zrntest::SampleCampaign::readChapters(std::string(ZRN_RESOURCES_DIR) + "/config"), player);
    for (const uint32_t dungeon : {100104u, 100101u})
    {
        SCOPED_TRACE(dungeon);
        const std::vector<zrntest::GameFrame> frames =
            campaign.fight(zrntest::BodyWriter().u8(1).u32(dungeon).frame(zrntest::SampleCampaign::kFight));
        const auto found = std::find_if(frames.begin(), frames.end(), [](const zrntest::GameFrame& f) {
            return f.number == zrntest::SampleCampaign::kFightReply;
        });
        ASSERT_NE(found, frames.end());
        const zrntest::GameFrame& reply = *found;
        ASSERT_GT(reply.body.size(), 3u);
        ASSERT_EQ(reply.body[0], 1) << "fought";
        // After the result and the u16 record marker.
        const auto record = readRecord(zrntest::Bytes(reply.body.begin() + 3, reply.body.end()));
        ASSERT_GT(record->getActionCount(), 0);
        const bool boss = dungeon == 100104u;
        EXPECT_EQ(record->getActionByIndex(0)->getType() == ZRN_BattleAction::kTypePlot, boss);
        if (boss)
        {
            EXPECT_EQ(record->getActionByIndex(0)->getActionId(), zrntest::BattleStories::kBoss);
        }
        int bosses = 0;
        for (const auto& actor : record->getActors())
            bosses += actor->getKind() == 2 ? 1 : 0;
        EXPECT_EQ(bosses, boss ? 1 : 0);
    }
}
