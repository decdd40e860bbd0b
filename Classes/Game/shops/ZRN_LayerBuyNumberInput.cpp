/*
 * Lets the player choose a count and passes it on through a callback, without sending anything
 * itself. setGoodsTemplate fixes the goods and the limit, the plus and minus handlers change
 * m_nCount, and each of them ends in onResetWnd, which caps the count and redraws labels and
 * buttons. m_nLeftTimes carries the limit: a negative value means there is none, zero or more is
 * the number left.
 */
#include "shops/ZRN_LayerBuyNumberInput.h"

#include "framework/windows/NSGameHelper.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_ShopGoodsTemplate.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <algorithm>

using namespace engine;

ZRN_LayerBuyNumberInput::ZRN_LayerBuyNumberInput(uint16_t shopId)
    : m_nShopId(shopId)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerBuyNumberInput::~ZRN_LayerBuyNumberInput() = default;

ZRN_LayerBuyNumberInput* ZRN_LayerBuyNumberInput::create(uint16_t shopId)
{
    return initialised(new ZRN_LayerBuyNumberInput(shopId));
}

void ZRN_LayerBuyNumberInput::setGoodsTemplate(ZRN_ShopGoodsTemplate* goods)
{
    m_pGoods = goods;
    if (!goods)
        return;
    if (goods->hasFixedPrice())
    {
        // The count starts over at 1, and -1 makes limited() false, so only kMostAtOnce caps it.
        m_nCount = 1;
        m_nLeftTimes = -1;
    }
    else
        m_nLeftTimes = goods->getLeftBuyTimes();
    if (m_pLabelLeftTimes)
        m_pLabelLeftTimes->setString(limited() ? formatString("今日可购买%d次", m_nLeftTimes) : "");
    NSGameHelper::setMoneyIcon(m_pMoneyIcon.get(), goods->getCoinType());
    onResetWnd();
}

void ZRN_LayerBuyNumberInput::onResetWnd()
{
    // The handlers may overshoot and rely on this cap: without a limit, 95 plus ten gives 105,
    // which still fits in uint8_t and comes down to 100 here.
    m_nCount = static_cast<uint8_t>(std::min<int>(m_nCount, kMostAtOnce));
    for (MenuItem* minus : {m_pMenu1.get(), m_pMenu2.get()})
        if (minus)
            minus->setEnabled(m_nCount > 1);
    // With 5 purchases left the plus buttons go dead at 5; without a limit they do so at 100.
    const bool more = limited() ? m_nCount < m_nLeftTimes : m_nCount < kMostAtOnce;
    for (MenuItem* plus : {m_pMenu3.get(), m_pMenu4.get()})
        if (plus)
            plus->setEnabled(more);
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%d", static_cast<int>(m_nCount)));
    if (m_pLabelGain && m_pGoods)
        m_pLabelGain->setString(formatString("%u", ZRN_FunctionItemShop::totalPrice(m_pGoods, m_nCount)));
}

void ZRN_LayerBuyNumberInput::onPlusClicked(Ref*)
{
    if (!limited() || m_nCount < m_nLeftTimes)
        ++m_nCount;
    onResetWnd();
}

// With 25 left, a count of 1 goes to 11, and 21 goes to 25, since 21 + 9 is not below 25. The
// bound of 255 keeps the cast to uint8_t from wrapping.
void ZRN_LayerBuyNumberInput::onPlus10Clicked(Ref*)
{
    if (!limited())
        m_nCount = static_cast<uint8_t>(m_nCount + 10);
    else if (m_nCount < m_nLeftTimes)
        m_nCount = static_cast<uint8_t>(m_nCount + 9 < m_nLeftTimes ? m_nCount + 10 : std::min(m_nLeftTimes, 255));
    onResetWnd();
}

void ZRN_LayerBuyNumberInput::onMinusClicked(Ref*)
{
    if (m_nCount >= 2)
        --m_nCount;
    onResetWnd();
}

void ZRN_LayerBuyNumberInput::onMinus10Clicked(Ref*)
{
    // 11 is the least count that can lose ten and still leave 1; from 2 to 10 the count drops
    // straight to 1.
    if (m_nCount >= 2)
        m_nCount = m_nCount >= 11 ? static_cast<uint8_t>(m_nCount - 10) : 1;
    onResetWnd();
}

void ZRN_LayerBuyNumberInput::onExchangeClicked(Ref*, ControlEvent)
{
    std::function<void()> call;
    // The lambda copies its values, so the call needs nothing from the window while that closes.
    // Without a callback the function stays empty, just as onCloseClick passes it.
    if (m_okCallback)
        call = [callback = m_okCallback, shopId = m_nShopId, goods = m_pGoods, count = m_nCount] {
            callback(shopId, goods, count);
        };
    callThenClose(call);
}

void ZRN_LayerBuyNumberInput::onCloseClick(Ref*)
{
    callThenClose(std::function<void()>());
}

bool ZRN_LayerBuyNumberInput::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftTimes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGain);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMoneyIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu4);
    return false;
}

MenuHandler ZRN_LayerBuyNumberInput::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerBuyNumberInput, onPlusClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerBuyNumberInput, onMinusClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerBuyNumberInput, onPlus10Clicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerBuyNumberInput, onMinus10Clicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerBuyNumberInput, onCloseClick);
    return nullptr;
}

ControlHandler ZRN_LayerBuyNumberInput::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    // The OK button is a control with an event argument, so it is resolved here and not among the
    // menu items.
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerBuyNumberInput, onExchangeClicked);
    return nullptr;
}
