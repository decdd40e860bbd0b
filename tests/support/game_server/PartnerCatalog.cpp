/*
 * Keeps a fixed table of partner templates and works out costs and growth by formula, without
 * reading the config files at run time. A caller finds a template by type id and passes its star
 * to the experience, coin and rank limit formulas. The functions hold no changing state, so they
 * can be called in any order.
 */
#include "PartnerCatalog.h"

#include <cmath>

namespace zrntest
{
namespace PartnerCatalog
{
const std::vector<CatalogPartner>& partners()
{
    static const std::vector<CatalogPartner> kPartners = {
        {1001, 5, 320, 2600, 10013}, {1002, 1, 90, 800},          {1003, 1, 80, 900, 10033},
        {1004, 2, 130, 1200},        {1005, 4, 260, 2100, 10053}, {1006, 2, 120, 1300},
        {1007, 3, 180, 1600, 10073}, {1008, 3, 170, 1800},        {1009, 4, 250, 2300, 10093},
        {1010, 5, 340, 2400},        {1011, 6, 420, 3200, 10113}, {1012, 3, 190, 1500},
        {1020, 6, 440, 3000, 10203},
    };
    return kPartners;
}

const CatalogPartner* find(uint16_t typeId)
{
    for (const CatalogPartner& partner : partners())
        if (partner.typeId == typeId)
            return &partner;
    return nullptr;
}

uint32_t expOfLevel(uint16_t level, uint8_t star)
{
    return 20u * level * (star + 1u);
}

uint32_t coinsOfLevel(uint16_t level, uint8_t star)
{
    return 30u * level * star;
}

uint16_t maxRank(uint8_t star)
{
    // Indexed by star - 1: star 1 stops at rank 3, stars 4 to 6 at rank 10. A star outside 1 to 6
    // gives 0, which allows no rank-up.
    static const uint16_t kMax[] = {3, 5, 8, 10, 10, 10};
    return star >= 1 && star <= 6 ? kMax[star - 1] : 0;
}

uint16_t rankNeedLevel(uint16_t rank)
{
    return static_cast<uint16_t>(5 * rank);
}

uint32_t rankCoins(uint16_t rank)
{
    return 2000u * rank;
}

uint32_t rankItems(uint16_t rank)
{
    return 2u * rank;
}

uint16_t rankCards(uint16_t rank)
{
    return rank % 3 == 0 ? 1 : 0;
}

uint32_t fateLevelValue(uint16_t fateLevel)
{
    return 100u * (fateLevel + 1u);
}

uint16_t fateStones(uint16_t fateLevel)
{
    return static_cast<uint16_t>(1 + fateLevel / 3);
}

uint32_t grown(uint32_t base, uint16_t level, uint16_t rank)
{
    // Level 1 at rank 0 gives the base itself; 320 at level 21 doubles to 640.
    const float levelTerm = 1.f + 0.05f * static_cast<float>(static_cast<int>(level) - 1);
    return static_cast<uint32_t>(static_cast<float>(base) * levelTerm * std::pow(1.1f, static_cast<float>(rank)));
}
}
}
