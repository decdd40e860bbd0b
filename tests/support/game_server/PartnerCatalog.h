#ifndef ZRN_TESTS_GAME_SERVER_PARTNERCATALOG_H
#define ZRN_TESTS_GAME_SERVER_PARTNERCATALOG_H

#include <cstdint>
#include <vector>

namespace zrntest
{
// One template of the sample partner tables, as far as the stand-in needs it.
struct CatalogPartner
{
    uint16_t typeId = 0;
    uint8_t star = 0;
    uint32_t attack = 0;
    uint32_t maxHp = 0;
    // The template's combined skill in skill.xml (skill type 4), 0 without one.
    uint16_t combineSkill = 0;
};

// The stand-in's copy of the shipped sample tables (Resources/config/card.xml, card_exp.xml,
// fate.xml, card_rank_cost.xml): the same templates and the same rows.
namespace PartnerCatalog
{
const std::vector<CatalogPartner>& partners();
// Null for a type the tables do not list.
const CatalogPartner* find(uint16_t typeId);

constexpr uint16_t kMaxLevel = 80;
// card_exp.xml: experience and coins from the level to the next.
uint32_t expOfLevel(uint16_t level, uint8_t star);
uint32_t coinsOfLevel(uint16_t level, uint8_t star);

// card_rank_cost.xml.
uint16_t maxRank(uint8_t star);
uint16_t rankNeedLevel(uint16_t rank);
uint32_t rankCoins(uint16_t rank);
uint16_t rankCards(uint16_t rank);
// The rank-up item (item_id) and how many of it a rank costs.
constexpr uint16_t kRankItem = 20001;
uint32_t rankItems(uint16_t rank);

// fate.xml: levels 0..10, the points that complete a level.
constexpr uint16_t kMaxFateLevel = 10;
uint32_t fateLevelValue(uint16_t fateLevel);
// The fate stone (item_id) and how many of it one polish at a fate level costs (per_cost).
constexpr uint16_t kFateStone = 30010;
uint16_t fateStones(uint16_t fateLevel);

// The growth of a base value at a level and rank, as the client computes it.
uint32_t grown(uint32_t base, uint16_t level, uint16_t rank);
}
}

#endif
