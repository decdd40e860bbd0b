#include "partners/ZRN_CardNodeDetailSkill.h"

#include "partners/ZRN_PartnerTemplate.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"

namespace
{
// Slot 1 holds the must-kill skill.
constexpr uint8_t kMustKillSlot = 1;
} // namespace

ZRN_CardNodeDetailSkill::~ZRN_CardNodeDetailSkill() = default;

engine::Node* ZRN_CardNodeDetailSkill::createItem(uint16_t skillId, uint8_t index)
{
    return createTextItem(formatString("[%s] %u", index == kMustKillSlot ? "必杀" : "技能", skillId), skillId);
}

void ZRN_CardNodeDetailSkill::onRefresh()
{
    clear();
    if (engine::Menu* rule = getMenuRule())
        rule->setVisible(true);
    const ZRN_PartnerTemplate* partnerTemplate = getUsefulTemplate();
    if (!partnerTemplate)
        return;
    for (uint8_t i = 0; i < ZRN_PartnerTemplate::kSkillSlots; ++i)
    {
        const uint16_t skillId = partnerTemplate->getSkillIDByIndex(i);
        if (skillId == 0)
            break;
        if (engine::Node* item = createItem(skillId, i))
        {
            pushItem(item);
            activate(true, skillId);
        }
    }
    if (getItemsCount() == 0)
        return;
    setLineDistance(10.f);
    reverseNodes();
    adjust();
}
