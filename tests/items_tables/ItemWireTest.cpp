/*
 * Runs the item store against a game server object: a test sends a request, pumps until the store
 * shows the effect of the reply, then checks the bytes the server received or the resulting bag.
 * The fixture loads the store first, so the tests start from the sample items.
 */
#include "BodyReader.h"
#include "GameServer.h"
#include "ItemMessages.h"
#include "SamplePlayer.h"
#include "StoreFixture.h"

#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"

#include <gtest/gtest.h>

namespace
{
namespace Msg = zrntest::ItemMessages;

// The inventory against the stand-in game server holding the sample bag.
class ItemWire : public StoreFixture
{
protected:
    // The answers are registered before connecting, so the requests sent by onLoading() find them.
    // The wait for item 990001 keeps a test from starting on an empty bag.
    void SetUp() override
    {
        StoreFixture::SetUp();
        Msg::answerItems(server, player);
        connectTo(server);
        store()->onLoading();
        ASSERT_TRUE(pumpUntil([] { return store()->queryItemByUid(990001) != nullptr; }));
    }

    uint32_t countOf(uint8_t type, uint16_t templateId) const { return store()->getItemCountByTid(type, templateId); }

    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    zrntest::GameServer server;
};

TEST_F(ItemWire, LoadingAsksForTheBagThenTheWornEquipmentAndHoldsTheWholeSampleBag)
{
    const std::vector<zrntest::GameFrame> frames = server.frames();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0].number, Msg::kBag);
    EXPECT_EQ(frames[1].number, Msg::kEquip);
    EXPECT_TRUE(frames[0].body.empty());
    for (const zrntest::SampleItem& sample : player.items)
    {
        const ZRN_ItemData* item = store()->queryItemByUid(sample.uid);
        ASSERT_NE(item, nullptr) << sample.uid;
        EXPECT_EQ(item->getTypeID(), sample.templateId);
        EXPECT_EQ(item->getTargetPartnerID(), sample.wearerUid);
        // A worn item has a count of 0, whatever the sample gives it.
        EXPECT_EQ(item->getCount(), sample.wearerUid ? 0 : sample.count);
    }
}

TEST_F(ItemWire, UsingOpeningAndCombiningChangeTheBagAsTheServerSays)
{
    store()->send_item_use(990051, 2);
    ASSERT_TRUE(pumpUntil([this] { return countOf(38, 3801) == 3; }));
    const auto use = server.waitForFrame(Msg::kUse, kDeadline);
    ASSERT_TRUE(use);
    // The body is the uid in eight bytes and the count in one, with nothing after them.
    zrntest::BodyReader body(use->body);
    EXPECT_EQ(body.u64(), 990051u);
    EXPECT_EQ(body.u8(), 2);
    EXPECT_TRUE(body.atEnd());

    // Both boxes: the stack goes and two refine stones per box join the stack of 25.
    store()->send_box_item(2401, 2);
    // 25 stones and 2 boxes x 2 make 29. Waiting for that total lets the reply arrive before the
    // box stack is checked.
    ASSERT_TRUE(pumpUntil([this] { return countOf(19, 1901) == 29; }));
    EXPECT_EQ(store()->queryItemByUid(990041), nullptr);

    // Twelve helmet debris of ten: two are left and a helmet joins the bag.
    store()->send_item_combine(1201);
    ASSERT_TRUE(pumpUntil([this] { return countOf(34, 103) == 2; }));
    EXPECT_EQ(countOf(12, 1201), 2u);

    store()->send_item_reinforce(990011, 0);
    ASSERT_TRUE(pumpUntil([] { return store()->queryItemByUid(990011)->getLevel() == 4; }));
    EXPECT_EQ(store()->getEnhanceLevelList(), (std::vector<uint16_t>{1}));
}
} // namespace
