/*
 * Drives the player's team formation through its own request functions against a test server, then
 * compares slots, partner records and worn items with the sample data. After login() the sample
 * team stands at positions 1, 2 and 4, with stand indexes 1, 2 and 3, and most checks start from
 * that layout. A request is sent, its reply is awaited, and the shared data centers are read
 * afterwards. Other tests write a message body by hand and deliver it directly, which allows
 * records with bad or repeated positions.
 */
#include "BodyReader.h"
#include "BodyWriter.h"
#include "FormationFixture.h"
#include "FormationMessages.h"
#include "ItemMessages.h"
#include "PartnerMessages.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_Attribute.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_TeamPartner.h"

#include <gtest/gtest.h>

#include <algorithm>

using zrntest::BodyReader;
using zrntest::BodyWriter;
namespace Formation = zrntest::FormationMessages;

namespace
{
class FormationTest : public FormationFixture
{
protected:
    // Returns the shared record itself, so a test can compare pointers and prove that a slot
    // refers to this record and not to a copy.
    static ZRN_PartnerData* partner(uint64_t uid)
    {
        return ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(uid);
    }

    // Keeps the order of the slot's worn array, so comparing the result also checks that order.
    // Sort it first where the order does not matter. The cast is unchecked and relies on the array
    // holding only item records.
    static std::vector<uint64_t> wornUids(const ZRN_TeamPartner* slot)
    {
        std::vector<uint64_t> uids;
        for (engine::Ref* object : *slot->getWornItems())
            uids.push_back(static_cast<ZRN_ItemData*>(object)->getUid());
        return uids;
    }

    // Returns the result code of the reply. Codes belong to their message: here 1 means accepted,
    // while the one-key equip reply uses 0 for success.
    uint8_t standUp(uint8_t position, uint64_t uid)
    {
        return sendAndWait([&] { ZRN_FunctionFormation::send_partner_standup(position, uid); }, Formation::kStandUpReply);
    }
};

TEST_F(FormationTest, LoginAsksForTheSlotsAndBindsPartnersAndWornItems)
{
    login();
    const auto asked = server.framesOf(Formation::kSlotList);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].body.empty());

    // Position and stand index are separate numbers. The partner at position 4 has stand index 3
    // because position 3 is empty and stand indexes have no gap.
    const struct
    {
        uint8_t position, standIndex;
        uint64_t uid;
        std::vector<uint64_t> worn;
    } expected[] = {{1, 1, 880001, {990001, 990002}}, {2, 2, 880002, {}}, {4, 3, 880003, {990007}}};
    uint64_t power = 0;
    for (const auto& e : expected)
    {
        ZRN_TeamPartner* s = slot(e.position);
        // The slot is dereferenced below, so a missing one has to end the test here. The cast to
        // int makes the message print a number, as a uint8_t would print as a character.
        ASSERT_NE(s, nullptr) << int(e.position);
        EXPECT_EQ(s->getStandIndex(), e.standIndex);
        ASSERT_EQ(s->getPartnerData(), partner(e.uid));
        EXPECT_TRUE(s->getPartnerData()->getIsInTeam());
        EXPECT_EQ(wornUids(s), e.worn);
        power += partner(e.uid)->getFightPower();
    }
    // The team's power is the sum of its members' powers, added up from the records in the loop
    // above.
    EXPECT_EQ(formation()->getFightPower(), power);
    EXPECT_EQ(formation()->getPartnerCount(), 3);
    EXPECT_EQ(formation()->getMaxStandIndex(), 3);
    // Positions 3, 5 and 6 are empty, and this getter answers the lowest of them.
    EXPECT_EQ(formation()->getEmptyPos(), 3);
    // Five seats are open at level 23 and three taken: the highest empty position, the sixth
    // (the limit counts members, not positions).
    EXPECT_EQ(formation()->getUpablePos(), 6);
    // The lookup goes by stand index, so 3 leads to the slot at position 4.
    EXPECT_EQ(formation()->getTeamMemberByStandIndex(3), slot(4));
    EXPECT_TRUE(formation()->checkInTeamByType(1012));
    EXPECT_FALSE(formation()->checkInTeamByType(1002));
    EXPECT_TRUE(formation()->partnerHasEquip(880001, 104));
    EXPECT_FALSE(formation()->partnerHasEquip(880002, 104));
    EXPECT_TRUE(ZRN_FunctionFormation::haveFriendOutOfTeam());
    // Each member's detail was asked for.
    EXPECT_TRUE(pumpUntil([&] { return requestsOf(10416) >= 3; }));
}

TEST_F(FormationTest, StandUpAtAnEmptySeatGoesBehindAndAtATakenSeatKeepsTheSlot)
{
    login();
    EXPECT_EQ(standUp(3, 880008), 1);
    ZRN_TeamPartner* added = slot(3);
    ASSERT_NE(added, nullptr);
    // Three members stand already, so the newcomer gets stand index 4 although its position, 3,
    // lies before the last member's.
    EXPECT_EQ(added->getStandIndex(), 4);
    EXPECT_EQ(added->getPartnerData(), partner(880008));

    // The slot's address is kept to show that a replacement changes the partner inside the same
    // slot object. Stand index and equipment belong to the slot and pass to the new partner.
    ZRN_TeamPartner* first = slot(1);
    ZRN_PartnerData* leaving = partner(880001);
    EXPECT_EQ(standUp(1, 880004), 1);
    EXPECT_EQ(slot(1), first);
    EXPECT_EQ(first->getStandIndex(), 1);
    EXPECT_EQ(first->getPartnerUid(), 880004u);
    EXPECT_FALSE(leaving->getIsInTeam());
    // Its attack and max hp are grown from its template again.
    EXPECT_NE(leaving->getAttack(), 0u);
    EXPECT_NE(leaving->getMaxHp(), 0u);
    EXPECT_EQ(wornUids(first), (std::vector<uint64_t>{990001, 990002}));
    // The link has two sides: the slot lists the item and the item names its wearer. Both must
    // follow the change of partner.
    for (engine::Ref* object : *first->getWornItems())
        EXPECT_EQ(static_cast<ZRN_ItemData*>(object)->getTargetPartnerID(), 880004u);

    // Errors change nothing: the same kind twice, a seat not yet open, an unknown partner.
    EXPECT_EQ(standUp(5, 880005), 1);
    // The codes are 4 for a kind already in the team, 6 for no open seat, 3 for an unknown partner
    // and 2 for position 0. The team is full for 880006 as well, yet it gets 4, so the kind is
    // checked before the seat count.
    const struct
    {
        uint8_t position;
        uint64_t uid;
        uint8_t result;
    } refused[] = {{6, 880006, 4}, {6, 880007, 6}, {5, 123, 3}, {0, 880007, 2}};
    for (const auto& r : refused)
    {
        EXPECT_EQ(standUp(r.position, r.uid), r.result) << r.uid;
        EXPECT_EQ(formation()->getPartnerCount(), 5);
    }
    // The refused request for position 5 named a taken seat, so its occupant must still be there.
    EXPECT_EQ(slot(5)->getPartnerUid(), 880005u);
}

TEST_F(FormationTest, SwapMovesSlotsWithTheirStandIndexAndEquipment)
{
    login();
    // Both addresses are taken before the swap, because afterwards the same positions lead to the
    // other slot.
    ZRN_TeamPartner* first = slot(1);
    ZRN_TeamPartner* fourth = slot(4);
    auto swap = [&](uint8_t a, uint8_t b) {
        return sendAndWait([&] { ZRN_FunctionFormation::send_partner_move_pos(a, b); }, Formation::kMovePosReply);
    };
    EXPECT_EQ(swap(1, 4), 1);
    EXPECT_EQ(slot(1), fourth);
    EXPECT_EQ(slot(4), first);
    EXPECT_EQ(first->getPos(), 4);
    // Only the position changes. The slot moves from 1 to 4 and keeps stand index 1, so the order
    // of the team stays as it was.
    EXPECT_EQ(first->getStandIndex(), 1);
    EXPECT_EQ(wornUids(first), (std::vector<uint64_t>{990001, 990002}));
    // With an empty seat: the slot moves, the seat it left is empty.
    EXPECT_EQ(swap(4, 6), 1);
    EXPECT_EQ(slot(4), nullptr);
    EXPECT_EQ(slot(6), first);
    // After the last move positions 1, 2 and 6 are taken. Positions 3 and 5 are both empty, so
    // there is nothing to swap and the answer is 3.
    EXPECT_EQ(swap(3, 5), 3);
    EXPECT_EQ(slot(6), first);
    // These calls go to the formation directly, without a request. Valid positions run from 1 to
    // 6, so 0 and 7 are refused even though the other position is valid.
    EXPECT_FALSE(formation()->exchangePartnerPos(0, 2));
    EXPECT_FALSE(formation()->exchangePartnerPos(2, 7));
}

TEST_F(FormationTest, OnekeyEquipWearsSparesAndTheFormationSurvivesANewLogin)
{
    login();
    const uint64_t second = 880002;
    EXPECT_EQ(sendAndWait([&] { ZRN_FunctionFormation::send_partner_onekey_equip(second); }, Formation::kOnekeyEquipReply), 0);
    std::vector<uint64_t> worn = wornUids(slot(2));
    // The order in which the spares are put on is not part of this check, so the uids are sorted
    // before the comparison.
    std::sort(worn.begin(), worn.end());
    // The spares of the sample bag: 101 (position 1), 103 (2), 106 (5), 107 (6).
    EXPECT_EQ(worn, (std::vector<uint64_t>{990011, 990012, 990013, 990014}));
    EXPECT_EQ(ZRN_ItemDataCenter::getInstance()->queryItemByUid(990011)->getTargetPartnerID(), second);
    // The partner exists but is not in the team, which answers 3.
    EXPECT_EQ(sendAndWait([&] { ZRN_FunctionFormation::send_partner_onekey_equip(880007); }, Formation::kOnekeyEquipReply), 3);
    EXPECT_EQ(standUp(3, 880008), 1);
    // The four spares are already on 880002 by now, so the same request for the new member answers
    // 1.
    EXPECT_EQ(sendAndWait([&] { ZRN_FunctionFormation::send_partner_onekey_equip(880008); }, Formation::kOnekeyEquipReply), 1);
    EXPECT_EQ(sendAndWait([] { ZRN_FunctionFormation::send_partner_move_pos(1, 2); }, Formation::kMovePosReply), 1);

    // The server kept all of it: the next slot list reads the same team.
    sendAndWait([] { ZRN_FunctionFormation::send_partner_pos_list(); }, Formation::kSlotListReply);
    // The swap of positions 1 and 2 came before the new list, so 880002 is now expected at
    // position 1, still with its four pieces.
    EXPECT_EQ(slot(1)->getPartnerUid(), second);
    EXPECT_EQ(slot(2)->getPartnerUid(), 880001u);
    EXPECT_EQ(slot(3)->getPartnerUid(), 880008u);
    EXPECT_EQ(slot(3)->getStandIndex(), 4);
    EXPECT_EQ(slot(1)->getWornUids().size(), 4u);
}

TEST_F(FormationTest, RequestsCarryTheirBodies)
{
    // No login is needed, since these functions build their bodies from the arguments alone. The
    // stand-up uid 0x0102030405060708 has eight different bytes, so a lost or reordered byte
    // changes the body.
    const struct
    {
        uint16_t number;
        std::function<void()> send;
        zrntest::Bytes body;
    } cases[] = {
        {10411, [] { ZRN_FunctionFormation::send_partner_pos_list(); }, {}},
        {10407, [] { ZRN_FunctionFormation::send_partner_standup(3, 0x0102030405060708ull); }, BodyWriter().u8(3).u64(0x0102030405060708ull).bytes()},
        {10409, [] { ZRN_FunctionFormation::send_partner_move_pos(2, 5); }, BodyWriter().u8(2).u8(5).bytes()},
        {10442, [] { ZRN_FunctionFormation::send_partner_view_other_dtl(700124, 0); }, BodyWriter().u32(700124).u16(0).bytes()},
        {10419, [] { ZRN_FunctionFormation::send_patrner_view_other(700124, 0); }, BodyWriter().u32(700124).u16(0).bytes()},
        {10640, [] { ZRN_FunctionFormation::send_partner_onekey_equip(880002); }, BodyWriter().u64(880002).bytes()},
    };
    for (const auto& c : cases)
    {
        c.send();
        // Frames are matched by message number. The numbers in the table differ, so a frame from
        // an earlier case cannot satisfy a later one.
        auto frame = server.waitForFrame(c.number, kDeadline);
        ASSERT_TRUE(frame.has_value()) << c.number;
        EXPECT_EQ(frame->body, c.body) << c.number;
    }
}

// Another player's slot carries its partner and items; reading it asks nothing and touches
// none of the player's records.
TEST_F(FormationTest, AnotherPlayersSlotIsReadWithoutRequests)
{
    login();
    // The order and width of these writes are the record's layout, and a change to either shifts
    // what is read after it. The slot comes first, then its partner with power 42000, then the
    // values 321 and 123, then one item of level 9.
    BodyWriter body;
    body.u8(2).u8(1).u64(0).u16(1).u64(770001).u16(0);
    body.u64(660001).u16(1020).u16(4).u16(41).u16(3).u32(5000).u32(90000).u64(42000).u64(0);
    body.u32(321).u32(123);
    body.u16(1).u64(770001).u16(101).u8(9).u8(1).u64(660001).u8(1).u32(0).u16(0).u16(0);
    const zrntest::Bytes wire = body.frame(10443).encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    // The encoded frame includes its header, while the slot's reader expects to start at the body.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    auto foreign = engine::RefPtr<ZRN_TeamPartner>::adopt(new ZRN_TeamPartner());
    EXPECT_TRUE(foreign->readMsgBuffer(buffer));
    EXPECT_FALSE(foreign->getIsSelf());
    EXPECT_EQ(foreign->getPos(), 2);
    ASSERT_NE(foreign->getPartnerData(), nullptr);
    EXPECT_EQ(foreign->getPartnerData()->getUid(), 660001u);
    EXPECT_TRUE(foreign->getPartnerData()->getIsInTeam());
    EXPECT_EQ(foreign->getPower(), 42000u);
    std::vector<std::pair<uint8_t, float>> attributes;
    for (const ZRN_Attribute* a : foreign->getPartnerData()->getOnlineAttributes())
        attributes.emplace_back(a->getType(), a->getValue());
    // The two values carry no type on the wire. Their place decides it: 321, read first, becomes
    // type 4 and 123 becomes type 6.
    EXPECT_EQ(attributes, (std::vector<std::pair<uint8_t, float>>{{4, 321.0f}, {6, 123.0f}}));
    ASSERT_EQ(foreign->getWornItems()->count(), 1u);
    EXPECT_EQ(foreign->getEquipDataByPos(1)->getLevel(), 9);
    // Asking twice must give the same record, so the item is not built anew for each call.
    EXPECT_EQ(foreign->getEquipDataByPos(1), foreign->getEquipDataByPos(1));
    // refresh and cleanReference leave it alone.
    foreign->refresh();
    foreign->cleanReference();
    EXPECT_NE(foreign->getPartnerData(), nullptr);
    EXPECT_EQ(foreign->getWornItems()->count(), 1u);
    // The foreign item stays with its slot and must not appear among the player's own items.
    EXPECT_EQ(ZRN_ItemDataCenter::getInstance()->queryItemByUid(770001), nullptr);
    // A marker sent after the read: once it arrived, so did anything sent before it. The own
    // roster's detail requests of the login may arrive at any time; none is for the foreign one.
    constexpr uint16_t kMarker = 9999;
    ASSERT_TRUE(ZRN_OutgoingRequest(kMarker, 0).send(true));
    ASSERT_TRUE(server.waitForFrame(kMarker, kDeadline).has_value());
    // A detail request starts with the partner's uid, so reading the first eight bytes tells whom
    // it was for.
    for (const zrntest::GameFrame& request : server.framesOf(10416))
        EXPECT_NE(zrntest::BodyReader(request.body).u64(), 660001u) << "a detail request for the foreign partner";
}

TEST_F(FormationTest, NotFoundAnswersZeroAndTakesNothingOff)
{
    login();
    ZRN_PartnerData* outside = partner(880007);
    // The calls run while the table is built, before the loop. The equip calls in it could change
    // the slots, which is why the worn items are checked again after the loop. Pointer results are
    // compared with nullptr to fit the int column.
    const struct
    {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        {"position of an unknown uid", formation()->getPartnerPosByPartnerUid(123), 0},
        {"position of a partner outside", formation()->getPartnerPosByPartnerUid(880007), 0},
        {"position of a member", formation()->getPartnerPosByPartnerUid(880003), 4},
        {"position of a record outside", formation()->getPosByPartnerData(outside), 0},
        {"position of no record", formation()->getPosByPartnerData(nullptr), 0},
        {"stand index 7", formation()->getTeamMemberByStandIndex(7) != nullptr, 0},
        {"slot of position 0", formation()->getTeamMemberByPos(0) != nullptr, 0},
        {"slot of position 7", formation()->getTeamMemberByPos(7) != nullptr, 0},
        {"equip down at an empty seat", formation()->equipDownByItemUid(3, 990001), 0},
        {"equip down an item the seat does not wear", formation()->equipDownByItemUid(4, 990001), 0},
        {"equip down an unknown item", formation()->equipDownByItemUid(1, 5), 0},
        {"equip up at position 7", formation()->equipUpByItemUid(7, 990011), 0},
        {"full team", formation()->getIsEmptyTeam(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(wornUids(slot(1)), (std::vector<uint64_t>{990001, 990002}));
    EXPECT_EQ(wornUids(slot(4)), (std::vector<uint64_t>{990007}));
    // The item's own wearer takes it off.
    EXPECT_TRUE(formation()->equipDownByItemUid(1, 990002));
    EXPECT_EQ(wornUids(slot(1)), (std::vector<uint64_t>{990001}));
    // Putting on what another slot wears moves it.
    EXPECT_TRUE(formation()->equipUpByItemUid(4, 990001));
    EXPECT_EQ(slot(1)->getEquipDataByPos(1), nullptr);
    // The item must be gone from slot 1 and present in slot 4 at the same equipment position,
    // because one piece has one wearer.
    EXPECT_EQ(slot(4)->getEquipDataByPos(1)->getUid(), 990001u);
}

TEST_F(FormationTest, PowerPushSkipsPositionsWithoutPartner)
{
    login();
    const uint64_t before = partner(880002)->getFightPower();
    BodyWriter body;
    // Positions 0 and 7 are out of range and 3 is empty. The valid record comes last on purpose:
    // 99999 reaches position 1 only if the bytes of each skipped record are still consumed.
    body.u16(4).u8(0).u64(1).u8(7).u64(2).u8(3).u64(3).u8(1).u64(99999);
    deliver(formation(), body.frame(10440));
    EXPECT_EQ(partner(880001)->getFightPower(), 99999u);
    EXPECT_EQ(partner(880002)->getFightPower(), before);
    // A power value for an empty position must not create a slot there.
    EXPECT_EQ(slot(3), nullptr);
}

TEST_F(FormationTest, SlotListDropsBadPositionsAndLetsALaterRecordWin)
{
    login();
    BodyWriter body;
    body.u16(4);
    // Position 7 is dropped. Position 2 comes twice, first with 880003 and then with 880002, and
    // the later record replaces the earlier. Positions 2 and 5 remain, so the count is 2.
    for (const auto& [position, standIndex, uid] :
         {std::tuple<uint8_t, uint8_t, uint64_t>{2, 1, 880003}, {7, 2, 880004}, {5, 2, 880005}, {2, 3, 880002}})
        body.u8(position).u8(standIndex).u64(uid).u16(0).u16(0).u16(0);
    deliver(formation(), body.frame(10412));
    EXPECT_EQ(formation()->getPartnerCount(), 2);
    EXPECT_EQ(slot(2)->getPartnerUid(), 880002u);
    EXPECT_EQ(slot(5)->getPartnerUid(), 880005u);
    // The list replaces the whole team. Position 1 was taken at login, is not in this list and so
    // becomes empty.
    EXPECT_EQ(slot(1), nullptr);
}

// Five seats are open at the sample's level 23; the seats are a count of members.
TEST_F(FormationTest, UpablePosIsTheHighestEmptyPositionWhileASeatIsOpen)
{
    login();
    // With 2, 5 and 1 taken, positions 3, 4 and 6 are empty and the answer is 6. With 2 to 6
    // taken, position 1 is empty but five members fill the five open seats, so the answer is 0.
    const struct
    {
        std::vector<uint8_t> taken;
        uint8_t upable;
    } cases[] = {{{2, 5, 1}, 6}, {{1, 2, 3, 4, 5}, 0}, {{2, 3, 4, 5, 6}, 0}, {{6}, 5}, {{}, 6}, {{1, 2, 3, 4}, 6}};
    for (const auto& c : cases)
    {
        BodyWriter body;
        body.u16(static_cast<uint16_t>(c.taken.size()));
        uint8_t standIndex = 0;
        for (uint8_t position : c.taken)
        {
            ++standIndex;
            // Stand indexes count up from 1 and choose the partner too, so five taken seats use
            // 880001 to 880005 without a repeat.
            body.u8(position).u8(standIndex).u64(880000 + standIndex).u16(0).u16(0).u16(0);
        }
        deliver(formation(), body.frame(10412));
        EXPECT_EQ(formation()->getUpablePos(), c.upable) << c.taken.size() << " taken";
    }
}

TEST_F(FormationTest, UnlockTableCountsSeatsByLevel)
{
    const ZRN_FormationConfigure* unlocks = ZRN_FormationConfigure::getInstance();
    // Open and locked seats add up to six. At level 15 four are open, two are locked and the next
    // opens at 20. From level 30 nothing is left to open, so the next level is 0, and 99 gives the
    // same answer.
    const struct
    {
        int level, open, locked, next;
    } cases[] = {{0, 0, 6, 1}, {1, 2, 4, 5}, {15, 4, 2, 20}, {23, 5, 1, 30}, {30, 6, 0, 0}, {99, 6, 0, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(unlocks->getLimitPartnerByLevel(c.level), c.open) << c.level;
        EXPECT_EQ(unlocks->getLockGerNumber(c.level), c.locked) << c.level;
        EXPECT_EQ(unlocks->getNextUnlockLevel(c.level), c.next) << c.level;
    }
    // Seats are numbered 1 to 6, and a number outside that range answers 0.
    EXPECT_EQ(unlocks->getUnlockLevel(0), 0);
    EXPECT_EQ(unlocks->getUnlockLevel(7), 0);
}
} // namespace
