/*
 * Builds one row of icon and description for each skill of a partner template and colours the text
 * by whether the skill is active. onRefresh walks the skill slots, createItem lays out the row and
 * isActive decides the colour.
 */
#include "partners/ZRN_CardNodeDetailSkill.h"

#include <algorithm>

#include "battle/ZRN_PartnerSkill.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "scene/Layer.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"

namespace
{
constexpr float kIconGap = 10.f;
} // namespace

ZRN_CardNodeDetailSkill::~ZRN_CardNodeDetailSkill() = default;

// The skill must not be null. With an area 400 wide and an icon of 80, the text wraps at 310 and
// starts at x 90. The row is as high as the taller of the two, and both are centred on its middle
// line.
engine::Node* ZRN_CardNodeDetailSkill::createItem(const ZRN_PartnerSkill* skill, uint16_t level)
{
    engine::Layer* item = engine::Layer::create();
    engine::Sprite* icon = engine::Sprite::create();
    if (!item || !icon)
        return nullptr;
    if (engine::SpriteFrame* frame = NSGameHelper::createSpriteFrameWithFrameCache(skill->getIcon().c_str()))
        icon->setSpriteFrame(frame);
    const engine::Size iconSize = icon->getContentSize();
    engine::Label* label = createTextLabel(skill->getDescription(level), itemAreaWidth() - iconSize.width - kIconGap);
    if (!label)
        return nullptr;
    // Replaces the centre anchor from createTextLabel, so that the x set below is the text's left
    // edge.
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    const float height = std::max(label->getContentSize().height, iconSize.height);
    item->setContentSize(engine::Size(itemAreaWidth(), height));
    item->setTag(skill->getID());
    icon->setPosition(engine::Vec2(iconSize.width / 2, height / 2));
    label->setPosition(engine::Vec2(iconSize.width + kIconGap, height / 2));
    item->addChild(icon);
    item->addChild(label);
    return item;
}

// A skill that is not combined is active even without a partner. A combined one needs every type
// id of its team in the formation; an empty team list passes.
bool ZRN_CardNodeDetailSkill::isActive(const ZRN_PartnerSkill* skill) const
{
    if (!skill->isCombineSkill())
        return true;
    if (!getPartnerData())
        return false;
    const ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    if (!formation)
        return false;
    for (uint16_t typeId : skill->getTeam())
        if (!formation->checkInTeamByType(typeId))
            return false;
    return true;
}

void ZRN_CardNodeDetailSkill::onRefresh()
{
    clear();
    if (engine::Menu* rule = getMenuRule())
        rule->setVisible(true);
    const ZRN_PartnerTemplate* partnerTemplate = getUsefulTemplate();
    if (!partnerTemplate)
        return;
    // Skill texts depend on the fate level; a template alone reads them at 1.
    const ZRN_PartnerData* partner = getPartnerData();
    const uint16_t level = partner ? partner->getFateLevel() : 1;
    const ZRN_PartnerSkillData* skills = ZRN_PartnerSkillData::getInstance();
    for (uint8_t i = 0; i < ZRN_PartnerTemplate::kSkillSlots; ++i)
    {
        const uint16_t skillId = partnerTemplate->getSkillIDByIndex(i);
        // The first zero id ends the list, so ids 5, 0, 7 show only 5; an id the skill table does
        // not know is merely skipped.
        if (skillId == 0)
            break;
        const ZRN_PartnerSkill* skill = skills->getSkillByID(skillId);
        if (!skill)
            continue;
        if (engine::Node* item = createItem(skill, level))
        {
            pushItem(item);
            // The item is tagged with the skill's own id but looked up by skillId, so the two must
            // be equal.
            activate(isActive(skill), skillId);
        }
    }
    if (getItemsCount() == 0)
        return;
    setLineDistance(10.f);
    reverseNodes();
    adjust();
}
