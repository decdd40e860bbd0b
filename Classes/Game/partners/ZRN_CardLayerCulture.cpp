/*
 * Runs the window in which a partner is trained, with one of three panels open at a time.
 * Switching only records the panel type, drops the panel pointer and marks the window dirty;
 * onResetWnd later builds the panel and hands it the current partner. While the pointer is set, a
 * reset rebinds and refreshes the open panel instead of building a new one, which is how the
 * arrows move it to another partner. The group must be filled before showCard, and showCard must
 * run before the reset, or the panel has no partner to bind.
 */
#include "partners/ZRN_CardLayerCulture.h"

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "partners/ZRN_CardNodeEnhance.h"
#include "partners/ZRN_CardNodeLevelUp.h"
#include "partners/ZRN_CardNodePolish.h"
#include "partners/ZRN_CardOperatAblity.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "ui/MenuItem.h"

namespace
{
// A culture panel of class P bound to its window.
template <class P>
engine::Node* makePanel(ZRN_CardLayerCulture* window, ZRN_CardOperatAblity*& binding)
{
    P* panel = P::create();
    if (!panel)
        return nullptr;
    panel->setCultureWindow(window);
    // The panel is kept through its ZRN_CardOperatAblity base, and the pointer does not own it.
    // When creation fails the binding is left as it was.
    binding = panel;
    return panel;
}
} // namespace

ZRN_CardLayerCulture::ZRN_CardLayerCulture()
    : m_nPanelType(kPanelNone)
    , m_pCurrentPanel(nullptr)
    , m_nIndex(0)
{
    m_szResPath = "res/card_layer_update.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_CardLayerCulture::~ZRN_CardLayerCulture() = default;

ZRN_CardLayerCulture* ZRN_CardLayerCulture::createForPartner(ZRN_PartnerData* partner, int panel)
{
    // The gate comes first, so a player below the level sees its message even when the partner is
    // null.
    if (!passPanelGate(panel) || !partner)
        return nullptr;
    ZRN_CardLayerCulture* culture = create();
    if (!culture)
        return nullptr;
    culture->pushCard(partner);
    culture->showCard(0);
    // The type differs from kPanelNone here, so the switch is not skipped as a repeat, and it asks
    // the gate a second time.
    culture->switch2Panel(panel);
    return culture;
}

// Each case stores the needed level inside its comparison, so the refusal can print that same
// number. With a need of 30, level 30 passes, while level 29 gets the message naming 30. A type
// outside the three panels, kPanelNone included, is refused without a message.
bool ZRN_CardLayerCulture::passPanelGate(int type)
{
    const ZRN_FunctionConfigure* functions = ZRN_FunctionConfigure::getInstance();
    const uint16_t level = ZRN_RoleLevelSource::level();
    uint16_t need = 0;
    switch (type)
    {
    case kPanelLevelUp:
        if (level >= (need = functions->getPartnerUpdateLevel()))
            return true;
        showMessage(formatString("%d级开启伙伴升级，大侠快去提升等级吧！", need));
        return false;
    case kPanelRankUp:
        if (level >= (need = functions->getPartnerEnhanceLevel()))
            return true;
        showMessage(formatString("%d级开启伙伴进阶，大侠快去提升等级吧！", need));
        return false;
    case kPanelFate:
        if (level >= (need = functions->getPartnerFateLevel()))
            return true;
        showMessage(formatString("%d级开启伙伴天命，大侠快去提升等级吧！", need));
        return false;
    default:
        return false;
    }
}

bool ZRN_CardLayerCulture::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuLeft);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRight);
    ZRN_ASSIGN_MEMBER(memberName, node, scale9sprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnUpdateLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnEnhance);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnPolish);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

engine::MenuHandler ZRN_CardLayerCulture::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_CardLayerCulture, onLeftClicked);
    ZRN_RESOLVE_MENU(name, ZRN_CardLayerCulture, onRightClicked);
    ZRN_RESOLVE_MENU(name, ZRN_CardLayerCulture, onBackClicked);
    ZRN_RESOLVE_MENU(name, ZRN_CardLayerCulture, onUpdateClicked);
    ZRN_RESOLVE_MENU(name, ZRN_CardLayerCulture, onEnhanceClicked);
    ZRN_RESOLVE_MENU(name, ZRN_CardLayerCulture, onPolishClicked);
    return nullptr;
}

void ZRN_CardLayerCulture::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail1* bar = ZRN_RoleLayerDetail1::create())
        pushWindow(bar);
    // A tab missing from the layout leaves its pointer null and is passed over.
    for (engine::MenuItem* tab : {m_pBtnUpdateLevel.get(), m_pBtnEnhance.get(), m_pBtnPolish.get()})
        if (tab)
            tab->setActivationStyle(0);
}

void ZRN_CardLayerCulture::pushCard(ZRN_PartnerData* partner)
{
    if (partner)
        m_vGroup.pushBack(partner);
}

void ZRN_CardLayerCulture::setGroupCards(std::vector<ZRN_PartnerData*>& partners)
{
    m_vGroup.clear();
    for (ZRN_PartnerData* partner : partners)
        pushCard(partner);
}

// Changes only the current partner and the arrows; the caller must mark the window dirty for an
// open panel to follow. In a group of three, index 0 hides the left arrow and index 2 hides the
// right one, since 2 + 1 is not below 3. A group of one hides both.
void ZRN_CardLayerCulture::showCard(int index)
{
    if (index < 0 || m_vGroup.size() == 0 || static_cast<size_t>(index) >= m_vGroup.size())
        return;
    m_pPartner = m_vGroup.at(static_cast<size_t>(index));
    m_nIndex = index;
    if (m_pMenuLeft)
        m_pMenuLeft->setVisible(index > 0);
    if (m_pMenuRight)
        m_pMenuRight->setVisible(static_cast<size_t>(index) + 1 < m_vGroup.size());
}

void ZRN_CardLayerCulture::switch2Panel(int type)
{
    // The repeat test stands before the gate, so choosing the open panel again neither rebuilds it
    // nor shows a message.
    if (type == m_nPanelType || !passPanelGate(type))
        return;
    m_nPanelType = type;
    // A null pointer is what makes the next onResetWnd build a panel instead of refreshing the old
    // one.
    m_pCurrentPanel = nullptr;
    dirtyWindow();
}

engine::Node* ZRN_CardLayerCulture::getPanel() const
{
    // The pointer has the type of the panel's other base, so the node is reached by a run-time
    // cast.
    return m_pCurrentPanel ? dynamic_cast<engine::Node*>(m_pCurrentPanel) : nullptr;
}

engine::Node* ZRN_CardLayerCulture::createPanel(int type)
{
    switch (type)
    {
    case kPanelLevelUp:
        return makePanel<ZRN_CardNodeLevelUp>(this, m_pCurrentPanel);
    case kPanelRankUp:
        return makePanel<ZRN_CardNodeEnhance>(this, m_pCurrentPanel);
    case kPanelFate:
        return makePanel<ZRN_CardNodePolish>(this, m_pCurrentPanel);
    default:
        return nullptr;
    }
}

void ZRN_CardLayerCulture::onResetWnd()
{
    if (m_pCurrentPanel)
    {
        m_pCurrentPanel->setPartnerData(m_pPartner.get());
        m_pCurrentPanel->onRefresh();
        return;
    }
    if (!m_pNodeContainer)
        return;
    // The pointer is null by now, so removing the old panel leaves no binding to it behind.
    m_pNodeContainer->removeAllChildren();
    // createPanel also sets m_pCurrentPanel through makePanel, so the pointer can be used inside
    // this block. With kPanelNone nothing is built and the container stays empty.
    if (engine::Node* panel = createPanel(m_nPanelType))
    {
        m_pNodeContainer->addChild(panel);
        m_pCurrentPanel->setPartnerData(m_pPartner.get());
        m_pCurrentPanel->onRefresh();
    }
    if (m_pBtnEnhance)
        m_pBtnEnhance->setEnabled(m_nPanelType != kPanelRankUp);
    if (m_pBtnUpdateLevel)
        m_pBtnUpdateLevel->setEnabled(m_nPanelType != kPanelLevelUp);
    if (m_pBtnPolish)
    {
        m_pBtnPolish->setEnabled(m_nPanelType != kPanelFate);
        m_pBtnPolish->setVisible(m_pPartner && m_pPartner->getFateLevel() != 0);
    }
}

void ZRN_CardLayerCulture::onLeftClicked(engine::Ref*)
{
    // At the first card this asks for index -1, which showCard ignores, so the current partner
    // stays.
    showCard(m_nIndex - 1);
    dirtyWindow();
}

void ZRN_CardLayerCulture::onRightClicked(engine::Ref*)
{
    showCard(m_nIndex + 1);
    dirtyWindow();
}

void ZRN_CardLayerCulture::onBackClicked(engine::Ref*)
{
    popWindow();
}

void ZRN_CardLayerCulture::onUpdateClicked(engine::Ref*)
{
    switch2Panel(kPanelLevelUp);
}

void ZRN_CardLayerCulture::onEnhanceClicked(engine::Ref*)
{
    switch2Panel(kPanelRankUp);
}

void ZRN_CardLayerCulture::onPolishClicked(engine::Ref*)
{
    switch2Panel(kPanelFate);
}
