#pragma once

#include <cstdint>

namespace engine
{
class Label;
class Sprite;
}
class ZRN_PartnerData;
class ZRN_StrengthEquipDone;
namespace engine
{
class Node;
}

// What the culture panels draw alike.
namespace NSCardCulture
{
// The attribute types of the four property rows, in row order (hit points, attack, defence,
// speed): the row of a type, -1 for a type no row shows.
constexpr int kPropertyRows = 4;
int rowOfType(uint8_t type);
// Puts the label right after the anchor.
void placeAfter(engine::Label* label, engine::Label* anchor);
// The partner's name in its star's colour, "等级:level/player level" and the card picture.
void showPartner(const ZRN_PartnerData* partner, engine::Label* name, engine::Label* level, engine::Sprite* card);
// The player's maximum level and coins; 0 without a player record.
uint16_t roleMaxLevel();
uint32_t roleCoins();
// The success effect at the screen centre (in the space of the panel's parent), added to the
// panel and playing its level-up or fate timeline; null when it cannot be built.
ZRN_StrengthEquipDone* playSuccessEffect(engine::Node* panel, bool polish);
} // namespace NSCardCulture
