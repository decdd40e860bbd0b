#include "StoreFixture.h"

#include "items/ZRN_CollectionInfo.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The shipped "config/collect.xml" over the shipped item templates.
class Collection : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_TRUE(table()->load());
    }
    void destroyExtraSingletons() override
    {
        ZRN_ItemCollection::destroyInstance();
        StoreFixture::destroyExtraSingletons();
    }
    static ZRN_ItemCollection* table() { return ZRN_ItemCollection::getInstance(); }

    static std::vector<uint16_t> wayIds(const std::string& list)
    {
        std::vector<uint16_t> ids;
        for (const ZRN_CollectionInfo* way : table()->waysOf(list))
            ids.push_back(way->getwayID());
        return ids;
    }
};

TEST_F(Collection, LookupsAnswerTheirRowsOrTheirDefaults)
{
    EXPECT_EQ(table()->getItemProduct(1201), "1,2");
    EXPECT_EQ(table()->getItemProduct(4242), "");
    EXPECT_EQ(table()->getDefaultProduct(102), "3,4");
    EXPECT_EQ(table()->getProductRes(103), "icon/product_103.png");
    EXPECT_EQ(table()->getProductRes(999), "notexture.png");
    EXPECT_EQ(table()->getDebrisProduct(0), "");
    EXPECT_EQ(table()->getDebrisProduct(2), "1,2,3,4");
    EXPECT_EQ(table()->getDebrisProduct(3), "");
    struct Case
    {
        uint8_t type;
        uint16_t item;
    };
    // Defaults 101..107 are of types 1, 1, 34, 2, 33, 36, 35; none is of type 11.
    for (const Case& c : {Case{1, 101}, Case{34, 103}, Case{35, 107}, Case{11, 0}})
        EXPECT_EQ(table()->getDefaultItemID(c.type), c.item) << "type " << int(c.type);

    EXPECT_EQ(wayIds("3,1"), (std::vector<uint16_t>{3, 1})) << "in the list's order";
    EXPECT_EQ(wayIds("2,77,2"), (std::vector<uint16_t>{2, 2})) << "an unknown way adds nothing, a repeated one twice";
    EXPECT_EQ(wayIds(""), std::vector<uint16_t>{});
    const ZRN_CollectionInfo* dungeon = table()->findWay(2);
    ASSERT_NE(dungeon, nullptr);
    EXPECT_EQ(dungeon->getFunctionID(), 103);
    EXPECT_EQ(dungeon->getDungeonID(), 100103u);
}

// The memo keeps the uid and template id, and finds the record again; once the record is gone
// (combined away, removed by 10619) it is dropped rather than handed out.
TEST_F(Collection, TheReturnMemoLooksTheItemUpAgainAndForgetsItOnceGone)
{
    deliverBag({{51, 1201, 12}, {52, 1301, 3}});
    table()->setfunctionID(106);
    table()->setItemData(item(51));
    EXPECT_EQ(table()->getItemData(), item(51));

    // The store replaces the record (a new bag list): the memo finds the new one by uid.
    deliverBag({{51, 1201, 2}, {52, 1301, 3}});
    EXPECT_EQ(table()->getItemData(), item(51));
    EXPECT_EQ(table()->getItemData()->getCount(), 2);

    deliverStore(10619, zrntest::BodyWriter().u16(1).u64(51));
    EXPECT_EQ(table()->getItemData(), nullptr);
    EXPECT_EQ(table()->getfunctionID(), 0) << "the whole memo is dropped";

    table()->setfunctionID(106);
    table()->setItemData(nullptr);
    EXPECT_EQ(table()->getItemData(), nullptr);
    EXPECT_EQ(table()->getfunctionID(), 106) << "a memo without an item keeps its function";
    ASSERT_TRUE(table()->load());
    EXPECT_EQ(table()->getfunctionID(), 106) << "loading leaves the memo";
}
} // namespace
