/*
 * Runs the shop window: it switches between the item, black market and reputation pages and keeps
 * one page in the page area. Page buttons and the initial opening both go through openShop, which
 * checks the player's level, updates the buttons and asks the hub for the page's window. The hub
 * therefore has to be set before the window finishes initialising. Closing hands control to the
 * function manager.
 */
#include "shops/ZRN_ShopLayerMain.h"

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail4.h"
#include "shops/ZRN_FunctionShop.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

using namespace engine;

ZRN_ShopLayerMain::ZRN_ShopLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_ShopLayerMain::~ZRN_ShopLayerMain() = default;

ZRN_ShopLayerMain* ZRN_ShopLayerMain::create(ZRN_FunctionShop* hub)
{
    auto* window = new ZRN_ShopLayerMain();
    // The hub must be in place by the time onFinishedInitialize runs, because that opens the first
    // page and openShop builds pages through m_pHub.
    window->setFunctionInterface(hub);
    return initialised(window);
}

bool ZRN_ShopLayerMain::setFunctionInterface(ZRN_Function* function)
{
    // A null or any other kind of function is refused before the base class sees it, and the hub
    // set earlier stays.
    auto* hub = dynamic_cast<ZRN_FunctionShop*>(function);
    if (!hub)
        return false;
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pHub = hub;
    return true;
}

void ZRN_ShopLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail4* strip = ZRN_RoleLayerDetail4::create())
        pushWindow(strip);
    for (MenuItem* item : {m_pMenuItemShop.get(), m_pMenuGlodShop.get(), m_pMenuBadgeShop.get()})
        if (item)
            item->setActivationStyle(0);
    // The current page starts as kNone, so this call is not taken for a repeat. If the player's
    // level is too low for the item shop, the refusal shows and the page area stays empty.
    openShop(NSShopType::kItemShop);
}

void ZRN_ShopLayerMain::openShop(int page)
{
    if (page == m_nPage)
        return;
    // The level check comes before any change, so a refused page leaves the current page and its
    // buttons as they were.
    if (refuseLockedPage(page))
        return;
    const struct
    {
        MenuItem* item;
        int page;
    } buttons[] = {{m_pMenuItemShop.get(), NSShopType::kItemShop},
                   {m_pMenuGlodShop.get(), NSShopType::kBlackMarket},
                   {m_pMenuBadgeShop.get(), NSShopType::kReputationShop}};
    // The button of the shown page is disabled and the others are enabled again; buttons the
    // layout did not supply are skipped.
    for (const auto& button : buttons)
        if (button.item)
            button.item->setEnabled(button.page != page);
    m_nPage = page;
    if (!m_pNodePageRoot)
        return;
    // The old page leaves the area before the new one is built, so two pages never share it.
    m_pNodePageRoot->removeAllChildren();
    if (!m_pHub)
        return;
    ZRN_Window* window = nullptr;
    if (page == NSShopType::kBlackMarket)
        window = m_pHub->createTreasureShopWindow(nullptr);
    else if (page == NSShopType::kReputationShop)
        window = m_pHub->createBadgeShopWindow(nullptr);
    else if (page == NSShopType::kItemShop)
        window = m_pHub->createItemShopWindow(nullptr);
    if (window)
        m_pNodePageRoot->addChild(window);
}

bool ZRN_ShopLayerMain::refuseLockedPage(int page)
{
    const ZRN_FunctionConfigure* table = ZRN_FunctionConfigure::getInstance();
    const int level = ZRN_RoleData::getInstance()->getLevel();
    const char* text = nullptr;
    // The required level itself is enough: with a requirement of 30, level 29 is refused and level
    // 30 gets in. A page number outside these three is not refused here.
    if (page == NSShopType::kReputationShop && level < table->getRepuShopLevel())
        text = formatString("%d级开启声望商店，大侠快去提升等级吧！", table->getRepuShopLevel());
    else if (page == NSShopType::kItemShop && level < table->getItemShopLevel())
        text = formatString("%d级开启道具商店，大侠快去提升等级吧！", table->getItemShopLevel());
    else if (page == NSShopType::kBlackMarket && level < table->getEquipShopLevel())
        text = formatString("%d级开启黑市商店，大侠快去提升等级吧！", table->getEquipShopLevel());
    if (!text)
        return false;
    showMessage(text);
    return true;
}

void ZRN_ShopLayerMain::onPageClicked(Ref* sender)
{
    // The button's tag is the page number, so the tags in the layout must match NSShopType.
    if (auto* node = dynamic_cast<Node*>(sender))
        openShop(node->getTag());
}

void ZRN_ShopLayerMain::onCloseClicked(Ref*)
{
    // A return function of 0 means none was set, and the window goes to kHomeFunction.
    ZRN_FunctionManager::getInstance()->enterFunction(m_nReturnFunction != 0 ? m_nReturnFunction : kHomeFunction, this,
                                                      nullptr, nullptr, true);
}

bool ZRN_ShopLayerMain::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    // These member names are also the node names in the layout, so renaming one means changing the
    // layout too.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pPageName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuItemShop);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuGlodShop);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuBadgeShop);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePageRoot);
    return false;
}

MenuHandler ZRN_ShopLayerMain::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    // The handler names are matched against the layout's selector names in the same way.
    ZRN_RESOLVE_MENU(selectorName, ZRN_ShopLayerMain, onPageClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ShopLayerMain, onCloseClicked);
    return nullptr;
}
