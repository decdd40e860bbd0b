#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_TeamPartner;

// The controller of the formation (function type 102): the six slots of the player's team,
// indexed by position 1..6, and the queries the rest of the client asks of them.
class ZRN_FunctionFormation : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 102;
    static constexpr uint8_t kPositions = 6;

    ZRN_FunctionFormation();
    ~ZRN_FunctionFormation() override;

    // The controller the function manager built; null before (it creates nothing).
    static ZRN_FunctionFormation* getInstance() { return s_pInstance; }

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // Puts a slot at its position (null empties it); positions outside 1..6 are ignored.
    void setTeamMember(uint8_t position, ZRN_TeamPartner* slot);
    ZRN_TeamPartner* getTeamMemberByPos(uint8_t position) const;
    ZRN_TeamPartner* getTeamMemberByPartnerUid(uint64_t uid) const;
    // The position of the slot holding the partner; 1 when no slot holds it.
    uint8_t getPartnerPosByPartnerUid(uint64_t uid) const;
    // The slot at the position puts on, or takes off, the inventory's item at the item's own
    // equipment position; false for a position outside 1..6, an empty one or an unknown item.
    bool equipUpByItemUid(uint8_t position, uint64_t itemUid);
    bool equipDownByItemUid(uint8_t position, uint64_t itemUid);

private:
    static ZRN_FunctionFormation* s_pInstance;

    engine::RefPtr<ZRN_TeamPartner> m_pSlots[kPositions + 1];
};
