/*
 * Checks how the bytes of a battle record become the object that playback walks through. Some
 * tests compare a generated record with what was read back; others build the bytes by hand with
 * writeAction and writeTail, which fixes the layout: actors, actions, result, both sides, rounds.
 * Actions arrive last first, a step's target count sets its length, and a list stops at the first
 * item that does not fit. The last tests work on the record once read: dead flags, sides, skill
 * lookup, aim points and sorting.
 */
#include "BattleFixture.h"
#include "BodyWriter.h"

#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_SkillAction.h"

#include <gtest/gtest.h>

using zrntest::BattleRecord;
using zrntest::BattleStep;
using zrntest::BodyWriter;

namespace
{
class RecordReaderTest : public BattleFixture
{
};

// One action on the wire with `targets` target bytes.
void writeAction(BodyWriter& w, int8_t position, int8_t type, int16_t actionId, const std::vector<int8_t>& targets,
                 int16_t addTp, int8_t addSp, int32_t addHp, uint8_t state)
{
    // The fixed fields take 1 + 1 + 2 + 2 bytes before the targets and 2 + 1 + 4 + 1 after them,
    // so a step with n targets is 14 + n bytes long. Signed values go out as their bit pattern:
    // target -3 as 253.
    w.u8(static_cast<uint8_t>(position)).u8(static_cast<uint8_t>(type)).u16(static_cast<uint16_t>(actionId));
    w.u16(static_cast<uint16_t>(targets.size()));
    for (int8_t t : targets)
        w.u8(static_cast<uint8_t>(t));
    w.u16(static_cast<uint16_t>(addTp)).u8(static_cast<uint8_t>(addSp)).u32(static_cast<uint32_t>(addHp)).u8(state);
}

void writeTail(BodyWriter& w)
{
    // The result flag leads, then come attacker and defender. The round list closes the record
    // with a u16 count and one byte a round, so the last round is also the record's last byte.
    w.u8(1);
    w.u64(7).str("甲").u16(30).u32(5000).u16(10).u16(100);
    w.u64(8).str("乙").u16(31).u32(6000).u16(20).u16(120);
    w.u16(2).u8(3).u8(4);
}
} // namespace

TEST_F(RecordReaderTest, AGeneratedRecordReadsBackInPlaybackOrderWithItsHeadersAndRounds)
{
    const BattleRecord generated = sampleRecord(2, 7);
    const auto record = readRecord(generated);
    ASSERT_EQ(record->getActionCount(), static_cast<int>(generated.steps.size()));
    for (int i = 0; i < record->getActionCount(); ++i)
    {
        const ZRN_BattleAction* read = record->getActionByIndex(i);
        const BattleStep& step = generated.steps[static_cast<size_t>(i)];
        ASSERT_EQ(read->getPetPos(), step.position) << "step " << i;
        EXPECT_EQ(read->getType(), step.type);
        EXPECT_EQ(read->getActionId(), step.actionId);
        EXPECT_EQ(read->getAddTp(), step.addTp);
        EXPECT_EQ(read->getAddSp(), step.addSp);
        EXPECT_EQ(read->getAddHp(), step.addHp);
        EXPECT_EQ(static_cast<uint8_t>(read->getState()), step.state);
        // A step has six target slots whatever its count: with two targets, slots 2 to 5 must read
        // 0.
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(read->getTargetPos(t), t < static_cast<int>(step.targets.size()) ? step.targets[t] : 0);
    }
    ASSERT_EQ(record->getActors().size(), generated.actors.size());
    EXPECT_EQ(record->getActors()[0]->getPetMaxHp(), generated.actors[0].maxHp);
    EXPECT_EQ(record->getActors().back()->getPetPos(), generated.actors.back().position);
    EXPECT_EQ(record->getSuccessed(), generated.attackerWon);
    EXPECT_EQ(record->getAtker().getName(), generated.attacker.name);
    EXPECT_EQ(record->getDefer().getRoleID(), generated.defender.roleId);
    EXPECT_EQ(record->getDefer().getMaxTp(), generated.defender.maxTp);
    ASSERT_EQ(record->getWaveCount(), static_cast<int>(generated.rounds.size()));
    EXPECT_EQ(record->getRoundAt(0), generated.rounds[0]);
}

TEST_F(RecordReaderTest, StepsTravelLastFirstAndTheirTargetCountsSetTheirLength)
{
    BodyWriter w;
    w.u16(0);
    w.u16(3);
    // Wire order S3, S2, S1: S1 has no target (14 bytes), S2 three (17 bytes).
    writeAction(w, 3, 0, 303, {-1}, 0, 0, 0, 0);
    writeAction(w, 2, 0, 202, {-1, -2, -3}, 10, 25, -40, 0);
    writeAction(w, 1, 0, 101, {}, 0, 0, 0, 0);
    writeTail(w);

    const auto record = readRecord(w.bytes());
    // Each step took just its own bytes: the tail reads whole, and not with one byte less.
    EXPECT_TRUE(record->isComplete());
    zrntest::Bytes shorter = w.bytes();
    // This drops the second round of the tail, which leaves the round list one short of its count
    // of 2.
    shorter.pop_back();
    EXPECT_FALSE(readRecord(shorter)->isComplete());
    ASSERT_EQ(record->getActionCount(), 3);
    EXPECT_EQ(record->getActionByIndex(0)->getActionId(), 101);
    EXPECT_EQ(record->getActionByIndex(1)->getActionId(), 202);
    EXPECT_EQ(record->getActionByIndex(1)->getTargetPos(2), -3);
    EXPECT_EQ(record->getActionByIndex(1)->getAddHp(), -40);
    EXPECT_EQ(record->getActionByIndex(2)->getActionId(), 303);
    // An index outside the list, at either end, gives null for a step and 0 for a round.
    EXPECT_EQ(record->getActionByIndex(-1), nullptr);
    EXPECT_EQ(record->getActionByIndex(3), nullptr);
    EXPECT_TRUE(record->getSuccessed());
    EXPECT_EQ(record->getAtker().getFightPower(), 5000u);
    EXPECT_EQ(record->getDefer().getInitTp(), 20);
    EXPECT_EQ(record->getRoundAt(1), 4);
    EXPECT_EQ(record->getRoundAt(2), 0);
    EXPECT_EQ(record->getRoundAt(-1), 0);
}

TEST_F(RecordReaderTest, AStepWithMoreThanSixTargetsKeepsTheFirstSixAndTheFieldsAfterThem)
{
    BodyWriter w;
    w.u16(0);
    w.u16(2);
    writeAction(w, 2, 0, 2, {-1}, 0, 0, 0, 0);
    // Eight targets make this step 14 + 8 = 22 bytes. The reader keeps six but has to pass over
    // -11 and -12 as well; if it stopped after the sixth, those two bytes would be taken for the
    // add-TP value and the fields behind it would shift.
    writeAction(w, 1, 6, 6, {-1, -2, -3, -4, -5, -6, -11, -12}, 30, -100, -77, 32);
    writeTail(w);

    const auto record = readRecord(w.bytes());
    ASSERT_EQ(record->getActionCount(), 2);
    const ZRN_BattleAction* wide = record->getActionByIndex(0);
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(wide->getTargetPos(t), -(t + 1));
    EXPECT_EQ(wide->getAddTp(), 30);
    EXPECT_EQ(wide->getAddSp(), -100);
    EXPECT_EQ(wide->getAddHp(), -77);
    EXPECT_TRUE(wide->isReel());
    EXPECT_EQ(record->getActionByIndex(1)->getPetPos(), 2);
    // The tail starts right where the wide step ends, so the name and the first round come out
    // right only if no target byte was left over.
    EXPECT_EQ(record->getAtker().getName(), "甲");
    EXPECT_EQ(record->getRoundAt(0), 3);
}

TEST_F(RecordReaderTest, AnEmptyOrShortRecordReadsAsDefaults)
{
    BodyWriter empty;
    // Both counts are 0 and the tail still follows, so a record without any step can still be won.
    empty.u16(0).u16(0);
    writeTail(empty);
    auto record = readRecord(empty.bytes());
    EXPECT_EQ(record->getActionCount(), 0);
    EXPECT_EQ(record->getActionByIndex(0), nullptr);
    EXPECT_TRUE(record->getSuccessed());

    record = readRecord(zrntest::Bytes{});
    EXPECT_EQ(record->getActionCount(), 0);
    EXPECT_FALSE(record->getSuccessed());
    EXPECT_EQ(record->getAtker().getName(), "");
    EXPECT_EQ(record->getAtker().getMaxTp(), 0);
    EXPECT_EQ(record->getWaveCount(), 0);
}

// A record's lists end at the first record its bytes do not hold: a count beyond the bytes
// makes no empty steps, and a step cut mid-field is dropped with everything after it.
TEST_F(RecordReaderTest, ACountBeyondTheBytesOrARecordCutMidFieldStopsTheListThere)
{
    const BattleRecord generated = sampleRecord(1, 7);
    const zrntest::Bytes whole = generated.encode();
    const auto complete = readRecord(whole);
    EXPECT_TRUE(complete->isComplete());

    // The action count sits after the u16 actor count and the 35-byte actors.
    const size_t countAt = 2 + 35 * generated.actors.size();
    zrntest::Bytes beyond = whole;
    // With both bytes at 0xFF the count is 65,535 in either byte order.
    beyond[countAt] = 0xFF;
    beyond[countAt + 1] = 0xFF;
    auto record = readRecord(beyond);
    EXPECT_FALSE(record->isComplete());
    // The real steps and then the tail read as steps until a step no longer fits: never 65,535.
    EXPECT_LE(record->getActionCount(), static_cast<int>(generated.steps.size()) + 8);
    // No real step may be lost to the false count. The eight extra steps allowed above would need
    // at least 8 * 14 = 112 bytes of tail.
    EXPECT_GE(record->getActionCount(), static_cast<int>(generated.steps.size()));

    // Cut in the middle of the first step on the wire (the last one played).
    zrntest::Bytes cut(whole.begin(), whole.begin() + static_cast<long>(countAt + 2 + 5));
    // The cut keeps the action count and five bytes of the step: position, type, action id and
    // half of the target count. The count still promises steps, but none is whole, and the rounds
    // behind them are not reached.
    record = readRecord(cut);
    EXPECT_FALSE(record->isComplete());
    EXPECT_EQ(record->getActionCount(), 0);
    EXPECT_EQ(record->getActors().size(), generated.actors.size());
    EXPECT_EQ(record->getWaveCount(), 0);

    // Cut inside an actor: the actors before it stay, no step is read.
    zrntest::Bytes actorCut(whole.begin(), whole.begin() + 2 + 35 + 20);
    // These 57 bytes are the actor count, one 35-byte actor and 20 bytes of the second.
    record = readRecord(actorCut);
    EXPECT_FALSE(record->isComplete());
    EXPECT_EQ(record->getActors().size(), 1u);
    EXPECT_EQ(record->getActionCount(), 0);
}

TEST_F(RecordReaderTest, DeadFlagsComparisonRowsAndSkillActionsFollowTheActors)
{
    BattleRecord generated;
    // Each row starts with id, type, position, hp, max hp, sp, rank and level. The sign of the
    // position gives the side: 1 fights for the attacker, -1 and -12 for the defender.
    generated.actors = {{11, 1001, 1, 100, 100, 0, 2, 20, 1},
                        {12, 1005, 0, 100, 100, 0, 1, 21, 1},
                        {13, 2001, -1, 100, 100, 0, 3, 22, 1},
                        {14, 2002, -12, 100, 100, 0, 0, 23, 2}};
    BattleStep combined;
    combined.position = 1;
    combined.type = 5;
    combined.actionId = 3;
    combined.addTp = 12;
    BattleStep attack;
    attack.position = 1;
    attack.actionId = zrntest::BattleActions::kAttack;
    attack.targets = {-1, -12};
    generated.steps = {combined, attack};
    const auto record = readRecord(generated);

    record->setActorDead(-1, true);
    record->setActorDead(5, true); // nobody stands there
    engine::RefVector<ZRN_PartnerDetail> atk;
    engine::RefVector<ZRN_PartnerDetail> def;
    record->getAtkPartners(atk);
    record->getDefPartners(def);
    ASSERT_EQ(atk.size(), 1u); // position 0 is on neither side
    EXPECT_EQ(atk.at(0)->getTypeID(), 1001);
    EXPECT_EQ(atk.at(0)->getRank(), 2);
    EXPECT_EQ(atk.at(0)->getLevel(), 20);
    EXPECT_FALSE(atk.at(0)->getDead());
    ASSERT_EQ(def.size(), 2u);
    // Rows keep the order of the actors, so row 0 is position -1, marked dead above, and row 1 is
    // position -12.
    EXPECT_TRUE(def.at(0)->getDead());
    EXPECT_FALSE(def.at(1)->getDead());
    record->reborn();
    EXPECT_FALSE(record->getActors()[2]->getDead());

    // A combined skill times itself by its add-TP value.
    ZRN_ActionData* table = ZRN_ActionData::getInstance();
    ASSERT_TRUE(table->loadAction(fixturePath("battle_action.xml")));
    ZRN_BattleAction* step = record->getActionByIndex(0);
    ASSERT_NE(step->getSkillAction(), nullptr);
    // The lookup goes by 12, not by the step's own action id of 3.
    EXPECT_EQ(step->getSkillAction()->getActionID(), 12);
    EXPECT_EQ(record->getActionByIndex(1)->getSkillAction()->getActionID(), 1);

    ZRN_BattleAction* aimed = record->getActionByIndex(1);
    EXPECT_EQ(aimed->getAreaPosition().x, 0.f); // no point written yet
    aimed->setTargetPoint(0, engine::Vec2(100.f, 40.f));
    aimed->setTargetPoint(1, engine::Vec2(300.f, 80.f));
    aimed->setTargetPoint(2, engine::Vec2(999.f, 999.f)); // an empty target does not count
    // The area point is the mean over the slots that have a target: (100 + 300) / 2 = 200 and (40
    // + 80) / 2 = 60. With slot 2 counted, x would be about 466.
    EXPECT_EQ(aimed->getAreaPosition().x, 200.f);
    EXPECT_EQ(aimed->getAreaPosition().y, 60.f);
    EXPECT_EQ(step->getAreaPosition().x, 0.f); // no target at all
    EXPECT_EQ(step->getAreaPosition().y, 0.f);
}

TEST_F(RecordReaderTest, SortingPutsSlotsInOrderAttackerFirst)
{
    BattleRecord generated;
    generated.actors = {{1, 1, -3, 1, 1, 0, 0, 1, 1}, {2, 1, 2, 1, 1, 0, 0, 1, 1}, {3, 1, -2, 1, 1, 0, 0, 1, 1},
                        {4, 1, 3, 1, 1, 0, 0, 1, 1},  {5, 1, 1, 1, 1, 0, 0, 1, 1}};
    const auto record = readRecord(generated);
    record->sortPlayers();
    std::vector<int> positions;
    for (const auto& actor : record->getActors())
        positions.push_back(actor->getPetPos());
    // The order goes by the slot number without its sign, and on a tie the attacker's positive
    // slot comes first: 2 before -2, 3 before -3.
    EXPECT_EQ(positions, (std::vector<int>{1, 2, -2, 3, -3}));
}
