/*
 * Shows one swept round as a list row. setData stores the round and marks the row dirty, and
 * onResetWnd later walks the round's rewards: coins and experience go to their labels, items and
 * partners become icons in the holders from left to right. The same redraw runs when the layout
 * has finished loading, so the round may be set before or after that.
 */
#include "adventure/ZRN_OnekeyNodeSaodang.h"

#include <cstring>

#include "base/RefArray.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "ui/Label.h"

namespace
{
// The order is the slot order: the index of a name here is the index of its holder in
// m_pNodeReward, so there must be as many names as kIconSlots.
const char* const kRewardSlots[] = {"m_pNodeReward1", "m_pNodeReward2", "m_pNodeReward3", "m_pNodeReward4"};

// The icon of a round's item or partner reward; null for anything else.
engine::Node* roundIcon(const ZRN_RewardData& reward)
{
    // An item gets a count only if it is not flagged as equipment or partner; flagged ones show
    // the bare icon.
    if (reward.getType() == ZRN_RewardData::kKindItem)
    {
        ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
        if (icon)
        {
            icon->setTid(reward.getValue(), 1, 0);
            if (!reward.getIsEquipOrPatner())
                icon->setCount(reward.getCount());
        }
        return icon;
    }
    // A partner reward without the flag falls through to null, and the caller then gives it no
    // slot.
    if (reward.getType() == ZRN_RewardData::kKindPartner && reward.getIsEquipOrPatner())
    {
        ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create();
        if (icon)
        {
            icon->setTid(reward.getValue(), 1, 0);
            icon->enableTip(false);
            icon->setTouchesSwall(true);
        }
        return icon;
    }
    return nullptr;
}
} // namespace

// Delegates to the layout constructor, so the path is set in one place for this row and the
// derived one.
ZRN_OnekeyNodeSaodang::ZRN_OnekeyNodeSaodang() : ZRN_OnekeyNodeSaodang("res/one_key_saodang.ccbi") {}

ZRN_OnekeyNodeSaodang::ZRN_OnekeyNodeSaodang(const char* layout)
{
    m_szResPath = layout;
}

ZRN_OnekeyNodeSaodang::~ZRN_OnekeyNodeSaodang() = default;

bool ZRN_OnekeyNodeSaodang::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The holders are compared in a loop because they live in an array, which the member macro
    // below does not cover by name.
    for (int i = 0; i < kIconSlots; ++i)
        if (std::strcmp(memberName, kRewardSlots[i]) == 0)
            return assignMember(m_pNodeReward[i], node, memberName, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMoney);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMoney);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelExp);
    return false;
}

void ZRN_OnekeyNodeSaodang::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 1, 2);
    // Does nothing while no round is set, as onResetWnd returns at once.
    onResetWnd();
}

void ZRN_OnekeyNodeSaodang::setData(ZRN_RewardInfo* round, int number)
{
    // Only the pointer is kept, and it is read at redraw time, after this call: the round has to
    // stay alive until then.
    m_pRound = round;
    m_nNumber = number;
    dirtyWindow();
}

void ZRN_OnekeyNodeSaodang::onResetWnd()
{
    if (!m_pRound)
        return;
    if (m_pLabelTitle)
        m_pLabelTitle->setString(formatString("扫荡第%d次", m_nNumber));
    int slot = 0;
    engine::RefArray* rewards = m_pRound->getRewardArray();
    // Two counters run here: i over the rewards, slot over the icons placed. For coins, experience
    // and two items, i goes from 0 to 3 while the items land in slots 0 and 1. A null array ends
    // the loop before its first pass.
    for (std::size_t i = 0; rewards && i < rewards->count() && slot < kIconSlots; ++i)
    {
        auto* reward = dynamic_cast<ZRN_RewardData*>(rewards->objectAtIndex(i));
        if (!reward)
            break;
        // Empty rewards are dropped before the type tests, so they neither write a 0 to a label
        // nor take up a slot.
        if (reward->getCount() == 0)
            continue;
        // Coins and experience have labels of their own and must leave the loop here, or they
        // would be tried as icons.
        if (reward->getIsCoin())
        {
            if (m_pLabelMoney)
                m_pLabelMoney->setString(formatString("%u", reward->getCount()));
            continue;
        }
        if (reward->getIsExp())
        {
            if (m_pLabelExp)
                m_pLabelExp->setString(formatString("%u", reward->getCount()));
            continue;
        }
        engine::Node* icon = roundIcon(*reward);
        // A reward without an icon leaves slot unchanged, so the next one closes the gap.
        if (!icon)
            continue;
        if (engine::Node* holder = m_pNodeReward[slot].get())
        {
            // The holder may still carry the icon of an earlier redraw.
            holder->removeAllChildren();
            holder->addChild(icon);
        }
        ++slot;
    }
}

engine::Size ZRN_OnekeyNodeSaodang::getNodeSize()
{
    // The negative size stands for not yet measured; later calls reuse the result instead of
    // building another row.
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_OnekeyNodeSaodang::create(); },
                       [](ZRN_OnekeyNodeSaodang* node) { return node->m_pNodeSize.get(); });
}
