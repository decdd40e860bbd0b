/*
 * Puts a partner's card picture into the icon-and-name unit. The base class holds the bound uid or
 * template id, and onResetWnd turns it into a template, an icon and a name line. A uid gets a card
 * that follows the owned partner, a template id a card of the template.
 */
#include "partners/ZRN_NodePartnerCardUnit.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "partners/ZRN_NodePartnerCard.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"

ZRN_NodePartnerCardUnit::ZRN_NodePartnerCardUnit() : m_pTemplate(nullptr)
{
    m_szResPath = "res/card_node_3.ccbi";
}

ZRN_NodePartnerCardUnit::~ZRN_NodePartnerCardUnit() = default;

ZRN_NodePartnerCardUnit* ZRN_NodePartnerCardUnit::createByUid(uint64_t uid)
{
    ZRN_NodePartnerCardUnit* unit = create();
    if (unit)
        unit->setUid(uid, kKindPartner);
    return unit;
}

ZRN_NodePartnerCardUnit* ZRN_NodePartnerCardUnit::createByTid(uint16_t tid)
{
    ZRN_NodePartnerCardUnit* unit = create();
    if (unit)
        unit->setTid(tid, kKindPartner);
    return unit;
}

// Null only forgets the template and leaves the icon and the text colour as they are; onResetWnd
// removes the icon beforehand. The pointer is not retained, so the template has to outlive its use
// here.
void ZRN_NodePartnerCardUnit::setTemplate(ZRN_PartnerTemplate* partner)
{
    m_pTemplate = partner;
    rememberPartnerTemplate(partner);
    if (!partner)
        return;
    setIconNode(ZRN_NodePartnerCard::createByTid(partner->getTypeID(), 1));
    NSGameHelper::setLabelColor(getText(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, partner->getStar());
}

void ZRN_NodePartnerCardUnit::onResetWnd()
{
    // Everything is cleared first, so an id that finds nothing leaves no icon or template of the
    // former partner.
    setIconNode(nullptr);
    m_pTemplate = nullptr;
    rememberPartnerTemplate(nullptr);
    if (getBoundUid() != 0)
    {
        if (ZRN_PartnerData* partner = ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(getBoundUid()))
        {
            m_pTemplate = partner->getPartnerTemplate();
            rememberPartnerTemplate(m_pTemplate);
            // setTemplate is not used here, because it would put the template's card in place of
            // the owned partner's.
            setIconNode(ZRN_NodePartnerCard::createByUid(getBoundUid()));
        }
    }
    else if (getBoundTid() != 0)
        setTemplate(ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(getBoundTid()));
    resetText(kTextNameOnly);
}

engine::Size ZRN_NodePartnerCardUnit::getNodeSize()
{
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_NodePartnerCardUnit::create(); },
                       [](ZRN_NodePartnerCardUnit* unit) {
                           // A unit without width counts as not measurable, so its size is not
                           // taken as the result.
                           return unit->getContentSize().width > 0.f ? unit : nullptr;
                       });
}
