/*
 * Draws a home-screen building as a touchable picture and sends its clicks through the entrance
 * gate. Binding a controller comes first, because init() uses it to find the table row; the row
 * then drives resetByFunctionItem(), which builds the menu and picture once and sets the frames.
 * The size, touch, effect and image setters act on that menu or picture and do nothing while it
 * does not exist.
 */
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/functions/ZRN_EntranceGate.h"
#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/windows/ZRN_ItemMenuImageProxy.h"
#include "ui/Menu.h"

ZRN_FunctionBuildingEntrance::ZRN_FunctionBuildingEntrance()
    : m_pFunctionItem(nullptr), m_bIsActive(false), m_pActivityNode(nullptr)
{
}

ZRN_FunctionBuildingEntrance::~ZRN_FunctionBuildingEntrance() = default;

ZRN_FunctionBuildingEntrance* ZRN_FunctionBuildingEntrance::create(ZRN_Function* function)
{
    auto* building = new (std::nothrow) ZRN_FunctionBuildingEntrance();
    if (!building)
        return nullptr;
    // The controller is bound before init(), which would otherwise find no target and leave the
    // building without a row or picture.
    building->setFunctionInterface(function);
    if (!building->init())
    {
        // The object has not been handed to the autorelease pool yet, so it is deleted directly.
        delete building;
        return nullptr;
    }
    building->autorelease();
    return building;
}

bool ZRN_FunctionBuildingEntrance::setFunctionInterface(ZRN_Function* function)
{
    // The result tells only whether a controller was given. createFor() gives up on false, while
    // create() ignores it and can return a building without a row.
    ZRN_FunctionWindow::setFunctionInterface(function);
    return function != nullptr;
}

bool ZRN_FunctionBuildingEntrance::init()
{
    // Calls ZRN_Window::init() directly, bypassing any init() of the immediate base
    // ZRN_FunctionWindow.
    if (!ZRN_Window::init())
        return false;
    if (m_pTargetFunction)
        setFunctionDetail(ZRN_EntranceGate::functionItemOf(m_pTargetFunction));
    return true;
}

void ZRN_FunctionBuildingEntrance::setFunctionDetail(ZRN_FunctionItem* item)
{
    m_pFunctionItem = item;
    resetByFunctionItem();
}

void ZRN_FunctionBuildingEntrance::resetByFunctionItem()
{
    // With a null row the pictures set earlier stay as they are.
    if (!m_pFunctionItem)
        return;
    // The menu and picture are built only on the first call; later calls just replace the two
    // frames, so the callback and child links are not added twice.
    if (!m_pImageProxy)
    {
        m_pImageProxy = ZRN_ItemMenuImageProxy::createWithImage(nullptr, nullptr);
        m_pMenu = engine::Menu::create();
        if (!m_pImageProxy || !m_pMenu)
            return;
        m_pImageProxy->setCallback([this](engine::Ref* sender) { onActivite(sender); });
        m_pMenu->addChild(m_pImageProxy.get());
        addChild(m_pMenu.get());
        const engine::Size& size = m_pMenu->getContentSize();
        // Shifts the picture by half the menu's size towards the lower left: a 960 by 640 menu
        // gives (-480, -320). setTouchContentSize() later replaces this position.
        m_pImageProxy->setPosition(engine::Vec2(-size.width / 2, -size.height / 2));
        m_pImageProxy->setEnabled(true);
        m_pImageProxy->setLocalZOrder(-1);
    }
    m_pImageProxy->setShowSpriteFrame(
        NSGameHelper::createSpriteFrameWithFrameCache(m_pFunctionItem->getEnableFile().c_str()));
    m_pImageProxy->setSelectSpriteFrame(
        NSGameHelper::createSpriteFrameWithFrameCache(m_pFunctionItem->getDisableFile().c_str()));
}

void ZRN_FunctionBuildingEntrance::setTouchContentSize(const engine::Size& size)
{
    setContentSize(size);
    if (m_pImageProxy)
    {
        // The picture and its touch cover the holder the building is bound to.
        m_pImageProxy->setContentSize(size);
        // Places the picture at the middle of the area: a size of 200 by 100 gives (100, 50).
        m_pImageProxy->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    }
}

void ZRN_FunctionBuildingEntrance::swallerTouches(bool swallow)
{
    if (m_pMenu)
        m_pMenu->setTouchesSwallows(swallow);
}

void ZRN_FunctionBuildingEntrance::setActivitNode(engine::Node* node)
{
    if (!node || node == m_pActivityNode)
        return;
    // Only a raw pointer is kept, so the mark must stay alive for as long as refresh() can be
    // called. Refreshing now gives the new mark the current state; setIsActive() changes only the
    // flag and needs its own refresh() to become visible.
    m_pActivityNode = node;
    refresh();
}

void ZRN_FunctionBuildingEntrance::setEffectiveNode(engine::Node* node)
{
    if (m_pImageProxy)
        m_pImageProxy->setEffectNode(node);
}

void ZRN_FunctionBuildingEntrance::showNormalImage(bool show)
{
    if (m_pImageProxy)
        m_pImageProxy->setShowNormalImage(show);
}

void ZRN_FunctionBuildingEntrance::refresh()
{
    if (m_pActivityNode)
        m_pActivityNode->setVisible(m_bIsActive);
}

void ZRN_FunctionBuildingEntrance::onActivite(engine::Ref*)
{
    // The building itself is passed on as the sender, not the menu item that was clicked. The
    // false picks the ASCII punctuation of the level message.
    ZRN_EntranceGate::enterThroughGate(m_pFunctionItem, this, false);
}
