#pragma once

#include <cstdint>
#include <vector>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "base/Ref.h"

class ZRN_ItemData;

// One formation slot of the player's team: its position, the partner standing there and the
// equipment worn there. Equipment belongs to the slot: it stays when the partner changes.
// Main thread only.
class ZRN_TeamPartner : public engine::Ref
{
public:
    static constexpr uint8_t kEquipPositions = 6;

    ZRN_TeamPartner(uint8_t position, uint64_t partnerUid);
    ~ZRN_TeamPartner() override;

    uint8_t getPosition() const { return m_nPosition; }
    uint64_t getPartnerUid() const { return m_nPartnerUid; }
    const std::vector<uint64_t>& getWornUids() const { return m_vWornUids; }
    engine::RefArray* getWornItems() const { return m_pWornItems.get(); }

    // The first worn item at the equipment position, or null.
    ZRN_ItemData* getEquipDataByPos(uint8_t equipPos) const;
    // Puts the item on at the position: what is worn there comes off, the item comes off the
    // slot of its current wearer, and it is worn here. False above position 6 or for null.
    bool equipUpItem(uint8_t equipPos, ZRN_ItemData* item);
    // Takes off what is worn at the position (its position and wearer become 0). False above
    // position 6; true without change when nothing is worn there.
    bool equipDownItem(uint8_t equipPos);

private:
    uint8_t m_nPosition;
    uint64_t m_nPartnerUid;
    std::vector<uint64_t> m_vWornUids;
    engine::RefPtr<engine::RefArray> m_pWornItems;
};
