#pragma once

#include <cstdint>
#include <vector>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_ItemData;
class ZRN_PartnerData;

// One formation slot: its position, its stand index (the display order), the partner standing
// there and the equipment worn there. Equipment belongs to the slot: it stays when the partner
// changes. A slot is "own" when its partner uid is not 0; its partner and worn items are then
// the player's store records. A slot of another player's team (uid 0) owns the records it read.
// Main thread only.
//
// Record on the wire:
//   u8 position, u8 stand index, u64 partner uid, u16 n, n x u64 worn item uid, then
//   own slot (uid != 0):     u16, u16 (not used)
//   another player's slot:   u16 (not used), partner record (40 bytes), u32 physical defence,
//                            u32 magic defence, u16 m, m worn items in the equipment form
class ZRN_TeamPartner : public ZRN_ServerData
{
public:
    static constexpr uint8_t kEquipPositions = 6;

    explicit ZRN_TeamPartner(uint8_t position = 0, uint64_t partnerUid = 0, uint8_t standIndex = 0);
    ~ZRN_TeamPartner() override;

    // Always true; a record cut short keeps what it read.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    // Own slots only: the partner and the worn items again from the player's stores, the
    // partner marked in team. Unknown uids are left out.
    virtual void refresh();
    // Own slots only: lets go of the partner and the worn items; the worn uids stay.
    virtual void cleanReference();
    virtual uint8_t getPos() const { return m_nPosition; }
    virtual void setPos(uint8_t position) { m_nPosition = position; }
    virtual uint8_t getStandIndex() const { return m_nStandIndex; }
    virtual void setStandIndex(uint8_t index) { m_nStandIndex = index; }
    virtual uint64_t getUid() const { return m_nPartnerUid; }

    uint8_t getPosition() const { return m_nPosition; }
    uint64_t getPartnerUid() const { return m_nPartnerUid; }
    const std::vector<uint64_t>& getWornUids() const { return m_vWornUids; }
    engine::RefArray* getWornItems() const { return m_pWornItems.get(); }
    ZRN_PartnerData* getPartnerData() const { return m_pPartner.get(); }
    bool getIsSelf() const { return m_nPartnerUid != 0; }
    // The partner's fight power; 0 without partner.
    uint64_t getPower() const;

    // The first worn item at the equipment position, or null.
    ZRN_ItemData* getEquipDataByPos(uint8_t equipPos) const;
    // True when a worn item's template has that template id.
    bool hasEquip(uint16_t itemTypeId) const;
    // Appends the template id of every worn item of the suit, in wearing order; true when the
    // list is not empty afterwards.
    bool getSameSuitPartCount(uint16_t suitId, std::vector<uint16_t>& out) const;

    bool canDownPartner() const { return getIsSelf() && m_pPartner; }
    // The partner leaves the slot and the team, its attack and max hp again from its
    // template. False when there is no own partner to take down.
    bool downPartner();
    // The partner stands here in place of any other; what the slot wears now names it.
    void upPartner(ZRN_PartnerData* partner);
    // Puts the item on at the position: what is worn there comes off, the item comes off the
    // slot of its current wearer, and it is worn here. False above position 6 or for null.
    bool equipUpItem(uint8_t equipPos, ZRN_ItemData* item);
    // Takes off what is worn at the position (its position and wearer become 0). False above
    // position 6; true without change when nothing is worn there.
    bool equipDownItem(uint8_t equipPos);
    // Takes the item off only when this slot wears that very uid; false otherwise.
    bool equipDownItemUid(uint64_t itemUid);

private:
    void readForeignTail(ZRN_MsgBuffer& buffer);

    uint64_t m_nPartnerUid;
    std::vector<uint64_t> m_vWornUids;
    engine::RefPtr<engine::RefArray> m_pWornItems;
    engine::RefPtr<ZRN_PartnerData> m_pPartner;
    uint8_t m_nPosition;
    uint8_t m_nStandIndex;
};
