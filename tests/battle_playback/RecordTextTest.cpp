/*
 * Checks the text form of a battle record, written by save and print and read by load. A record is
 * saved, loaded into a new object and compared field by field, then saved again, and both texts
 * must be equal. Load has to refuse text that is cut short or holds a value its field cannot take.
 * The output of print is compared as one exact string.
 */
#include "BattleFixture.h"

#include "battle/ZRN_BattleData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

using zrntest::BattleRecord;
using zrntest::BattleStep;

namespace
{
class RecordTextTest : public BattleFixture
{
};

// Every value 0..255 in every one-byte field, and the extremes of the wide ones.
BattleRecord everyByte()
{
    BattleRecord r;
    r.attackerWon = true;
    for (int v = 0; v < 256; ++v)
    {
        zrntest::BattleActorRecord actor;
        actor.id = v == 0 ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(v);
        // The factor 257 puts v into both bytes, so the type runs from 0 to 65535.
        actor.typeId = static_cast<uint16_t>(v * 257);
        actor.position = static_cast<int8_t>(v);
        actor.hp = static_cast<uint64_t>(v) << 40;
        actor.maxHp = std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(v);
        // The largest value, 255 * 16777619 = 4278292845, fits 32 bits unsigned but not signed.
        actor.sp = static_cast<uint32_t>(v) * 16777619u;
        actor.rank = static_cast<uint8_t>(v);
        r.actors.push_back(actor);

        BattleStep step;
        step.position = static_cast<int8_t>(v);
        step.type = static_cast<int8_t>(255 - v);
        step.actionId = static_cast<int16_t>(v * 131 - 16000);
        step.addTp = static_cast<int16_t>(-v * 100);
        step.addSp = static_cast<int8_t>(v);
        // Odd v counts up from the lowest int32 and even v down from the highest: 1 gives
        // -2147483647, 2 gives 2147483645.
        step.addHp = v % 2 ? std::numeric_limits<int32_t>::min() + v : std::numeric_limits<int32_t>::max() - v;
        step.state = static_cast<uint8_t>(v);
        // Zero to six targets. The low bit keeps each of them off 0, which is what an empty slot
        // reads as; v = 6 gives 7, 7, 9, 9, 11, 11.
        for (int t = 0; t < v % 7; ++t)
            step.targets.push_back(static_cast<int8_t>((v + t) | 1));
        r.steps.push_back(step);
    }
    return r;
}
} // namespace

TEST_F(RecordTextTest, SaveThenLoadKeepsEveryFieldValue)
{
    const auto original = readRecord(everyByte());
    std::stringstream text;
    original->save(text);

    auto loaded = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    ASSERT_TRUE(loaded->load(text));
    EXPECT_TRUE(loaded->getSuccessed());
    ASSERT_EQ(loaded->getActors().size(), original->getActors().size());
    for (size_t i = 0; i < original->getActors().size(); ++i)
    {
        const ZRN_BattleActor& a = *original->getActors()[i];
        const ZRN_BattleActor& b = *loaded->getActors()[i];
        ASSERT_EQ(b.getPetId(), a.getPetId()) << "actor " << i;
        EXPECT_EQ(b.getPetTypeId(), a.getPetTypeId());
        EXPECT_EQ(b.getPetPos(), a.getPetPos());
        EXPECT_EQ(b.getPetHp(), a.getPetHp());
        EXPECT_EQ(b.getPetMaxHp(), a.getPetMaxHp());
        EXPECT_EQ(b.getPetSp(), a.getPetSp());
        EXPECT_EQ(b.getPetRank(), a.getPetRank());
    }
    ASSERT_EQ(loaded->getActionCount(), original->getActionCount());
    for (int i = 0; i < original->getActionCount(); ++i)
    {
        const ZRN_BattleAction& a = *original->getActionByIndex(i);
        const ZRN_BattleAction& b = *loaded->getActionByIndex(i);
        ASSERT_EQ(b.getPetPos(), a.getPetPos()) << "action " << i;
        EXPECT_EQ(b.getType(), a.getType());
        EXPECT_EQ(b.getActionId(), a.getActionId());
        EXPECT_EQ(b.getAddTp(), a.getAddTp());
        EXPECT_EQ(b.getAddSp(), a.getAddSp());
        EXPECT_EQ(b.getAddHp(), a.getAddHp());
        EXPECT_EQ(b.getState(), a.getState());
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(b.getTargetPos(t), a.getTargetPos(t));
    }

    std::stringstream again;
    loaded->save(again);
    // str() still returns the whole first text after load has read through it. Equal texts also
    // cover saved values that the loops above do not compare.
    EXPECT_EQ(again.str(), text.str());
}

TEST_F(RecordTextTest, LoadRefusesTextThatEndsEarlyOrHoldsValuesOutOfRange)
{
    std::stringstream text;
    readRecord(sampleRecord(1, 3))->save(text);
    const std::string whole = text.str();

    // The hand-written texts hold one value a line: result, actor count, then id, type, position,
    // hp, max hp, sp and rank of the actor, then the action count. 300 does not fit the int8_t
    // position, and seven targets exceed the six slots.
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
        {"a position out of range", "1\n1\n5\n1001\n300\n10\n10\n0\n0\n0\n"},
        {"a negative rank", "1\n1\n5\n1001\n1\n10\n10\n0\n-1\n0\n"},
        {"seven targets", "0\n0\n1\n1\n1\n0\n0\n0\n0\n0\n7\n1\n2\n3\n4\n5\n6\n7\n"},
        {"a word", "1\nx\n"},
    };
    for (const auto& c : cases)
    {
        std::istringstream in(c.text);
        auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
        EXPECT_FALSE(record->load(in)) << c.what;
    }
}

TEST_F(RecordTextTest, PrintWritesTheResultActorsAndActionsAsKeyValuePairs)
{
    BattleRecord r;
    r.attackerWon = true;
    r.actors = {{42, 1001, -3, 500, 600, 25, 2, 10, 1}};
    BattleStep step;
    step.position = 1;
    step.type = 6;
    step.actionId = 6;
    step.targets = {-1, -3};
    step.addTp = 10;
    step.addSp = -100;
    step.addHp = -250;
    step.state = 48;
    r.steps = {step};
    std::ostringstream out;
    readRecord(r)->print(out);
    // Each pair ends in a tab and each target in a comma, the last ones too, and empty target
    // slots are left out. One-byte fields must be widened before printing, since a stream writes
    // an int8_t as a character.
    EXPECT_EQ(out.str(), "result:1\n"
                         "------------actors-----------\n"
                         "m_nPetId=42\tm_nPetTypeId=1001\tm_nPetPos=-3\tm_nPetHp=500\tm_nPetHpMax=600\tm_nPetSp=25\t"
                         "m_nPetRank=2\t\n"
                         "------------actions-----------\n"
                         "m_nPetPos=1\tm_nActionId=6\tm_nTargetPos=[-1,-3,]\tm_nAddTp=10\tm_nAddSp=-100\t"
                         "m_nAddHp=-250\tm_nState=48\tm_nType=6\t\n");
}
