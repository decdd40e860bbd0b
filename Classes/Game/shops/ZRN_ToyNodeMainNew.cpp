/*
 * Draws one cell of the recruit window from the state of two controllers, which are looked up
 * again on every redraw. setShowType stores the kind and updateData keeps it; both go through
 * onResetWnd, which clears the optional parts and then hands over to the draw method for that
 * kind. A click passes the kind to the owner's callback and changes nothing in the cell. Nodes
 * come from the layout, and the helpers skip those that were not bound.
 */
#include "shops/ZRN_ToyNodeMainNew.h"

#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_QixiaInfo.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "shops/ZRN_FunctionToy.h"
#include "shops/ZRN_ShopBoxInfo.h"
#include "shops/ZRN_ToyIconConfigure.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <algorithm>

using namespace engine;

namespace
{
void show(Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

void setText(Label* label, const std::string& text)
{
    if (label)
        label->setString(text);
}

// Yields null when the manager is gone, when no controller has this type, or when the one found is
// of another class. Callers keep the result only for the length of one draw, so a controller that
// goes away leaves no stale pointer in the cell.
template <class C> C* controllerOf(int type)
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    return dynamic_cast<C*>(ZRN_FunctionManager::getInstance()->getFunctionByType(type));
}
} // namespace

ZRN_ToyNodeMainNew::ZRN_ToyNodeMainNew()
    : m_nShowType(kToyShowNone)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerNone;
    // The window raises the anchors of the guide's target cell itself.
    m_bForceTutorial = false;
}

ZRN_ToyNodeMainNew::~ZRN_ToyNodeMainNew() = default;

bool ZRN_ToyNodeMainNew::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    // Names are matched only for this cell as the target; a request for another owner is declined
    // at once.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprBG);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelItemFree);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeItemHave);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFlag1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCostItem1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCostItem2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHave1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDisCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDisCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelQixiaFree);
    return false;
}

MenuHandler ZRN_ToyNodeMainNew::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ToyNodeMainNew, onToyClicked1);
    return nullptr;
}

Size ZRN_ToyNodeMainNew::getNodeSize()
{
    // Static, so the measured size is shared by all callers and a table asking for it repeatedly
    // does not build a cell each time. The negative size is the starting value handed to
    // measureOnce.
    static Size cache(-1.f, -1.f);
    return measureOnce(
        cache, [] { return create(); }, [](ZRN_ToyNodeMainNew* cell) { return cell->m_pNodeSize.get(); });
}

void ZRN_ToyNodeMainNew::setShowType(int type)
{
    // Stored first, since onResetWnd at the end chooses the draw method by it.
    m_nShowType = type;
    const std::string icon = ZRN_ToyIconConfigure::getInstance()->getIconByTpye(static_cast<uint8_t>(type));
    // With no icon name, no bound sprite or no such frame, the background stays as it is and the
    // cell is still redrawn.
    if (!icon.empty() && m_pSprBG)
        if (SpriteFrame* frame = NSGameHelper::createSpriteFrameWithFrameCache(icon.c_str()))
            m_pSprBG->setSpriteFrame(frame);
    onResetWnd();
}

void ZRN_ToyNodeMainNew::updateData()
{
    onResetWnd();
}

void ZRN_ToyNodeMainNew::onToyClicked1(Ref*)
{
    // A copy: the click may close the window that holds this cell.
    const ClickCallback callback = m_clickCallback;
    if (callback)
        callback(m_nShowType);
}

std::string ZRN_ToyNodeMainNew::discountText(int32_t discount)
{
    // The division drops the remainder: 85 gives "8" and 80 gives "8" too. 0 and 100 fall outside
    // the range and give an empty text, which showDiscount takes as no badge.
    return discount >= 1 && discount <= 99 ? std::to_string(discount / 10) : std::string();
}

void ZRN_ToyNodeMainNew::showDiscount(int32_t discount)
{
    const std::string text = discountText(discount);
    // Returning is enough to leave the badge off, because onResetWnd has hidden it before any draw
    // method runs.
    if (text.empty())
        return;
    show(m_pNodeDisCount.get(), true);
    setText(m_pLabelDisCount.get(), text);
}

void ZRN_ToyNodeMainNew::onResetWnd()
{
    // The draw methods mostly switch parts on, so whatever an earlier state showed has to go
    // first. Without this a free-draw text or a discount badge would stay after the state behind
    // it had ended.
    setText(m_pLabelItemFree.get(), "");
    setText(m_pLabelQixiaFree.get(), "");
    show(m_pNodeCost.get(), false);
    show(m_pNodeItemHave.get(), false);
    show(m_pNodeDisCount.get(), false);
    switch (m_nShowType)
    {
    case kToyShowQixiaLimited:
    case kToyShowQixiaPoints:
        drawQixia();
        break;
    case kToyShowToken:
        drawToken();
        break;
    case kToyShowSingle:
    case kToyShowTen:
    case kToyShowTwenty:
        drawGold();
        break;
    // A cell whose kind is still kToyShowNone ends here and keeps the cleared look.
    default:
        break;
    }
}

void ZRN_ToyNodeMainNew::drawQixia()
{
    auto* event = controllerOf<ZRN_FunctionQixia>(kPartnerDrawType);
    // The two event kinds differ only in which info they read. Either a missing controller or a
    // missing info ends the draw with the cell cleared.
    const ZRN_QixiaInfo* info =
        event ? (m_nShowType == kToyShowQixiaLimited ? event->getInfoQXLX() : event->getInfoQXJF()) : nullptr;
    if (!info)
        return;
    const uint32_t free = info->getFreeTime();
    // The mark follows the count in both directions, so it goes out once the last free draw is
    // used; the text needs no such step, as onResetWnd has emptied it.
    show(m_pNodeFlag1.get(), free != 0);
    if (free != 0)
        setText(m_pLabelQixiaFree.get(), ZRN_ResWindow::formatString("免费%u次", free));
}

bool ZRN_ToyNodeMainNew::drawToken()
{
    auto* toy = controllerOf<ZRN_FunctionToy>(ZRN_FunctionToy::kFunctionType);
    if (!toy)
        return false;
    const int left = toy->getItemFreeCurTime();
    // The owned-token node and the free-draw text exclude each other. With 2 of 3 free draws left
    // the label reads "免费2/3次" and the node is hidden; with 0 left the label stays empty and the
    // node shows.
    show(m_pNodeItemHave.get(), left < 1);
    if (left > 0)
        setText(m_pLabelItemFree.get(), formatString("免费%d/%d次", left, static_cast<int>(toy->getItemFreeMaxTime())));
    // The cost area was hidden by onResetWnd and comes back only when box data is there to give
    // the tokens needed per draw.
    if (const ZRN_ShopBoxInfo* box = toy->getShopBoxInfo())
    {
        setText(m_pLabelCount1.get(), formatString("%d", box->getItemCount()));
        setText(m_pLabelHave1.get(), formatString("%d", static_cast<int>(toy->getCostItem())));
        show(m_pNodeCost.get(), true);
        // Lit when the player owns at least one token or has a free draw left; the number of
        // tokens a draw needs is not compared.
        show(m_pNodeFlag1.get(), toy->getCostItem() > 0 || left > 0);
        show(m_pCostItem1.get(), true);
        show(m_pCostItem2.get(), false);
    }
    return true;
}

bool ZRN_ToyNodeMainNew::drawGold()
{
    auto* toy = controllerOf<ZRN_FunctionToy>(ZRN_FunctionToy::kFunctionType);
    if (!toy)
        return false;
    // May be null; prices and discounts are then skipped, while the free state and countdown of
    // the single draw are still shown, as they come from the controller.
    const ZRN_ShopBoxInfo* box = toy->getShopBoxInfo();
    if (m_nShowType == kToyShowSingle)
    {
        const bool free = toy->hasFreetime();
        if (free)
        {
            setText(m_pLabelItemFree.get(), "免费1次");
            NSGameHelper::setLabelColor(m_pLabelItemFree.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, 3);
        }
        else
        {
            const ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
            const int64_t now = socket ? socket->getServerTime() : 0;
            // The countdown is the ready time minus the server time, taken in 64 bits so that a
            // ready time already past gives a negative number, which max turns into 0. A ready
            // time of 1000 at server time 400 leaves 600 seconds; at 1200 it leaves 0.
            const int64_t left = std::max<int64_t>(0, int64_t{toy->getFreeBoxShopTime()} - now);
            setText(m_pLabelItemFree.get(),
                    NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(left)) + " 后免费");
            NSGameHelper::setLabelColor(m_pLabelItemFree.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, 4);
        }
        if (box)
        {
            setText(m_pLabelCount1.get(), formatString("%d", box->getCost1()));
            showDiscount(box->getDiscount());
        }
        show(m_pNodeFlag1.get(), free);
    }
    else if (box)
    {
        // onResetWnd sends only the single, ten and twenty kinds here, so whatever is not ten in
        // this branch is twenty.
        const bool ten = m_nShowType == kToyShowTen;
        setText(m_pLabelCount1.get(), formatString("%d", ten ? box->getCost10() : box->getCost20()));
        showDiscount(ten ? box->getDisCount10() : box->getDisCount20());
    }
    // The price label is shared with drawToken, so the icons must be switched as a pair: gold on
    // and token off here, the reverse there.
    show(m_pNodeCost.get(), true);
    show(m_pCostItem2.get(), true);
    show(m_pCostItem1.get(), false);
    return true;
}
