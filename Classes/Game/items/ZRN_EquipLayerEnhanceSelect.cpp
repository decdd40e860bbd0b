/*
 * Lets the player set up a refine run: attribute mask, mode and count. Every control changes one
 * of these values, redraws its own widgets and, for mode and count, recomputes the cost through
 * onResetWnd. That pass also leaves a status behind, and OK reads it to decide between calling
 * back and showing a shortage message. Widgets are checked for null before use, so the state stays
 * valid even where the layout lacks one.
 */
#include "items/ZRN_EquipLayerEnhanceSelect.h"

#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_EnhanceSwitchConfigure.h"
#include "items/ZRN_EquipEnhanceData.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_OnekeyEnhanceUpdateStep.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <string>

using namespace engine;

namespace
{
// Indexed by mode - 1, so the mode must stay within 1..3.
const char* const kModeNames[] = {"普通精炼", "大师精炼", "宗师精炼"};
// Mark k (2..5) stands for this bit of the mask.
constexpr uint8_t kMarkBits[] = {0, 8, 4, 2, 1};

ZRN_EnhanceSwitchConfigure* switches()
{
    return ZRN_EnhanceSwitchConfigure::getInstance();
}
} // namespace

ZRN_EquipLayerEnhanceSelect::ZRN_EquipLayerEnhanceSelect()
    : m_nMode(1)
    , m_nIndex(1)
    , m_nCount(1)
    , m_nMask(0)
    , m_nStatus(kAffordable)
    , m_pItem(nullptr)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_EquipLayerEnhanceSelect::~ZRN_EquipLayerEnhanceSelect() = default;

ZRN_EquipLayerEnhanceSelect* ZRN_EquipLayerEnhanceSelect::create()
{
    return initialised(new ZRN_EquipLayerEnhanceSelect());
}

void ZRN_EquipLayerEnhanceSelect::onFinishedInitialize()
{
    // The result is ignored on purpose of the default: without an entry for index 1 the count
    // stays at the constructor's 1.
    switches()->getCount(1, m_nCount);
    // With the initial mask of 0 this hides all the marks and disables OK until an attribute is
    // chosen.
    applyMask(m_nMask);
    showMode();
    showCount();
}

void ZRN_EquipLayerEnhanceSelect::setItemData(ZRN_ItemData* item)
{
    m_pItem = item;
    // The sorted order decides what each mask bit means. Label i belongs to mark i + 2, so the
    // first sorted attribute is bit 8 and the fourth is bit 1. Changing the order here would make
    // the labels disagree with the bits.
    const auto attributes =
        ZRN_OnekeyEnhanceUpdateStep::sortedByType(ZRN_OnekeyEnhanceUpdateStep::copyOf(item ? item->getAttributes() : nullptr));
    for (size_t i = 0; i < attributes.size() && i < kAttributes; ++i)
        if (m_pLabelAtt[i])
            m_pLabelAtt[i]->setString(ZRN_Attribute::getAttributeName(attributes[i].type) + "提高");
    onResetWnd();
}

void ZRN_EquipLayerEnhanceSelect::applyMask(uint8_t mask)
{
    m_nMask = mask;
    // The first mark has no bit of its own. It is derived from the mask and shows only at 15, so
    // clearing a single attribute also hides it.
    if (m_pSprGou[0])
        m_pSprGou[0]->setVisible(m_nMask == kAllAttributes);
    for (int i = 1; i < kMarks; ++i)
        if (m_pSprGou[i])
            m_pSprGou[i]->setVisible((m_nMask & kMarkBits[i]) != 0);
    // A run needs at least one chosen attribute, so an empty mask blocks OK.
    if (m_pBtnOk)
        m_pBtnOk->setEnabled(m_nMask != 0);
}

void ZRN_EquipLayerEnhanceSelect::setSettingType(uint8_t mask)
{
    applyMask(mask);
}

void ZRN_EquipLayerEnhanceSelect::onSelectClicked(Ref* sender)
{
    auto* item = dynamic_cast<Node*>(sender);
    // A sender that is not a node gets tag 0, which matches neither branch.
    const int tag = item ? item->getTag() : 0;
    // Tag 1 switches between all and none: mask 12 does not show the first mark, so a click gives
    // 15, and the next click gives 0. Tags 2 to 5 flip one bit, so tag 3 turns 15 into 15 ^ 4 =
    // 11.
    if (tag == 1)
        applyMask(m_pSprGou[0] && m_pSprGou[0]->isVisible() ? 0 : kAllAttributes);
    else if (tag >= 2 && tag <= kMarks)
        applyMask(static_cast<uint8_t>(m_nMask ^ kMarkBits[tag - 1]));
}

void ZRN_EquipLayerEnhanceSelect::setEnhanceType(uint8_t mode)
{
    // Other values keep the current mode, which protects the name table and the cost index, both
    // read at mode - 1.
    if (mode >= 1 && mode <= 3)
        m_nMode = mode;
    showMode();
    onResetWnd();
}

void ZRN_EquipLayerEnhanceSelect::showMode()
{
    if (m_pLabelEnhanceType)
        m_pLabelEnhanceType->setString(kModeNames[m_nMode - 1]);
    if (m_pMenuLeft1)
        m_pMenuLeft1->setEnabled(m_nMode > 1);
    if (m_pMenuRight1)
        m_pMenuRight1->setEnabled(m_nMode < 3);
}

void ZRN_EquipLayerEnhanceSelect::onLeftClicked1(Ref*)
{
    if (m_nMode > 1)
        setEnhanceType(static_cast<uint8_t>(m_nMode - 1));
}

void ZRN_EquipLayerEnhanceSelect::onRightClicked1(Ref*)
{
    if (m_nMode < 3)
        setEnhanceType(static_cast<uint8_t>(m_nMode + 1));
}

void ZRN_EquipLayerEnhanceSelect::setCount(uint16_t count)
{
    // The map is walked in ascending index, so if two entries hold the same count the lower index
    // is selected.
    for (const auto& [index, value] : switches()->getSwitches())
        if (value == count)
        {
            m_nIndex = index;
            m_nCount = value;
            break;
        }
    showCount();
    onResetWnd();
}

void ZRN_EquipLayerEnhanceSelect::showCount()
{
    const size_t entries = switches()->size();
    if (m_pMenuLeft2)
        m_pMenuLeft2->setEnabled(m_nIndex > 1);
    // The number of entries serves as the last index, which relies on the indexes running from 1
    // without gaps.
    if (m_pMenuRight2)
        m_pMenuRight2->setEnabled(m_nIndex < entries);
    if (m_pLabelEnhanceCount)
        m_pLabelEnhanceCount->setString(formatString("%d次", static_cast<int>(m_nCount)));
}

void ZRN_EquipLayerEnhanceSelect::moveCount(int step)
{
    uint16_t count = 0;
    const auto next = static_cast<uint8_t>(m_nIndex + step);
    // Index and count change together or not at all; an index absent from the table leaves both as
    // they were.
    if (switches()->getCount(next, count))
    {
        m_nIndex = next;
        m_nCount = count;
    }
    showCount();
    onResetWnd();
}

void ZRN_EquipLayerEnhanceSelect::onLeftClicked2(Ref*)
{
    if (m_nIndex >= 2)
        moveCount(-1);
}

void ZRN_EquipLayerEnhanceSelect::onRightClicked2(Ref*)
{
    if (m_nIndex < switches()->size())
        moveCount(1);
}

void ZRN_EquipLayerEnhanceSelect::showCost(Label* label, uint32_t cost, uint32_t owned, Status shortage)
{
    // Owning exactly the cost is enough. The status is recorded even without a label, and it is
    // only ever raised here, never put back to affordable, so the caller has to reset it before
    // the first call.
    const bool affordable = owned >= cost;
    if (!affordable)
        m_nStatus = shortage;
    if (!label)
        return;
    label->setString(formatString("%u", cost));
    NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, affordable ? 2 : 4);
}

void ZRN_EquipLayerEnhanceSelect::onResetWnd()
{
    // Must come before the showCost calls, or a shortage from an earlier mode or count would
    // persist.
    m_nStatus = kAffordable;
    const std::shared_ptr<ZRN_EquipEnhanceData> table = ZRN_ItemTemplateData::getInstance()->getEquipEnhanceData();
    if (!table)
        return;
    // Modes count from 1, the cost table from 0.
    const auto index = static_cast<uint8_t>(m_nMode - 1);
    const uint32_t stones = ZRN_ItemDataCenter::getInstance()->getItemCountByTid(19, table->getCostID());
    // The price covers the whole run: 3 stones per refine and a count of 10 ask for 30.
    showCost(m_pLabelCostItem.get(), table->getNeedItemNum(index) * m_nCount, stones, kStonesShort);
    // Mode 1 costs stones only, mode 2 adds coins and mode 3 adds gold, so the money row and its
    // two icons follow the mode.
    if (m_pNodeCostMoney)
        m_pNodeCostMoney->setVisible(m_nMode != 1);
    if (m_pCostType1)
        m_pCostType1->setVisible(m_nMode == 2);
    if (m_pCostType2)
        m_pCostType2->setVisible(m_nMode == 3);
    // Money is checked after the stones, so its shortage overwrites theirs. A player short of both
    // in mode 2 ends with kCoinsShort and is told about the coins.
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    if (m_nMode == 2)
        showCost(m_pLabelCostMoney.get(), table->getNeedCoinNum(index) * m_nCount, role->getCoin(), kCoinsShort);
    else if (m_nMode == 3)
        showCost(m_pLabelCostMoney.get(), table->getNeedCoinNum(index) * m_nCount,
                 role->getGold() + role->getGoldBonus(), kGoldShort);
}

void ZRN_EquipLayerEnhanceSelect::onOkClicked(Ref*, ControlEvent)
{
    switch (m_nStatus)
    {
    case kAffordable:
    {
        // The lambda captures these copies rather than this, so it does not depend on the window's
        // members when it runs.
        const OkCallback callback = m_okCallback;
        const uint8_t mode = m_nMode, mask = m_nMask;
        const uint16_t count = m_nCount;
        // Without a callback an empty function is passed, since wrapping an empty callback would
        // throw when called.
        callThenClose(callback ? std::function<void()>([callback, mode, count, mask] { callback(mode, count, mask); })
                               : std::function<void()>());
        break;
    }
    // The shortage cases show a message and leave the window open, so the player can pick a
    // cheaper mode or count.
    case kStonesShort:
        showMessage("精炼石不足");
        break;
    case kCoinsShort:
        showMessage("金币不足");
        break;
    default:
        showMessage("元宝不足");
        break;
    }
}

void ZRN_EquipLayerEnhanceSelect::onCloseClicked(Ref*)
{
    // Closing this way passes no callback, so the choice is dropped.
    callThenClose(std::function<void()>());
}

bool ZRN_EquipLayerEnhanceSelect::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuLeft1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRight1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuLeft2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRight2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOk);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelEnhanceType);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelEnhanceCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCostItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCostMoney);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCostType1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCostType2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCostMoney);
    // The layout numbers these members from 1 and the arrays from 0, so "m_pSprGou1" lands in
    // element 0.
    const std::string name = memberName;
    for (int i = 0; i < kMarks; ++i)
    {
        const std::string n = std::to_string(i + 1);
        if (name == "m_pMenuSelect" + n)
            return assignMember(m_pMenuSelect[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pSprGou" + n)
            return assignMember(m_pSprGou[i], node, memberName, __FILE__, __func__, __LINE__);
        // There are five marks but four labels; the bound on i keeps the fifth round from writing
        // past the label array.
        if (i < kAttributes && name == "m_pLabelAtt" + n)
            return assignMember(m_pLabelAtt[i], node, memberName, __FILE__, __func__, __LINE__);
    }
    return false;
}

MenuHandler ZRN_EquipLayerEnhanceSelect::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerEnhanceSelect, onSelectClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerEnhanceSelect, onLeftClicked1);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerEnhanceSelect, onRightClicked1);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerEnhanceSelect, onLeftClicked2);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerEnhanceSelect, onRightClicked2);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerEnhanceSelect, onCloseClicked);
    return nullptr;
}

ControlHandler ZRN_EquipLayerEnhanceSelect::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_EquipLayerEnhanceSelect, onOkClicked);
    return nullptr;
}
