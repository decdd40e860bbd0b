/*
 * Binds the nodes of an icon layout to members and gives derived icons setters that tolerate a
 * node the layout lacks. onFinishedInitialize() then sets the starting state on the bound nodes. A
 * tap goes to onIconClicked(), passes the m_bClickEnabled check and ends in invokeIconClick(),
 * which is empty here for derived icons to override. The name label and the suit effect are not
 * bound from the layout: they are made on demand and found again by their tags.
 */
#include "framework/windows/ZRN_IconNodeBase.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"

#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "sprites/Sprite.h"

using namespace engine;

ZRN_IconNodeBase::ZRN_IconNodeBase()
    : m_bClickEnabled(false)
{
    m_szResPath = "res/item_bk_node_icon.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_IconNodeBase::~ZRN_IconNodeBase() = default;

void ZRN_IconNodeBase::onResetWnd() {}

void ZRN_IconNodeBase::onFinishedInitialize()
{
    enableShadow(false);
    setTouchesSwall(true);
    // Clicks are off from the constructor until this call.
    setTouchEnableEx(true);
    // Premultiplied blending adds the source colour as it is and scales only the background by one
    // minus alpha, which fits a texture whose colour already contains its alpha.
    if (m_pSpTipbar)
        m_pSpTipbar->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    NSGameHelper::setLabelOutLineColor(m_pLabelCount.get(), 0, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 0, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelTip.get(), 0, 2);
    // The later call wins over the true above, so the icon starts out letting touches through.
    setTouchesSwall(false);
}

// Only names addressed to this icon are taken. A name the layout lacks leaves its member null,
// which is why the setters below check before use.
bool ZRN_IconNodeBase::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpTipbar);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteBack);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteFrame);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeShadow);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDetail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteEmpty);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteNoEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEff);
    return false;
}

MenuHandler ZRN_IconNodeBase::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_IconNodeBase, onIconClicked);
    return nullptr;
}

void ZRN_IconNodeBase::enableTip(bool enable)
{
    if (m_pNodeTip)
        m_pNodeTip->setVisible(enable);
}

// Null leaves the old tip in place; an empty string clears it.
void ZRN_IconNodeBase::setTip(const char* text)
{
    if (m_pLabelTip && text)
        m_pLabelTip->setString(text);
}

void ZRN_IconNodeBase::setTipBarByStar(uint8_t) {}

void ZRN_IconNodeBase::setCount(uint32_t count)
{
    if (!m_pLabelCount)
        return;
    if (count == 0)
        m_pLabelCount->setString("");
    else
        m_pLabelCount->setString(NSGameHelper::FormatNumber(count, false, nullptr));
}

void ZRN_IconNodeBase::showThisName() {}

// The flag is checked even though a disabled icon's menu is hidden, so a direct call, or an icon
// without a menu, respects it too.
void ZRN_IconNodeBase::onIconClicked(Ref*)
{
    if (m_bClickEnabled)
        invokeIconClick();
}

void ZRN_IconNodeBase::invokeIconClick() {}

void ZRN_IconNodeBase::setTouchEnableEx(bool enable)
{
    m_bClickEnabled = enable;
    if (m_pMenuRoot)
        m_pMenuRoot->setVisible(enable);
}

void ZRN_IconNodeBase::setTouchesSwall(bool swallow)
{
    if (m_pMenuRoot)
        m_pMenuRoot->setTouchesSwallows(swallow);
}

void ZRN_IconNodeBase::enableScroll(bool swallow)
{
    setTouchesSwall(swallow);
}

void ZRN_IconNodeBase::enableShadow(bool enable)
{
    if (m_pNodeShadow)
        m_pNodeShadow->setVisible(enable);
}

void ZRN_IconNodeBase::setTitle(const std::string& title)
{
    if (m_pLabelTitle)
        m_pLabelTitle->setString(title);
}

void ZRN_IconNodeBase::setTitleColor(const Color4B& color)
{
    if (m_pLabelTitle)
        m_pLabelTitle->setTextColor(color);
}

// The first call makes the label and lifts the layout's root; later calls only change text and
// colour, so the lift is not repeated. If the label cannot be made nothing has moved, and the next
// call tries again.
void ZRN_IconNodeBase::setShowName(const char* text, uint8_t star)
{
    Color4B color;
    NSGameHelper::queryColor(false, star, color);
    const std::string name = text ? text : "";
    if (auto* label = dynamic_cast<Label*>(getChildByTag(kNameTag)))
    {
        label->setString(name);
        label->setTextColor(color);
        return;
    }
    Label* label = Label::createWithSystemFont(name, MESSAGEFONT, 20);
    if (!label)
        return;
    // The label is a child of the icon itself and not of the root, so lifting the root by 10 does
    // not carry it along.
    addChild(label, 0, kNameTag);
    if (Node* root = getRootNode())
        root->setPositionY(root->getPositionY() + 10.f);
    const float height = m_pNodeSize ? m_pNodeSize->getContentSize().height : 0.f;
    // Ten points above the icon's lower edge as measured from the origin: a height of 100 gives y
    // = -50 + 10 = -40.
    label->setPosition(Vec2(0.f, -height / 2.f + 10.f));
    label->setTextColor(color);
}

// Does nothing before setShowName() has made the label. A hidden label stays hidden when
// setShowName() reuses it, since that call leaves visibility alone.
void ZRN_IconNodeBase::showName(bool show)
{
    if (Node* label = getChildByTag(kNameTag))
        label->setVisible(show);
}

void ZRN_IconNodeBase::enableSuitActivaty(bool on)
{
    if (!m_pNodeEff)
        return;
    Node* effect = m_pNodeEff->getChildByTag(kSuitEffectTag);
    if (!on)
    {
        if (effect)
            m_pNodeEff->removeChild(effect, true);
        return;
    }
    // Switching on twice keeps the running effect instead of stacking a second one.
    if (effect)
        return;
    Node* loaded = loadSingleCcb(kSuitEffectFile, nullptr);
    if (!loaded)
        return;
    // The effect's root carries tag 10 in its layout; tag it here as well so that a layout
    // without it is still found again.
    loaded->setTag(kSuitEffectTag);
    m_pNodeEff->addChild(loaded);
    const Size size = m_pNodeEff->getContentSize();
    // A holder of 80 by 80 puts the effect at (40, 40).
    loaded->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
}

// The static size is shared by all icons, with (-1, -1) standing for not measured yet. It is the
// size of the base layout, also when called through a derived class that does not declare its own
// getNodeSize().
Size ZRN_IconNodeBase::getNodeSize()
{
    static Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_IconNodeBase::create(); },
                       [](ZRN_IconNodeBase* icon) { return icon->m_pNodeSize.get(); });
}
