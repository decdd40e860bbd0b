/*
 * Lets the player choose a count and hands it to a callback. The opener sets the maximum and the
 * usable limit first and then calls fix, since the setters neither clamp nor redraw. The step
 * buttons go through fix too, which bounds the count, rewrites the labels and the warning, and
 * ends in refreshButtons. OK passes the count on and closes; the close button closes without
 * calling back.
 */
#include "adventure/ZRN_SupplementLayerSet.h"

#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <algorithm>

using namespace engine;

ZRN_SupplementLayerSet::ZRN_SupplementLayerSet()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_SupplementLayerSet::~ZRN_SupplementLayerSet() = default;

ZRN_SupplementLayerSet* ZRN_SupplementLayerSet::create()
{
    return initialised(new ZRN_SupplementLayerSet());
}

// The bounds apply in order: at least 1, then the smaller of the maximum and 100, then the usable
// limit. With a maximum of 250 and a usable limit of 7, a step of 10 from 1 gives 11, which is cut
// to 7 with the warning shown. A maximum of 0 gives a count of 0.
void ZRN_SupplementLayerSet::fix(int delta)
{
    int n = m_nCount + delta;
    if (n <= 0)
        n = 1;
    if (n > m_nMax || n > kMostAtOnce)
        n = std::min(m_nMax, kMostAtOnce);
    m_nCount = n;
    // A usable limit below 1 switches this bound off.
    const bool atLimit = m_nMaxCanUse >= 1 && m_nCount >= m_nMaxCanUse;
    if (atLimit)
        m_nCount = m_nMaxCanUse;
    if (m_pNodeWarning)
        m_pNodeWarning->setVisible(atLimit);
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%d", m_nCount));
    if (m_pLabelLeftCount)
        m_pLabelLeftCount->setString(formatString("%d", m_nMax));
    refreshButtons();
}

bool ZRN_SupplementLayerSet::isWarningShown() const
{
    return m_pNodeWarning && m_pNodeWarning->isVisible();
}

void ZRN_SupplementLayerSet::onResetWnd()
{
    refreshButtons();
}

void ZRN_SupplementLayerSet::refreshButtons()
{
    for (MenuItem* minus : {m_pMenu1.get(), m_pMenu2.get()})
        if (minus)
            minus->setEnabled(m_nCount > 1);
    // The usable limit plays no part here, so a plus press at it runs fix and returns to the same
    // count.
    for (MenuItem* plus : {m_pMenu3.get(), m_pMenu4.get()})
        if (plus)
            plus->setEnabled(m_nCount < m_nMax && m_nCount <= kMostAtOnce - 1);
}

void ZRN_SupplementLayerSet::onMinusClicked(Ref*)
{
    fix(-1);
}

void ZRN_SupplementLayerSet::onPlusClicked(Ref*)
{
    fix(1);
}

void ZRN_SupplementLayerSet::onPlus10Clicked(Ref*)
{
    fix(10);
}

void ZRN_SupplementLayerSet::onMinus10Clicked(Ref*)
{
    fix(-10);
}

void ZRN_SupplementLayerSet::onExchangeClicked(Ref*, ControlEvent)
{
    // The closure holds copies, so running it reads no member of this window. Without a callback
    // it stays empty and OK just closes.
    const std::function<void(int)> callback = m_okCallback;
    const int count = m_nCount;
    std::function<void()> call;
    if (callback)
        call = [callback, count] { callback(count); };
    callThenClose(call);
}

void ZRN_SupplementLayerSet::onCloseClick(Ref*)
{
    callThenClose(std::function<void()>());
}

bool ZRN_SupplementLayerSet::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeWarning);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu4);
    return false;
}

MenuHandler ZRN_SupplementLayerSet::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_SupplementLayerSet, onCloseClick);
    ZRN_RESOLVE_MENU(selectorName, ZRN_SupplementLayerSet, onMinusClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_SupplementLayerSet, onPlusClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_SupplementLayerSet, onPlus10Clicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_SupplementLayerSet, onMinus10Clicked);
    return nullptr;
}

ControlHandler ZRN_SupplementLayerSet::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_SupplementLayerSet, onExchangeClicked);
    return nullptr;
}
