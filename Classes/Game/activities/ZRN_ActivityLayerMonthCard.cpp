/*
 * Shows two month cards and lets the player draw each one's gold for the day. Nothing about the
 * cards is stored here: onResetWnd and draw both read the recharge function's record, so the pane
 * is as current as that record. A tap goes through draw to the server, the draw's reply makes the
 * pane request the record anew, and the reply to that marks the window for redrawing. Both cards
 * run through the same showCard and draw, told apart by kCard25 and kCard50.
 */
#include "activities/ZRN_ActivityLayerMonthCard.h"

#include <string>

#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_MonthCardInfo.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
constexpr NSGameHelper::LabelOutLineColor kOutline = 0;
constexpr uint8_t kOutlineWidth = 2;
constexpr int kLoadingSeconds = 15;
} // namespace

ZRN_ActivityLayerMonthCard::ZRN_ActivityLayerMonthCard()
{
    // Layout and message numbers are set here, before create passes the object to initialised.
    m_szResPath = "res/activity_layer_monthcard.ccbi";
    msgRegister(ZRN_FunctionRechargeShop::kMonthCardReply);
    msgRegister(ZRN_FunctionRechargeShop::kDrawReply);
}

ZRN_ActivityLayerMonthCard::~ZRN_ActivityLayerMonthCard() = default;

ZRN_ActivityLayerMonthCard* ZRN_ActivityLayerMonthCard::create()
{
    return initialised(new ZRN_ActivityLayerMonthCard());
}

bool ZRN_ActivityLayerMonthCard::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtn25);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtn50);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeft25);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeft50);
    // The two rows of four: "m_pLabel25_1" .. "m_pLabel50_4".
    for (int index = 0; index < 4; ++index)
    {
        // Layout names count from 1 and the arrays from 0, so "m_pLabel25_3" lands in
        // m_pLabel25[2]. Each pass tries the same suffix for both cards.
        const std::string suffix = "_" + std::to_string(index + 1);
        if (("m_pLabel25" + suffix) == memberName)
            return assignMember(m_pLabel25[index], node, memberName, __FILE__, __func__, __LINE__);
        if (("m_pLabel50" + suffix) == memberName)
            return assignMember(m_pLabel50[index], node, memberName, __FILE__, __func__, __LINE__);
    }
    return false;
}

engine::ControlHandler ZRN_ActivityLayerMonthCard::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerMonthCard, onLingqu25Click);
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerMonthCard, onLingqu50Click);
    return nullptr;
}

void ZRN_ActivityLayerMonthCard::onFinishedInitialize()
{
    for (int index = 0; index < 4; ++index)
    {
        // Outlines are set once; later redraws change only the text.
        NSGameHelper::setLabelOutLineColor(m_pLabel25[index].get(), kOutline, kOutlineWidth);
        NSGameHelper::setLabelOutLineColor(m_pLabel50[index].get(), kOutline, kOutlineWidth);
    }
    onResetWnd();
}

// Takes the layout's numbering, 1 to 4, and gives null outside it. A card other than kCard25 is
// treated as the 50 card, as in the other getters.
engine::Label* ZRN_ActivityLayerMonthCard::getLabel(int card, int index) const
{
    if (index < 1 || index > 4)
        return nullptr;
    return card == kCard25 ? m_pLabel25[index - 1].get() : m_pLabel50[index - 1].get();
}

// Null without a manager or when the function found is of another class; both callers that read
// the record then behave as if there were no cards.
ZRN_FunctionRechargeShop* ZRN_ActivityLayerMonthCard::rechargeShop()
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    return dynamic_cast<ZRN_FunctionRechargeShop*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionRechargeShop::kFunctionType));
}

void ZRN_ActivityLayerMonthCard::onResetWnd()
{
    const ZRN_FunctionRechargeShop* shop = rechargeShop();
    const ZRN_MonthCardInfo* cards = shop ? shop->getMonthCardInfo() : nullptr;
    if (!cards)
    {
        // Without a record both rows are still filled, as cards not opened with price and gold 0,
        // so the layout's own texts do not show through and both buttons are off.
        showCard(kCard25, 0, false, 0, 0);
        showCard(kCard50, 0, false, 0, 0);
        return;
    }
    showCard(kCard25, cards->getLeftDays25(), cards->getIsDraw25() != 0, cards->getCardPrice25(),
             cards->getDrawGold1Day25());
    showCard(kCard50, cards->getLeftDays50(), cards->getIsDraw50() != 0, cards->getCardPrice50(),
             cards->getDrawGold1Day50());
}

void ZRN_ActivityLayerMonthCard::showCard(int card, int daysLeft, bool drawn, int price, int goldPerDay)
{
    // Days left alone decide ownership. With 12 days and nothing drawn the row reads "剩余12天" and
    // "今日可领取" and the button is on; with 0 days it reads "未开通" and the button is off, whatever the
    // drawn flag says.
    const bool owned = daysLeft > 0;
    if (engine::Label* left = getLeftLabel(card))
        left->setString(owned ? "剩余" + std::to_string(daysLeft) + "天" : "未开通");
    // The order is that of labels 1 to 4. In the last text ownership is tested before the drawn
    // flag, so a lapsed card asks for a recharge and does not claim that today's gold was taken.
    const std::string texts[4] = {
        std::to_string(card == kCard25 ? 25 : 50) + "元月卡",
        "售价" + std::to_string(price) + "元",
        "每日领取" + std::to_string(goldPerDay) + "元宝",
        !owned ? "充值开通后每日可领" : drawn ? "今日已领取" : "今日可领取",
    };
    for (int index = 1; index <= 4; ++index)
        if (engine::Label* label = getLabel(card, index))
            label->setString(texts[index - 1]);
    if (engine::ControlButton* button = getButton(card))
    {
        // Only the disabled title is set, as this is the one that varies: "已领取" after today's
        // draw, plain "领取" for a card that is not owned.
        button->setTitleForState(owned && drawn ? "已领取" : "领取", engine::ControlState::Disabled);
        button->setEnabled(owned && !drawn);
    }
}

// Checks the record again and does not rely on the button, whose state dates from the last redraw.
// No record, no days left or gold already drawn ends it without a message or a request.
void ZRN_ActivityLayerMonthCard::draw(int card)
{
    ZRN_FunctionRechargeShop* shop = rechargeShop();
    const ZRN_MonthCardInfo* cards = shop ? shop->getMonthCardInfo() : nullptr;
    if (!cards)
        return;
    const int daysLeft = card == kCard25 ? cards->getLeftDays25() : cards->getLeftDays50();
    const bool drawn = (card == kCard25 ? cards->getIsDraw25() : cards->getIsDraw50()) != 0;
    if (daysLeft <= 0 || drawn)
        return;
    showLoading(kLoadingSeconds, nullptr);
    // The card constants double as the values sent to the server, so they cannot be renumbered
    // freely.
    shop->send_draw_monthcard(static_cast<int8_t>(card));
}

void ZRN_ActivityLayerMonthCard::onLingqu25Click(engine::Ref*, engine::ControlEvent)
{
    draw(kCard25);
}

void ZRN_ActivityLayerMonthCard::onLingqu50Click(engine::Ref*, engine::ControlEvent)
{
    draw(kCard50);
}

void ZRN_ActivityLayerMonthCard::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    switch (number)
    {
    case ZRN_FunctionRechargeShop::kDrawReply:
        // The overlay goes down on the draw's reply already, not on the card record that follows.
        // The reply's result is not looked at, so a refused draw refreshes the cards too.
        removeLoading();
        if (ZRN_FunctionRechargeShop* shop = rechargeShop())
            shop->send_monthcard_info();
        break;
    case ZRN_FunctionRechargeShop::kMonthCardReply:
        // The body is not parsed here; the redraw takes its values from the recharge function.
        dirtyWindow();
        break;
    default:
        break;
    }
}
