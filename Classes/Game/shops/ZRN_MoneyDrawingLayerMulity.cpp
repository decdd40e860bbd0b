/*
 * Lets the player pick a number of drawings and hands it to a callback. The step buttons and
 * setMax go through fix, which keeps the count within its bounds, rewrites the count and gold
 * labels and then has onResetWnd switch the buttons to match. The gold total comes from the
 * function found in onFinishedInitialize, so a call to fix before that leaves the gold label as it
 * was. The drawings already made today are read from the role data at each use and not kept here.
 */
#include "shops/ZRN_MoneyDrawingLayerMulity.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_FunctionChangeCoin.h"
#include "shops/ZRN_MoneyDrawingLayerMain.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <algorithm>

using namespace engine;

ZRN_MoneyDrawingLayerMulity::ZRN_MoneyDrawingLayerMulity()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_MoneyDrawingLayerMulity::~ZRN_MoneyDrawingLayerMulity() = default;

ZRN_MoneyDrawingLayerMulity* ZRN_MoneyDrawingLayerMulity::create()
{
    return initialised(new ZRN_MoneyDrawingLayerMulity());
}

void ZRN_MoneyDrawingLayerMulity::onFinishedInitialize()
{
    m_pFunction = dynamic_cast<ZRN_FunctionChangeCoin*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionChangeCoin::kFunctionType));
    const int limit = ZRN_MoneyDrawingLayerMain::vipDrawLimit();
    // The drawings made can exceed the limit, for example when no VIP row gives a limit of 0, so
    // the rest is floored: 12 made of 10 shows 0/10.
    const int left = std::max(0, limit - static_cast<int>(ZRN_RoleData::getInstance()->getCoinBuyTimes()));
    if (m_pLabelLeftTimes)
        m_pLabelLeftTimes->setString(formatString("剩余次数:%d/%d", left, limit));
}

MenuItem* ZRN_MoneyDrawingLayerMulity::getMenu(int index) const
{
    const RefPtr<MenuItem>* menus[] = {&m_pMenu1, &m_pMenu2, &m_pMenu3, &m_pMenu4};
    // The index counts from 1 like the member names, so 1 gives m_pMenu1 and 4 gives m_pMenu4; 0
    // or 5 gives null.
    return index >= 1 && index <= 4 ? menus[index - 1]->get() : nullptr;
}

void ZRN_MoneyDrawingLayerMulity::setMax(int most)
{
    // std::clamp in fix needs its upper bound to be no lower than its lower bound of 1, so a
    // maximum of 0 is raised to 1.
    m_nMax = std::max(1, most);
    // A delta of 0 fits the present count to the new bound and redraws: a count of 8 under a new
    // maximum of 5 becomes 5.
    fix(0);
}

void ZRN_MoneyDrawingLayerMulity::fix(int delta)
{
    // A step past a bound lands on it: with a maximum of 12, a count of 5 goes to 12 on plus ten
    // and to 1 on minus ten.
    m_nCount = std::clamp(m_nCount + delta, 1, m_nMax);
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%d", m_nCount));
    if (m_pLabelGain && m_pFunction)
    {
        // Drawings are numbered through the day from 1, so 3 made and a count of 5 ask for the
        // total of numbers 4 to 8.
        const int made = ZRN_RoleData::getInstance()->getCoinBuyTimes();
        m_pLabelGain->setString(formatString("%d", m_pFunction->caculateTotalMoney(made + 1, made + m_nCount)));
    }
    onResetWnd();
}

void ZRN_MoneyDrawingLayerMulity::onResetWnd()
{
    // Both minus items share one test; at a count of 2 minus ten stays enabled and the clamp takes
    // the count to 1.
    for (MenuItem* minus : {m_pMenu1.get(), m_pMenu2.get()})
        if (minus)
            minus->setEnabled(m_nCount > 1);
    for (MenuItem* plus : {m_pMenu3.get(), m_pMenu4.get()})
        if (plus)
            plus->setEnabled(m_nCount < m_nMax);
}

void ZRN_MoneyDrawingLayerMulity::onMinusClicked(Ref*)
{
    fix(-1);
}

void ZRN_MoneyDrawingLayerMulity::onPlusClicked(Ref*)
{
    fix(1);
}

void ZRN_MoneyDrawingLayerMulity::onPlus10Clicked(Ref*)
{
    fix(10);
}

void ZRN_MoneyDrawingLayerMulity::onMinus10Clicked(Ref*)
{
    fix(-10);
}

void ZRN_MoneyDrawingLayerMulity::onExchangeClicked(Ref*, ControlEvent)
{
    // Calling an empty std::function throws, so a click before setOkCallback is ignored.
    if (m_okCallback)
        m_okCallback(m_nCount);
}

void ZRN_MoneyDrawingLayerMulity::onCloseClick(Ref*)
{
    popWindow();
}

bool ZRN_MoneyDrawingLayerMulity::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftTimes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGain);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu4);
    return false;
}

MenuHandler ZRN_MoneyDrawingLayerMulity::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_MoneyDrawingLayerMulity, onCloseClick);
    ZRN_RESOLVE_MENU(selectorName, ZRN_MoneyDrawingLayerMulity, onMinusClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_MoneyDrawingLayerMulity, onPlusClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_MoneyDrawingLayerMulity, onPlus10Clicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_MoneyDrawingLayerMulity, onMinus10Clicked);
    return nullptr;
}

ControlHandler ZRN_MoneyDrawingLayerMulity::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_MoneyDrawingLayerMulity, onExchangeClicked);
    return nullptr;
}
