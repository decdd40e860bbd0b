/*
 * Shows the partners of a combined skill on a layout picked by their number. The constructor fixes
 * the layout path, initialising binds the sprites and the label by member name, and only then can
 * setPartners and setSkillName fill them. Members the layout lacks stay null, which is why each
 * use checks first.
 */
#include "battle/ZRN_LayerCombineSkill.h"

#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <cstdio>

namespace
{
constexpr size_t kFewestCards = 2;
} // namespace

ZRN_LayerCombineSkill::ZRN_LayerCombineSkill(size_t partnerCount)
{
    m_szResPath = layoutFile(partnerCount);
    m_nTouchBlockerMode = kBlockerNone;
}

std::string ZRN_LayerCombineSkill::layoutFile(size_t partnerCount)
{
    // A count outside 2 to 5 falls back to 5: for 3 the path ends in "_3.ccbi", for 1 or 8 in
    // "_5.ccbi".
    if (partnerCount < kFewestCards || partnerCount > kMaxCards)
        partnerCount = kMaxCards;
    char file[64];
    std::snprintf(file, sizeof(file), kLayoutFormat, partnerCount);
    return file;
}

ZRN_LayerCombineSkill* ZRN_LayerCombineSkill::create(size_t partnerCount)
{
    return initialised(new ZRN_LayerCombineSkill(partnerCount));
}

bool ZRN_LayerCombineSkill::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCardSprite1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCardSprite2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCardSprite3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCardSprite4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCardSprite5);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelSkillName);
    return false;
}

engine::Sprite* ZRN_LayerCombineSkill::getCardSprite(size_t index) const
{
    // The table holds addresses of the members, so a lookup copies no smart pointer, and an index
    // of 5 or more gives null.
    const engine::RefPtr<engine::Sprite>* cards[kMaxCards] = {&m_pCardSprite1, &m_pCardSprite2, &m_pCardSprite3,
                                                              &m_pCardSprite4, &m_pCardSprite5};
    return index < kMaxCards ? cards[index]->get() : nullptr;
}

void ZRN_LayerCombineSkill::setPartners(const std::vector<uint16_t>& typeIds)
{
    size_t shown = 0;
    for (uint16_t typeId : typeIds)
    {
        if (shown == kMaxCards)
            break;
        const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId);
        // An id without a template uses up no card: for known, unknown, known the first two
        // sprites are filled and no gap appears.
        if (!partner)
            continue;
        // The index moves on even if this sprite is missing, so the loop still ends after five
        // templates.
        engine::Sprite* card = getCardSprite(shown++);
        if (!card)
            continue;
        NSGameHelper::setSpriteFrameWithPvrFile(card, partner->getPartnerCard(0).c_str());
        card->setVisible(true);
    }
}

void ZRN_LayerCombineSkill::setSkillName(const std::string& name)
{
    if (m_pLabelSkillName)
        m_pLabelSkillName->setString(name);
}
