#pragma once

#include <cstdint>

class ZRN_TeamPartner;

// What the partner windows ask of the player's formation, read from the formation's six
// slots and the partner store. Main thread only.
namespace NSPartnerTeam
{
// True when an occupied slot's partner has a template of that type id.
bool checkInTeamByType(uint16_t typeId);
// True when an item the slot wears has that item type id; false for a null slot.
bool hasEquip(const ZRN_TeamPartner* slot, uint16_t itemTypeId);
// True when the player owns a partner that does not stand in the formation.
bool haveFriendOutOfTeam();
} // namespace NSPartnerTeam
