/*
 * Tests the partner record: its sorting key, where its attribute values come from, its names, and
 * the result of a one-key polish. Partner lists and details are delivered to the store as wire
 * bodies, and the record then answers from the server's values or from the template, depending on
 * whether the partner is in the team. Tests therefore set the team flag before they read values
 * that the server sent. Expected numbers are mostly recomputed with the template's own formulas,
 * so a change to the tables does not break them, while key, clamp and polish results are written
 * out.
 */
#include "BodyWriter.h"
#include "PartnerMessages.h"
#include "PartnerStoreFixture.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_AttributeAddtion.h"
#include "partners/ZRN_OnekeyPolishData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "partners/ZRN_PartnerView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using zrntest::BodyWriter;
using zrntest::SamplePartner;
namespace Msg = zrntest::PartnerMessages;

namespace
{
using PartnerRecord = PartnerStoreFixture;

// Names the arguments of weightOf, so that a row of the case table below can be written as one
// aggregate in the same order.
struct KeyFields
{
    bool inTeam;
    unsigned star, rank, fate, level, aptitude;
    uint16_t typeId;

    uint64_t key() const { return ZRN_PartnerData::weightOf(inTeam, star, rank, fate, level, aptitude, typeId); }
};

TEST(PartnerWeight, DigitsOfTheKeyInTheirOrder)
{
    // The key is decimal digits after a fixed leading 1: team 0, star 3, rank 00, fate 00, level
    // 001, aptitude 10, then 65535 - 1001 = 64534. Subtracting the type id makes the lower id sort
    // higher. In the next line the same fields read 1, 6, 12, 03, 041, 16 and 64515.
    EXPECT_EQ((KeyFields{false, 3, 0, 0, 1, 10, 1001}.key()), 10300000011064534u);
    EXPECT_EQ((KeyFields{true, 6, 12, 3, 41, 16, 1020}.key()), 11612030411664515u);

    struct Case
    {
        const char* what;
        KeyFields higher;
        KeyFields lower;
    };
    // In the ordering rows the lower key has its less significant fields at or near their limits
    // wherever they could tip the result, so the field named in the text must outweigh them
    // together.
    const Case cases[] = {
        {"in the team first", {true, 1, 0, 0, 1, 0, 1001}, {false, 6, 99, 99, 999, 99, 1}},
        {"more stars", {false, 4, 0, 0, 1, 0, 1001}, {false, 3, 99, 99, 999, 99, 1}},
        {"higher rank", {false, 3, 2, 0, 1, 0, 1001}, {false, 3, 1, 99, 999, 99, 1}},
        {"higher fate level", {false, 3, 2, 5, 1, 0, 1001}, {false, 3, 2, 4, 999, 99, 1}},
        {"higher level", {false, 3, 2, 5, 30, 0, 1001}, {false, 3, 2, 5, 29, 99, 1}},
        {"higher aptitude", {false, 3, 2, 5, 30, 12, 1001}, {false, 3, 2, 5, 30, 11, 1}},
        {"lower type id", {false, 3, 2, 5, 30, 12, 1001}, {false, 3, 2, 5, 30, 12, 1002}},
        // Fields beyond their digits are clamped and never spill into the next field.
        {"rank 150 below one star more", {false, 4, 0, 0, 1, 0, 1001}, {false, 3, 150, 0, 1, 0, 1001}},
        {"level 5000 below a fate level more", {false, 3, 0, 1, 1, 0, 1001}, {false, 3, 0, 0, 5000, 0, 1001}},
        {"aptitude 300 below a level more", {false, 3, 0, 0, 2, 0, 1001}, {false, 3, 0, 0, 1, 300, 1001}},
        {"star 12 below the team", {true, 1, 0, 0, 1, 0, 1001}, {false, 12, 0, 0, 1, 0, 1001}},
    };
    for (const Case& c : cases)
        EXPECT_GT(c.higher.key(), c.lower.key()) << c.what;
    EXPECT_EQ((KeyFields{false, 3, 150, 0, 1, 0, 1001}.key()), (KeyFields{false, 3, 99, 0, 1, 0, 1001}.key()));
    EXPECT_EQ((KeyFields{false, 12, 0, 0, 5000, 300, 0}.key()), (KeyFields{false, 9, 0, 0, 999, 99, 0}.key()));
    // With everything clamped, the digits before the type id are nines. The type part is 65535 for
    // id 0, hence the exchange of the last five digits, 99999, for 65535.
    EXPECT_EQ((KeyFields{true, 255, 65535, 65535, 65535, 65535, 0}.key()), 11999999999999999u + 65535u - 99999u);
}

TEST_F(PartnerRecord, StoreKeysFollowTheTemplateAndTheTeam)
{
    deliverRoster();
    ZRN_PartnerData* left = partner(880005);
    ZRN_PartnerData* right = partner(880006);
    EXPECT_GT(left->getWeightValue(), right->getWeightValue());
    // Changing the team flag recomputes the key at once; no new list from the server is needed to
    // reverse the order of the two.
    right->setIsInTeam(true, false);
    EXPECT_GT(right->getWeightValue(), left->getWeightValue());
    const ZRN_PartnerTemplate* t = right->getPartnerTemplate();
    // Confirms that star and aptitude in the key are taken from the template, while rank 0, fate
    // level 0 and level 1 are the record's own.
    EXPECT_EQ(right->getWeightValue(),
              ZRN_PartnerData::weightOf(true, t->getStar(), 0, 0, 1, t->getAptitude(), right->getTypeId()));
}

TEST_F(PartnerRecord, MissingServerValuesComeFromTheTemplate)
{
    const ZRN_PartnerTemplate* t = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1007);
    BodyWriter body;
    body.u16(2);
    // Max hp 0: both computed at level 11, rank 2. Max hp set: the attack 0 stays.
    body.u64(1).u16(1007).u16(2).u16(11).u16(0).u32(999).u32(0).u64(0).u64(0);
    body.u64(2).u16(1007).u16(0).u16(1).u16(0).u32(0).u32(500).u64(0).u64(0);
    deliver(store(), Msg::kPartnerListReply, body.bytes());
    ZRN_PartnerData* computed = partner(1);
    // Outside the team the values would be computed from the template anyway, so just a team
    // member shows whether the server's numbers were kept or replaced.
    computed->setIsInTeam(true, false);
    EXPECT_EQ(computed->getAttack(), static_cast<uint32_t>(ZRN_PartnerTemplate::calcAttribute(
                                         static_cast<float>(t->getAttack()), 11, 2)));
    EXPECT_EQ(computed->getMaxHp(), static_cast<uint32_t>(ZRN_PartnerTemplate::calcAttribute(
                                        static_cast<float>(t->getMaxHp()), 11, 2)));
    ZRN_PartnerData* kept = partner(2);
    kept->setIsInTeam(true, false);
    EXPECT_EQ(kept->getAttack(), 0u);
    EXPECT_EQ(kept->getMaxHp(), 500u);
}

// Max hp 0 and rank 256: 1.1^256 grows the template's values past any u32. They are held at the
// largest one, in the team and out of it, never converted out of range.
TEST_F(PartnerRecord, ValuesGrownPastTheirRangeAreHeldAtItsEnd)
{
    BodyWriter body;
    body.u16(1);
    // Rank 256 fits its u16 field, so such a record can arrive. 1.1^256 is about 4e10, while a u32
    // ends near 4.3e9.
    body.u64(1).u16(1007).u16(256).u16(11).u16(0).u32(0).u32(0).u64(0).u64(0);
    deliver(store(), Msg::kPartnerListReply, body.bytes());
    ZRN_PartnerData* grown = partner(1);
    ASSERT_NE(grown, nullptr);
    grown->setIsInTeam(true, false);
    EXPECT_EQ(grown->getAttack(), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(grown->getMaxHp(), std::numeric_limits<uint32_t>::max());
    // Leaving the team switches to the other way of computing the attack, which must be held at
    // the same limit.
    grown->setIsInTeam(false, false);
    EXPECT_EQ(grown->getAttack(), std::numeric_limits<uint32_t>::max());

    // Converting a float outside the range of uint32_t, or NaN, is undefined in C++, so these
    // values have to be caught before the cast. 4294967040 is 2^32 - 256, the largest float below
    // 2^32, and must still pass unchanged; the next one, 2^32 itself, is already held. Values in
    // range lose their fraction: 12.9 gives 12.
    const struct
    {
        float value;
        uint32_t held;
    } cases[] = {{-5.f, 0u}, {0.f, 0u}, {std::nanf(""), 0u}, {12.9f, 12u}, {4294967040.f, 4294967040u},
                 {4294967296.f, std::numeric_limits<uint32_t>::max()}, {1e30f, std::numeric_limits<uint32_t>::max()}};
    for (const auto& c : cases)
        EXPECT_EQ(ZRN_PartnerTemplate::toAttributeValue(c.value), c.held) << c.value;
}

TEST_F(PartnerRecord, AttributesOfPartnersOutsideTheTeamGrowFromTheTemplate)
{
    deliverRoster();
    const ZRN_PartnerTemplate* t = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1007);
    // Rank 0, fate level 0: no additions; base x (1 + 0.05 (level - 1)).
    const ZRN_PartnerData* plain = partner(880004);
    EXPECT_TRUE(plain->getAttributeAddtions().empty());
    // The sample is at level 12, so the factor is 1 + 0.05 * 11 = 1.55.
    EXPECT_NEAR(plain->getAttributeByType(4), t->getBasicAttributeByType(4) * (1 + 0.05f * 11), 1e-3f);
    EXPECT_FLOAT_EQ(plain->getAttributeByType(17), 0.f);

    // Rank 2 and fate level 1 (sample 1005): talents 1 and 2 and the fate row 1.
    const ZRN_PartnerData* ranked = partner(880002);
    const ZRN_PartnerTemplate* t2 = ranked->getPartnerTemplate();
    const auto attack = ranked->getAttributeAddtionByType(1);
    ASSERT_NE(attack, nullptr);
    // The flat 40 and the 2 percent are kept apart in the addition, because the formula below
    // takes them as separate arguments.
    EXPECT_EQ(attack->getValue(), 40u);
    EXPECT_NEAR(attack->getPercent(), 0.02f, 1e-6f);
    EXPECT_EQ(ranked->getAttack(), static_cast<uint32_t>(ZRN_PartnerTemplate::calcAttributeWithAddtion(
                                       t2->getBasicAttributeByType(1), 20, 2, 40.f, attack->getPercent())));

    // In the team: the server's values, and the details for the other types.
    ZRN_PartnerData* member = partner(880001);
    member->setIsInTeam(true, false);
    const SamplePartner sample = zrntest::SamplePlayer::first().partners.at(0);
    EXPECT_EQ(member->getAttack(), sample.attack);
    // The list carries attack but not attribute type 4, so a member answers 0 for it until the
    // detail message has arrived. It does not fall back to the template.
    EXPECT_FLOAT_EQ(member->getAttributeByType(4), 0.f);
    deliver(store(), Msg::detail(sample));
    EXPECT_FLOAT_EQ(member->getAttributeByType(4), 120.f + sample.level);
}

TEST_F(PartnerRecord, NamesShowTheRankAndViewsTheStarColour)
{
    const ZRN_PartnerTemplate* t = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1011);
    EXPECT_EQ(ZRN_PartnerData::getName(t, 0), "青灯老僧");
    EXPECT_EQ(ZRN_PartnerData::getName(t, 3), "青灯老僧+3");
    EXPECT_EQ(ZRN_PartnerData::getName(nullptr, 0), "");

    // A record made from type, level and rank has no server identity, so its uid is 0. An unknown
    // type gives null instead of an empty record.
    ZRN_PartnerData* made = ZRN_PartnerData::create(1011, 10, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getUid(), 0u);
    EXPECT_EQ(made->getCard(), "card_image_1011.png");
    EXPECT_EQ(made->getIcon(), "card_face_1011.png");
    EXPECT_EQ(made->getAttack(), static_cast<uint32_t>(ZRN_PartnerTemplate::calcAttributeWithAddtion(
                                     t->getBasicAttributeByType(1), 10, 1, 0, 0)));
    EXPECT_EQ(ZRN_PartnerData::create(4242, 1, 0), nullptr);
    ZRN_PartnerData* instance = ZRN_PartnerDataCenter::createInstance(const_cast<ZRN_PartnerTemplate*>(t), 2, 7);
    ASSERT_NE(instance, nullptr);
    // The fight power of such an instance is the template's basic attack as it stands, without
    // growth.
    EXPECT_EQ(instance->getFightPower(), static_cast<uint64_t>(t->getBasicAttributeByType(1)));
    EXPECT_EQ(ZRN_PartnerDataCenter::createInstance(nullptr, 0, 1), nullptr);
    EXPECT_EQ(ZRN_PartnerDataCenter::calPartnerAttack(100, 11, 10), 400);

    BodyWriter body;
    body.u16(3).u16(20).u16(1011);
    zrntest::Bytes wire = zrntest::GameFrame{1, 0, body.bytes()}.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    // A received frame starts with the header; reading has to begin behind it, or the header bytes
    // would be taken for the rank.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    auto view = engine::RefPtr<ZRN_PartnerView>::adopt(new ZRN_PartnerView());
    ASSERT_TRUE(view->readMsgBuffer(buffer));
    EXPECT_EQ(view->getRank(), 3);
    std::string name;
    // The return value is the star of type 1011, not a length: the name has four characters.
    // Unlike getName, the view leaves the rank of 3 out of the name.
    EXPECT_EQ(view->getNameString(name), 6);
    EXPECT_EQ(name, "青灯老僧");
    std::string rich;
    EXPECT_EQ(view->getNameRichString(rich), 6);
    EXPECT_EQ(rich.front(), '{');
    EXPECT_NE(rich.find("|青灯老僧}"), std::string::npos);
    // Without a template the result is 0 and the caller's string is left as it was, which the old
    // text in it shows.
    view->setTypeID(4242);
    std::string untouched = "旧";
    EXPECT_EQ(view->getNameString(untouched), 0);
    EXPECT_EQ(untouched, "旧");
}

TEST_F(PartnerRecord, OnekeyStepsRunFromTheStartAndTheLastFillsTheBarWhenTheLevelRose)
{
    // The lambda returns a value, so it uses EXPECT; the ASSERT macros return from the function
    // without one and would not compile here.
    auto read = [](uint8_t result) {
        auto data = engine::RefPtr<ZRN_OnekeyPolishData>::adopt(new ZRN_OnekeyPolishData());
        BodyWriter body;
        body.u8(result).u64(880001).u32(31).u16(3).u16(5).u16(7).u16(9);
        zrntest::Bytes wire = zrntest::GameFrame{ZRN_OnekeyPolishData::kReply, 0, body.bytes()}.encode();
        ZRN_MsgBuffer buffer;
        EXPECT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        EXPECT_TRUE(data->readMsgBuffer(buffer));
        return data;
    };
    for (uint8_t result : {uint8_t(1), uint8_t(6)})
    {
        auto data = read(result);
        EXPECT_TRUE(data->isSuccess());
        EXPECT_EQ(data->getPartnerUid(), 880001u);
        engine::RefVector<ZRN_PolishUpdate> steps;
        // Arguments are the start value, the cost per step and the size of the bar. The steps add
        // up: 10 + 5 = 15, 15 + 7 = 22, 22 + 9 = 31. Result 1 sets the last value to the full bar
        // of 30, result 6 leaves it at 31, and both count as success.
        data->getUpdateList(steps, 10, 2, 30);
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps.at(0)->m_nValueAfter, 15u);
        EXPECT_EQ(steps.at(1)->m_nValueAfter, 22u);
        EXPECT_EQ(steps.at(2)->m_nValueAfter, result == 1 ? 30u : 31u);
        // The gain stays the 9 that was sent, even where the shown value stops at 30.
        EXPECT_EQ(steps.at(2)->m_nGain, 9u);
        EXPECT_EQ(steps.at(0)->m_nCostPerStep, 2);
        EXPECT_EQ(steps.at(0)->m_nLevelValue, 30u);
        // Clearing also resets the result to 0, so a used object no longer reports success.
        data->cleanUp();
        EXPECT_FALSE(data->isSuccess());
        EXPECT_EQ(data->getResult(), 0);
    }
}
}
