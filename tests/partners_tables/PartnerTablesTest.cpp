/*
 * Loads the partner tables from small fixture files and checks how rows are parsed, looked up and
 * combined into bonuses. The tables are singletons: a test loads those it needs, and they are
 * destroyed afterwards so that no rows carry over. Templates point at entries of the bond table,
 * so the bond test loads that table before the templates. The last part reads single records
 * through the node-tree reader, which differs from the table loaders in a few fields.
 */
#include "GameFixture.h"

#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_AttributeAddtion.h"
#include "partners/ZRN_DestinyData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "partners/ZRN_RankCost.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Addtions = ZRN_PartnerTemplateData::Addtions;

class PartnerTables : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The fixture directory is listed ahead of the resource directory. The paths are set
        // before the attribute table loads, so they apply to that load and to the later ones in
        // the tests.
        engine::FileUtils::getInstance()->setSearchPaths(
            {ZRN_TESTS_DIR "/partners_tables/fixtures/", ZRN_RESOURCES_DIR "/"});
        ZRN_Attribute::load();
    }

    void destroyExtraSingletons() override
    {
        ZRN_PartnerTemplateData::destroyInstance();
        ZRN_DestinyData::destroyInstance();
        ZRN_RankCost::destroyInstance();
        GameFixture::destroyExtraSingletons();
    }

    // Loads the template table on first use and returns the same instance afterwards, so a test
    // can call it in each expectation.
    static ZRN_PartnerTemplateData* templates()
    {
        ZRN_PartnerTemplateData* table = ZRN_PartnerTemplateData::getInstance();
        // The fixture has a template 2001, so not finding it means that the table is not loaded
        // yet.
        if (!table->getPartnerTemplate(2001))
        {
            // The ASSERT macros return without a value and cannot be used in a function that
            // returns one. A failed load is therefore recorded, and the table is returned all the
            // same.
            EXPECT_TRUE(table->load());
        }
        return table;
    }

    // Finds the first addition of a type, or null if there is none. The pointer is borrowed from
    // the list and must not outlive it.
    static const ZRN_AttributeAddtion* addtionOf(const Addtions& addtions, uint8_t type)
    {
        for (const auto& addtion : addtions)
            if (addtion->getType() == type)
                return addtion.get();
        return nullptr;
    }
};

// One input row for the growth formula, (base x (1 + 0.05 x (level - 1)) x 1.1^rank + flat) x (1 +
// percent).
struct GrowthCase
{
    float base;
    uint16_t level;
    uint16_t rank;
    float flat;
    // A fraction: 0.5 adds half.
    float percent;
    float expected;
};

TEST_F(PartnerTables, GrowthFormulaGrowsByLevelRankFlatAndPercent)
{
    // Level 11 adds ten steps of 5%, so 100 becomes 150. Rank 2 multiplies by 1.1 twice, giving
    // 121. The flat part comes in before the percentage: (100 + 10) x 1.5 = 165. Level 0 is not
    // raised to 1 and gives 95.
    const GrowthCase cases[] = {
        {100, 1, 0, 0, 0, 100}, {100, 11, 0, 0, 0, 150},  {100, 1, 2, 0, 0, 121},
        {100, 1, 0, 10, 0.5f, 165}, {100, 0, 0, 0, 0, 95}, {200, 21, 1, 30, 0.1f, (200 * 2.f * 1.1f + 30) * 1.1f},
    };
    for (const GrowthCase& c : cases)
        EXPECT_NEAR(ZRN_PartnerTemplate::calcAttributeWithAddtion(c.base, c.level, c.rank, c.flat, c.percent),
                    c.expected, 1e-3f)
            << c.base << " level " << c.level << " rank " << c.rank;
    // The short form is the same formula without flat and percent parts.
    EXPECT_FLOAT_EQ(ZRN_PartnerTemplate::calcAttribute(100, 11, 0), 150.f);
}

TEST_F(PartnerTables, TemplatesReadOnlyGeneralElementsAndTheFirstOfATypeWins)
{
    const ZRN_PartnerTemplate* first = templates()->getPartnerTemplate(2001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPartnerName(2), "试剑客");
    EXPECT_EQ(first->getStar(), 3);
    EXPECT_EQ(first->getAptitude(), 10);
    EXPECT_EQ(first->getPartnerType(), 2);
    EXPECT_EQ(first->getPartnerFace(1), "face_2001.png");
    // The description tells the first 2001 element from a later one with the same type id, which
    // must not overwrite it.
    EXPECT_EQ(first->getDescription(), "先来");
    // Neither the description element nor a stray element becomes a template.
    EXPECT_EQ(templates()->getPartnerTemplate(0), nullptr);
    EXPECT_EQ(templates()->getPartnerTemplate(4242), nullptr);
    ASSERT_NE(templates()->getPartnerTemplate(2002), nullptr);

    // Basic attributes, never percent, with their decimal values.
    ASSERT_EQ(first->getAttributeList().size(), 4u);
    EXPECT_FLOAT_EQ(first->getBasicAttributeByType(4), 50.5f);
    // An attribute the template lacks reads as 0 by value, but as null when asked for as an object
    // below.
    EXPECT_FLOAT_EQ(first->getBasicAttributeByType(9), 0.f);
    // This loader drops the percent flag of type 13; the node-tree reader in the last test keeps
    // it.
    EXPECT_FALSE(first->getAttributeByType(13)->getPercent());
    EXPECT_EQ(first->getAttributeByType(9), nullptr);

    // Twelve skills keep the first ten.
    EXPECT_EQ(first->getSkillIDByIndex(0), 1);
    EXPECT_EQ(first->getSkillIDByIndex(9), 10);
    // An index past the tenth skill gives 0, the same answer as for a template without skills.
    EXPECT_EQ(first->getSkillIDByIndex(10), 0);
    EXPECT_EQ(templates()->getPartnerTemplate(2002)->getSkillIDByIndex(0), 0);

    EXPECT_TRUE(first->hasTalents());
    EXPECT_FALSE(templates()->getPartnerTemplate(2002)->hasTalents());

    // Partner types: the first of a type wins; an unlisted type has no name.
    EXPECT_EQ(templates()->getPartnerTypeName(1), "刚猛");
    EXPECT_EQ(templates()->getPartnerTypeRes(2), "type_2.png");
    EXPECT_EQ(templates()->getPartnerTypeName(7), "");
}

TEST_F(PartnerTables, LevelRowsTakeOnlyCostsOfExactlyTwoParts)
{
    ZRN_PartnerTemplateData* table = templates();
    EXPECT_EQ(table->getMaxLevel(), 3);
    const ZRN_PartnerExp* one = table->getPartnerExpByLevel(1);
    ASSERT_NE(one, nullptr);
    // A cost is written as experience, comma, coins, with one such pair for each star.
    EXPECT_EQ(one->getExpByStar(3), 100u);
    EXPECT_EQ(one->getCostCoinByStar(3), 50u);
    // "1,2,3" has three parts.
    EXPECT_EQ(one->getExpByStar(1), 0u);
    EXPECT_EQ(one->getCostCoinByStar(1), 0u);
    // One number without a comma.
    EXPECT_EQ(table->getPartnerExpByLevel(3)->getExpByStar(3), 0u);
    EXPECT_EQ(table->getPartnerExpByLevel(3)->getCostCoinByStar(3), 0u);
    // Stars 0 and 7 have no column and read as 0.
    EXPECT_EQ(one->getExpByStar(0), 0u);
    EXPECT_EQ(one->getExpByStar(7), 0u);
    // "5,6," has two commas; an empty part reads as 0.
    const ZRN_PartnerExp* two = table->getPartnerExpByLevel(2);
    ASSERT_NE(two, nullptr);
    // The trailing comma makes a third, empty part, so the whole pair is refused and 5 and 6 are
    // not used.
    EXPECT_EQ(two->getExpByStar(1), 0u);
    EXPECT_EQ(two->getCostCoinByStar(1), 0u);
    // With a single comma the pair is accepted even if one side is empty: star 2 has only coins,
    // star 4 only experience.
    EXPECT_EQ(two->getExpByStar(2), 0u);
    EXPECT_EQ(two->getCostCoinByStar(2), 9u);
    EXPECT_EQ(two->getExpByStar(4), 7u);
    EXPECT_EQ(two->getCostCoinByStar(4), 0u);
    EXPECT_EQ(table->getPartnerExpByLevel(4), nullptr);

    // Sums the rows below the asked level, so level 1 needs nothing. Level 3 takes 100 from row 1
    // and 200 from row 2. Level 9 stops at the last row, whose refused cost adds 0.
    EXPECT_EQ(table->getExpUntilLevel(1, 3), 0u);
    EXPECT_EQ(table->getExpUntilLevel(3, 3), 300u);
    EXPECT_EQ(table->getExpUntilLevel(9, 3), 300u);

    std::vector<uint32_t> items;
    table->getCostItemVector(items);
    EXPECT_EQ(items, (std::vector<uint32_t>{30001, 30002}));
}

TEST_F(PartnerTables, RankBonusesAddTheTalentsUpToTheRank)
{
    ZRN_PartnerTemplateData* table = templates();
    // Rank 5 on three talents applies exactly those three.
    Addtions addtions;
    // The rank is above the number of talents, so the count has to stop at the end of the talent
    // list.
    ASSERT_TRUE(table->getAttributeAddtionWithRank(2001, addtions, 5));
    ASSERT_EQ(addtions.size(), 3u);
    // Type 1 gets its value of 40 from the first talent and its percentage from a later one; both
    // end up in one entry instead of two.
    EXPECT_EQ(addtionOf(addtions, 1)->getValue(), 40u);
    EXPECT_NEAR(addtionOf(addtions, 1)->getPercent(), 0.05f, 1e-6f);
    EXPECT_EQ(addtionOf(addtions, 2)->getValue(), 300u);
    EXPECT_EQ(addtionOf(addtions, 4)->getValue(), 20u);

    // Rank 1 counts the first talent only, whatever its own "rank_need" says.
    Addtions first;
    ASSERT_TRUE(table->getAttributeAddtionWithRank(2001, first, 1));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(addtionOf(first, 1)->getValue(), 40u);

    Addtions none;
    // A template without talents and an unknown template both give false and leave the list as it
    // was.
    EXPECT_FALSE(table->getAttributeAddtionWithRank(2002, none, 3));
    EXPECT_FALSE(table->getAttributeAddtionWithRank(4242, none, 3));
    EXPECT_TRUE(none.empty());
}

TEST_F(PartnerTables, FateBonusesAddToThePercentsOfAttackHitPointsAndBothDefences)
{
    ZRN_PartnerTemplateData* table = templates();
    EXPECT_EQ(table->getMaxFateLevel(), 5);
    EXPECT_EQ(table->getFateCostID(), 30010);
    EXPECT_EQ(table->getPartnerFateByFateLevel(2)->getPerCost(), 3);

    // An addition already in the list gains; the others are appended.
    Addtions addtions;
    // The rank bonus goes in first so that the list already has an entry for type 1 when the fate
    // bonus arrives.
    ASSERT_TRUE(table->getAttributeAddtionWithRank(2001, addtions, 1));
    ASSERT_TRUE(table->getAttributeAddtionWithFate(2001, addtions, 1));
    // One entry from the rank and three new ones from the fate level; type 1 is not added twice.
    ASSERT_EQ(addtions.size(), 4u);
    // The fate bonus changes just the percentage, so the flat 40 from the talent stays.
    EXPECT_EQ(addtionOf(addtions, 1)->getValue(), 40u);
    EXPECT_NEAR(addtionOf(addtions, 1)->getPercent(), 0.03f, 1e-6f);
    EXPECT_NEAR(addtionOf(addtions, 2)->getPercent(), 0.02f, 1e-6f);
    // Types 4 and 6, the two defences, get the same percentage.
    EXPECT_NEAR(addtionOf(addtions, 4)->getPercent(), 0.05f, 1e-6f);
    EXPECT_NEAR(addtionOf(addtions, 6)->getPercent(), 0.05f, 1e-6f);

    Addtions none;
    // Fate level 9 is above the maximum of 5. It fails without touching the list, as does an
    // unknown template with a valid level.
    EXPECT_FALSE(table->getAttributeAddtionWithFate(2001, none, 9));
    EXPECT_FALSE(table->getAttributeAddtionWithFate(4242, none, 1));
    EXPECT_TRUE(none.empty());
}

TEST_F(PartnerTables, RankCostsTakeTheEarlierRowAndTheMaximumRankOfAStar)
{
    ZRN_RankCost* costs = ZRN_RankCost::getInstance();
    ASSERT_TRUE(costs->load());
    EXPECT_EQ(costs->getNeedItemID(), 20001);
    // A star outside the table has a maximum rank of 0 and is not an error.
    EXPECT_EQ(costs->getMaxRankByStar(0), 0);
    EXPECT_EQ(costs->getMaxRankByStar(7), 0);
    EXPECT_EQ(costs->getMaxRankByStar(1), 2);
    EXPECT_EQ(costs->getMaxRankByStar(6), 12);
    const ZRN_RankCostData* one = costs->getRankCostDataByRank(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getCostCoin(), 100u);
    EXPECT_EQ(one->getNeedLevel(), 5);
    EXPECT_EQ(costs->getRankCostDataByRank(2)->getCostCard(), 1);
    EXPECT_EQ(costs->getRankCostDataByRank(2)->getCostItem(), 4u);
    // A stray element is no row.
    EXPECT_EQ(costs->getRankCostDataByRank(5), nullptr);

    // The instance stays usable after destroy: its rows are gone, but the item id read from the
    // file is kept.
    costs->destroy();
    EXPECT_EQ(costs->getRankCostDataByRank(1), nullptr);
    EXPECT_EQ(costs->getNeedItemID(), 20001);
}

TEST_F(PartnerTables, BondsNameTheirPartnersAndTheTemplatesFindTheirBonds)
{
    ZRN_DestinyData* bonds = ZRN_DestinyData::getInstance();
    // Before loading nothing is found.
    EXPECT_EQ(bonds->getPartnerDestiny(1), nullptr);
    // The bonds have to be loaded before the templates are asked for theirs, since the answers are
    // pointers to entries of this table.
    ASSERT_TRUE(bonds->load());
    const ZRN_PartnerDestiny* first = bonds->getPartnerDestiny(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "同门");
    uint16_t needs[ZRN_PartnerDestiny::kNeeds];
    first->getNeedOption(needs);
    // The needs always fill the whole array; slots without a partner hold 0.
    EXPECT_EQ(std::vector<uint16_t>(needs, needs + 6), (std::vector<uint16_t>{2001, 2002, 3, 4, 0, 0}));
    ASSERT_EQ(first->getAttrubutes().size(), 2u);
    EXPECT_TRUE(first->getAttrubutes().at(1)->getPercent());
    std::string effect;
    EXPECT_TRUE(first->getDestinyEffectString(effect));
    // The text is compared whole: of the two attributes, just the hit-point bonus appears in it.
    EXPECT_EQ(effect, "生命加成15%");
    EXPECT_EQ(bonds->getPartnerDestiny(2)->getDescription(), "");

    // The template's unknown bond id is left out.
    const ZRN_PartnerTemplate* partner = templates()->getPartnerTemplate(2001);
    EXPECT_TRUE(partner->hasDestiny());
    EXPECT_EQ(partner->getDestinyIDByIndex(0), first);
    // An unknown bond id keeps its place, so index 1 is null and bond 2 sits at a later index.
    // getDestinys skips the gap and returns the two known bonds in order.
    EXPECT_EQ(partner->getDestinyIDByIndex(1), nullptr);
    // An index past the last slot also gives null.
    EXPECT_EQ(partner->getDestinyIDByIndex(6), nullptr);
    std::vector<const ZRN_PartnerDestiny*> found;
    EXPECT_TRUE(partner->getDestinys(found));
    EXPECT_EQ(found, (std::vector<const ZRN_PartnerDestiny*>{first, bonds->getPartnerDestiny(2)}));
    std::vector<const ZRN_PartnerDestiny*> none;
    EXPECT_FALSE(templates()->getPartnerTemplate(2002)->getDestinys(none));
    EXPECT_TRUE(none.empty());
}

TEST_F(PartnerTables, DestroyEmptiesTheTablesAndMissingFilesLeaveThemEmpty)
{
    ZRN_PartnerTemplateData* table = templates();
    // Empties the table but leaves the instance alive, so the pointer can still be used for the
    // lookups below.
    table->destroy();
    EXPECT_EQ(table->getPartnerTemplate(2001), nullptr);
    EXPECT_EQ(table->getPartnerExpByLevel(1), nullptr);
    EXPECT_EQ(table->getPartnerFateByFateLevel(1), nullptr);

    // Both the search paths and the default root move to the writable directory, so that neither
    // leads to the real tables.
    engine::FileUtils::getInstance()->setSearchPaths({writablePath()});
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(writablePath());
    // From here on the table pointer is dead. The next getInstance makes a new instance that has
    // never been loaded.
    ZRN_PartnerTemplateData::destroyInstance();
    EXPECT_FALSE(ZRN_PartnerTemplateData::getInstance()->load());
    // With no rows there is nothing to add up, so an empty table gives 0 for a valid level too.
    EXPECT_EQ(ZRN_PartnerTemplateData::getInstance()->getExpUntilLevel(5, 3), 0u);
    EXPECT_FALSE(ZRN_DestinyData::getInstance()->load());
    EXPECT_FALSE(ZRN_RankCost::getInstance()->load());
    EXPECT_EQ(ZRN_RankCost::getInstance()->getMaxRankByStar(3), 0);
}
}

#include "framework/tables/ZRN_XmlFile.h"
#include "partners/ZRN_RankCoinData.h"
#include "partners/ZRN_RankUpCostCfg.h"

namespace
{
// Reads all records under a path and keeps the first, or returns an empty pointer if there are
// none. The element type has to be named by the caller, as it appears in no argument.
template <class T> engine::RefPtr<T> firstNode(const ZRN_XmlFile* file, const std::string& path)
{
    std::vector<T*> records;
    ZRN_XmlFile::readNodesByName<T, T>(file, path, records);
    // The first record must be held before the loop, which gives up the reader's reference to each
    // record, this one included. The other way round it would be freed before it could be
    // returned.
    engine::RefPtr<T> first = records.empty() ? nullptr : records.front();
    for (T* record : records)
        record->release();
    return first;
}

TEST_F(PartnerTables, NodeTreeReadersReadTheSameAttributes)
{
    ZRN_XmlFile* file = ZRN_XmlFile::create("config/partner_nodes.xml");
    ASSERT_NE(file, nullptr);

    // The node-tree template keeps the percent flags but reads no aptitude, type or talents.
    auto partner = firstNode<ZRN_PartnerTemplate>(file, "nodes|general");
    ASSERT_TRUE(partner);
    // Each record is read by itself from the node file; no table singleton is loaded in this test.
    EXPECT_EQ(partner->getTypeID(), 3001);
    EXPECT_EQ(partner->getPartnerName(0), "树上客");
    EXPECT_EQ(partner->getAptitude(), 0);
    EXPECT_EQ(partner->getPartnerType(), 0);
    EXPECT_FALSE(partner->hasTalents());
    // The flag is true here, while the table loader in the earlier test gives false for the same
    // type.
    EXPECT_TRUE(partner->getAttributeByType(13)->getPercent());
    EXPECT_FLOAT_EQ(partner->getBasicAttributeByType(9), 30.5f);
    EXPECT_EQ(partner->getSkillIDByIndex(1), 8);
    EXPECT_TRUE(partner->hasDestiny());
    // Types 1 and 2 are left out; 13 is in hundredths of a percent.
    std::string talents;
    EXPECT_TRUE(partner->getTenlentString(talents));
    // Each part of the text ends with a space, the last one too.
    EXPECT_EQ(talents, "攻击加成 +12% 暴击 +30 ");

    auto destiny = firstNode<ZRN_PartnerDestiny>(file, "nodes|destiny");
    ASSERT_TRUE(destiny);
    EXPECT_EQ(destiny->getID(), 5);
    EXPECT_EQ(destiny->getType(), 2);
    ASSERT_EQ(destiny->getAttrubutes().size(), 1u);
    EXPECT_TRUE(destiny->getAttrubutes().at(0)->getPercent());

    auto row = firstNode<ZRN_RankCostData>(file, "nodes|rank_cost");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getRankLevel(), 3);
    EXPECT_EQ(row->getCostCoin(), 600u);
    EXPECT_EQ(row->getCostCard(), 1);

    auto coin = firstNode<ZRN_RankCoinData>(file, "nodes|rank_coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->getStar(), 4);
    EXPECT_EQ(coin->getRank(), 2);
    // A negative cost comes through with its sign, so the field must be read and returned as a
    // signed number.
    EXPECT_EQ(coin->getCoin(), -5);

    auto step = firstNode<ZRN_RankUpCostCfg>(file, "nodes|rank_up");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->getID(), 9);
    // The costs keep the order of the file, so they can be checked by index.
    ASSERT_EQ(step->getCosts().size(), 2u);
    EXPECT_EQ(step->getCosts().at(0)->getItemTypeID(), 20001);
    EXPECT_EQ(step->getCosts().at(1)->getNum(), 1u);
}
}
