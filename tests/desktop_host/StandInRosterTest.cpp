// Each account's partners, formation, bag and shops as the stand-in game server's loading burst
// lists them: what one account composes or buys stays with it.
#include "BodyReader.h"
#include "BodyWriter.h"
#include "FormationMessages.h"
#include "ItemMessages.h"
#include "PartnerMessages.h"
#include "ShopMessages.h"
#include "StandInClient.h"
#include "StandInServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using zrntest::BodyReader;
using zrntest::BodyWriter;
using zrntest::GameFrame;
namespace Items = zrntest::ItemMessages;
namespace Shops = zrntest::ShopMessages;

namespace {

// The sample's 36 cover one combine and leave 6, so the entry stays in its bag list afterwards.
constexpr uint16_t kPartnerDebris = 1701; // 36 in the sample bag; 30 make a partner of type 1005
constexpr uint16_t kGoodsOf1002 = 3;      // item shop goods: one 1002 for 20 gold
constexpr uint16_t kReputationSlot = 1;   // two 1901 for reputation
constexpr uint16_t kBlackMarketSlot = 0;  // two 1002 for gold

// What the loading burst lists of one account.
struct Burst {
    // uid -> type id.
    std::map<uint64_t, uint16_t> partners;
    // The partner of each formation position.
    std::map<uint8_t, uint64_t> formation;
    // Template id -> count, over the bag's unworn items.
    std::map<uint16_t, uint32_t> bag;
    // Just the number of worn items; unlike the bag, their templates are not kept.
    size_t worn = 0;
    // (shop id, goods id) -> bought today.
    std::map<std::pair<uint16_t, uint16_t>, uint16_t> bought;
    // (shop id, slot index) -> bought.
    std::map<std::pair<uint16_t, uint8_t>, bool> slots;
};

// Asks for an account's lists one request at a time and turns the replies into a Burst the tests
// can compare. Every reader has to consume the fields in body order, since a skipped or misread
// width shifts all the fields behind it.
class RosterClient : public StandInClient {
public:
    using StandInClient::StandInClient;

    // The burst's lists, or nothing when a reply is missing or cut short.
    std::optional<Burst> burst()
    {
        Burst burst;
        // The chain stops at the first list that fails, and the half-filled burst is then dropped
        // instead of being compared as if it were whole.
        const bool read = readPartners(burst) && readFormation(burst) && readBag(burst) && readWorn(burst) &&
                          readBought(burst) && readSlots(burst);
        return read ? std::optional<Burst>(burst) : std::nullopt;
    }

    // The name in the role's record (10102: u32 role id, str name, ...).
    std::string roleName()
    {
        const std::optional<GameFrame> info = ask(BodyWriter().frame(10101), 10102);
        if (!info)
            return {};
        BodyReader in(info->body);
        in.u32();
        return in.str();
    }
    // Gives 1 for a role made, as the test expects, and -1 when no reply comes or its body is
    // empty.
    int createRole(const std::string& name)
    {
        return first(ask(BodyWriter().str(name).u8(1).frame(10003), 10004));
    }
    // Gives 1 when the partner is composed and 0 when the account has no debris for it.
    int combine(uint16_t debris)
    {
        return first(ask(BodyWriter().u16(debris).frame(Items::kCombine), Items::kCombineReply));
    }
    // One request field serves two kinds of shop: the item shop takes a goods id in it, the
    // reputation shop and black market a slot index. So 3 means goods 3 in the first and the slot
    // of index 3 in the others.
    int buy(uint16_t shopId, uint16_t goodsOrSlot, uint8_t count = 1)
    {
        return first(ask(BodyWriter().u16(shopId).u16(goodsOrSlot).u8(count).frame(Shops::kBuy), Shops::kBuyReply));
    }

private:
    std::optional<BodyReader> list(uint16_t number, uint16_t replyNumber)
    {
        const std::optional<GameFrame> reply = ask(BodyWriter().frame(number), replyNumber);
        if (!reply)
            return std::nullopt;
        // The reply ends with this method, so its bytes are moved to the member that outlives it.
        // The next call overwrites them, so a reader has to be finished before another list is
        // asked for.
        m_body = reply->body;
        return BodyReader(m_body);
    }

    // The list has no fixed length: a u16 count, then 5 bytes per attribute. Two attributes take 2
    // + 2 * 5 = 12 bytes. The ok() test ends the loop early when a cut body leaves a large count
    // behind.
    static void skipAttributes(BodyReader& in)
    {
        const uint16_t n = in.u16();
        for (uint16_t i = 0; i < n && in.ok(); ++i) {
            in.u8();
            in.u32();
        }
    }

    // An entry is 40 bytes: uid 8, type id 2, three u16, two u32 and two u64. Only the first two
    // fields are kept; a list of two partners is 2 + 80 = 82 bytes long.
    bool readPartners(Burst& burst)
    {
        std::optional<BodyReader> in = list(zrntest::PartnerMessages::kPartnerList, zrntest::PartnerMessages::kPartnerListReply);
        if (!in)
            return false;
        const uint16_t n = in->u16();
        for (uint16_t i = 0; i < n && in->ok(); ++i) {
            const uint64_t uid = in->u64();
            burst.partners[uid] = in->u16();
            for (int skip = 0; skip < 3; ++skip)
                in->u16();
            in->u32();
            in->u32();
            in->u64();
            in->u64();
        }
        // A short body fails ok() and leftover bytes fail atEnd(), so a changed entry layout shows
        // as a missing burst and not as odd values.
        return in->ok() && in->atEnd();
    }

    // An entry has 16 bytes plus 8 for each u64 in its inner list, so that inner count has to be
    // walked to find the next position.
    bool readFormation(Burst& burst)
    {
        std::optional<BodyReader> in = list(zrntest::FormationMessages::kSlotList, zrntest::FormationMessages::kSlotListReply);
        if (!in)
            return false;
        const uint16_t n = in->u16();
        for (uint16_t i = 0; i < n && in->ok(); ++i) {
            const uint8_t position = in->u8();
            in->u8();
            burst.formation[position] = in->u64();
            const uint16_t worn = in->u16();
            for (uint16_t w = 0; w < worn && in->ok(); ++w)
                in->u64();
            in->u16();
            in->u16();
        }
        return in->ok() && in->atEnd();
    }

    bool readBag(Burst& burst)
    {
        std::optional<BodyReader> in = list(Items::kBag, Items::kBagReply);
        if (!in)
            return false;
        const uint16_t n = in->u16();
        for (uint16_t i = 0; i < n && in->ok(); ++i) {
            in->u64();
            const uint16_t templateId = in->u16();
            in->u8();
            in->u8();
            // Stacks of one template add up: stacks of 99 and 5 count as 104. The tests therefore
            // don't depend on how the server splits items into stacks.
            burst.bag[templateId] += in->u16();
            in->u32();
            in->u16();
            // Attributes close the item, and the next item's uid starts right behind them.
            skipAttributes(*in);
        }
        return in->ok() && in->atEnd();
    }

    bool readWorn(Burst& burst)
    {
        std::optional<BodyReader> in = list(Items::kEquip, Items::kEquipReply);
        if (!in)
            return false;
        // Only the leading count is read. Whatever follows it stays unread, which is why this
        // reader leaves out the atEnd() check the others make.
        burst.worn = in->u16();
        return in->ok();
    }

    bool readBought(Burst& burst)
    {
        std::optional<BodyReader> in = list(Shops::kBuyNum, Shops::kBuyNumReply);
        if (!in)
            return false;
        const uint16_t n = in->u16();
        for (uint16_t i = 0; i < n && in->ok(); ++i) {
            // Both ids are read in statements of their own. An assignment evaluates its right side
            // first, so reading them inside the key would take the count from the shop id's bytes.
            const uint16_t shopId = in->u16();
            const uint16_t goodsId = in->u16();
            burst.bought[{shopId, goodsId}] = in->u16();
        }
        return in->ok() && in->atEnd();
    }

    // Two nested lists: each shop has a header of varying length because of its string, then a
    // slot count, slots of 14 bytes and a closing u16.
    bool readSlots(Burst& burst)
    {
        std::optional<BodyReader> in = list(Shops::kLists, Shops::kListsReply);
        if (!in)
            return false;
        const uint16_t shops = in->u16();
        for (uint16_t s = 0; s < shops && in->ok(); ++s) {
            const uint16_t shopId = in->u16();
            in->str();
            in->u32();
            in->u8();
            in->u16();
            in->u32();
            const uint16_t n = in->u16();
            for (uint16_t i = 0; i < n && in->ok(); ++i) {
                in->u8();
                in->u16();
                in->u32();
                in->u8();
                in->u32();
                // The bought byte comes before the slot index in the body, so it is held here
                // until the key can be built. Any value but 1 counts as not bought.
                const bool bought = in->u8() == 1;
                burst.slots[{shopId, in->u8()}] = bought;
            }
            // This closes the shop; left unread, it would be taken for the next shop's id.
            in->u16();
        }
        return in->ok() && in->atEnd();
    }

    // The bytes of the latest list reply, kept for the reader that list() handed out.
    zrntest::Bytes m_body;
};

// The map is ordered by uid, so the newest partner is taken to be the one with the greatest uid.
// Without partners the type is 0.
uint16_t typeOfNewest(const Burst& burst)
{
    return burst.partners.empty() ? 0 : burst.partners.rbegin()->second;
}

// What an account changed on its own roster, as its next burst shows it next to the untouched
// burst it started from.
struct Change {
    // Names the change in the failure message.
    const char* what;
    // A plain function pointer, so the checks can't capture anything and depend on the two bursts
    // alone.
    bool (*changed)(const Burst& before, const Burst& after);
};

// Each check is used both ways: it has to hold for the sample's later burst and fail for the
// second account's. It must therefore be false when nothing changed, as a partner count is never
// its own value plus one.
const Change kSampleChanges[] = {
    {"the partner composed from debris",
     [](const Burst& before, const Burst& after) {
         return after.partners.size() == before.partners.size() + 1 && typeOfNewest(after) == 1005;
     }},
    {"the debris spent", [](const Burst& before, const Burst& after) {
         // 6 left + 30 spent = 36. at() throws on a missing key, so this check needs some debris
         // to be left over.
         return after.bag.at(kPartnerDebris) + 30 == before.bag.at(kPartnerDebris);
     }},
    {"the goods of both shops in the bag, the item shop's counted", [](const Burst& before, const Burst& after) {
         // The starting bag may have no 1002, which find() allows and at() would not. From none,
         // one from the item shop and two from the black market make 3.
         const auto was = before.bag.find(1002);
         return after.bag.count(1002) == 1 && after.bag.at(1002) == (was == before.bag.end() ? 0 : was->second) + 1 + 2 &&
                after.bought.count({Shops::kItemShop, kGoodsOf1002}) == 1 &&
                before.bought.count({Shops::kItemShop, kGoodsOf1002}) == 0;
     }},
    {"the black market's slot bought", [](const Burst& before, const Burst& after) {
         return !before.slots.at({Shops::kBlackMarket, kBlackMarketSlot}) &&
                after.slots.at({Shops::kBlackMarket, kBlackMarketSlot});
     }},
};

// The sample account composes a partner and buys in two shops.
void changeSample(RosterClient& sample)
{
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop their own test too.
    ASSERT_EQ(sample.combine(kPartnerDebris), 1);
    ASSERT_EQ(sample.buy(Shops::kItemShop, kGoodsOf1002), 1);
    ASSERT_EQ(sample.buy(Shops::kBlackMarket, kBlackMarketSlot), 1);
}

void expectSameRoster(const Burst& actual, const Burst& expected, const std::string& whose)
{
    // EXPECT and not ASSERT, so one run reports every list that differs.
    EXPECT_EQ(actual.partners, expected.partners) << whose;
    EXPECT_EQ(actual.formation, expected.formation) << whose;
    EXPECT_EQ(actual.bag, expected.bag) << whose;
    EXPECT_EQ(actual.worn, expected.worn) << whose;
    EXPECT_EQ(actual.bought, expected.bought) << whose;
    EXPECT_EQ(actual.slots, expected.slots) << whose;
}

} // namespace

TEST(StandInRoster, WhatOneAccountComposesAndBuysIsInItsOwnNextLoadingAlone)
{
    StandInServices services;
    // The account has to be in the book before its client is made, because the client's
    // constructor asks for a ticket at once.
    services.accountService()->book().addAccount("second", "second1", true);
    // Both at once, on two connections.
    auto sample = std::make_unique<RosterClient>(services, StandInServices::kSampleAccount);
    RosterClient second(services, "second");
    // A refused login still leaves a constructed client, so this has to be asked before its lists
    // mean anything.
    ASSERT_TRUE(sample->signedIn());
    ASSERT_TRUE(second.signedIn());
    // Taken before any purchase: the baseline for both accounts.
    const std::optional<Burst> start = sample->burst();
    ASSERT_TRUE(start);
    ASSERT_GT(start->bag.count(kPartnerDebris), 0u);
    // The later at() calls on this slot throw if it isn't listed.
    ASSERT_EQ(start->slots.count({Shops::kReputationShop, kReputationSlot}), 1u);

    ASSERT_NO_FATAL_FAILURE(changeSample(*sample));
    // The second account started as the sample did and sees nothing of its purchases.
    const std::optional<Burst> secondStart = second.burst();
    ASSERT_TRUE(secondStart);
    // Read only after the sample's purchases, so equality shows both that the accounts start alike
    // and that nothing leaked across.
    expectSameRoster(*secondStart, *start, "the second account's own start");
    // It buys a reputation slot of its own, which the sample keeps for sale.
    ASSERT_EQ(second.buy(Shops::kReputationShop, kReputationSlot), 1);

    // A new login of the sample finds what it made, and none of the second's.
    sample = std::make_unique<RosterClient>(services, StandInServices::kSampleAccount);
    ASSERT_TRUE(sample->signedIn());
    const std::optional<Burst> again = sample->burst();
    ASSERT_TRUE(again);
    for (const Change& change : kSampleChanges) {
        EXPECT_TRUE(change.changed(*start, *again)) << "the sample's own: " << change.what;
        EXPECT_FALSE(change.changed(*start, *secondStart)) << "not the second's: " << change.what;
    }
    EXPECT_FALSE(again->slots.at({Shops::kReputationShop, kReputationSlot}));

    const std::optional<Burst> secondAgain = second.burst();
    ASSERT_TRUE(secondAgain);
    EXPECT_TRUE(secondAgain->slots.at({Shops::kReputationShop, kReputationSlot}));
    // The slot sells two 1901. The baseline is the sample's start, which was shown above to equal
    // the second's.
    EXPECT_EQ(secondAgain->bag.at(1901), start->bag.at(1901) + 2) << "the slot's goods";
    for (const Change& change : kSampleChanges)
        EXPECT_FALSE(change.changed(*start, *secondAgain)) << "still not the second's: " << change.what;
}

TEST(StandInRoster, ARoleCreatedThroughTheGuideLoadsAsANewPlayerOfItsOwn)
{
    StandInServices services;
    const zrntest::StandInAccount guest = services.accountService()->book().addGuest();
    auto newcomer = std::make_unique<RosterClient>(services, guest.name);
    ASSERT_TRUE(newcomer->signedIn());
    ASSERT_EQ(newcomer->createRole("新来的侠客"), 1);
    EXPECT_EQ(newcomer->roleName(), "新来的侠客");

    const std::optional<Burst> start = newcomer->burst();
    ASSERT_TRUE(start);
    ASSERT_EQ(start->partners.size(), 1u) << "one starting partner";
    // The uid is the server's choice, so the test takes it from the partner list and looks for the
    // same one in the formation.
    const uint64_t partner = start->partners.begin()->first;
    EXPECT_EQ(start->formation, (std::map<uint8_t, uint64_t>{{1, partner}})) << "standing in the formation";
    EXPECT_TRUE(start->bag.empty());
    EXPECT_EQ(start->worn, 0u);
    EXPECT_TRUE(start->bought.empty()) << "nothing bought today";
    // Without this, an empty slot list would let the loop below pass with nothing checked.
    EXPECT_FALSE(start->slots.empty());
    for (const auto& [slot, bought] : start->slots)
        EXPECT_FALSE(bought) << "slot " << slot.second << " of shop " << slot.first;

    // The sample signs in meanwhile with its own, and what it makes is not the newcomer's.
    RosterClient sample(services, StandInServices::kSampleAccount);
    ASSERT_TRUE(sample.signedIn());
    const std::optional<Burst> sampleStart = sample.burst();
    ASSERT_TRUE(sampleStart);
    EXPECT_GT(sampleStart->partners.size(), 1u);
    EXPECT_GT(sampleStart->bag.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(changeSample(sample));
    EXPECT_EQ(newcomer->combine(kPartnerDebris), 0) << "no debris of its own";

    // The newcomer's purchase is its own too, in its next login.
    ASSERT_EQ(newcomer->buy(Shops::kItemShop, kGoodsOf1002), 1);
    // The new client signs in before the assignment destroys the old one, so for a moment the
    // account has two connections.
    newcomer = std::make_unique<RosterClient>(services, guest.name);
    ASSERT_TRUE(newcomer->signedIn());
    const std::optional<Burst> again = newcomer->burst();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->partners, start->partners);
    EXPECT_EQ(again->bag, (std::map<uint16_t, uint32_t>{{1002, 1}}));
    EXPECT_EQ(again->bought, (std::map<std::pair<uint16_t, uint16_t>, uint16_t>{{{Shops::kItemShop, kGoodsOf1002}, 1}}));
    // An item shop purchase is counted under bought goods and leaves the slots of the other shops
    // as they were.
    EXPECT_EQ(again->slots, start->slots);
}
