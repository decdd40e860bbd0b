#ifndef ZRN_TESTS_GAME_SERVER_ITEMMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_ITEMMESSAGES_H

#include "GameFrame.h"
#include "PartnerMessages.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zrntest
{
class GameServer;

// The inventory: the bag and equipment lists of the loading burst and the item requests,
// answered as the server would, changing the player's items (counts through 10614, removals
// through 10619, new items through 10613) before the reply.
namespace ItemMessages
{
constexpr uint16_t kBag = 10601;
constexpr uint16_t kBagReply = 10602;
constexpr uint16_t kEquip = 10604;
constexpr uint16_t kEquipReply = 10605;
constexpr uint16_t kEquipDown = 10609;
constexpr uint16_t kEquipDownReply = 10610;
constexpr uint16_t kEquipUp = 10611;
constexpr uint16_t kEquipUpReply = 10612;
constexpr uint16_t kItemsAdded = 10613;
constexpr uint16_t kCountsChanged = 10614;
constexpr uint16_t kUse = 10617;
constexpr uint16_t kUseReply = 10618;
constexpr uint16_t kItemsRemoved = 10619;
constexpr uint16_t kReinforce = 10620;
constexpr uint16_t kReinforceReply = 10621;
constexpr uint16_t kMaxReinforce = 10622;
constexpr uint16_t kMaxReinforceReply = 10623;
constexpr uint16_t kCombine = 10631;
constexpr uint16_t kCombineReply = 10632;
constexpr uint16_t kRefine = 10642;
constexpr uint16_t kRefineReply = 10645;
constexpr uint16_t kRefineReplace = 10646;
constexpr uint16_t kRefineReplaceReply = 10647;
constexpr uint16_t kOnekeyRefine = 10648;
constexpr uint16_t kOnekeyRefineReply = 10649;
constexpr uint16_t kOnekeyStrengthen = 10650;
constexpr uint16_t kOnekeyStrengthenReply = 10651;
constexpr uint16_t kOpenBox = 12001;
constexpr uint16_t kOpenBoxReply = 12002;

// The item type of a template of the sample item table; 0 for one it does not know.
uint8_t typeOf(uint16_t templateId);
// Its star; 0 for one it does not know.
uint8_t starOf(uint16_t templateId);
// Whether the template of the sample item table is a piece of equipment.
bool isEquipTemplate(uint16_t templateId);

// What the partners' worn pieces add to their values, again: attack for the weapon, ring and
// necklace kinds (1, 34, 36), max hp for the others, growing with the piece's star and level.
void regearAll(SamplePlayer& player);
// The same for the wearer, then its pushes (PartnerMessages::partnerUpdates) when it is known.
std::vector<GameFrame> wearerUpdates(SamplePlayer& player, uint64_t wearerUid);
// The experience one item of an experience template gives (item_point.xml); 0 for others.
uint32_t expOf(uint16_t templateId);
// Gives n of the template: added to an unworn stack of it (10614: u16 1, u64 uid, u16 count)
// unless it is equipment, else a new item (10613: u16 1, one bag record).
GameFrame giveItem(std::vector<SampleItem>& items, uint16_t templateId, uint16_t n);
// Takes the gold from the bonus gold first, then the gold, and pushes both (10111, 10112).
void spendGold(SamplePlayer& player, uint32_t gold, std::vector<GameFrame>& frames);
// Takes n of the item: 10614 (u16 1, u64 uid, u16 count left) or, when none is left, 10619
// (u16 1, u64 uid).
GameFrame takeItem(std::vector<SampleItem>& items, uint64_t uid, uint16_t n);

// 10602: u16 n, n bag records (u64 uid, u16 template id, u8 level, u8 rank, u16 count,
// u32 0, u16 exp, u16 m, m x (u8 type, s32 value)) of the items no one wears.
GameFrame bagList(const std::vector<SampleItem>& items);
// 10605: u16 n, n worn records (u64 uid, u16 template id, u8 level, u8 rank, u64 wearer uid,
// u8 position, u32 0, u16 exp, attribute list) of the worn items.
GameFrame equipList(const std::vector<SampleItem>& items);

// Answers the burst's two lists and every item request on one copy of the player's items,
// coins and gold, which the requests change: strengthen for the sample table's coins up to
// the player's level, refine for its stones, coins and gold with pending changes from a seeded
// generator, and the one-key forms of both. Spent coins and gold are pushed (10109, 10111,
// 10112) before the reply.
void answerItems(GameServer& server, const SamplePlayer& player);
// The same on the items of a roster that other scripts share (the formation moves worn items
// between partners). The report hears each partner composed from debris, as "debris 1701
// composed into partner 880009", and each item used, as "used 1 of 3802, stamina 17, energy
// 86". Each roster the RosterOf gives has its own pending refine.
void answerItems(GameServer& server, const PartnerMessages::RosterOf& rosterOf,
                 const PartnerMessages::Report& report = {});
}
}

#endif
