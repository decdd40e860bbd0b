/*
 * Feeds server message bodies straight to the partner store and checks the roster, details and
 * fate values it then holds. Bodies come from the message helpers or are written field by field in
 * wire order. Steps within a test build on the state left by the deliveries before them, so they
 * cannot be reordered. The last test binds a panel to a partner and checks that the panel keeps it
 * after the store has dropped it.
 */
#include "BodyWriter.h"
#include "PartnerMessages.h"
#include "PartnerStoreFixture.h"

#include "framework/tables/ZRN_Attribute.h"
#include "partners/ZRN_PartnerAblity.h"
#include "partners/ZRN_PartnerDataCenter.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::SamplePartner;
namespace Msg = zrntest::PartnerMessages;

namespace
{
// The order counts as well as the content, because uids() returns the partners in store order.
const std::vector<uint64_t> kFirstRoster = {880001, 880002, 880003, 880004, 880005, 880006, 880007, 880008};

using PartnerStore = PartnerStoreFixture;

TEST_F(PartnerStore, ListReplacesTheRosterAndLaterListsAppendOrReplaceByUid)
{
    deliverRoster();
    ASSERT_EQ(uids(), kFirstRoster);
    const SamplePartner sample = zrntest::SamplePlayer::first().partners.at(0);
    const ZRN_PartnerData* first = partner(880001);
    EXPECT_EQ(first->getTypeId(), sample.typeId);
    EXPECT_EQ(first->getRank(), sample.rank);
    EXPECT_EQ(first->getLevel(), sample.level);
    EXPECT_EQ(first->getFateLevel(), sample.fateLevel);
    EXPECT_EQ(first->getFightPower(), sample.fightPower);
    EXPECT_EQ(first->getExp(), sample.exp);
    EXPECT_EQ(first->getName(), "柳寒川+3");

    // 10429 with nothing in it leaves the list; 10406 and 10474 append.
    deliver(store(), Msg::partnerList({}, Msg::kPartnersAdded));
    EXPECT_EQ(uids().size(), 8u);
    BodyWriter one;
    const SamplePartner added = SamplePartner::of(880020, 1003, 0, 1, 0, 0);
    // A single added partner has no count in front: the record starts at once with the uid. Its
    // fields take 8 + 4 x 2 + 2 x 4 + 2 x 8 = 40 bytes.
    one.u64(added.uid).u16(added.typeId).u16(0).u16(1).u16(0).u32(added.attack).u32(added.maxHp).u64(1).u64(0);
    deliver(store(), Msg::kPartnerAdded, one.bytes());
    deliver(store(), Msg::partnerList({SamplePartner::of(880021, 1006, 0, 3, 0, 0)}, Msg::kPartnersGained));
    EXPECT_EQ(uids().back(), 880021u);
    // Eight from the roster, one from the single record and one from the gained list.
    EXPECT_EQ(uids().size(), 10u);

    // A record of a uid already held replaces it where it stands.
    deliver(store(), Msg::partnerList({SamplePartner::of(880002, 1005, 2, 21, 1, 9900)}, Msg::kPartnersAdded));
    EXPECT_EQ(uids().size(), 10u);
    EXPECT_EQ(uids().at(1), 880002u);
    EXPECT_EQ(partner(880002)->getLevel(), 21);

    // 10402 with no partner empties the store.
    deliver(store(), Msg::partnerList(std::vector<SamplePartner>{}));
    EXPECT_TRUE(uids().empty());
}

TEST_F(PartnerStore, ListCutShortKeepsTheWholeRecordsBeforeTheCut)
{
    const zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    zrntest::Bytes body = Msg::partnerList(player).body;
    // Two whole records and half of the third.
    body.resize(2 + 2 * ZRN_PartnerData::kWireSize + 20);
    // The first two bytes still stand as written for eight partners, so the store has to stop
    // where the bytes run out.
    deliver(store(), Msg::kPartnerListReply, body);
    EXPECT_EQ(uids(), (std::vector<uint64_t>{880001, 880002}));
    // The uncut body is a two-byte head and eight records. This pins the layout that the cut above
    // is computed from.
    EXPECT_EQ(Msg::partnerList(player).body.size(), 2 + 8 * ZRN_PartnerData::kWireSize);
}

TEST_F(PartnerStore, RemovalsTakeTheListedPartnersAndIgnoreUnknownOnes)
{
    deliverRoster();
    // 777 is in no roster; it must not keep 880003, listed in the same message, from being
    // removed.
    deliver(store(), Msg::partnersRemoved({880003, 777}));
    EXPECT_EQ(uids(), (std::vector<uint64_t>{880001, 880002, 880004, 880005, 880006, 880007, 880008}));

    // A failed rank-up removes nothing; a successful one removes the consumed partners.
    deliver(store(), Msg::kRankUpReply, BodyWriter().u8(3).u64(880005).u16(1).u64(880006).bytes());
    // The refused reply also lists 880006, so it is the result byte and not the list that decides
    // whether partners go.
    EXPECT_EQ(uids().size(), 7u);
    deliver(store(), Msg::kRankUpReply, BodyWriter().u8(1).u64(880005).u16(1).u64(880006).u16(0).bytes());
    // 880005 is the partner that was ranked up and stays; just the consumed 880006 is gone, and
    // the rest keep their order.
    EXPECT_EQ(uids(), (std::vector<uint64_t>{880001, 880002, 880004, 880005, 880007, 880008}));

    store()->onDestroy();
    EXPECT_TRUE(uids().empty());
}

TEST_F(PartnerStore, UpdatesReachOnlyKnownPartners)
{
    deliverRoster();
    // 10405: the fields after the type id, then the key and the bonuses again.
    SamplePartner changed = SamplePartner::of(880004, 1007, 2, 14, 2, 2500);
    // Taken as a value before the delivery, since the update is expected to raise it.
    const uint64_t keyBefore = partner(880004)->getWeightValue();
    deliver(store(), Msg::partnerChanged(changed));
    const ZRN_PartnerData* p = partner(880004);
    EXPECT_EQ(p->getRank(), 2);
    EXPECT_EQ(p->getLevel(), 14);
    EXPECT_EQ(p->getFateLevel(), 2);
    EXPECT_EQ(p->getExp(), 2500u);
    EXPECT_GT(p->getWeightValue(), keyBefore);
    EXPECT_NE(p->getAttributeAddtionByType(1), nullptr);
    changed.uid = 777;
    deliver(store(), Msg::partnerChanged(changed));
    // An update for an unknown uid must not create a partner.
    EXPECT_EQ(store()->getPartnerDataByUid(777), nullptr);

    // 10421 sets the experience.
    deliver(store(), Msg::kExpChanged, BodyWriter().u64(880004).u64(3100).bytes());
    // p was fetched before this message, so the new experience has to be written into the same
    // object.
    EXPECT_EQ(p->getExp(), 3100u);
    deliver(store(), Msg::kExpChanged, BodyWriter().u64(777).u64(1).bytes());

    // 10417: sixteen values by type, then attack and max hp.
    const SamplePartner sample = zrntest::SamplePlayer::first().partners.at(0);
    deliver(store(), Msg::detail(sample));
    const auto& details = partner(880001)->getOnlineAttributes();
    // 16 values from the list plus attack and max hp make 18. The last two stand at indexes 16 and
    // 17 with types 1 and 2.
    ASSERT_EQ(details.size(), 18u);
    EXPECT_EQ(details.at(0)->getType(), 11);
    EXPECT_FLOAT_EQ(details.at(0)->getValue(), 10.f + sample.level);
    EXPECT_EQ(details.at(15)->getType(), 21);
    EXPECT_EQ(details.at(16)->getType(), 1);
    EXPECT_EQ(details.at(17)->getType(), 2);
    // Cut short, the detail changes nothing.
    deliver(store(), Msg::kDetailReply, BodyWriter().u64(880001).u16(1).bytes());
    // Still 18 entries: the old list must not be cleared before the new one has been read in full.
    EXPECT_EQ(partner(880001)->getOnlineAttributes().size(), 18u);
}

// No roster is delivered here, so fate values are kept by uid whether or not the store holds such
// a partner.
TEST_F(PartnerStore, FateProgressFollowsItsListAndTheFateReplies)
{
    deliver(store(), Msg::kFateList, BodyWriter().u16(2).u64(880001).u16(30).u64(880002).u16(70).bytes());
    ASSERT_NE(store()->getPartnerFateInfoByUid(880002), nullptr);
    EXPECT_EQ(store()->getPartnerFateInfoByUid(880002)->getFateValue(), 70u);

    struct Case
    {
        uint16_t number;
        uint8_t result;
        uint64_t uid;
        uint32_t value;
        bool applied;
    };
    // The cases run in order on the same store. 880001 goes from 30 to 45 and stays there when
    // result 3 brings 99; 880002 goes from 70 to 90 and stays there when result 2 brings 5. 880005
    // was not in the list, so its reply has to create the entry with 12.
    const Case cases[] = {
        {Msg::kFateReply, 1, 880001, 45, true},         {Msg::kFateReply, 3, 880001, 99, false},
        {Msg::kOnekeyFateReply, 6, 880002, 90, true},   {Msg::kOnekeyFateReply, 2, 880002, 5, false},
        {Msg::kOnekeyFateReply, 1, 880005, 12, true},
    };
    for (const Case& c : cases)
    {
        const ZRN_PartnerFateInfo* before = store()->getPartnerFateInfoByUid(c.uid);
        // The old value is copied before the delivery, which may change the entry. A missing entry
        // counts as 0.
        const uint32_t old = before ? before->getFateValue() : 0;
        deliver(store(), c.number, BodyWriter().u8(c.result).u64(c.uid).u32(c.value).u16(0).bytes());
        const ZRN_PartnerFateInfo* after = store()->getPartnerFateInfoByUid(c.uid);
        EXPECT_EQ(after ? after->getFateValue() : 0, c.applied ? c.value : old) << c.number << " " << int(c.result);
    }
    deliver(store(), Msg::kFateListCleared, {});
    EXPECT_EQ(store()->getPartnerFateInfoByUid(880001), nullptr);
    // Clearing also drops the entry that a reply created, not just those from the list.
    EXPECT_EQ(store()->getPartnerFateInfoByUid(880005), nullptr);
}

TEST_F(PartnerStore, QueriesCountTypesTeamMembersAndStars)
{
    deliverRoster();
    EXPECT_EQ(store()->getPartnerNumByTypeId(1002), 2);
    partner(880005)->setIsInTeam(true, false);
    // With one of the two 1002s in the team, each setting of the flag counts one of them.
    EXPECT_EQ(store()->getPartnerCountByTypeID(1002, false), 1);
    EXPECT_EQ(store()->getPartnerCountByTypeID(1002, true), 1);

    engine::RefVector<ZRN_PartnerData> ones;
    // Passing 880006 leaves that partner out, and false keeps team members in, so 880005 is the
    // one found.
    store()->getArrayByStar(ones, 1, 880006, false);
    EXPECT_EQ(ones.size(), 1u);
    engine::RefVector<ZRN_PartnerData> spare;
    // Uid 0 leaves out nobody, while true skips the team member 880005, so 880006 remains.
    store()->getArrayByStar(spare, 1, 0, true);
    ASSERT_EQ(spare.size(), 1u);
    EXPECT_EQ(spare.at(0)->getUid(), 880006u);

    std::vector<ZRN_PartnerData*> deep;
    store()->getPartnerArray(deep, [](ZRN_PartnerData* p) { return p->getLevel() >= 18; });
    ASSERT_EQ(deep.size(), 3u);
    // The filter keeps store order, so 880003 comes last of the three.
    EXPECT_EQ(deep.at(2)->getUid(), 880003u);

    EXPECT_TRUE(store()->queryMoreThanContainer({1001, 1005, 1012}));
    // Eight partners against seven listed ids still give false, so the query is no plain
    // comparison of the two counts: 1002 is held twice.
    EXPECT_FALSE(store()->queryMoreThanContainer({1001, 1005, 1012, 1007, 1002, 1004, 1011}));
}

// A panel bound to a partner, as the detail window and the culture panels are.
class BoundPanel : public ZRN_PartnerAblity
{
public:
    // Counting the calls shows which bindings really changed the panel.
    void onRefresh() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(PartnerStore, PartnerHeldByAPanelOutlivesItsRemovalAndAFreshList)
{
    deliverRoster();
    BoundPanel panel;
    // The roster has to be in the store by now, because the panel finds its partner there by uid.
    panel.setUid(880006);
    ASSERT_NE(panel.getPartnerData(), nullptr);
    EXPECT_EQ(panel.refreshes, 1);

    // The store lets go of it: consumed by a rank-up, then the list read again.
    deliver(store(), Msg::kRankUpReply, BodyWriter().u8(1).u64(880005).u16(1).u64(880006).u16(0).bytes());
    // The fresh list brings 880006 back into the store, and the removal below takes it out a
    // second time.
    deliverRoster();
    deliver(store(), Msg::partnersRemoved({880006}));
    EXPECT_EQ(store()->getPartnerDataByUid(880006), nullptr);
    // With the store's entry gone, these reads are valid only if the panel holds a reference of
    // its own.
    EXPECT_EQ(panel.getPartnerData()->getUid(), 880006u);
    EXPECT_EQ(panel.getPartnerData()->getName(), "小乞丐");
    EXPECT_EQ(panel.getUsefulTemplate()->getTypeID(), 1002);

    // Bound to a template, the panel lets the partner go.
    panel.setTid(1011, 5, 1);
    EXPECT_EQ(panel.getPartnerData(), nullptr);
    EXPECT_EQ(panel.getUsefulTemplate()->getTypeID(), 1011);
    EXPECT_EQ(panel.refreshes, 2);
    panel.setTid(1011, 5, 1);
    // Binding to the same template values again is no change and causes no refresh.
    EXPECT_EQ(panel.refreshes, 2);
    panel.setUid(777);
    EXPECT_EQ(panel.getPartnerData(), nullptr);
    // An unknown uid leaves the panel without a partner but is still a new binding, so it
    // refreshes.
    EXPECT_EQ(panel.refreshes, 3);
}
}
