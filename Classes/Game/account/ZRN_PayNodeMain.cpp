/*
 * Fills one cell of the recharge list from its tier: gold in the first reward slot, extra gold in
 * the second and the price on the button. The owner sets the tier, the first-purchase flag and the
 * callback; setPayTemplate marks the cell dirty and onResetWnd then copies the values into the
 * nodes. setFirstPay only stores its flag, so it has to be set before the redraw that should show
 * it. The third slot stays hidden unless setReward is called for it from outside.
 */
#include "account/ZRN_PayNodeMain.h"

#include <string>

#include "account/ZRN_PayTemplate.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
// Shared by the whole class; a negative width means not measured yet.
engine::Size s_cellSize(-1, -1);
} // namespace

ZRN_PayNodeMain::ZRN_PayNodeMain()
{
    m_szResPath = "res/pay_node_main.ccbi";
}

ZRN_PayNodeMain::~ZRN_PayNodeMain() = default;

ZRN_PayNodeMain* ZRN_PayNodeMain::create()
{
    return initialised(new ZRN_PayNodeMain());
}

engine::Size ZRN_PayNodeMain::getNodeSize()
{
    if (s_cellSize.width < 0)
    {
        // A whole cell is built from the layout just to read its size, and the reference frees it
        // at the end of the block. If that fails the size stays negative and the next call tries
        // again.
        engine::RefPtr<ZRN_PayNodeMain> cell = create();
        if (cell && cell->m_pNodeSize)
            s_cellSize = cell->m_pNodeSize->getContentSize();
    }
    return s_cellSize;
}

bool ZRN_PayNodeMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnPay);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIconReward1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIconReward2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIconReward3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIconPresent1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIconPresent2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIconPresent3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIconFristPay);
    return false;
}

engine::MenuHandler ZRN_PayNodeMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_PayNodeMain, onCloseClicked);
    return nullptr;
}

engine::ControlHandler ZRN_PayNodeMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_PayNodeMain, onPayClicked);
    return nullptr;
}

engine::Node* ZRN_PayNodeMain::getRewardNode(int index) const
{
    // Null stands for an index outside 0..2 as well as for a node the layout did not supply, so
    // callers test the result.
    engine::Node* const nodes[] = {m_pNodeReward1.get(), m_pNodeReward2.get(), m_pNodeReward3.get()};
    return index >= 0 && index < kRewardCount ? nodes[index] : nullptr;
}

engine::Label* ZRN_PayNodeMain::getCountLabel(int index) const
{
    engine::Label* const labels[] = {m_pLabelCount1.get(), m_pLabelCount2.get(), m_pLabelCount3.get()};
    return index >= 0 && index < kRewardCount ? labels[index] : nullptr;
}

engine::Sprite* ZRN_PayNodeMain::getPresentMark(int index) const
{
    engine::Sprite* const marks[] = {m_pIconPresent1.get(), m_pIconPresent2.get(), m_pIconPresent3.get()};
    return index >= 0 && index < kRewardCount ? marks[index] : nullptr;
}

void ZRN_PayNodeMain::onFinishedInitialize()
{
    // The slots start hidden because a cell without a tier draws nothing; setReward shows those in
    // use.
    for (int i = 0; i < kRewardCount; ++i)
    {
        NSGameHelper::setLabelOutLineColor(getCountLabel(i), 0, 2);
        if (engine::Node* node = getRewardNode(i))
            node->setVisible(false);
    }
}

void ZRN_PayNodeMain::setPayTemplate(ZRN_PayTemplate* tier)
{
    // The cell holds its own reference, so the tier outlives a reload that clears the pay module's
    // list.
    m_pPayTemplate = tier;
    dirtyWindow();
}

bool ZRN_PayNodeMain::setReward(const ZRN_ItemTemplate* itemTemplate, uint32_t amount, bool present, int index)
{
    // This test also guards icons[index] below, which has no check of its own.
    if (index < 0 || index >= kRewardCount)
        return false;
    engine::Node* node = getRewardNode(index);
    if (!itemTemplate)
    {
        if (node)
            node->setVisible(false);
        // Hiding a slot counts as success, so true does not mean that a reward is visible.
        return true;
    }
    if (node)
        node->setVisible(true);
    engine::Sprite* icons[] = {m_pIconReward1.get(), m_pIconReward2.get(), m_pIconReward3.get()};
    NSGameHelper::setSpriteFrameWithPvrFile(icons[index], itemTemplate->getIcon().c_str());
    if (engine::Label* count = getCountLabel(index))
        count->setString(std::to_string(amount));
    if (engine::Sprite* mark = getPresentMark(index))
        mark->setVisible(present);
    return true;
}

void ZRN_PayNodeMain::onResetWnd()
{
    if (!m_pPayTemplate)
        return;
    // Looked up at the first redraw and kept. While no template is found, both slots are hidden
    // and the next redraw looks again.
    if (!m_pGoldTemplate)
        m_pGoldTemplate =
            ZRN_ItemTemplateData::getInstance()->getItemTemplate(ZRN_DataConfigure::getInstance()->getItemGoldID());
    const ZRN_ItemTemplate* gold = m_pGoldTemplate.get();
    setReward(gold, m_pPayTemplate->getGold(), false, 0);
    // For a tier with gold 60, extreward 60 and bonus 5, this slot shows 60 on the first purchase
    // and 5 afterwards. An amount of 0 is still shown as "0", since only a missing template hides
    // the slot.
    setReward(gold, m_bFirstPay ? m_pPayTemplate->getExtreward() : m_pPayTemplate->getBonus(), true, 1);
    const std::string price = std::to_string(m_pPayTemplate->getPrice()) + "元";
    NSGameHelper::setControlButtonTitleAllState(m_pBtnPay.get(), price.c_str());
}

void ZRN_PayNodeMain::onPayClicked(engine::Ref*, engine::ControlEvent)
{
    // Calling an empty std::function would throw. The tier passed on is null if none has been set.
    if (m_payCallBack)
        m_payCallBack(m_pPayTemplate.get());
}

void ZRN_PayNodeMain::onCloseClicked(engine::Ref*)
{
    // Nothing may follow this call, as the parent's reference can be the last one to the cell.
    removeFromParent();
}
