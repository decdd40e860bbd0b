/*
 * Loads the item tables from fixture files and checks what they answer, also for ids, types and
 * rows they don't hold. The queries go to one shared instance and read what its last load() kept,
 * so load() has to come first. Where a test needs a failing load, it points the file root at a
 * folder without the files. The closing tests decode records from a binary buffer and read items
 * through the XML node reader, whose answers differ from the loaded table's.
 */
#include "TablesFixture.h"

#include "base/RefString.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "items/ZRN_ItemAttribute.h"
#include "items/ZRN_ItemRankCostCoin.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_ItemView.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class ItemTables : public TablesFixture
{
protected:
    static ZRN_ItemTemplateData* tables() { return ZRN_ItemTemplateData::getInstance(); }
};

TEST_F(ItemTables, ScrambledItemTableLoadsWithTheFirstRowOfAnIdAndFieldsCutToTheirWidths)
{
    ASSERT_TRUE(tables()->load());
    const ZRN_ItemTemplate* armour = tables()->getItemTemplate(201);
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->getName(), "布衣");
    EXPECT_EQ(armour->getType(), 2);
    EXPECT_EQ(armour->getItemStar(), 4);
    EXPECT_EQ(armour->getMaxRank(), 5);
    EXPECT_EQ(armour->getCost(), 0);
    EXPECT_TRUE(armour->getIsStack());
    EXPECT_EQ(armour->getFunctionID(), 104);
    EXPECT_EQ(armour->getDesc(), "一件布衣。");
    EXPECT_EQ(armour->getIcon(), "icon/a.png");
    EXPECT_EQ(armour->getCard(), "card/a.png");
    EXPECT_TRUE(armour->getIsEquip());
    // Only the first "Suit" counts; attributes with a zero type or value are dropped.
    EXPECT_EQ(armour->getSuitID(), 7);
    // Two attributes are what the filter leaves: type 2 with 100 and type 13 with 2.5. The node
    // tree reader in the last test keeps four on its item 201.
    ASSERT_EQ(armour->getAttributes()->count(), 2u);
    EXPECT_EQ(armour->getAttributeValue(2), 100.f);
    EXPECT_EQ(armour->getAttributeValue(13), 2.5f);
    EXPECT_EQ(armour->getAttributeByType(4), nullptr);
    EXPECT_EQ(armour->getAttributeValue(4), 0.f);

    // Id 65737 is 201 + 65536 as u16: the row repeats id 201 and is dropped.
    EXPECT_EQ(tables()->getItemTemplate(201)->getName(), "布衣");
    EXPECT_EQ(tables()->getItemTemplate(202), nullptr);
}

TEST_F(ItemTables, TypeIconsKeepTheFirstRowOfATypeTakenModulo256)
{
    ASSERT_TRUE(tables()->load());
    EXPECT_EQ(tables()->getItemTypeIcon(2), "type_armour.png");
    // 258 mod 256 is 2, already taken; a row without "desc" is skipped.
    EXPECT_EQ(tables()->getItemTypeIcon(33), "");
    EXPECT_EQ(tables()->getItemTypeIcon(1), "");
}

TEST_F(ItemTables, ExperienceItemsKeepFileOrder)
{
    ASSERT_TRUE(tables()->load());
    // The vector starts with three stale ids, so the comparison fails if the call appends instead
    // of replacing them.
    std::vector<uint32_t> ids = {1, 2, 3};
    tables()->getCostItemIDVector(ids);
    EXPECT_EQ(ids, (std::vector<uint32_t>{3902, 3901}));
    EXPECT_EQ(tables()->getExpByTid(3901), 500u);
    EXPECT_EQ(tables()->getExpByTid(201), 0u);
}

TEST_F(ItemTables, StrengthenCostsTakeTheFirstNumberForRingsAndAmuletsAndTheSecondOtherwise)
{
    ASSERT_TRUE(tables()->load());
    struct Case
    {
        uint8_t type;
        uint16_t level;
        uint16_t star;
        uint32_t coins;
    };
    // A key holds a pair of numbers. Level 10 of star 3 has the key 3 x 256 + 10 = 778 and the
    // pair 120 and 80, so type 35 pays 120 and type 1 pays 80. Level 10 of star 2 and level 266 of
    // star 1 both make 522 and share the pair 7 and 8.
    const Case cases[] = {
        {35, 10, 3, 120}, {36, 10, 3, 120}, {1, 10, 3, 80}, {33, 10, 3, 80},
        // One number or three add nothing; the repeated row does not overwrite.
        {35, 10, 4, 0},   {1, 10, 4, 0},    {1, 10, 5, 0},
        // No row for the level.
        {1, 11, 3, 0},
        // Level 266 of star 1 is the key of level 10 at star 2: (star x 256 + level) mod 65536.
        {35, 10, 2, 7},   {1, 266, 1, 8},
        // Parts between commas, a comma at the very end closing the last: "5,6," and ",9" are
        // two parts (an empty one is 0), "3,4,," three.
        {35, 12, 1, 5},   {1, 12, 1, 6},    {35, 12, 2, 0},   {1, 12, 2, 9},
        {35, 12, 3, 4},   {35, 12, 4, 0},   {1, 12, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tables()->getEquipUpdateCost(c.type, c.level, c.star), c.coins)
            << "type " << int(c.type) << " level " << c.level << " star " << c.star;
}

TEST_F(ItemTables, EachLoadRebuildsTheStrengthenCostsFromItsOwnFile)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Loading again over full maps, then from a root without the file, then back: each load
    // answers from what it read alone.
    struct Step
    {
        const char* root;
        bool loaded;
        uint32_t rings;
        uint32_t others;
    };
    const Step steps[] = {
        {ZRN_TESTS_DIR "/items_tables/fixtures/", true, 120, 80},
        {ZRN_TESTS_DIR "/items_tables/fixtures/", true, 120, 80},
        {ZRN_TESTS_DIR "/items_tables/none/", false, 0, 0},
        {ZRN_TESTS_DIR "/items_tables/fixtures/", true, 120, 80},
    };
    for (const Step& step : steps)
    {
        files->setDefaultResourceRootPath(step.root);
        EXPECT_EQ(tables()->load(), step.loaded) << step.root;
        EXPECT_EQ(tables()->getEquipUpdateCost(35, 10, 3), step.rings) << step.root;
        EXPECT_EQ(tables()->getEquipUpdateCost(1, 10, 3), step.others) << step.root;
        EXPECT_EQ(tables()->getEquipUpdateCost(1, 12, 2), step.loaded ? 9u : 0u) << step.root;
    }
}

TEST_F(ItemTables, RefineConfigurationGivesCostsByModeAndTheMaximaOfTheMatchingBand)
{
    // Without a load there is no configuration, so this needs a table that no earlier test has
    // filled.
    EXPECT_EQ(tables()->getEquipEnhanceData(), nullptr);
    ASSERT_TRUE(tables()->load());
    const std::shared_ptr<ZRN_EquipEnhanceData> refine = tables()->getEquipEnhanceData();
    ASSERT_NE(refine, nullptr);
    EXPECT_EQ(refine->getCostID(), 1901);
    // Modes count from 0 here: mode 0 takes one stone, mode 2 three, and mode 3 lies past the end
    // and costs 0 rather than failing.
    EXPECT_EQ(refine->getNeedItemNum(0), 1u);
    EXPECT_EQ(refine->getNeedCoinNum(1), 10000u);
    EXPECT_EQ(refine->getNeedItemNum(2), 3u);
    EXPECT_EQ(refine->getNeedItemNum(3), 0u);
    EXPECT_EQ(refine->getNeedCoinNum(3), 0u);

    // The third argument selects the band: 5 and 25 get different lists, and 41 falls outside
    // both. Where nothing matches, the answer is an empty list and not null, so count() can be
    // called on it directly.
    engine::RefArray* low = refine->getMaxAttribute(3, 1, 5);
    ASSERT_EQ(low->count(), 2u);
    auto* first = static_cast<ZRN_Attribute*>(low->objectAtIndex(0));
    EXPECT_EQ(first->getType(), 1);
    EXPECT_EQ(first->getValue(), 150.f);
    EXPECT_TRUE(static_cast<ZRN_Attribute*>(low->objectAtIndex(1))->getPercent());

    engine::RefArray* high = refine->getMaxAttribute(3, 1, 25);
    ASSERT_EQ(high->count(), 1u);
    EXPECT_EQ(static_cast<ZRN_Attribute*>(high->objectAtIndex(0))->getType(), 7);
    EXPECT_EQ(refine->getMaxAttribute(3, 1, 41)->count(), 0u);
    EXPECT_EQ(refine->getMaxAttribute(4, 1, 5)->count(), 0u);
    EXPECT_EQ(refine->getMaxAttribute(3, 2, 5)->count(), 0u);
}

TEST_F(ItemTables, AttributesGrowByLevelBands)
{
    struct Case
    {
        uint8_t level;
        float value;
    };
    // Within a band a level adds 5% of the value at the end of the band before. From 100, level 15
    // gives 100 x (1 + 14 x 0.05) = 170 and level 30 gives 170 x 1.75 = 297.5. The cases fit band
    // ends at 15, 30, 40, 50 and 60, with growth going on past 60.
    const Case cases[] = {{1, 100.f},        {2, 105.f},     {15, 170.f},       {16, 178.5f},
                          {30, 297.5f},      {31, 312.375f}, {40, 446.25f},     {50, 669.375f},
                          {60, 1004.0625f},  {61, 1054.265625f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ZRN_ItemTemplate::calcAttribute(1, c.level, 3, 100.f), c.value) << "level " << int(c.level);
}

TEST_F(ItemTables, AttributeTextsFormatPercentTypesWithTwoDecimals)
{
    ASSERT_TRUE(tables()->load());
    const ZRN_ItemTemplate* armour = tables()->getItemTemplate(201);
    ASSERT_NE(armour, nullptr);
    const std::string life = ZRN_Attribute::getAttributeName(2);
    const std::string steal = ZRN_Attribute::getAttributeName(13);
    std::vector<std::string> texts = {"old"};
    // Level 16 scales both values by 1.7 x 1.05 = 1.785: 100 becomes 178.5, and 2.5 becomes
    // 4.4625, shown as 4.46%. The entry "old" has to go, as the list is replaced.
    ASSERT_TRUE(armour->getAttributeString(texts, 16, 0));
    // 178.5 rounds to even.
    EXPECT_EQ(texts, (std::vector<std::string>{life + " : 178", steal + " : 4.46%"}));

    std::vector<std::string> names;
    std::vector<std::string> values;
    // Split into names and values, the percent type loses its sign and decimals: 2.5 is printed as
    // "2", again rounded to even.
    ASSERT_TRUE(armour->getAttributeStringNameAndValue(names, values, 1, 0));
    EXPECT_EQ(names, (std::vector<std::string>{life, steal}));
    EXPECT_EQ(values, (std::vector<std::string>{"100", "2"}));

    std::string one;
    EXPECT_TRUE(armour->getAttributeString(one, 2));
    EXPECT_EQ(one, life + " : 100");
    EXPECT_FALSE(armour->getAttributeString(one, 1));
    // This form leaves out the percent attribute 13 and ends its entry with two spaces. The text
    // already in the string is replaced.
    EXPECT_TRUE(armour->getExternalAttributeString(one));
    EXPECT_EQ(one, life + " : 100  ");
}

TEST_F(ItemTables, MissingFilesLeaveEmptyTablesAndLoadReportsFailure)
{
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_TESTS_DIR "/items_tables/none/");
    EXPECT_FALSE(tables()->load());
    // The lookups still work after a failed load and answer null or 0, as for a missing row; the
    // result of load() is what tells the two apart.
    EXPECT_EQ(tables()->getItemTemplate(201), nullptr);
    EXPECT_EQ(tables()->getEquipUpdateCost(1, 10, 3), 0u);
    EXPECT_EQ(tables()->getEquipEnhanceData(), nullptr);
    EXPECT_FALSE(ZRN_ItemRankCostCoin::getInstance()->load());
    EXPECT_EQ(ZRN_ItemRankCostCoin::getInstance()->getCostCoin(3, 1), 0);
}

TEST_F(ItemTables, RankCostsAnswerTheFirstRowOfAStarAndQuality)
{
    ASSERT_TRUE(ZRN_ItemRankCostCoin::getInstance()->load());
    EXPECT_EQ(ZRN_ItemRankCostCoin::getInstance()->getCostCoin(3, 1), 2000);
    EXPECT_EQ(ZRN_ItemRankCostCoin::getInstance()->getCostCoin(4, 2), -5);
    EXPECT_EQ(ZRN_ItemRankCostCoin::getInstance()->getCostCoin(4, 1), 0);
}

TEST_F(ItemTables, ItemViewReadsSixBytesAndNamesItsTemplate)
{
    ASSERT_TRUE(tables()->load());
    ZRN_MsgBuffer buffer;
    // Numbers are big-endian. The first six bytes are one record: 0x00C9 is id 201, then level 5,
    // rank 2 and count 0x0100 = 256. The five left over form a cut record: 0x000A is id 10, then 5
    // and 2, and a single 0x00 where the count needs two bytes.
    const uint8_t bytes[] = {0x00, 0xC9, 0x05, 0x02, 0x01, 0x00, 0x00, 0x0A, 0x05, 0x02, 0x00};
    for (uint8_t byte : bytes)
        buffer.writeU8(byte);
    auto view = engine::RefPtr<ZRN_ItemView>::adopt(new ZRN_ItemView());
    ASSERT_TRUE(view->readMsgBuffer(buffer));
    EXPECT_EQ(view->getTypeID(), 201);
    EXPECT_EQ(view->getLevel(), 5);
    EXPECT_EQ(view->getRank(), 2);
    EXPECT_EQ(view->getCount(), 256);
    std::string name;
    EXPECT_EQ(view->getNameString(name), 4);
    EXPECT_EQ(name, "布衣");
    std::string rich;
    EXPECT_EQ(view->getNameRichString(rich), 4);
    EXPECT_NE(rich.find("布衣"), std::string::npos);
    EXPECT_EQ(rich.front(), '{');

    // A view of an id without a template: star 0 and the text left alone; the cut record
    // reads 0 for what is missing.
    auto unknown = engine::RefPtr<ZRN_ItemView>::adopt(new ZRN_ItemView());
    // The read goes on where the first view stopped. It returns true although the count is cut, so
    // the result doesn't reveal a short record.
    ASSERT_TRUE(unknown->readMsgBuffer(buffer));
    EXPECT_EQ(unknown->getTypeID(), 10);
    EXPECT_EQ(unknown->getCount(), 0);
    std::string kept = "kept";
    EXPECT_EQ(unknown->getNameRichString(kept), 0);
    EXPECT_EQ(kept, "kept");
}
} // namespace

namespace
{
TEST_F(ItemTables, NodeTreeReaderKeepsEveryAttributeAndReadsStackAsOne)
{
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create("config/item.cb");
    ASSERT_TRUE(file);
    std::vector<ZRN_ItemTemplate*> rows;
    // The vector is filled with raw pointers whose references belong to the caller, hence the
    // release() loop at the end.
    ZRN_XmlFile::readNodesByName<ZRN_ItemTemplate, ZRN_ItemTemplate>(file.get(), "items|Item", rows);
    ASSERT_EQ(rows.size(), 3u);
    const ZRN_ItemTemplate* armour = rows[0];
    EXPECT_EQ(armour->getTypeId(), 201);
    EXPECT_EQ(armour->getMaxRank(), 5);
    // "true" is not the integer 1; the function id is not read; every attribute is kept.
    EXPECT_FALSE(armour->getIsStack());
    EXPECT_EQ(armour->getFunctionID(), 0);
    EXPECT_EQ(armour->getAttributes()->count(), 4u);
    EXPECT_EQ(armour->getSuitID(), 7);
    EXPECT_EQ(rows[2]->getComposeNeedCount(), 20);
    for (ZRN_ItemTemplate* row : rows)
        row->release();
}
} // namespace
