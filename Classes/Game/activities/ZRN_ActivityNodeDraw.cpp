/*
 * Shows one draw of a welfare activity as a row: what it costs, what it gives, how often it can
 * still be taken, and a collect button. init picks the layout from the draw's type before loading;
 * once loaded, onFinishedInitialize empties the icon slots and onResetWnd dispatches on the type
 * again to fill them. The count is written on each reset, the icons only when the draw is another
 * one. A click hands the draw to the callback; the row itself changes nothing.
 */
#include "activities/ZRN_ActivityNodeDraw.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "activities/ZRN_AcitivityData.h"
#include "activities/ZRN_ActivityCallBackProcess.h"
#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_SystemIntegrate.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "items/ZRN_ItemDataCenter.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
constexpr uint8_t kPropsContainer = 19;

// Tells the integrate item apart, whose counts pack two numbers: the integrate type in the high 16
// bits, the amount in the low 16. 0x00030064 is type 3, amount 100.
bool isIntegrate(uint16_t itemId)
{
    return itemId == ZRN_DataConfigure::getInstance()->getItemIntegrateID();
}

void showNode(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

void setEnabled(engine::ControlButton* button, bool enabled)
{
    if (button)
        button->setEnabled(enabled);
}
} // namespace

// Gives what the player holds of an item id. Coin, gold and badge are read from the role, and gold
// includes bonus gold; any other id is counted in the item container.
uint32_t getSelfNum(uint16_t itemId)
{
    const ZRN_DataConfigure* constants = ZRN_DataConfigure::getInstance();
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    if (itemId == constants->getItemCoinID())
        return role->getCoin();
    if (itemId == constants->getItemGoldID())
        return role->getGold() + role->getGoldBonus();
    if (itemId == constants->getItemReputationID())
        return role->getBadge();
    return ZRN_ItemDataCenter::getInstance()->getItemCountByTid(kPropsContainer, itemId);
}

ZRN_ActivityNodeDraw::ZRN_ActivityNodeDraw()
{
    // Serves rows built without a draw; init overrides it when there is one.
    m_szResPath = layoutOf(0xFF);
}

ZRN_ActivityNodeDraw::~ZRN_ActivityNodeDraw() = default;

const char* ZRN_ActivityNodeDraw::layoutOf(uint8_t type)
{
    switch (type)
    {
    case ZRN_AcitivityData::kTypeDescription:
        return "res/fuli_node_des.ccbi";
    case ZRN_AcitivityData::kTypeExchange:
        return "res/fuli_node_exchange.ccbi";
    case ZRN_AcitivityData::kTypeTotalPay:
        return "res/fuli_node_totalpay.ccbi";
    case ZRN_AcitivityData::kTypeSpecificPay:
        return "res/fuli_node_specificpay.ccbi";
    case ZRN_AcitivityData::kTypePayDays:
        return "res/fuli_node_paydays.ccbi";
    case ZRN_AcitivityData::kTypeExchangeMore:
        return "res/fuli_node_exchangemore.ccbi";
    case ZRN_AcitivityData::kTypeTotalConsume:
    case ZRN_AcitivityData::kTypeTotalConsume2:
        return "res/fuli_node_totalconsume.ccbi";
    case ZRN_AcitivityData::kTypeGet:
        return "res/fuli_node_get.ccbi";
    default:
        return "res/fuli_node_consumeback.ccbi";
    }
}

ZRN_ActivityNodeDraw* ZRN_ActivityNodeDraw::create(ZRN_ActivityDraw* draw)
{
    auto* row = new ZRN_ActivityNodeDraw();
    // The draw goes in before initialised, since init needs its type for the layout and
    // onFinishedInitialize fills the row from it.
    row->m_pDraw = draw;
    return initialised(row);
}

bool ZRN_ActivityNodeDraw::init()
{
    if (m_pDraw)
        m_szResPath = layoutOf(m_pDraw->getType());
    return ZRN_ResWindow::init();
}

engine::Size ZRN_ActivityNodeDraw::getUnitSize()
{
    static engine::Size s_size(-1.f, -1.f);
    // Measures a row without a draw: one size serves all types, though their layouts differ.
    return measureOnce(s_size, [] { return ZRN_ActivityNodeDraw::create(nullptr); },
                       [](ZRN_ActivityNodeDraw* row) { return row->m_pSize.get(); });
}

bool ZRN_ActivityNodeDraw::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // These two layout names lack the m_p prefix of their members, so they are compared by hand.
    if (std::strcmp(memberName, "size") == 0)
        return assignMember(m_pSize, node, "size", __FILE__, __func__, __LINE__);
    if (std::strcmp(memberName, "status") == 0)
        return assignMember(m_pStatus, node, "status", __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMutilCollect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon0);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCover0);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCover1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCover2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCancollect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCollectBt);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprPos1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprPos2);
    return false;
}

engine::ControlHandler ZRN_ActivityNodeDraw::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityNodeDraw, onClickCollect);
    return nullptr;
}

engine::Node* ZRN_ActivityNodeDraw::getIcon(int slot) const
{
    const engine::RefPtr<engine::Node>* slots[kIconSlots] = {&m_pIcon0, &m_pIcon1, &m_pIcon2, &m_pIcon3};
    return slot >= 0 && slot < kIconSlots ? slots[slot]->get() : nullptr;
}

// Null once the icons of this draw are in place. addItem ignores a null node, so the fill methods
// can run on each reset without adding icons twice.
engine::Node* ZRN_ActivityNodeDraw::iconSlot(int slot) const
{
    return m_bAddIcons ? getIcon(slot) : nullptr;
}

engine::Node* ZRN_ActivityNodeDraw::getCover(int slot) const
{
    const engine::RefPtr<engine::Node>* covers[kCoverSlots] = {&m_pNodeCover0, &m_pNodeCover1, &m_pNodeCover2};
    return slot >= 0 && slot < kCoverSlots ? covers[slot]->get() : nullptr;
}

engine::Node* ZRN_ActivityNodeDraw::getSprPos(int which) const
{
    return which == 1 ? m_pSprPos1.get() : m_pSprPos2.get();
}

void ZRN_ActivityNodeDraw::onFinishedInitialize()
{
    for (int slot = 0; slot < kIconSlots; ++slot)
        if (engine::Node* icon = getIcon(slot))
            icon->removeAllChildren();
    // Forgetting the draw forces onResetWnd to make the icons again for the slots just emptied.
    m_pIconsFor = nullptr;
    onResetWnd();
}

void ZRN_ActivityNodeDraw::setCallBackProcess(ZRN_ActivityCallBackProcess* callBack)
{
    m_pCallBack = callBack;
}

// The layout stays the one init chose, so a new draw must be of a type that uses the same layout.
void ZRN_ActivityNodeDraw::setDraw(ZRN_ActivityDraw* draw)
{
    m_pDraw = draw;
    onResetWnd();
}

void ZRN_ActivityNodeDraw::addItem(ZRN_RewardData* reward, engine::Node* node)
{
    if (!reward || !node)
        return;
    ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
    if (!icon)
        return;
    icon->setTid(reward->getValue(), 1, 0);
    const uint32_t amount = reward->getCount();
    icon->setCount(isIntegrate(reward->getValue()) ? (amount & 0xFFFF) : amount);
    node->addChild(icon);
}

void ZRN_ActivityNodeDraw::setCountLabel(engine::Label* label, const ZRN_ActivityDraw& draw)
{
    if (!label)
        return;
    if (draw.isUnlimited())
    {
        label->setString("无限");
        return;
    }
    // Shows the remaining times over the maximum: with 2 of 5 used the label reads 3/5.
    const int left = static_cast<int>(draw.getMaxDrawTimes()) - static_cast<int>(draw.getAlreadyDrawTimes());
    label->setString(std::to_string(left) + "/" + std::to_string(draw.getMaxDrawTimes()));
}

// Walks the first cost set only, adds an icon per entry and lowers timesLeft to the number of
// exchanges the player can pay for. With timesLeft 10, holding 100 against a cost of 30 allows 3
// and holding 50 against 20 allows 2, so 2 remains. Null slots skip the icons, but the counting
// still runs. Returns the number of entries walked, including those with a zero count.
int ZRN_ActivityNodeDraw::fillExchangeCosts(const ZRN_ActivityDraw& draw, engine::Node* const* slots, int slotCount,
                                            uint32_t& timesLeft, bool& firstAffordable)
{
    // Stays true if there is no cost or the first entry costs nothing.
    firstAffordable = true;
    if (draw.getCostInfo().empty())
        return 0;
    engine::RefArray* entries = draw.getCostInfo().at(0)->getRewardArray();
    const int walked = std::min<int>(slotCount, static_cast<int>(entries->count()));
    for (int k = 0; k < walked; ++k)
    {
        auto* entry = dynamic_cast<ZRN_RewardData*>(entries->objectAtIndex(static_cast<std::size_t>(k)));
        if (!entry || entry->getCount() == 0)
            continue;
        addItem(entry, slots[k]);
        uint32_t held = 0;
        uint32_t cost = entry->getCount();
        if (isIntegrate(entry->getValue()))
        {
            // The type has to be taken from the high bits before the next statement masks them
            // away.
            held = ZRN_Singleton<ZRN_SystemIntegrate>::getInstance()->getIntegrateByType(
                static_cast<uint16_t>(cost >> 16));
            cost &= 0xFFFF;
        }
        else
            held = getSelfNum(entry->getValue());
        // A packed count such as 0x00030000 is not zero as a whole but has amount 0, and would
        // divide by zero below.
        if (cost == 0)
            continue;
        const uint32_t affordable = held / cost;
        timesLeft = std::min(timesLeft, affordable);
        if (k == 0)
            firstAffordable = affordable >= 1;
    }
    return walked;
}

void ZRN_ActivityNodeDraw::onResetWnd()
{
    if (!m_pDraw)
        return;
    if (m_pMutilCollect)
        m_pMutilCollect->setString(m_pDraw->getDescription());
    // The icons follow the draw's rewards and costs, which a draw keeps: they are made again
    // only for another draw.
    m_bAddIcons = m_pIconsFor != m_pDraw.get();
    // Stored after the comparison; the other way round the flag would be false on every reset and
    // no icon would be made.
    m_pIconsFor = m_pDraw.get();
    if (m_bAddIcons)
        for (int slot = 0; slot < kIconSlots; ++slot)
            if (engine::Node* icon = getIcon(slot))
                icon->removeAllChildren();
    switch (m_pDraw->getType())
    {
    case ZRN_AcitivityData::kTypeExchange:
        fillExchange();
        break;
    case ZRN_AcitivityData::kTypeExchangeMore:
        fillExchangeMore();
        break;
    case ZRN_AcitivityData::kTypeGet:
        fillRewards(0);
        setEnabled(m_pCollectBt.get(), m_pDraw->getAlreadyDrawTimes() < m_pDraw->getMaxDrawTimes());
        setCountLabel(m_pCancollect.get(), *m_pDraw);
        break;
    default:
        fillRewards(0);
        if (m_pDraw->getCanDrawTimes() == 0)
            setEnabled(m_pCollectBt.get(), false);
        setCountLabel(m_pCancollect.get(), *m_pDraw);
        break;
    }
}

// Rewards past the fourth slot are not shown: starting at slot 1 leaves room for three.
void ZRN_ActivityNodeDraw::fillRewards(int firstSlot)
{
    int slot = firstSlot;
    for (ZRN_RewardData* reward : m_pDraw->getShownRewards())
    {
        if (slot >= kIconSlots)
            break;
        addItem(reward, iconSlot(slot++));
    }
}

void ZRN_ActivityNodeDraw::fillExchange()
{
    const ZRN_ActivityDraw& draw = *m_pDraw;
    // Starts from the draw's own limit, clamped at 0: with 5 of 3 used, -2 cast to unsigned would
    // be 4294967294 times.
    m_nTimesLeft = draw.isUnlimited() ? kUnlimitedTimes
                                      : static_cast<uint32_t>(std::max(0, draw.getMaxDrawTimes() - draw.getAlreadyDrawTimes()));
    setCountLabel(m_pCancollect.get(), draw);
    if (draw.getCostInfo().empty())
        return;
    // On a reset for the same draw these are all null, yet fillExchangeCosts still recounts what
    // the player can pay.
    engine::Node* const slots[kIconSlots] = {iconSlot(0), iconSlot(1), iconSlot(2), iconSlot(3)};
    bool firstAffordable = true;
    const int used = fillExchangeCosts(draw, slots, kIconSlots, m_nTimesLeft, firstAffordable);
    showNode(m_pNodeCover0.get(), !firstAffordable);
    setEnabled(m_pCollectBt.get(), m_nTimesLeft >= 1 && firstAffordable);
    // The number of costs decides which position node shows and where the reward goes: one cost
    // puts it in slot 1, two in slot 2.
    showNode(m_pSprPos1.get(), used == 1);
    showNode(m_pSprPos2.get(), used == 2);
    addFirstReward(draw, used, slots, kIconSlots);
}

void ZRN_ActivityNodeDraw::addFirstReward(const ZRN_ActivityDraw& draw, int used, engine::Node* const* slots,
                                          int slotCount)
{
    // The reward list always starts with its currencies, most of them 0: the first entry that
    // gives something is the one shown.
    const engine::RefVector<ZRN_RewardData> rewards = draw.getShownRewards();
    if (!rewards.empty() && used < slotCount)
        addItem(rewards.at(0), slots[used]);
}

void ZRN_ActivityNodeDraw::fillExchangeMore()
{
    const ZRN_ActivityDraw& draw = *m_pDraw;
    // Set first from the draw limit; the cost check below can only switch the button off again.
    setEnabled(m_pCollectBt.get(), draw.getAlreadyDrawTimes() < draw.getMaxDrawTimes());
    setCountLabel(m_pCancollect.get(), draw);
    ZRN_RewardData* cost = draw.getFirstCost();
    if (cost && cost->getCount() != 0)
    {
        addItem(cost, iconSlot(0));
        // Integer division: holding 9 against a cost of 10 gives 0 and is too little, holding 10
        // gives 1.
        const bool unaffordable = getSelfNum(cost->getValue()) / cost->getCount() < 1;
        showNode(m_pNodeCover0.get(), unaffordable);
        if (unaffordable)
            setEnabled(m_pCollectBt.get(), false);
    }
    // Slot 0 stays reserved for the cost even when there is none to show.
    fillRewards(1);
}

void ZRN_ActivityNodeDraw::onClickCollect(engine::Ref*, engine::ControlEvent)
{
    if (!m_pDraw)
        return;
    // m_nTimesLeft is worked out in fillExchange, so it is consulted for that type only.
    if (m_pDraw->getType() == ZRN_AcitivityData::kTypeExchange && m_nTimesLeft < 1)
    {
        showMessage("兑换次数已不足");
        return;
    }
    if (m_pCallBack)
        m_pCallBack->ActivityDrawClicked(m_pDraw.get());
}
