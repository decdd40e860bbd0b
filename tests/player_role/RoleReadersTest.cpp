/*
 * Checks how the player record is read from message bodies: the full record, the single-field
 * pushes and the replies. Messages are built as bytes and delivered straight to the record, then
 * its getters are compared with what was sent. Full records are checked against sample players,
 * while the smaller messages run through a table in which each case starts from a new record.
 * Short, refused and oversized bodies are covered too, since a field that was not delivered must
 * keep its old value.
 */
#include "BodyWriter.h"
#include "RoleFixture.h"
#include "RoleMessages.h"

#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using zrntest::BodyWriter;
using zrntest::Bytes;
using zrntest::SamplePlayer;

namespace
{
class RoleReaders : public RoleFixture
{
protected:
    // Compares the fields in the order they are sent and hands over at Coin, so that the test with
    // a cut record can check the two halves against different players.
    static void expectRecordOf(const SamplePlayer& p)
    {
        const ZRN_RoleData* r = role();
        EXPECT_EQ(r->getRoleID(), p.roleId);
        EXPECT_EQ(r->getRoleName(), p.roleName);
        EXPECT_EQ(r->getIsMale(), p.isMale);
        EXPECT_EQ(r->getDescription(), p.description);
        EXPECT_EQ(r->getGuildID(), p.guildId);
        EXPECT_EQ(r->getLevel(), p.level);
        EXPECT_EQ(r->getExp(), p.exp);
        expectRecordAfterExpOf(p);
    }

    // The fields from Coin on, which a record cut inside Coin keeps.
    static void expectRecordAfterExpOf(const SamplePlayer& p)
    {
        // Fetched anew at each check, because the singleton may have been destroyed and made again
        // since.
        const ZRN_RoleData* r = role();
        EXPECT_EQ(r->getCoin(), p.coin);
        EXPECT_EQ(r->getBadge(), p.badge);
        EXPECT_EQ(r->getGold(), p.gold);
        EXPECT_EQ(r->getGoldBonus(), p.goldBonus);
        EXPECT_EQ(r->getGoldUsed(), p.goldUsed);
        EXPECT_EQ(r->getVipLevel(), p.vipLevel);
        EXPECT_EQ(r->getGoldTotalPaid(), p.goldTotalPaid);
        EXPECT_EQ(r->getEnergy(), p.energy);
        EXPECT_EQ(r->getEnergyBuyTimes(), p.energyBuyTimes);
        EXPECT_EQ(r->getNextEnergyTime(), p.nextEnergyTime);
        EXPECT_EQ(r->getDiscoveryTimes(), p.discoveryTimes);
        EXPECT_EQ(r->getNextDescoveryTime(), p.nextDiscoveryTime);
        EXPECT_EQ(r->getTitle(), p.title);
        EXPECT_EQ(r->getIsPvpArenaPushOpen(), p.pvpArenaPushOpen);
        EXPECT_EQ(r->getIsPushNightMute(), p.pushNightMute);
        EXPECT_EQ(r->getDescoveryBuyTimes(), p.discoveryBuyTimes);
        EXPECT_EQ(r->getPvpArenaBuyTimes(), p.pvpArenaBuyTimes);
        EXPECT_EQ(r->getCoinBuyTimes(), p.coinBuyTimes);
        EXPECT_EQ(r->getNextPvpArenaTime(), p.nextPvpArenaTime);
        EXPECT_EQ(r->getHead(), p.head);
        EXPECT_EQ(r->getPayExtReward(), p.payExtReward);
        EXPECT_EQ(r->getMaxLevel(), p.maxLevel);
    }
};

TEST_F(RoleReaders, NewRecordIsEmptyWithItsTwoDefaults)
{
    const ZRN_RoleData* r = role();
    EXPECT_EQ(r->getIsMale(), 1);
    EXPECT_EQ(r->getIsPvpArenaPushOpen(), 1);
    EXPECT_EQ(r->getRoleName(), "");
    EXPECT_EQ(r->getLevel(), 0);
    EXPECT_EQ(r->getExp(), 0u);
    // The length is reported as 0 while the block itself always has its full size, here all zeros.
    EXPECT_EQ(r->getSttingLength(), 0);
    const uint8_t zeros[ZRN_RoleData::kSettingBytes] = {};
    EXPECT_EQ(std::memcmp(r->getSettings(), zeros, sizeof zeros), 0);
}

TEST_F(RoleReaders, FullRecordFillsEveryFieldAndSkipsTheUnusedOnes)
{
    // The stand-in puts non-zero filler into every field the client skips.
    const SamplePlayer first = SamplePlayer::first();
    deliverRecord(first);
    expectRecordOf(first);
    // The record was empty before this delivery, so there is nothing but 0 to keep.
    EXPECT_EQ(role()->getPreLevel(), 0u);
    EXPECT_EQ(role()->getPreEnergy(), 0u);
    EXPECT_EQ(role()->getPreDiscoveryTimes(), 0u);
    // The whole list is compared, so the order of name, gender and level counts and no further
    // call may appear.
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{"setAccountName(逍遥侠客)", "setGender(1)", "setLevel(23)"}));

    // A second record replaces it; the three Pre values keep what it replaced. An empty
    // description does not move the fields after it.
    analytics->calls.clear();
    const SamplePlayer second = SamplePlayer::second();
    deliverRecord(second);
    expectRecordOf(second);
    // Full records update the previous values as well, each taking what the field held just before
    // it was overwritten.
    EXPECT_EQ(role()->getPreLevel(), first.level);
    EXPECT_EQ(role()->getPreEnergy(), first.energy);
    EXPECT_EQ(role()->getPreDiscoveryTimes(), first.discoveryTimes);
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{"setAccountName(白衣剑客)", "setGender(2)", "setLevel(41)"}));
}

TEST_F(RoleReaders, RecordCutShortKeepsEveryFieldFromTheCutOn)
{
    const SamplePlayer first = SamplePlayer::first();
    SamplePlayer second = SamplePlayer::second();
    // With a non-zero byte in each place, a Coin built from only two of its bytes would show,
    // whichever end is read first.
    second.coin = 0xC0C0C0C0;
    deliverRecord(first);

    // u32 id, text name, u8 sex, text description, u32 guild, u16 level, u64 exp: then two of
    // the four bytes of Coin.
    zrntest::GameFrame cut = zrntest::RoleMessages::roleInfo(second);
    // Each text has a two-byte length ahead of its bytes. The second player's name takes 12 bytes
    // in UTF-8 and the description none, so the sum is 4 + 2 + 12 + 1 + 2 + 0 + 4 + 2 + 8 = 35 and
    // the body is cut to 37.
    const size_t throughExp = 4 + 2 + second.roleName.size() + 1 + 2 + second.description.size() + 4 + 2 + 8;
    cut.body.resize(throughExp + 2);
    deliver(role(), cut);

    EXPECT_EQ(role()->getRoleID(), second.roleId);
    EXPECT_EQ(role()->getRoleName(), second.roleName);
    // The second player's description is empty, and a text of length 0 counts as delivered, not as
    // missing.
    EXPECT_EQ(role()->getDescription(), "");
    EXPECT_EQ(role()->getLevel(), second.level);
    EXPECT_EQ(role()->getExp(), second.exp);
    // Half a Coin is not stored, and once the reading fails there the fields behind it are left
    // alone as well.
    expectRecordAfterExpOf(first);
}

// One case: messages handed to a fresh record in order, then what it must hold.
struct PushCase
{
    // Goes into the failure trace, as all cases run inside one test.
    const char* name;
    // The number comes first, then the body. Several entries let a case set a value and then show
    // what a later message does to it.
    std::vector<std::pair<uint16_t, Bytes>> messages;
    std::function<void(const ZRN_RoleData&)> expect;
};

// Returns the bytes by value, so they outlive the temporary writer each chain in the table is
// built on.
Bytes body(const BodyWriter& writer)
{
    return writer.bytes();
}

// Copies the whole block and not just the reported length, so that the comparisons also cover the
// bytes behind the setting.
std::vector<uint8_t> settingsOf(const ZRN_RoleData& r)
{
    return std::vector<uint8_t>(r.getSettings(), r.getSettings() + ZRN_RoleData::kSettingBytes);
}

TEST_F(RoleReaders, PushesAndRepliesChangeTheirFieldsOnly)
{
    // Cases about refused or short messages send a good one first, so the expected value is one
    // that had to survive. In 10106, 10151 and 10158 the leading byte is the result, and only 1
    // lets the rest be applied. In 10106 the record takes just the last u16; the 0xAA and 0xBBBB
    // before it are passed over. The experience value needs more than 32 bits, so reading only
    // four of its bytes would fail.
    const std::vector<PushCase> cases = {
        {"10108 experience", {{10108, body(BodyWriter().u64(0x0000000123456789ull))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getExp(), 0x0000000123456789ull); }},
        {"10109 coins", {{10109, body(BodyWriter().u32(4000000000u))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getCoin(), 4000000000u); }},
        {"10110 reputation", {{10110, body(BodyWriter().u32(777))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getBadge(), 777u); }},
        {"10111 gold", {{10111, body(BodyWriter().u32(1234))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getGold(), 1234u); }},
        {"10112 bonus gold", {{10112, body(BodyWriter().u32(56))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getGoldBonus(), 56u); }},
        {"10114 energy twice", {{10114, body(BodyWriter().u16(40).u32(1000))}, {10114, body(BodyWriter().u16(55).u32(2000))}},
         [](const ZRN_RoleData& r) {
             EXPECT_EQ(r.getEnergy(), 55);
             EXPECT_EQ(r.getNextEnergyTime(), 2000u);
             // Each push first keeps the energy it replaces: 0 gives way to 40, then 40 to 55,
             // which leaves 40 here.
             EXPECT_EQ(r.getPreEnergy(), 40u);
         }},
        {"10114 then 10186: the cap push keeps the energy of the push before",
         {{10114, body(BodyWriter().u16(40).u32(1000))}, {10114, body(BodyWriter().u16(55).u32(2000))},
          {10186, body(BodyWriter().u8(150).u8(20))}},
         [](const ZRN_RoleData& r) {
             // 10186 carries two caps and no energy, yet it still copies the current energy into
             // the previous value, so the 40 becomes 55 and both are equal.
             EXPECT_EQ(r.getPreEnergy(), 55u);
             EXPECT_EQ(r.getEnergy(), 55);
             EXPECT_EQ(r.getEnergyMax(), 150);
             EXPECT_EQ(r.getDiscoveryTimesMax(), 20);
         }},
        {"10115 exploration", {{10115, body(BodyWriter().u16(9).u32(3000))}, {10115, body(BodyWriter().u16(7).u32(3600))}},
         [](const ZRN_RoleData& r) {
             EXPECT_EQ(r.getDiscoveryTimes(), 7);
             EXPECT_EQ(r.getNextDescoveryTime(), 3600u);
             // Works as with energy, also when the number falls: 7 replaces 9, and the 9 is kept.
             EXPECT_EQ(r.getPreDiscoveryTimes(), 9u);
         }},
        {"10116 arena attempts", {{10116, body(BodyWriter().u8(3).u32(4242))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getNextPvpArenaTime(), 4242u); }},
        {"10121 title", {{10121, body(BodyWriter().u8(6))}}, [](const ZRN_RoleData& r) { EXPECT_EQ(r.getTitle(), 6); }},
        {"10125 setting block", {{10125, body(BodyWriter().u16(3).u8(7).u8(8).u8(9))}},
         [](const ZRN_RoleData& r) {
             EXPECT_EQ(r.getSttingLength(), 3);
             // Three bytes follow the count of 3; the rest of the nine-byte block stays zero.
             EXPECT_EQ(settingsOf(r), (std::vector<uint8_t>{7, 8, 9, 0, 0, 0, 0, 0, 0}));
         }},
        {"10125 longer than the block keeps its first nine bytes",
         {{10125, body(BodyWriter().u16(12).raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))}},
         [](const ZRN_RoleData& r) {
             // The count of 12 is limited to the block's size, so the stored length never points
             // past the block; the bytes 10, 11 and 12 are dropped.
             EXPECT_EQ(r.getSttingLength(), 9);
             EXPECT_EQ(settingsOf(r), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
         }},
        {"10125 with fewer bytes than it counts changes nothing",
         {{10125, body(BodyWriter().u16(2).u8(5).u8(6))}, {10125, body(BodyWriter().u16(4).u8(1).u8(2))}},
         [](const ZRN_RoleData& r) {
             // The second message counts four bytes but brings two. It is turned down before the
             // length or the block changes, so the first setting stays whole.
             EXPECT_EQ(r.getSttingLength(), 2);
             EXPECT_EQ(settingsOf(r), (std::vector<uint8_t>{5, 6, 0, 0, 0, 0, 0, 0, 0}));
         }},
        {"10129 coin value", {{10129, body(BodyWriter().u32(15000))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getBuyConinValue(), 15000u); }},
        {"10131 first-purchase flags", {{10131, body(BodyWriter().u32(0x80000001u))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getPayExtReward(), 0x80000001u); }},
        {"10106 coin purchase", {{10106, body(BodyWriter().u8(1).u8(0xAA).u16(0xBBBB).u16(6))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getCoinBuyTimes(), 6); }},
        {"10106 refused changes nothing",
         {{10106, body(BodyWriter().u8(1).u8(0).u16(0).u16(6))}, {10106, body(BodyWriter().u8(2).u8(0).u16(0).u16(9))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getCoinBuyTimes(), 6); }},
        {"10151 arena pushes off, night mute on",
         {{10151, body(BodyWriter().u8(1).u8(1).u16(0))}, {10151, body(BodyWriter().u8(1).u8(2).u16(1))}},
         [](const ZRN_RoleData& r) {
             // The second byte picks the switch, 1 for the arena pushes and 2 for the night mute,
             // and the u16 is its new state. The arena switch starts at 1, so the 0 can only come
             // from the message.
             EXPECT_EQ(r.getIsPvpArenaPushOpen(), 0);
             EXPECT_EQ(r.getIsPushNightMute(), 1);
         }},
        {"10151 a value other than 1 is off; other kinds and refusals change nothing",
         {{10151, body(BodyWriter().u8(1).u8(2).u16(1))}, {10151, body(BodyWriter().u8(1).u8(2).u16(2))},
          {10151, body(BodyWriter().u8(1).u8(3).u16(0))}, {10151, body(BodyWriter().u8(0).u8(1).u16(0))}},
         [](const ZRN_RoleData& r) {
             // The mute is set by 1 and then cleared by 2, which is stored as 0 and not as 2.
             EXPECT_EQ(r.getIsPushNightMute(), 0);
             // The last message asks for 0 here, but its result byte is 0, so the default of 1
             // remains.
             EXPECT_EQ(r.getIsPvpArenaPushOpen(), 1);
         }},
        {"10158 head confirmed, then a refusal",
         {{10158, body(BodyWriter().u8(1).u32(1007))}, {10158, body(BodyWriter().u8(0).u32(1009))}},
         [](const ZRN_RoleData& r) { EXPECT_EQ(r.getHead(), 1007u); }},
        {"11802 invite data",
         {{11802, body(BodyWriter().u8(1).u8(2).u16(5150).str("东方").u16(3))}},
         [](const ZRN_RoleData& r) {
             EXPECT_EQ(r.getIsBindWeiBo(), 1);
             // The byte sent is 2 and the stored flag is 0, so the byte is not copied as it
             // stands.
             EXPECT_EQ(r.getIsInputInviteNumber(), 0);
             EXPECT_EQ(r.getInviteCode(), 5150);
             EXPECT_EQ(r.getInviter(), "东方");
             EXPECT_EQ(r.getGetFirstPayRewardNum(), 3);
         }},
        {"11802 cut after the code keeps the inviter and the rewards",
         {{11802, body(BodyWriter().u8(0).u8(1).u16(1).str("南宫").u16(2))}, {11802, body(BodyWriter().u8(1).u8(0).u16(9))}},
         [](const ZRN_RoleData& r) {
             EXPECT_EQ(r.getIsBindWeiBo(), 1);
             EXPECT_EQ(r.getIsInputInviteNumber(), 0);
             EXPECT_EQ(r.getInviteCode(), 9);
             // The second body ends after the code 9. The three fields before that point are
             // replaced, and the inviter and the reward number stay from the first message.
             EXPECT_EQ(r.getInviter(), "南宫");
             EXPECT_EQ(r.getGetFirstPayRewardNum(), 2);
         }},
        {"a push cut short keeps the field",
         {{10109, body(BodyWriter().u32(500))}, {10109, body(BodyWriter().u16(7))}, {10114, body(BodyWriter().u16(30).u32(10))},
          {10114, body(BodyWriter().u8(1))}},
         [](const ZRN_RoleData& r) {
             EXPECT_EQ(r.getCoin(), 500u);
             EXPECT_EQ(r.getEnergy(), 30);
             // The one-byte energy push must fail before the previous value is touched; had the
             // copy been made first, this would be 30.
             EXPECT_EQ(r.getPreEnergy(), 0u);
         }},
    };
    for (const PushCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops what the previous case left behind; the next role() call makes a new record, so no
        // pointer to the old one may be kept across cases.
        ZRN_RoleData::destroyInstance();
        for (const auto& [number, bytes] : c.messages)
            deliver(role(), number, bytes);
        c.expect(*role());
    }
}
}
