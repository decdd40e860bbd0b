/*
 * Lists the talents of a partner template with their numbers and colours those that the partner's
 * rank has reached.
 */
#include "partners/ZRN_CardNodeDetailTalents.h"

#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTalent.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"

ZRN_CardNodeDetailTalents::~ZRN_CardNodeDetailTalents() = default;

engine::Node* ZRN_CardNodeDetailTalents::createItem(uint16_t talentId, int number, const std::string& description)
{
    // The description is table text: joined as it is, never used as a format.
    // Each piece is copied before the next: formatString reuses one buffer.
    std::string text = formatString("[天赋%d] ", number);
    // For number 2 the text reads "[天赋2] ", the description, then "(进阶+2 激活)".
    text += description;
    text += formatString("(进阶+%d 激活)", number);
    return createTextItem(text, talentId);
}

void ZRN_CardNodeDetailTalents::onRefresh()
{
    clear();
    const ZRN_PartnerTemplate* partnerTemplate = getUsefulTemplate();
    if (!partnerTemplate || partnerTemplate->getTalentIDs().empty())
        return;
    const ZRN_PartnerData* partner = getPartnerData();
    int number = 1;
    for (uint16_t talentId : partnerTemplate->getTalentIDs())
    {
        const ZRN_PartnerTalent* talent = ZRN_PartnerTemplateData::getInstance()->getPartnerTalentById(talentId);
        // An unknown talent uses up no number: if the second of three ids is unknown, the third is
        // shown as number 2 and needs rank 2.
        if (!talent)
            continue;
        if (engine::Node* item = createItem(talentId, number, talent->getDescription()))
        {
            pushItem(item);
            // Rank 2 activates numbers 1 and 2; without a partner all stay inactive.
            activate(partner && partner->getRank() >= number, talentId);
        }
        ++number;
    }
    if (getItemsCount() == 0)
        return;
    setLineDistance(10.f);
    reverseNodes();
    adjust();
}
