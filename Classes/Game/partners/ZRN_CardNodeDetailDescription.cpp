/*
 * Shows the template's description as one wrapped label and fits the panel to it with
 * setContainerSize, without adjust.
 */
#include "partners/ZRN_CardNodeDetailDescription.h"

#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "ui/Label.h"

ZRN_CardNodeDetailDescription::~ZRN_CardNodeDetailDescription() = default;

void ZRN_CardNodeDetailDescription::onRefresh()
{
    clear();
    const ZRN_PartnerTemplate* partnerTemplate = getUsefulTemplate();
    if (!partnerTemplate)
        return;
    engine::Label* label = createTextLabel(partnerTemplate->getDescription(), itemAreaWidth());
    if (!label)
        return;
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, 1);
    pushItem(label);
    const float height = label->getContentSize().height;
    setContainerSize(engine::Size(itemAreaWidth(), height));
    // The label is anchored at its centre, so it goes to the middle of the area: a text 120 high
    // is placed at y 60.
    label->setPosition(engine::Vec2(itemAreaWidth() / 2, height / 2));
}
