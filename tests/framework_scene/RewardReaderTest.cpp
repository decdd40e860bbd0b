/*
 * Feeds hand-built message bodies to the reward readers and checks three results for each: the
 * rewards produced, in order, how far the buffer was read, and whether the block was complete.
 * Body writes the bytes, bufferOf turns them into a buffer, and the Reader wrappers give the
 * differing read functions one signature, so a single loop can run the whole case table. The
 * remaining tests cover what the table leaves out: whether a reader clears or extends its list,
 * separate item and partner lists, and the icon reward check.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// Big-endian fields of a message body.
struct Body
{
    Bytes bytes;
    Body& u8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    // Each wider write splits into two narrower ones, high half first. 70000 is 0x00011170, so u32
    // calls u16(1) and u16(0x1170), and the bytes come out as 00 01 11 70.
    Body& u16(uint16_t v) { return u8(static_cast<uint8_t>(v >> 8)).u8(static_cast<uint8_t>(v)); }
    Body& u32(uint32_t v) { return u16(static_cast<uint16_t>(v >> 16)).u16(static_cast<uint16_t>(v)); }
    // Drops the last n bytes: a body cut short.
    Body& cut(size_t n)
    {
        bytes.resize(bytes.size() - n);
        return *this;
    }
};

// A buffer holding exactly these bytes, read from the start.
ZRN_MsgBuffer bufferOf(const Bytes& bytes)
{
    ZRN_MsgBuffer buffer;
    for (uint8_t b : bytes)
        buffer.writeU8(b);
    return buffer;
}

struct Reward
{
    uint8_t kind;
    uint16_t id;
    uint32_t count;
    bool operator==(const Reward& o) const { return kind == o.kind && id == o.id && count == o.count; }
};

std::ostream& operator<<(std::ostream& out, const Reward& r)
{
    // The kind is widened to int because a stream prints a uint8_t as a character, which would
    // make failure messages unreadable.
    return out << "{" << int(r.kind) << "," << r.id << "," << r.count << "}";
}

std::vector<Reward> rewardsOf(const engine::RefArray* array)
{
    std::vector<Reward> rewards;
    for (const engine::Ref* object : *array)
    {
        // The cast is unchecked, so the array must hold nothing but ZRN_RewardData. Copying the
        // fields into plain values lets the lists be compared by content and order rather than by
        // pointer.
        const auto* reward = static_cast<const ZRN_RewardData*>(object);
        rewards.push_back({reward->getType(), reward->getValue(), reward->getCount()});
    }
    return rewards;
}

// The ids of the fixture constants table.
constexpr uint16_t kCoin = 1, kGold = 2, kRepu = 3, kExp = 4, kPoints = 5;
constexpr uint8_t kItem = ZRN_RewardData::kKindItem, kPartner = ZRN_RewardData::kKindPartner;

// A reader under test: fills the list and reports whether the whole block was there.
using Reader = std::function<bool(ZRN_MsgBuffer&, ZRN_RewardInfo&)>;

// A single-reward reader of ZRN_RewardData, appending what it gives.
Reader single(const std::function<ZRN_RewardData*(ZRN_MsgFieldReader&)>& read)
{
    // The lambda captures read by copy, so it outlives the argument given to single. A null reward
    // adds nothing to the list, and a reward from a body cut short is still added; only
    // isComplete, asked after the read, tells the two outcomes apart.
    return [read](ZRN_MsgBuffer& buffer, ZRN_RewardInfo& info) {
        ZRN_MsgFieldReader reader(buffer);
        if (ZRN_RewardData* reward = read(reader))
            info.getRewardArray()->addObject(reward);
        return reader.isComplete();
    };
}

const Reader typedView = single([](ZRN_MsgFieldReader& r) { return ZRN_RewardData::readRewardView(r); });
const Reader itemView = single([](ZRN_MsgFieldReader& r) { return ZRN_RewardData::readItemView(r); });
const Reader partnerView = single([](ZRN_MsgFieldReader& r) { return ZRN_RewardData::readPartnerView(r); });
// These bytes carry only an id and an amount, so the caller supplies the kind.
const Reader idNum = single([](ZRN_MsgFieldReader& r) { return ZRN_RewardData::readIdNum(r, kPartner); });
const Reader block = [](ZRN_MsgBuffer& b, ZRN_RewardInfo& i) { return i.readMsgBuffer(b); };
const Reader battle = [](ZRN_MsgBuffer& b, ZRN_RewardInfo& i) { return i.readMsgBufferReward(b); };
const Reader mail = [](ZRN_MsgBuffer& b, ZRN_RewardInfo& i) { return i.readMsgBufferMailReward(b); };
const Reader view = [](ZRN_MsgBuffer& b, ZRN_RewardInfo& i) { return i.readMsgBufferRewardView(b); };
const Reader view2 = [](ZRN_MsgBuffer& b, ZRN_RewardInfo& i) { return i.readMsgBufferRewardView2(b); };

struct Case
{
    std::string name;
    Reader read;
    Bytes body;
    std::vector<Reward> rewards;
    // The read position expected afterwards, which can stop short of the body's end when a reader
    // leaves bytes untouched.
    size_t consumed;
    bool complete;
};

std::vector<Case> cases()
{
    // Six bytes per item: the id, a field that reaches no reward, and the count. The middle field
    // is 0xFFFF here and 0 in itemB, so a reader that took it for the count would fail on both.
    const Bytes itemA = Body().u16(501).u16(0xFFFF).u16(3).bytes;
    const Bytes itemB = Body().u16(502).u16(0).u16(1).bytes;
    // The leading u32 reaches no reward and the layout has no count: only the id 2001 is kept,
    // with a count of 1.
    const Bytes partnerA = Body().u32(0xDEADBEEF).u16(2001).bytes;
    // The five leading numbers are coins, experience, an ignored field, gold and reputation. The
    // ignored one is 0xFFFFFFFF so that it would stand out in the result, and the gold of 0 still
    // gives an entry. The u16 after them counts the items that follow.
    Bytes blockBody = Body().u32(100).u32(20).u32(0xFFFFFFFF).u32(0).u32(7).u16(2).bytes;
    blockBody.insert(blockBody.end(), itemA.begin(), itemA.end());
    blockBody.insert(blockBody.end(), itemB.begin(), itemB.end());
    Body tail;
    tail.u16(1);
    tail.bytes.insert(tail.bytes.end(), partnerA.begin(), partnerA.end());
    blockBody.insert(blockBody.end(), tail.bytes.begin(), tail.bytes.end());

    Body battleBody;
    // After 300 coins and 40 experience, nothing up to the final u16 gives a reward, but it must
    // be stepped over exactly or the item count is read from the wrong place. Reputation, 66, is
    // the last field of the body.
    battleBody.u32(300).u32(40).u16(2).u8(1).u32(9).u8(1).u8(2).u32(9).u8(2).u32(0).u16(1);
    battleBody.bytes.insert(battleBody.bytes.end(), itemA.begin(), itemA.end());
    battleBody.u16(1);
    battleBody.bytes.insert(battleBody.bytes.end(), partnerA.begin(), partnerA.end());
    battleBody.u32(66);

    Body hugeItems;
    // The count promises 65535 items while the body holds two, so the reader has to stop at the
    // end of the data instead of trusting the count.
    hugeItems.u32(1).u32(2).u32(3).u32(4).u32(5).u16(65535);
    hugeItems.bytes.insert(hugeItems.bytes.end(), itemA.begin(), itemA.end());
    hugeItems.bytes.insert(hugeItems.bytes.end(), itemB.begin(), itemB.end());

    Body hugeCut = hugeItems;
    // A third item stops one byte into its middle field. Its id 503 was read whole, so the item is
    // kept, with a count of 0.
    hugeCut.u16(503).u8(0);

    // A field cut short reads as 0 and still uses up the bytes that were left: coins followed by
    // only two bytes give 0 and end at position 3. Types 0, 9 and 100 consume just the type byte,
    // leave the next four unread and count as complete, whereas type 5 also gives no reward but
    // steps over its u32, ending at 5. Types 101, 150 and 255 all give points.
    return {
        {"typed coins", typedView, Body().u8(1).u32(70000).bytes, {{kItem, kCoin, 70000}}, 5, true},
        {"typed gold", typedView, Body().u8(2).u32(8).bytes, {{kItem, kGold, 8}}, 5, true},
        {"typed reputation", typedView, Body().u8(3).u32(9).bytes, {{kItem, kRepu, 9}}, 5, true},
        {"typed experience", typedView, Body().u8(4).u32(10).bytes, {{kItem, kExp, 10}}, 5, true},
        {"typed 5 skips its u32", typedView, Body().u8(5).u32(11).u8(1).bytes, {}, 5, true},
        {"typed item", typedView, Body().u8(6).u16(501).u16(2).bytes, {{kItem, 501, 2}}, 5, true},
        {"typed partner", typedView, Body().u8(7).u16(2001).u16(1).bytes, {{kPartner, 2001, 1}}, 5, true},
        {"typed 8 is item 0", typedView, Body().u8(8).u32(12).bytes, {{kItem, 0, 12}}, 5, true},
        {"typed 150 is points", typedView, Body().u8(150).u32(30).bytes, {{kItem, kPoints, 30}}, 5, true},
        {"typed 255 is points", typedView, Body().u8(255).u32(31).bytes, {{kItem, kPoints, 31}}, 5, true},
        {"typed 101 is points", typedView, Body().u8(101).u32(32).bytes, {{kItem, kPoints, 32}}, 5, true},
        {"typed 100 gives nothing", typedView, Body().u8(100).u32(30).bytes, {}, 1, true},
        {"typed 9 gives nothing", typedView, Body().u8(9).u32(30).bytes, {}, 1, true},
        {"typed 0 gives nothing", typedView, Body().u8(0).u32(30).bytes, {}, 1, true},
        {"typed coins cut short", typedView, Body().u8(1).u16(1).bytes, {{kItem, kCoin, 0}}, 3, false},
        {"empty typed view", typedView, {}, {}, 0, false},
        {"item view", itemView, itemA, {{kItem, 501, 3}}, 6, true},
        {"partner view", partnerView, partnerA, {{kPartner, 2001, 1}}, 6, true},
        {"partner view cut in its unused field", partnerView, Body().u16(1).bytes, {{kPartner, 0, 1}}, 2, false},
        {"id and amount", idNum, Body().u16(2002).u32(100000).bytes, {{kPartner, 2002, 100000}}, 6, true},
        {"reward block",
         block,
         blockBody,
         {{kItem, kCoin, 100}, {kItem, kExp, 20}, {kItem, kGold, 0}, {kItem, kRepu, 7}, {kItem, 501, 3}, {kItem, 502, 1},
          {kPartner, 2001, 1}},
         blockBody.size(),
         true},
        {"reward block cut after the coins",
         block,
         Body().u32(100).u16(20).bytes,
         {{kItem, kCoin, 100}, {kItem, kExp, 0}, {kItem, kGold, 0}, {kItem, kRepu, 0}},
         6,
         false},
        {"huge item count stops where the body ends",
         block,
         hugeItems.bytes,
         {{kItem, kCoin, 1}, {kItem, kExp, 2}, {kItem, kGold, 4}, {kItem, kRepu, 5}, {kItem, 501, 3}, {kItem, 502, 1}},
         hugeItems.bytes.size(),
         false},
        {"huge item count keeps the item cut short",
         block,
         hugeCut.bytes,
         {{kItem, kCoin, 1}, {kItem, kExp, 2}, {kItem, kGold, 4}, {kItem, kRepu, 5}, {kItem, 501, 3}, {kItem, 502, 1},
          {kItem, 503, 0}},
         hugeCut.bytes.size(),
         false},
        {"battle rewards put reputation last",
         battle,
         battleBody.bytes,
         {{kItem, kCoin, 300}, {kItem, kExp, 40}, {kItem, 501, 3}, {kPartner, 2001, 1}, {kItem, kRepu, 66}},
         battleBody.bytes.size(),
         true},
        {"battle rewards with a huge skipped count",
         battle,
         Body().u32(300).u32(40).u16(65535).u8(1).u32(9).u8(1).bytes,
         {{kItem, kCoin, 300}, {kItem, kExp, 40}, {kItem, kRepu, 0}},
         16,
         false},
        {"mail rewards",
         mail,
         Body().u16(2).u16(501).u32(5).u16(502).u32(6).u16(1).u16(2001).u32(1).bytes,
         {{kItem, 501, 5}, {kItem, 502, 6}, {kPartner, 2001, 1}},
         22,
         true},
        {"mail rewards with a huge count", mail, Body().u16(65535).u16(501).u32(5).bytes, {{kItem, 501, 5}}, 8, false},
        {"view appends a reward", view, Body().u8(6).u16(501).u16(4).bytes, {{kItem, 501, 4}}, 5, true},
        {"view appends nothing for type 5", view, Body().u8(5).u32(1).bytes, {}, 5, true},
        {"second view form", view2, Body().u8(2).u16(2001).u16(3).bytes, {{kPartner, 2001, 3}}, 5, true},
        {"second view form cut short", view2, Body().u8(1).u16(501).bytes, {{kItem, 501, 0}}, 3, false},
    };
}
} // namespace

using RewardReaderTest = TableFixture;

TEST_F(RewardReaderTest, LayoutsReadAsTheirFixturesSay)
{
    for (const Case& c : cases())
    {
        // A new buffer and a new list for each case keep one layout's leftovers out of the next;
        // the case name identifies a failure, since all cases share these lines.
        ZRN_MsgBuffer buffer = bufferOf(c.body);
        const engine::RefPtr<ZRN_RewardInfo> info = ZRN_RewardInfo::create();
        EXPECT_EQ(c.read(buffer, *info), c.complete) << c.name;
        EXPECT_EQ(rewardsOf(info->getRewardArray()), c.rewards) << c.name;
        EXPECT_EQ(buffer.getReadPosition(), c.consumed) << c.name;
    }
}

TEST_F(RewardReaderTest, BlockReadersEmptyTheListAndTheOthersAppend)
{
    const engine::RefPtr<ZRN_RewardInfo> info = ZRN_RewardInfo::create();
    ZRN_MsgBuffer mailBody = bufferOf(Body().u16(1).u16(501).u32(5).u16(0).bytes);
    ASSERT_TRUE(info->readMsgBufferMailReward(mailBody));
    mailBody.setReadPosition(0);
    ASSERT_TRUE(info->readMsgBufferMailReward(mailBody));
    EXPECT_EQ(info->getRewardArray()->count(), 2u);

    // Both trailing counts are 0, so the block gives just coins, experience, gold and reputation.
    // A count of 4 therefore shows that the two mail rewards were cleared; appending would give 6.
    ZRN_MsgBuffer blockBody = bufferOf(Body().u32(1).u32(2).u32(3).u32(4).u32(5).u16(0).u16(0).bytes);
    ASSERT_TRUE(info->readMsgBuffer(blockBody));
    EXPECT_EQ(info->getRewardArray()->count(), 4u);
}

TEST_F(RewardReaderTest, MailListsGoToTheirOwnListsOrAreDropped)
{
    ZRN_MsgBuffer buffer = bufferOf(Body().u16(2).u16(501).u32(5).u16(502).u32(6).u16(1).u16(2001).u32(1).bytes);

    const engine::RefPtr<engine::RefArray> items = engine::RefArray::create();
    // With a null partner list the partner entry is still read but dropped, which is why nothing
    // remains in the buffer afterwards.
    ASSERT_TRUE(ZRN_RewardInfo::readMsgBufferMailReward(buffer, items.get(), nullptr));
    EXPECT_EQ(rewardsOf(items.get()), (std::vector<Reward>{{kItem, 501, 5}, {kItem, 502, 6}}));
    EXPECT_EQ(buffer.getRemaining(), 0u);

    buffer.setReadPosition(0);
    engine::RefVector<ZRN_RewardData> itemVector, partnerVector;
    ASSERT_TRUE(ZRN_RewardInfo::readMsgBufferMailReward(buffer, itemVector, partnerVector));
    ASSERT_EQ(itemVector.size(), 2u);
    ASSERT_EQ(partnerVector.size(), 1u);
    EXPECT_EQ(partnerVector.at(0)->getValue(), 2001);
    EXPECT_EQ(partnerVector.at(0)->getType(), kPartner);

    EXPECT_FALSE(ZRN_RewardInfo::readMsgBufferRewardView2(buffer, nullptr));
}

TEST_F(RewardReaderTest, IconRewardsAreTheOnesThatAreNotCurrencies)
{
    const engine::RefPtr<ZRN_RewardInfo> info = ZRN_RewardInfo::create();
    engine::RefArray* list = info->getRewardArray();
    EXPECT_FALSE(info->getHasIconReward());
    list->addObject(ZRN_RewardData::createCoin(5));
    list->addObject(ZRN_RewardData::createExp(5));
    list->addObject(ZRN_RewardData::createBerry(5));
    EXPECT_FALSE(info->getHasIconReward());
    // The template id decides, not the kind: a partner of the coin's id counts as coins.
    list->addObject(ZRN_RewardData::create(kPartner, kCoin, 1));
    EXPECT_FALSE(info->getHasIconReward());
    // Gold is not in the group the check passes over, so this one entry turns the answer to true.
    list->addObject(ZRN_RewardData::createGold(5));
    EXPECT_TRUE(info->getHasIconReward());

    const engine::RefPtr<ZRN_RewardData> exp = ZRN_RewardData::createExp(1);
    EXPECT_TRUE(exp->getIsExp());
    EXPECT_FALSE(exp->getIsCoin());
    EXPECT_FALSE(exp->getIsRepu());
}
