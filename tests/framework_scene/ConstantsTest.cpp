/*
 * Checks the lookups of the configuration and colour tables, mainly what they return when a row,
 * value or index is missing. Both tables are reached through getInstance(), and the fixture
 * supplies the files they read. Numeric getters fall back to 0, text lookups to the string "0",
 * and colour lookups to opaque white, so callers get a usable value instead of an error. Further
 * tests call destroy() or take the tables away and then repeat the lookups.
 */
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "TableFixture.h"

using ConstantsTest = TableFixture;

TEST_F(ConstantsTest, GettersKeepTheFirstRowOfANameAndItsLow16Bits)
{
    const ZRN_DataConfigure* table = ZRN_DataConfigure::getInstance();
    struct Case
    {
        const char* what;
        std::function<uint16_t()> get;
        uint16_t expected;
    };
    // A repeated name keeps its first row, so the coin id is 1. Values are cut to 16 bits, turning
    // 70000 into 4464. A row without a value and a name without a row both give 0.
    const Case cases[] = {
        {"first of two coin rows", [&] { return table->getItemCoinID(); }, 1},
        {"70000 less 65536", [&] { return table->getShopShowLimit(); }, 4464},
        {"leading number of a text", [&] { return table->getPvpLimitCount(); }, 15},
        {"row without a value", [&] { return table->getTiliTypeID(); }, 0},
        {"no max_energy row", [&] { return table->getMaxEnergy(); }, 0},
        {"gold", [&] { return table->getItemGoldID(); }, 2},
        {"reputation", [&] { return table->getItemReputationID(); }, 3},
        {"experience", [&] { return table->getRoleExpID(); }, 4},
        {"points", [&] { return table->getItemIntegrateID(); }, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.get(), c.expected) << c.what;
}

TEST_F(ConstantsTest, ValueTextsOfNamesAndIds)
{
    const ZRN_DataConfigure* table = ZRN_DataConfigure::getInstance();
    EXPECT_EQ(table->findValue("coin"), "1");
    // A row that exists without a value gives an empty text, while an unknown name gives "0". Only
    // the text lookup shows this difference, as the numeric getters return 0 for both.
    EXPECT_EQ(table->findValue("tili"), "");
    EXPECT_EQ(table->findValue("absent"), "0");
    EXPECT_EQ(table->getUseTitleByID(1003), "改名卡");
    EXPECT_EQ(table->getUseTitleByID(1004), "0");
}

TEST_F(ConstantsTest, DestroyEmptiesAndLoadDoesNotRefill)
{
    ZRN_DataConfigure* table = ZRN_DataConfigure::getInstance();
    EXPECT_TRUE(table->load());
    EXPECT_EQ(table->getItemCoinID(), 1);
    table->destroy();
    // load() returns true here although the table stays empty, so its result does not prove that
    // there are rows.
    EXPECT_TRUE(table->load());
    EXPECT_EQ(table->getItemCoinID(), 0);
    EXPECT_EQ(table->findValue("coin"), "0");
}

TEST_F(ConstantsTest, MissingFileGivesZeros)
{
    // Taken away before this test first asks for the instance, so there is no row to find.
    useNoTables();
    EXPECT_EQ(ZRN_DataConfigure::getInstance()->getItemGoldID(), 0);
}

using ColourTest = TableFixture;

TEST_F(ColourTest, EachListHoldsItsOwnColoursAndOutOfRangeIsWhite)
{
    const ZRN_CorlorConfigure* table = ZRN_CorlorConfigure::getInstance();
    const engine::Color4B white(255, 255, 255, 255);
    EXPECT_EQ(table->getCorlorByLightBGItem(0), engine::Color4B(10, 20, 30, 255));
    // Channels keep their low 8 bits; a missing channel reads 0.
    EXPECT_EQ(table->getCorlorByLightBGItem(1), engine::Color4B(300 & 0xFF, 40, 50, 0));
    // The deep-background colours that follow in the file do not run on into this list.
    EXPECT_EQ(table->getCorlorByLightBGItem(2), white);
    EXPECT_EQ(table->getCorlorByDeepBGItem(0), engine::Color4B(1, 2, 3, 4));
    EXPECT_EQ(table->getCorlorByDeepBGItem(1), white);
    EXPECT_EQ(table->getCorlorByLightBGText(0), engine::Color4B(5, 6, 7, 8));
    // Index 0 is already out of range here, so an empty list gives white as well.
    EXPECT_EQ(table->getCorlorByDeepBGText(0), white);
    // Index 4 is the last outline colour and 5 the first beyond it; 65535 is the largest 16-bit
    // index.
    EXPECT_EQ(table->getCorlorByOutLine(4), engine::Color4B(15, 0, 0, 255));
    EXPECT_EQ(table->getCorlorByOutLine(5), white);
    EXPECT_EQ(table->getCorlorByOutLine(99), white);
    EXPECT_EQ(table->getCorlorByOutLine(65535), white);
}

TEST_F(ColourTest, DestroyLeavesOnlyWhite)
{
    ZRN_CorlorConfigure* table = ZRN_CorlorConfigure::getInstance();
    table->destroy();
    // Even index 0, which the list held before, now falls back to white.
    EXPECT_EQ(table->getCorlorByOutLine(0), engine::Color4B(255, 255, 255, 255));
}
