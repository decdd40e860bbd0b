/*
 * Feeds hand-built message bodies to the item store by message number and checks what the store,
 * its items and the formation slots hold afterwards. A bag list replaces the contents, while worn
 * lists and the later pushes and replies change what is already there. The bodies carry no field
 * names, so the order and width of the writer calls must match what the store reads. Replies that
 * start with a result byte are tried with accepted and refused values, since most refusals must
 * leave items as they were. Tests about worn items also set up a formation, whose slots the store
 * has to keep in step.
 */
#include "StoreFixture.h"

#include "base/LogCapture.h"
#include "framework/tables/ZRN_Attribute.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_TeamPartner.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using zrntest::BodyWriter;

// Gives tests a formation on demand, so those that never ask for a slot run without one.
class ItemStore : public StoreFixture
{
protected:
    void TearDown() override
    {
        // The formation is dropped before the base fixture cleans up, so its slots don't outlive
        // what the base class takes down.
        m_formation.reset();
        StoreFixture::TearDown();
    }

    // A formation controller of its own, with the slot of the partner at a position.
    ZRN_TeamPartner* slotOf(uint8_t position, uint64_t partnerUid)
    {
        // Built on the first call and reused after that, which lets a test place several partners
        // in the same formation.
        if (!m_formation)
            m_formation = std::make_unique<ZRN_FunctionFormation>();
        // The local reference ends with this function. The raw pointer handed back relies on the
        // formation holding the slot, so it must not be used after m_formation is reset.
        auto slot = engine::RefPtr<ZRN_TeamPartner>::adopt(new ZRN_TeamPartner(position, partnerUid));
        m_formation->setTeamMember(position, slot.get());
        return slot.get();
    }

    // Works for types that have a container, where an empty one counts 0. For a type without one,
    // such as 3, the query gives null and this would dereference it.
    static size_t countOf(int type) { return store()->queryItemsByType(type)->count(); }

    std::unique_ptr<ZRN_FunctionFormation> m_formation;
};

TEST_F(ItemStore, BagThenWornListsFillTheContainersOfTheTemplatesTypes)
{
    BodyWriter bag;
    bag.u16(4);
    bagRecord(bag, 11, 101, 3, 1);
    bagRecord(bag, 12, 1901, 1, 25);
    // No template has id 999: the record is read past and dropped.
    bagRecord(bag, 13, 999, 1, 1);
    // This record follows the dropped one on purpose: it arrives intact only if all fields of the
    // unknown item were read past.
    bagRecord(bag, 14, 3801, 1, 5);
    engine::LogCapture log;
    deliverStore(10602, bag);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "template 999"), 1u);
    EXPECT_EQ(countOf(1), 1u);
    EXPECT_EQ(countOf(19), 1u);
    EXPECT_EQ(countOf(38), 1u);
    EXPECT_EQ(item(13), nullptr);
    EXPECT_EQ(store()->getItemCountByTid(19, 1901), 25u);
    EXPECT_EQ(countOf(2), 0u);

    BodyWriter worn;
    worn.u16(1);
    // A worn record has no stack count, which is why the item's count is 0 below although it
    // exists.
    wornRecord(worn, 21, 104, 12, 880001, 3);
    deliverStore(10605, worn);
    ZRN_ItemData* armour = item(21);
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->getCount(), 0);
    EXPECT_EQ(armour->getTargetPartnerID(), 880001u);
    EXPECT_EQ(armour->getEquipPos(), 3);
    EXPECT_TRUE(armour->getIsUsed());
    // The bag is still there: 10605 empties nothing.
    EXPECT_NE(item(11), nullptr);

    // A new bag list replaces everything, worn items too.
    deliverBag({{31, 3901, 2}});
    EXPECT_EQ(item(11), nullptr);
    EXPECT_EQ(item(21), nullptr);
    EXPECT_EQ(countOf(39), 1u);
}

TEST_F(ItemStore, AttributeListIsReversedAndTheUnusedWordSkipped)
{
    BodyWriter bag;
    bag.u16(1);
    // Sent in the order 7, 1, 2 and held as 2, 1, 7. The -3 checks that values are read as signed.
    bagRecord(bag, 11, 102, 1, 1, {{7, 10}, {1, 5}, {2, -3}});
    deliverStore(10602, bag);
    ZRN_ItemData* sword = item(11);
    ASSERT_NE(sword, nullptr);
    engine::RefArray* attributes = sword->getAttributes();
    ASSERT_EQ(attributes->count(), 3u);
    auto at = [attributes](size_t i) { return static_cast<ZRN_Attribute*>(attributes->objectAtIndex(i)); };
    EXPECT_EQ(at(0)->getType(), 2);
    EXPECT_EQ(at(0)->getValue(), -3.f);
    EXPECT_EQ(at(1)->getType(), 1);
    EXPECT_EQ(at(1)->getValue(), 5.f);
    EXPECT_EQ(at(2)->getType(), 7);
}

TEST_F(ItemStore, SortWeightOrdersWornCombinableStarLevelSuitTypeAndTemplate)
{
    BodyWriter worn;
    worn.u16(1);
    wornRecord(worn, 21, 104, 12, 880001, 3);
    deliverStore(10605, worn);
    // 1, worn 1, combinable 0, star 4, level 012, suit 1, 99 - 2, 65535 - 104.
    EXPECT_EQ(item(21)->getWeightValue(), 110401219765431ull);

    // A debris of type 13 whose compose count is 20.
    deliverBag({{31, 1301, 20}, {32, 1301, 19}});
    EXPECT_TRUE(item(31)->getCanCombine());
    EXPECT_FALSE(item(32)->getCanCombine());
    // With 20 pieces the combinable digit is 1: 1, 0, 1, 4, 001, 0, 86 (99 - 13) and 64234 (65535
    // - 1301). One piece fewer turns that digit to 0 and leaves the rest alone.
    EXPECT_EQ(item(31)->getWeightValue(), 101400108664234ull);
    EXPECT_EQ(item(32)->getWeightValue(), 100400108664234ull);

    // Taking it off recomputes; a count update does too.
    item(31)->setTargetPartnerID(5);
    // A nonzero partner id sets the worn digit, which raises the weight by 10 to the 13th. The
    // stored value has to follow at once, or sorting would use the old state.
    EXPECT_EQ(item(31)->getWeightValue(), 111400108664234ull);
    BodyWriter counts;
    counts.u16(1).u64(32).u16(20);
    deliverStore(10614, counts);
    EXPECT_EQ(item(32)->getCount(), 20);
    EXPECT_TRUE(item(32)->getCanCombine());
    EXPECT_EQ(item(32)->getWeightValue(), 101400108664234ull);
    EXPECT_TRUE(store()->hasComposeEquip());
    EXPECT_FALSE(store()->hasComposeCard());
}

TEST_F(ItemStore, PushesAddCountAndRemoveItems)
{
    deliverBag({{11, 1901, 3}, {12, 3801, 1}});
    BodyWriter none;
    // A list with a count of zero is valid and must change nothing, neither for 10613 nor for
    // 10627.
    none.u16(0);
    deliverStore(10613, none);
    deliverStore(10627, none);
    EXPECT_EQ(countOf(19), 1u);

    BodyWriter added;
    added.u16(1);
    bagRecord(added, 13, 1901, 1, 4);
    deliverStore(10627, added);
    // Two stacks of the same template add up, 3 + 4 = 7. The lookup without a type finds the same
    // sum, and an unknown template gives 0.
    EXPECT_EQ(store()->getItemCountByTid(19, 1901), 7u);
    EXPECT_EQ(store()->getItemCountOnlyByTid(1901), 7u);
    EXPECT_EQ(store()->getItemCountOnlyByTid(999), 0u);
    // Both 11 and 13 match; the stack that was delivered first is the one picked.
    EXPECT_EQ(store()->pickItemByTid(1901, 19), item(11));

    // Unknown uids are skipped.
    BodyWriter counts;
    // The unknown uid 404 comes first, so item 11 gets its count only if the 9 was read along with
    // it and the loop went on.
    counts.u16(2).u64(404).u16(9).u64(11).u16(1);
    deliverStore(10614, counts);
    EXPECT_EQ(item(11)->getCount(), 1);

    BodyWriter removed;
    removed.u16(2).u64(12).u64(404);
    deliverStore(10619, removed);
    EXPECT_EQ(item(12), nullptr);
    EXPECT_EQ(countOf(38), 0u);

    // A stack of 4 loses one; a stack of 1 goes.
    store()->removeItem(13, 1);
    EXPECT_EQ(item(13)->getCount(), 3);
    // The count update above left item 11 with a single piece, so taking one away empties the
    // stack and the item is removed.
    store()->removeItem(11, 1);
    EXPECT_EQ(item(11), nullptr);
}

TEST_F(ItemStore, StrengthenRepliesLeaveTheGainOfEachStep)
{
    BodyWriter bag;
    bag.u16(1);
    bagRecord(bag, 11, 101, 10, 1);
    deliverStore(10602, bag);

    BodyWriter oneKey;
    // The body gives the levels reached, not the gains. Starting from level 10, the levels 11, 13
    // and 14 become the gains 1, 2 and 1.
    oneKey.u8(1).u64(11).u16(3).u16(11).u16(13).u16(14);
    deliverStore(10623, oneKey);
    EXPECT_EQ(item(11)->getLevel(), 14);
    EXPECT_EQ(store()->getEnhanceLevelList(), (std::vector<uint16_t>{1, 2, 1}));

    BodyWriter refused;
    // A refusal leaves the level at 14 but still clears the gains, so those of the previous reply
    // don't linger.
    refused.u8(0).u64(11).u16(20);
    deliverStore(10621, refused);
    EXPECT_TRUE(store()->getEnhanceLevelList().empty());
    EXPECT_EQ(item(11)->getLevel(), 14);

    BodyWriter one;
    one.u8(1).u64(11).u16(16);
    deliverStore(10621, one);
    EXPECT_EQ(item(11)->getLevel(), 16);
    EXPECT_EQ(store()->getEnhanceLevelList(), (std::vector<uint16_t>{2}));

    // An item the store does not hold: the level read is kept as it came.
    BodyWriter elsewhere;
    elsewhere.u8(1).u64(404).u16(5);
    deliverStore(10621, elsewhere);
    EXPECT_EQ(store()->getEnhanceLevelList(), (std::vector<uint16_t>{5}));

    // One-key strengthen of a whole team, then a rank push.
    BodyWriter team;
    // Of the two level words, 16 equals the item's present level and 20 is the one it ends up
    // with.
    team.u8(1).u16(1).u8(1).u64(11).u16(16).u16(20).u32(900).u16(0);
    deliverStore(10651, team);
    EXPECT_EQ(item(11)->getLevel(), 20);
    BodyWriter rank;
    // This push has no result byte; the body starts directly with the uid.
    rank.u64(11).u8(3);
    deliverStore(10624, rank);
    EXPECT_EQ(item(11)->getRank(), 3);
}

TEST_F(ItemStore, RankUpgradeConsumingTheItemBeforeTheUpgradedOneStillUpgradesIt)
{
    // In the walk's order the consumed sword comes right before the upgraded one.
    deliverBag({{11, 101, 1}, {12, 101, 1}, {13, 102, 1}});
    BodyWriter upgrade;
    // The upgraded uid comes first, the consumed one second, then level and rank. Removing 11
    // moves 12 into its place, so a walk that simply steps on would pass over 12 and leave it
    // without its new level.
    upgrade.u8(1).u64(12).u64(11).u8(7).u8(2);
    deliverStore(10626, upgrade);
    EXPECT_EQ(item(11), nullptr);
    ASSERT_NE(item(12), nullptr);
    EXPECT_EQ(item(12)->getLevel(), 7);
    EXPECT_EQ(item(12)->getRank(), 2);
    EXPECT_NE(item(13), nullptr);

    BodyWriter refused;
    // Here 12 is the material and 13 the item to upgrade. A refusal must neither use up the one
    // nor change the other.
    refused.u8(0).u64(13).u64(12).u8(9).u8(9);
    deliverStore(10626, refused);
    EXPECT_NE(item(12), nullptr);
    EXPECT_EQ(item(13)->getLevel(), 1);
}

TEST_F(ItemStore, WornMaterialComesOffOnlyTheSlotOfItsWearer)
{
    ZRN_TeamPartner* first = slotOf(1, 880001);
    ZRN_TeamPartner* second = slotOf(2, 880002);
    BodyWriter worn;
    worn.u16(3);
    // All three swords sit at position 1, so the position alone can't tell whose slot to clear;
    // the wearer has to decide.
    wornRecord(worn, 21, 101, 1, 880001, 1);
    wornRecord(worn, 22, 101, 1, 880002, 1);
    // Worn by a partner outside the formation.
    wornRecord(worn, 23, 101, 1, 880009, 1);
    deliverStore(10605, worn);
    BodyWriter up;
    up.u8(1).u64(880001).u8(1).u64(21);
    deliverStore(10612, up);
    // A fresh writer is needed, since further calls on the old one would append to the first body.
    up = BodyWriter();
    up.u8(1).u64(880002).u8(1).u64(22);
    deliverStore(10612, up);
    // Both slots are checked as filled beforehand, so an empty slot later can be put down to the
    // consumed material.
    ASSERT_EQ(first->getEquipDataByPos(1), item(21));
    ASSERT_EQ(second->getEquipDataByPos(1), item(22));

    BodyWriter consumeSecond;
    // Item 22 is consumed for 21, so the second partner's slot empties while the first keeps its
    // sword.
    consumeSecond.u8(1).u64(21).u64(22).u8(2).u8(1);
    deliverStore(10626, consumeSecond);
    EXPECT_EQ(item(22), nullptr);
    EXPECT_EQ(second->getEquipDataByPos(1), nullptr);
    EXPECT_EQ(first->getEquipDataByPos(1), item(21));

    // The wearer of 23 has no slot: slot 1's sword stays on.
    BodyWriter consumeOutsider;
    consumeOutsider.u8(1).u64(21).u64(23).u8(3).u8(2);
    deliverStore(10626, consumeOutsider);
    EXPECT_EQ(item(23), nullptr);
    EXPECT_EQ(first->getEquipDataByPos(1), item(21));
    EXPECT_EQ(item(21)->getRank(), 2);
}

TEST_F(ItemStore, EquipRepliesMoveItemsBetweenSlots)
{
    ZRN_TeamPartner* first = slotOf(1, 880001);
    ZRN_TeamPartner* second = slotOf(2, 880002);
    deliverBag({{11, 101, 1}});
    BodyWriter up;
    up.u8(1).u64(880001).u8(1).u64(11);
    deliverStore(10612, up);
    EXPECT_EQ(item(11)->getTargetPartnerID(), 880001u);
    EXPECT_EQ(item(11)->getEquipPos(), 1);

    // Worn by the first, put on the second: the first's slot lets go.
    up = BodyWriter();
    // No take-off reply comes in between: this single reply has to clear the old slot as well as
    // fill the new one, or one sword would be worn twice.
    up.u8(1).u64(880002).u8(1).u64(11);
    deliverStore(10612, up);
    EXPECT_EQ(first->getEquipDataByPos(1), nullptr);
    EXPECT_EQ(second->getEquipDataByPos(1), item(11));
    EXPECT_EQ(second->getWornUids(), (std::vector<uint64_t>{11}));

    BodyWriter refused;
    // A result of 2 counts as a refusal just like 0; the slot changes for a result of 1.
    refused.u8(2).u64(880002).u8(1);
    deliverStore(10610, refused);
    EXPECT_EQ(second->getEquipDataByPos(1), item(11));

    BodyWriter down;
    // The reply names the partner and the position but not the item, so the item to release has to
    // be found through the slot.
    down.u8(1).u64(880002).u8(1);
    deliverStore(10610, down);
    EXPECT_EQ(second->getEquipDataByPos(1), nullptr);
    EXPECT_FALSE(item(11)->getIsUsed());
    EXPECT_TRUE(second->getWornUids().empty());
}

TEST_F(ItemStore, RefineRepliesFillThePendingListThenTheAttributes)
{
    BodyWriter bag;
    bag.u16(1);
    bagRecord(bag, 11, 102, 1, 1, {{1, 10}});
    deliverStore(10602, bag);

    BodyWriter refine;
    // The result and uid are followed by a count of two and then pairs of a one-byte type and a
    // four-byte value. They wait in the pending list while the item keeps its one attribute.
    refine.u8(1).u64(11).u16(2).u8(1).u32(12).u8(7).u32(3);
    deliverStore(10645, refine);
    ASSERT_EQ(item(11)->getPendingAttributes()->count(), 2u);
    EXPECT_EQ(item(11)->getAttributes()->count(), 1u);

    BodyWriter accept;
    // Accepting sends the attributes again. They replace the old one, giving two and not three,
    // and the pending list is emptied.
    accept.u8(1).u64(11).u16(2).u8(1).u32(12).u8(7).u32(3);
    deliverStore(10647, accept);
    EXPECT_EQ(item(11)->getPendingAttributes()->count(), 0u);
    ASSERT_EQ(item(11)->getAttributes()->count(), 2u);
    // The reversal of the bag list applies here too: type 7 was sent last and comes first.
    EXPECT_EQ(static_cast<ZRN_Attribute*>(item(11)->getAttributes()->objectAtIndex(0))->getType(), 7);

    // The push replaces the attributes whatever its result byte.
    BodyWriter push;
    // Compared with the accept reply, this body has another eight-byte field between the uid and
    // the count. Leaving it out would shift the count and the attribute behind it.
    push.u8(0).u64(11).u64(0).u16(1).u8(2).u32(50);
    deliverStore(10649, push);
    ASSERT_EQ(item(11)->getAttributes()->count(), 1u);
    EXPECT_EQ(static_cast<ZRN_Attribute*>(item(11)->getAttributes()->objectAtIndex(0))->getValue(), 50.f);
}

TEST_F(ItemStore, PositionTablesAndQueriesOverContainers)
{
    // Positions 0 and 7 lie just outside the table and give 0, the same answer a type without a
    // position gets in the reverse lookup.
    EXPECT_EQ(ZRN_ItemDataCenter::getTypeByEquipPos(0), 0);
    EXPECT_EQ(ZRN_ItemDataCenter::getTypeByEquipPos(7), 0);
    EXPECT_EQ(ZRN_ItemDataCenter::getTypeByEquipPos(2), 34);
    EXPECT_EQ(ZRN_ItemDataCenter::getEquipPosByType(35), 6);
    EXPECT_EQ(ZRN_ItemDataCenter::getEquipPosByType(19), 0);
    EXPECT_EQ(store()->queryItemsByType(3), nullptr);

    deliverBag({{11, 107, 1}, {12, 101, 1}, {13, 104, 1}, {14, 2401, 1}, {15, 3901, 1}, {16, 1201, 1}});
    // Item 11 is the piece in container 35 and lies between the two answers: it beats 5 but not 6.
    EXPECT_FALSE(store()->queryBetterEquip(35, 6));
    EXPECT_TRUE(store()->queryBetterEquip(35, 5));
    EXPECT_FALSE(store()->queryBetterEquip(1, 2));

    const engine::RefPtr<engine::RefArray> equips = engine::RefArray::create();
    store()->getEquips(equips.get());
    // The bag was delivered out of container order, so the order below comes from the walk over
    // the containers. The box, the 3901 item and the debris are left out.
    ASSERT_EQ(equips->count(), 3u);
    // Containers 1, 2, ..., 35 in this order.
    EXPECT_EQ(equips->objectAtIndex(0), item(12));
    EXPECT_EQ(equips->objectAtIndex(1), item(13));
    EXPECT_EQ(equips->objectAtIndex(2), item(11));
    const engine::RefPtr<engine::RefArray> treasures = engine::RefArray::create();
    store()->getTreasures(treasures.get());
    ASSERT_EQ(treasures->count(), 2u);
    EXPECT_EQ(treasures->objectAtIndex(0), item(14));

    const engine::RefPtr<engine::RefArray> starred = engine::RefArray::create();
    // The filter goes over the three equipment pieces, all of level 1. With no condition given,
    // the call answers false.
    EXPECT_TRUE(store()->getEquipDataByCondition(starred.get(), [](ZRN_ItemData* i) { return i->getLevel() == 1; }));
    EXPECT_EQ(starred->count(), 3u);
    EXPECT_FALSE(store()->getEquipDataByCondition(starred.get(), nullptr));
}
} // namespace
