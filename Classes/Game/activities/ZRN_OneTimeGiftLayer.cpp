/*
 * Connects a gift window's claim button, role menu item and reward holders to the layout, and
 * fills the holders with icons of the first rewards that can be drawn. showRewards asks iconOf for
 * each reward in turn and passes over those without an icon, so they leave no gap. The holders
 * must have been assigned from the layout before showRewards is called, or there is nowhere to put
 * the icons.
 */
#include "activities/ZRN_OneTimeGiftLayer.h"

#include "activities/ZRN_OneTimeGift.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "framework/tables/ZRN_Singleton.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "ui/ControlButton.h"
#include "ui/MenuItemImage.h"

#include <string>

namespace
{
// The icon of a reward of kind 1 or 2 with a known template, or null.
ZRN_IconNodeBase* iconOf(const ZRN_RewardData& reward)
{
    if (reward.getType() == ZRN_RewardData::kKindItem)
    {
        ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(reward.getValue());
        // An unknown template ends in null, like a failed create, and showRewards then skips the
        // reward.
        ZRN_ItemNodeIcon* icon = item ? ZRN_ItemNodeIcon::create() : nullptr;
        if (!icon)
            return nullptr;
        icon->setItemTemplate(item, 1, 0);
        // Only items that are not equipment take the reward's count.
        if (!item->getIsEquip())
            icon->setCount(reward.getCount());
        return icon;
    }
    if (reward.getType() == ZRN_RewardData::kKindPartner)
    {
        ZRN_PartnerTemplate* partner =
            ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(reward.getValue());
        ZRN_PartnerNodeIcon* icon = partner ? ZRN_PartnerNodeIcon::create() : nullptr;
        if (!icon)
            return nullptr;
        icon->setPartnerTemplate(partner, 1, 0);
        return icon;
    }
    // Rewards of other kinds have no icon here and use up no holder.
    return nullptr;
}
} // namespace

ZRN_OneTimeGiftLayer::ZRN_OneTimeGiftLayer()
{
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_OneTimeGiftLayer::~ZRN_OneTimeGiftLayer() = default;

bool ZRN_OneTimeGiftLayer::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnLingqu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRole);
    // The place of a name in this list is its index in m_pNodes, so "m_pNode2" becomes holder 1.
    static const char* const kNames[kHolders] = {"m_pNode1", "m_pNode2", "m_pNode3"};
    for (int i = 0; i < kHolders; ++i)
        if (std::string(memberName) == kNames[i])
        {
            m_pNodes[static_cast<size_t>(i)] = node;
            return true;
        }
    return false;
}

engine::MenuHandler ZRN_OneTimeGiftLayer::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_OneTimeGiftLayer, onCloseClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_OneTimeGiftLayer, onRoleClicked);
    return nullptr;
}

engine::ControlHandler ZRN_OneTimeGiftLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_OneTimeGiftLayer, onLingquClick);
    return nullptr;
}

engine::Node* ZRN_OneTimeGiftLayer::getHolder(int index) const
{
    // Indices start at 0. One out of range gives null, as does a holder that the layout did not
    // assign.
    return index >= 0 && index < kHolders ? m_pNodes[static_cast<size_t>(index)].get() : nullptr;
}

void ZRN_OneTimeGiftLayer::setButtonTitle(const char* title, engine::ControlState state)
{
    if (m_pBtnLingqu)
        m_pBtnLingqu->setTitleForState(title, state);
}

void ZRN_OneTimeGiftLayer::playRoleSound()
{
    // The menu item's tag is the number of the sound, so changing the tag changes what is played.
    // Without the item nothing plays.
    if (m_pMenuRole)
        ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playFunctionSound(
            static_cast<uint16_t>(m_pMenuRole->getTag()));
}

void ZRN_OneTimeGiftLayer::onRoleClicked(engine::Ref*)
{
    playRoleSound();
}

void ZRN_OneTimeGiftLayer::onCloseClicked(engine::Ref*)
{
    popWindow();
}

void ZRN_OneTimeGiftLayer::showRewards(const engine::RefVector<ZRN_RewardData>& rewards, bool swallowTouches)
{
    // Makes a repeated call replace the icons, and empties the holders that a shorter list no
    // longer reaches.
    for (const auto& holder : m_pNodes)
        if (holder)
            holder->removeAllChildren();
    // Counts holders, not rewards. With three holders and five rewards of which the first has no
    // icon, the second, third and fourth rewards take holders 0, 1 and 2, and the loop stops
    // before the fifth.
    size_t next = 0;
    for (ZRN_RewardData* reward : rewards)
    {
        if (next == m_pNodes.size())
            break;
        ZRN_IconNodeBase* icon = iconOf(*reward);
        if (!icon)
            continue;
        icon->enableTip(false);
        if (swallowTouches)
            icon->setTouchesSwall(true);
        if (engine::Node* holder = m_pNodes[next].get())
        {
            const engine::Size size = holder->getContentSize();
            // Half the holder's size is its centre in its own coordinates: a holder of 100 by 80
            // gives (50, 40).
            icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            holder->addChild(icon);
        }
        // Moves on even when the holder is missing, so that reward is dropped and not shifted to
        // the next holder.
        ++next;
    }
}

ZRN_Window* ZRN_OneTimeGiftLayer::createRewardPopup(const ZRN_OneTimeGift& gift)
{
    // Passes the gift's whole list, not just the rewards that found a holder.
    return ZRN_LayerIconRewardMore::createWithRewards(gift.getRewardData());
}
