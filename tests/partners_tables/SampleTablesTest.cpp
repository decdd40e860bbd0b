/*
 * Cross-checks the shipped partner tables against a second copy of the same figures in Catalog.
 * SetUp loads three singleton tables and each test reads them through getInstance, so a table that
 * fails to load stops the test before its body runs. One test compares templates, one follows the
 * ids that templates refer to, one compares the level and fate rows, and the last holds the sample
 * players' partners to the limits those tables set.
 */
#include "GameFixture.h"
#include "PartnerCatalog.h"
#include "SamplePlayer.h"

#include "partners/ZRN_DestinyData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "partners/ZRN_RankCost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Catalog = zrntest::PartnerCatalog;

namespace
{
// The shipped sample tables agree with each other, with the stand-in server's copy and with
// the sample players' rosters.
class SampleTables : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_TRUE(templates()->load());
        ASSERT_TRUE(ZRN_DestinyData::getInstance()->load());
        ASSERT_TRUE(ZRN_RankCost::getInstance()->load());
    }

    // Releases the three tables that SetUp loaded before the base fixture releases its own
    // singletons, the reverse of the set-up order.
    void destroyExtraSingletons() override
    {
        ZRN_PartnerTemplateData::destroyInstance();
        ZRN_DestinyData::destroyInstance();
        ZRN_RankCost::destroyInstance();
        GameFixture::destroyExtraSingletons();
    }

    static ZRN_PartnerTemplateData* templates() { return ZRN_PartnerTemplateData::getInstance(); }
};

TEST_F(SampleTables, TemplatesCoverEveryStarAndAgreeWithTheStandInServer)
{
    // Collects the distinct stars seen. The comparison after the loop is exact, so a missing star
    // and a star outside 1 to 6 both fail.
    std::set<int> stars;
    ASSERT_GE(Catalog::partners().size(), 12u);
    for (const zrntest::CatalogPartner& kind : Catalog::partners())
    {
        const ZRN_PartnerTemplate* partner = templates()->getPartnerTemplate(kind.typeId);
        // Fatal, unlike the field checks below, because those dereference the pointer.
        ASSERT_NE(partner, nullptr) << kind.typeId;
        EXPECT_EQ(partner->getStar(), kind.star) << kind.typeId;
        EXPECT_EQ(partner->getAttack(), kind.attack) << kind.typeId;
        EXPECT_EQ(partner->getMaxHp(), kind.maxHp) << kind.typeId;
        // Attribute type 1 has to be the attack again, read through the generic accessor as a
        // float.
        EXPECT_FLOAT_EQ(partner->getBasicAttributeByType(1), static_cast<float>(kind.attack)) << kind.typeId;
        EXPECT_FALSE(templates()->getPartnerTypeName(partner->getPartnerType()).empty()) << kind.typeId;
        stars.insert(kind.star);
    }
    EXPECT_EQ(stars, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SampleTables, TalentsBondsAndRowsThatTemplatesNameExist)
{
    const ZRN_RankCost* costs = ZRN_RankCost::getInstance();
    for (const zrntest::CatalogPartner& kind : Catalog::partners())
    {
        const ZRN_PartnerTemplate* partner = templates()->getPartnerTemplate(kind.typeId);
        // A talent per reachable rank.
        EXPECT_GE(partner->getTalentIDs().size(), costs->getMaxRankByStar(kind.star)) << kind.typeId;
        // The list may be longer than the number of reachable ranks, and the extra ids have to
        // resolve too.
        for (uint16_t talent : partner->getTalentIDs())
            EXPECT_NE(templates()->getPartnerTalentById(talent), nullptr) << kind.typeId << " talent " << talent;
        // Every bond exists and names the template among its partners, all of them templates.
        ASSERT_TRUE(partner->hasDestiny()) << kind.typeId;
        // Bonds are read from slot 0 and the walk ends at the first null slot, so they are taken
        // as packed at the front.
        for (uint8_t i = 0; i < ZRN_PartnerTemplate::kDestinySlots && partner->getDestinyIDByIndex(i); ++i)
        {
            uint16_t needs[ZRN_PartnerDestiny::kNeeds];
            partner->getDestinyIDByIndex(i)->getNeedOption(needs);
            // std::find returns the end pointer when the id is absent, so being different from it
            // means the bond names this template.
            EXPECT_NE(std::find(needs, needs + 6, kind.typeId), needs + 6) << kind.typeId;
            // A need of 0 marks an unused place and is accepted; any other value must be a
            // template id.
            for (uint16_t need : needs)
                EXPECT_TRUE(need == 0 || templates()->getPartnerTemplate(need)) << need;
        }
        EXPECT_NE(partner->getSkillIDByIndex(1), 0) << kind.typeId;
    }
    // Rank-cost rows up to the highest maximum rank, as the stand-in server charges them.
    for (uint16_t rank = 1; rank <= costs->getMaxRankByStar(6); ++rank)
    {
        const ZRN_RankCostData* row = costs->getRankCostDataByRank(rank);
        ASSERT_NE(row, nullptr) << rank;
        EXPECT_EQ(row->getCostCoin(), Catalog::rankCoins(rank));
        EXPECT_EQ(row->getNeedLevel(), Catalog::rankNeedLevel(rank));
        EXPECT_EQ(row->getCostCard(), Catalog::rankCards(rank));
    }
    // The rank loop above takes its bound from the table itself. Comparing the maximum of each
    // star with the catalogue pins that bound, so a maximum that is too small cannot quietly
    // shorten the loop.
    for (uint8_t star = 1; star <= 6; ++star)
        EXPECT_EQ(costs->getMaxRankByStar(star), Catalog::maxRank(star));
}

TEST_F(SampleTables, LevelAndFateRowsAgreeWithTheStandInServer)
{
    // Fatal because the loop runs to the catalogue's maximum and expects a row for each level up
    // to it.
    ASSERT_EQ(templates()->getMaxLevel(), Catalog::kMaxLevel);
    for (uint16_t level = 1; level <= Catalog::kMaxLevel; ++level)
    {
        const ZRN_PartnerExp* row = templates()->getPartnerExpByLevel(level);
        ASSERT_NE(row, nullptr) << level;
        for (uint8_t star = 1; star <= 6; ++star)
        {
            EXPECT_EQ(row->getExpByStar(star), Catalog::expOfLevel(level, star));
            EXPECT_EQ(row->getCostCoinByStar(star), Catalog::coinsOfLevel(level, star));
        }
    }
    ASSERT_EQ(templates()->getMaxFateLevel(), Catalog::kMaxFateLevel);
    // Fate rows start at 0 while level rows start at 1, so there is one more fate row than the
    // maximum fate level.
    for (uint16_t fate = 0; fate <= Catalog::kMaxFateLevel; ++fate)
    {
        const ZRN_PartnerFate* row = templates()->getPartnerFateByFateLevel(fate);
        ASSERT_NE(row, nullptr) << fate;
        EXPECT_EQ(row->getValue(), Catalog::fateLevelValue(fate));
    }
}

TEST_F(SampleTables, SampleRostersStandWithinTheTables)
{
    for (const zrntest::SamplePlayer& player : {zrntest::SamplePlayer::first(), zrntest::SamplePlayer::second(),
                                                zrntest::SamplePlayer::newRole("新人", 1)})
        for (const zrntest::SamplePartner& p : player.partners)
        {
            const ZRN_PartnerTemplate* partner = templates()->getPartnerTemplate(p.typeId);
            ASSERT_NE(partner, nullptr) << p.uid;
            // The rank limit depends on the star of the partner's template, so the template is
            // looked up first.
            EXPECT_LE(p.rank, ZRN_RankCost::getInstance()->getMaxRankByStar(partner->getStar())) << p.uid;
            EXPECT_LE(p.level, player.level) << p.uid;
            EXPECT_LE(p.fateLevel, templates()->getMaxFateLevel()) << p.uid;
            // The stored attack is not free data: it must equal the template's base attack put
            // through calcAttribute with the partner's level and rank, then cast to an integer.
            // Changing the formula or a base attack means changing the rosters too.
            EXPECT_EQ(p.attack, static_cast<uint32_t>(ZRN_PartnerTemplate::calcAttribute(
                                    static_cast<float>(partner->getAttack()), p.level, p.rank)))
                << p.uid;
        }
}
}
