/*
 * Shows a partner as an icon, bound either to an owned partner or to a bare template. setUid and
 * setTid look their record up and pass it to setPartnerData and setPartnerTemplate, which bind it;
 * onResetWnd draws face, frame, background and level from the bound template. What the sources
 * can't supply ends as a null binding, which shows the empty picture. setHeadIcon is the short way
 * and changes the face alone.
 */
#include "framework/windows/ZRN_PartnerNodeIcon.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/windows/ZRN_IconOwnedPartnerSource.h"
#include "framework/windows/ZRN_IconPartnerSource.h"
#include "framework/windows/ZRN_PushDetailWindow.h"

#include "sprites/Sprite.h"

ZRN_PartnerNodeIcon::~ZRN_PartnerNodeIcon() = default;

void ZRN_PartnerNodeIcon::onFinishedInitialize()
{
    ZRN_IconNodeBase::onFinishedInitialize();
    // Set after the base has finished, so a caller's own callbacks have to be set once the icon is
    // created.
    setIconClicked(&ZRN_PartnerNodeIcon::onPartnerTemplateClicked, &ZRN_PartnerNodeIcon::onPartnerDataClicked);
}

void ZRN_PartnerNodeIcon::showFace(ZRN_PartnerTemplate* partnerTemplate)
{
    const ZRN_IconPartnerSource* partners = ZRN_IconPartnerSource::installed();
    // The empty picture shows when either the template or the source is missing; the face sprite
    // then keeps its last picture.
    if (m_pSpriteEmpty)
        m_pSpriteEmpty->setVisible(!partnerTemplate || !partners);
    if (partnerTemplate && partners)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriteNoEquip.get(),
                                                partners->getPartnerFace(partnerTemplate, 0).c_str());
}

void ZRN_PartnerNodeIcon::onResetWnd()
{
    ZRN_PartnerTemplate* partnerTemplate = getBoundTemplate();
    showFace(partnerTemplate);
    const ZRN_IconPartnerSource* partners = ZRN_IconPartnerSource::installed();
    // Frame, background and tip stay as they were when there is nothing to draw from.
    if (!partnerTemplate || !partners)
        return;
    const uint8_t star = partners->getStar(partnerTemplate);
    const ZRN_IconDecorationData* decorations = ZRN_IconDecorationData::getInstance();
    decorations->setPartnerIconFrame(m_pSpriteFrame.get(), star);
    decorations->setIconframeback(m_pSpriteBack.get(), star);
    // The tip group keeps its visibility.
    setTip(formatString("%d", getBoundLevel()));
    decorations->setItemTipBarByStar(m_pSpTipbar.get(), star);
}

void ZRN_PartnerNodeIcon::showThisName()
{
    const ZRN_IconPartnerSource* partners = ZRN_IconPartnerSource::installed();
    if (ZRN_PartnerTemplate* partnerTemplate = getBoundTemplate(); partnerTemplate && partners)
        setShowName(partners->getPartnerName(partnerTemplate, 1).c_str(), partners->getStar(partnerTemplate));
}

void ZRN_PartnerNodeIcon::invokeIconClick()
{
    invokeClick(this);
    if (m_freeCallback)
        m_freeCallback(this);
}

void ZRN_PartnerNodeIcon::onRefresh()
{
    onResetWnd();
}

void ZRN_PartnerNodeIcon::attachShapEffect(uint8_t shape)
{
    // Removed first, so that at most one node carries kShapeEffectTag and removeShapEffect finds
    // it.
    removeShapEffect();
    addChild(createShapEffect(shape), 0, kShapeEffectTag);
}

void ZRN_PartnerNodeIcon::removeShapEffect()
{
    removeChildByTag(kShapeEffectTag, true);
}

void ZRN_PartnerNodeIcon::setUid(uint64_t uid)
{
    const ZRN_IconOwnedPartnerSource* owned = ZRN_IconOwnedPartnerSource::installed();
    // A null record and a missing source alike end in the null branch of setPartnerData.
    setPartnerData(owned ? owned->getPartnerDataByUid(uid) : nullptr);
}

void ZRN_PartnerNodeIcon::setTid(uint16_t typeId, uint16_t level, uint16_t rank)
{
    const ZRN_IconPartnerSource* partners = ZRN_IconPartnerSource::installed();
    setPartnerTemplate(partners ? partners->getPartnerTemplate(typeId) : nullptr, level, rank);
}

void ZRN_PartnerNodeIcon::setPartnerData(ZRN_PartnerData* partner)
{
    const ZRN_IconOwnedPartnerSource* owned = ZRN_IconOwnedPartnerSource::installed();
    if (!partner || !owned)
    {
        // Nothing bound counts as level 1 and rank 0, and the partner bound before is dropped.
        bindData(nullptr, nullptr, 1, 0);
        return;
    }
    bindData(partner, owned->getPartnerTemplate(partner), owned->getLevel(partner), owned->getRank(partner));
}

void ZRN_PartnerNodeIcon::setPartnerTemplate(ZRN_PartnerTemplate* partnerTemplate, uint16_t level, uint16_t rank)
{
    bindTemplate(partnerTemplate, level, rank);
}

void ZRN_PartnerNodeIcon::setHeadIcon(ZRN_PartnerTemplate* partnerTemplate)
{
    // onResetWnd is not run here, so frame, background and level tip keep what they showed.
    takeTemplate(partnerTemplate);
    showFace(partnerTemplate);
}

void ZRN_PartnerNodeIcon::setIconImage(engine::SpriteFrame* frame)
{
    // Lasts until the next onResetWnd with a template, which puts the partner's own face back.
    if (frame && m_pSpriteNoEquip)
        m_pSpriteNoEquip->setSpriteFrame(frame);
}

engine::Node* ZRN_PartnerNodeIcon::createShapEffect(uint8_t)
{
    return engine::Node::create();
}

void ZRN_PartnerNodeIcon::onPartnerTemplateClicked(ZRN_PartnerNodeIcon*, ZRN_PartnerTemplate* partnerTemplate,
                                                   uint16_t level, uint16_t rank)
{
    // pushDetailWindow shows nothing for a null window, so the result needs no test here.
    if (const ZRN_IconOwnedPartnerSource* owned = ZRN_IconOwnedPartnerSource::installed())
        pushDetailWindow(owned->createDetailWindow(partnerTemplate, level, rank));
}

void ZRN_PartnerNodeIcon::onPartnerDataClicked(ZRN_PartnerNodeIcon*, ZRN_PartnerData* partner)
{
    if (const ZRN_IconOwnedPartnerSource* owned = ZRN_IconOwnedPartnerSource::installed())
        pushDetailWindow(owned->createDetailWindow(partner));
}
