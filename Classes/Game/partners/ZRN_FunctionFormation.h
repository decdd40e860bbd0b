#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_ItemData;
class ZRN_PartnerData;
class ZRN_TeamPartner;

// The controller of the formation (function type 102): the six slots of the player's team,
// indexed by position 1..6, every formation request with its replies and pushes, and the
// queries the rest of the client asks of the team. Main thread only.
//
// Messages (registered in this order): 10412 slot list, 10408 stand-up, 10410 swap, 10420
// (ignored), 10440 fight-power push, 10641 one-key equip (nothing to apply: the equip replies
// 10612 that come before it change the slots through the inventory).
class ZRN_FunctionFormation : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 102;
    static constexpr uint8_t kPositions = 6;

    static constexpr uint16_t kSlotList = 10411;
    static constexpr uint16_t kSlotListReply = 10412;
    static constexpr uint16_t kStandUp = 10407;
    static constexpr uint16_t kStandUpReply = 10408;
    static constexpr uint16_t kMovePos = 10409;
    static constexpr uint16_t kMovePosReply = 10410;
    static constexpr uint16_t kViewOther = 10419;
    static constexpr uint16_t kViewOtherReply = 10420;
    static constexpr uint16_t kPowerPush = 10440;
    static constexpr uint16_t kViewOtherDetail = 10442;
    static constexpr uint16_t kViewOtherDetailReply = 10443;
    static constexpr uint16_t kOnekeyEquip = 10640;
    static constexpr uint16_t kOnekeyEquipReply = 10641;

    ZRN_FunctionFormation();
    ~ZRN_FunctionFormation() override;

    // The controller the function manager built; null before (it creates nothing).
    static ZRN_FunctionFormation* getInstance() { return s_pInstance; }

    // Asks for the slot list (10411).
    void onLoading() override;
    // Lets go of the six slots.
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The formation window showing the slot at the position the data points to (one byte),
    // or stand index 1 for null.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // The position editor over this controller's slots; the data is not used.
    virtual ZRN_Window* createTeamSetting(void* data);
    // The partner picker for the position the data points to (one byte); a position above 6,
    // or null, leaves the picker without a free position.
    virtual ZRN_Window* createSelectPartnerWindow(void* data);
    // The equipment picker for the item type the data points to (a 32-bit integer); null
    // without data.
    virtual ZRN_Window* createSelectEquipWindow(void* data);
    // The carousel of the team's figures; the data is not used.
    virtual ZRN_Window* createTeamRound(void* data);

    // The refusal text of a stand-up result (2 to 6); null for any other.
    static const char* standUpText(uint8_t result);

    static void send_partner_pos_list();                                 // 10411, empty
    static void send_partner_standup(uint8_t pos, uint64_t uid);         // 10407, u8 position, u64 partner uid
    static void send_partner_move_pos(uint8_t from, uint8_t to);         // 10409, u8 position, u8 position
    static void send_partner_view_other_dtl(uint32_t roleId, uint16_t key); // 10442, u32 role id, u16 key
    static void send_patrner_view_other(uint32_t roleId, uint16_t key);  // 10419, u32 role id, u16 key
    static void send_partner_onekey_equip(uint64_t uid);                 // 10640, u64 partner uid

    // Slot changes as the server confirmed them.
    // The partner stands at the position; an empty position gets a new slot behind the others.
    void partnerUpByPartnerUid(uint8_t pos, uint64_t uid);
    // The slots at a and b change places (either may be empty); false outside 1..6.
    bool exchangePartnerPos(uint8_t a, uint8_t b);
    // The slot at the position puts on, or takes off, the inventory's item at the item's own
    // equipment position; false for a position outside 1..6, an empty one or an unknown item.
    // Taking off removes the item only when that slot wears it.
    bool equipUpByItemUid(uint8_t position, uint64_t itemUid);
    bool equipDownByItemUid(uint8_t position, uint64_t itemUid);

    // Puts a slot at its position (null empties it); positions outside 1..6 are ignored.
    void setTeamMember(uint8_t position, ZRN_TeamPartner* slot);
    ZRN_TeamPartner* getTeamMemberByPos(uint8_t position) const;
    ZRN_TeamPartner* getTeamMemberByStandIndex(uint8_t index) const;
    ZRN_TeamPartner* getTeamMemberByPartnerUid(uint64_t uid) const;
    // The position of the slot holding the partner; 0 when no slot holds it.
    uint8_t getPartnerPosByPartnerUid(uint64_t uid) const;
    // The position of the slot whose partner is that very record; 0 when none.
    uint8_t getPosByPartnerData(const ZRN_PartnerData* partner) const;
    // The largest stand index among the occupied slots; 0 for an empty team.
    uint8_t getMaxStandIndex() const;
    uint8_t getPartnerCount() const;
    // The lowest empty position; 0 when none.
    uint8_t getEmptyPos() const;
    // The highest empty position among those open at the player's level while the seat limit
    // is not reached; 0 otherwise.
    uint8_t getUpablePos() const;
    // True when no position is empty.
    bool getIsEmptyTeam() const;
    // The sum of the partners' fight powers; always true.
    bool getFightPower(uint64_t& out) const;
    uint64_t getFightPower() const;
    bool checkInTeamByType(uint16_t typeId) const;
    // The same over any six slots indexed by position 1..6 (slots[0] is not read).
    static bool checkInTeamByType(uint16_t typeId, ZRN_TeamPartner* const* slots);
    bool hasPartner(uint16_t typeId) const { return checkInTeamByType(typeId); }
    // Whether the partner's slot wears an item of that template; false without a slot.
    bool partnerHasEquip(uint64_t uid, uint16_t itemTypeId) const;
    // True when the player owns a partner that does not stand in the formation.
    static bool haveFriendOutOfTeam();
    // Whether the slot wears enough parts of the item's suit for at least one of its bonuses;
    // false for a null item or slot, or an item of no known suit.
    static bool checkSuitActivate(const ZRN_ItemData* item, const ZRN_TeamPartner* slot);
    // Fills slots[1..6] with this controller's slots (retained by the caller's copy).
    void copySlots(engine::RefPtr<ZRN_TeamPartner> (&slots)[kPositions + 1]) const;

private:
    static ZRN_FunctionFormation* s_pInstance;

    // 10412: u16 n, n slot records.
    void recv_partner_pos_list(ZRN_MsgBuffer& body);
    void read_partner_pos_info(ZRN_MsgBuffer& body);
    // 10408: u8 result; when 1: u8 position, u64 partner uid.
    void recv_partner_standup(ZRN_MsgBuffer& body);
    // 10410: u8 result; when 1: u8 position a, u8 position b.
    void recv_partner_move_pos(ZRN_MsgBuffer& body);
    // 10440: u16 n, n x (u8 position, u64 fight power).
    void recv_partner_refresh_power(ZRN_MsgBuffer& body);
    void releaseSlots();

    engine::RefPtr<ZRN_TeamPartner> m_pSlots[kPositions + 1];
};
