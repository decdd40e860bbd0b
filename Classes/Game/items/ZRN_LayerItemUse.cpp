/*
 * Lets the player pick how many boxes of one stack to open and sends that number. setItemData sets
 * the stack and its limit, the step handlers move the count, and every change ends in onResetWnd,
 * which redraws the number and enables the buttons that still have room to move. Confirming sends
 * the request and closes the window.
 */
#include "items/ZRN_LayerItemUse.h"

#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <algorithm>

using namespace engine;

ZRN_LayerItemUse::ZRN_LayerItemUse()
    : m_nCount(1)
    , m_nMax(0)
    , m_pItem(nullptr)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerItemUse::~ZRN_LayerItemUse() = default;

ZRN_LayerItemUse* ZRN_LayerItemUse::create()
{
    return initialised(new ZRN_LayerItemUse());
}

void ZRN_LayerItemUse::setItemData(ZRN_ItemData* item)
{
    m_pItem = item;
    m_nMax = item ? item->getCount() : 0;
    m_nCount = 1;
    onResetWnd();
}

void ZRN_LayerItemUse::onResetWnd()
{
    for (MenuItem* minus : {m_pMenu1.get(), m_pMenu2.get()})
        if (minus)
            minus->setEnabled(m_nCount > 1);
    // The same two limits as in the plus handlers: the stack's count and kMostAtOnce.
    for (MenuItem* plus : {m_pMenu3.get(), m_pMenu4.get()})
        if (plus)
            plus->setEnabled(m_nCount < m_nMax && m_nCount < kMostAtOnce);
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%d", static_cast<int>(m_nCount)));
}

void ZRN_LayerItemUse::onPlusClicked(Ref*)
{
    // A count above 99 is already at the most allowed, so the step below cannot pass 100.
    if (m_nCount >= m_nMax || m_nCount > 99)
        return;
    ++m_nCount;
    onResetWnd();
}

void ZRN_LayerItemUse::onPlus10Clicked(Ref*)
{
    if (m_nCount >= m_nMax || m_nCount > 99)
        return;
    // Ten are added only when they fit: 5 of 20 tests 14 < 20 and gives 15, while 15 of 20 tests
    // 24 < 20 and gives the stack's 20. The sum is an int and is capped before it returns to the
    // 8-bit count, so 95 of 300 gives 100.
    const int next = m_nCount + 9 < m_nMax ? m_nCount + 10 : m_nMax;
    m_nCount = static_cast<uint8_t>(std::min(next, kMostAtOnce));
    onResetWnd();
}

void ZRN_LayerItemUse::onMinusClicked(Ref*)
{
    if (m_nCount <= 1)
        return;
    --m_nCount;
    onResetWnd();
}

void ZRN_LayerItemUse::onMinus10Clicked(Ref*)
{
    if (m_nCount <= 1)
        return;
    // Stops at 1: 10 and 11 both give 1, and 25 gives 15.
    m_nCount = m_nCount <= 10 ? 1 : static_cast<uint8_t>(m_nCount - 10);
    onResetWnd();
}

void ZRN_LayerItemUse::onClickedSure(Ref*, ControlEvent)
{
    if (!m_pItem)
        return;
    showLoading(15, nullptr);
    // The request names the box by its type id, not by the uid of the stack.
    ZRN_ItemDataCenter::getInstance()->send_box_item(m_pItem->getTypeID(), m_nCount);
    callThenClose(std::function<void()>());
}

void ZRN_LayerItemUse::onCloseClick(Ref*)
{
    callThenClose(std::function<void()>());
}

bool ZRN_LayerItemUse::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    // The members' own names are what the layout's names are matched with, so renaming one here
    // means renaming it in the layout.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu4);
    return false;
}

MenuHandler ZRN_LayerItemUse::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerItemUse, onCloseClick);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerItemUse, onPlus10Clicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerItemUse, onMinus10Clicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerItemUse, onPlusClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerItemUse, onMinusClicked);
    return nullptr;
}

ControlHandler ZRN_LayerItemUse::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerItemUse, onClickedSure);
    return nullptr;
}
