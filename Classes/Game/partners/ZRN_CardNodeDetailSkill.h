#pragma once

#include <cstdint>

#include "partners/ZRN_CardNodeDetailContainer.h"
#include "partners/ZRN_PartnerAblity.h"

class ZRN_PartnerSkill;

// The skill panel of the partner detail window: per skill of the template that the skill
// table knows, its icon and description, tagged with the skill id. A combined skill is
// active only for an owned partner whose whole skill team stands in the formation.
class ZRN_CardNodeDetailSkill : public ZRN_CardNodeDetailContainer, public ZRN_PartnerAblity
{
public:
    ENGINE_CREATE_FUNC(ZRN_CardNodeDetailSkill)
    ~ZRN_CardNodeDetailSkill() override;

    // Rebuilds the items at once.
    void onRefresh() override;
    // The skill's icon and its description at the level.
    engine::Node* createItem(const ZRN_PartnerSkill* skill, uint16_t level);
    bool isActive(const ZRN_PartnerSkill* skill) const;

protected:
    ZRN_CardNodeDetailSkill() = default;
};
