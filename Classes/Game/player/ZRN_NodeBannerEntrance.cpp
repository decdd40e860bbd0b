/*
 * Shows a function's open or closed picture on a banner and turns clicks into entering that
 * function. Both enable() and disable() go through showState(), which keeps m_bEnabled and the
 * menu item in step. The click handler and the deferred goFunction() each test that flag. The
 * active mark is independent of it and changes only through activate() once initialisation has
 * hidden it.
 */
#include "player/ZRN_NodeBannerEntrance.h"

#include "framework/functions/ZRN_EntranceGate.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "layout/AnimationManager.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

ZRN_NodeBannerEntrance::ZRN_NodeBannerEntrance() : m_bEnabled(false)
{
    m_szResPath = "res/station_node_unit.ccbi";
}

ZRN_NodeBannerEntrance::~ZRN_NodeBannerEntrance() = default;

ZRN_NodeBannerEntrance* ZRN_NodeBannerEntrance::create(ZRN_Function* function)
{
    // A failed allocation skips the function setup and hands null to initialised().
    auto* banner = new (std::nothrow) ZRN_NodeBannerEntrance();
    if (banner)
        banner->setFunctionInterface(function);
    return initialised(banner);
}

engine::Size ZRN_NodeBannerEntrance::getNodeSize()
{
    return ZRN_EntranceGate::measuredBannerSize<ZRN_NodeBannerEntrance>();
}

bool ZRN_NodeBannerEntrance::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMenu);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuItemImage);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeActivate);
    return false;
}

engine::MenuHandler ZRN_NodeBannerEntrance::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_NodeBannerEntrance, onEnterClicked);
    return nullptr;
}

void ZRN_NodeBannerEntrance::onFinishedInitialize()
{
    // Each layout node is tested before use, so a layout lacking one still initialises. The nodes
    // are prepared before the function item is bound and the window reset.
    if (m_pNodeMenu)
        m_pNodeMenu->setTouchesSwallows(false);
    if (m_pNodeActivate)
        m_pNodeActivate->setVisible(false);
    if (m_pMenuItemImage)
        m_pMenuItemImage->setActivationStyle(0);
    bindFunctionItem();
    onResetWnd();
}

void ZRN_NodeBannerEntrance::showState(const std::string& frameName, bool enabled)
{
    // Set before the image check, so the flag follows the state even on a banner without a
    // picture.
    m_bEnabled = enabled;
    if (!m_pMenuItemImage)
        return;
    showFrameOn(m_pMenuItemImage.get(), frameName);
    m_pMenuItemImage->setEnabled(enabled);
}

void ZRN_NodeBannerEntrance::enable()
{
    // Without a function item neither the picture nor the flag changes.
    if (m_pFunctionItem)
        showState(m_pFunctionItem->getEnableFile(), true);
}

void ZRN_NodeBannerEntrance::disable()
{
    if (m_pFunctionItem)
        showState(m_pFunctionItem->getDisableFile(), false);
}

void ZRN_NodeBannerEntrance::onEnterClicked(engine::Ref*)
{
    if (!m_bEnabled)
        return;
    // On the banner's own schedule: it ends with the banner.
    scheduleOnce([this](float) { goFunction(); }, 0.f, "goFunction");
}

void ZRN_NodeBannerEntrance::goFunction()
{
    // Tested again because disable() may have run between the click and this callback.
    if (m_bEnabled)
        enterFunction(nullptr, true);
}

void ZRN_NodeBannerEntrance::activate(bool active)
{
    if (!m_pNodeActivate)
        return;
    m_pNodeActivate->setVisible(active);
    // Only switching on starts the timeline, and each activate(true) starts it again; switching
    // off just hides the mark.
    if (active)
        if (engine::AnimationManager* animation = getAnimationManager())
            animation->runAnimationsForSequenceNamed("Default Timeline");
}
