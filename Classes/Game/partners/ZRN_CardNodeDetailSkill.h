#pragma once

#include <cstdint>

#include "partners/ZRN_CardNodeDetailContainer.h"
#include "partners/ZRN_PartnerAblity.h"

// The skill panel of the partner detail window: one item per skill of the template, tagged
// with the skill id. Until the battle subsystem's skill table exists an item names the skill
// by its slot and id, and every skill counts as active.
class ZRN_CardNodeDetailSkill : public ZRN_CardNodeDetailContainer, public ZRN_PartnerAblity
{
public:
    ENGINE_CREATE_FUNC(ZRN_CardNodeDetailSkill)
    ~ZRN_CardNodeDetailSkill() override;

    // Rebuilds the items at once.
    void onRefresh() override;
    // One item of the skill at the template's slot `index`.
    engine::Node* createItem(uint16_t skillId, uint8_t index);

protected:
    ZRN_CardNodeDetailSkill() = default;
};
