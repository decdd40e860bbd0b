/*
 * Presents one product, an item or a partner, as a picture with a star-coloured name, and opens
 * its detail window on a tap. setItemTid and setPartnerTid each clear the other kind's pointer
 * before looking up their own template, so at most one of the two is set and onClcked picks the
 * detail window by it. Both draw only into members the layout has already bound; an earlier call
 * keeps the template but shows nothing. Closing runs the owner's callback first and then pops the
 * window.
 */
#include "items/ZRN_ComposeLayerReward.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "items/ZRN_ItemLayerDetailEntrance.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_CardLayerDetail.h"
#include "partners/ZRN_CardLayerDetailNew.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_ComposeLayerReward::ZRN_ComposeLayerReward()
    : m_pItemTemplate(nullptr)
    , m_pPartnerTemplate(nullptr)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_ComposeLayerReward* ZRN_ComposeLayerReward::create()
{
    return initialised(new (std::nothrow) ZRN_ComposeLayerReward());
}

void ZRN_ComposeLayerReward::onFinishedInitialize()
{
    // Blanks whatever text the layout carries, so the label stays empty until one of the setters
    // finds a template.
    if (m_pLabelName)
        m_pLabelName->setString("");
}

bool ZRN_ComposeLayerReward::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    return false;
}

engine::MenuHandler ZRN_ComposeLayerReward::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerReward, onClcked);
    return nullptr;
}

engine::ControlHandler ZRN_ComposeLayerReward::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ComposeLayerReward, onCloseClicked);
    return nullptr;
}

void ZRN_ComposeLayerReward::setItemTid(uint16_t templateId)
{
    m_pPartnerTemplate = nullptr;
    m_pItemTemplate = ZRN_ItemTemplateData::getInstance()->getItemTemplate(templateId);
    // With an unknown id both template pointers are now null: a tap opens nothing, while the
    // picture and name of an earlier call stay on screen.
    if (!m_pItemTemplate)
        return;
    if (m_pSpCard)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpCard.get(), m_pItemTemplate->getIcon().c_str());
    if (m_pLabelName)
    {
        m_pLabelName->setString(m_pItemTemplate->getName());
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM,
                                    m_pItemTemplate->getItemStar());
    }
}

void ZRN_ComposeLayerReward::setPartnerTid(uint16_t templateId)
{
    m_pItemTemplate = nullptr;
    m_pPartnerTemplate = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(templateId);
    if (!m_pPartnerTemplate)
        return;
    // Picture and name are both fetched with the argument 1, the same value onClcked passes to the
    // partner's detail window.
    if (m_pSpCard)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpCard.get(), m_pPartnerTemplate->getPartnerCard(1).c_str());
    if (m_pLabelName)
    {
        m_pLabelName->setString(m_pPartnerTemplate->getPartnerName(1));
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM,
                                    m_pPartnerTemplate->getStar());
    }
}

void ZRN_ComposeLayerReward::onClcked(engine::Ref*)
{
    ZRN_Window* detail = nullptr;
    // The order of the two tests does not matter, because the setters never leave both pointers
    // set.
    if (m_pPartnerTemplate)
        detail = ZRN_CardLayerDetail::craeteByPartnerTemplate(m_pPartnerTemplate, 1, 0);
    else if (m_pItemTemplate)
        detail = ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(m_pItemTemplate, 1, 0);
    if (detail)
        pushDetailWindow(detail);
}

void ZRN_ComposeLayerReward::onCloseClicked(engine::Ref*, engine::ControlEvent)
{
    // The pop-up outlives its own callback.
    engine::RefPtr<ZRN_ComposeLayerReward> keep(this);
    if (m_closeCallback)
        m_closeCallback();
    // The callback may already have taken the pop-up off its parent; popping is then skipped.
    if (getParent())
        popWindow();
}
