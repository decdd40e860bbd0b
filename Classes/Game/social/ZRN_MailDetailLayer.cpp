/*
 * Shows one mail in a window and reports how the player left it. setMailData stores the mail and
 * marks the window dirty; onResetWnd then fills the text, the reward icons and the button title
 * from it. Both ways out go through finish, which hands the mail to the matching callback before
 * popping the window. The window itself claims or deletes nothing: that is left to whoever set the
 * callbacks.
 */
#include "social/ZRN_MailDetailLayer.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "framework/windows/ZRN_RichText.h"
#include "framework/windows/ZRN_ScrollContent.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "social/ZRN_MailData.h"
#include "social/ZRN_MailReward.h"
#include "ui/ControlButton.h"
#include "ui/ScrollView.h"

namespace
{
// Taken off the width once, not per side: an area 400 wide gives text lines of 380.
constexpr float kTextMargin = 20.f;

// The icon of a reward whose template exists, else null.
engine::Node* rewardIcon(const ZRN_RewardData* reward)
{
    // The reward's type decides which template table its value is looked up in. A type other than
    // item or partner falls through to null and gets no icon.
    if (reward->getType() == ZRN_RewardData::kKindItem)
    {
        ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(reward->getValue());
        ZRN_ItemNodeIcon* icon = item ? ZRN_ItemNodeIcon::create() : nullptr;
        if (!icon)
            return nullptr;
        icon->setItemTemplate(item, 1, 0);
        // Equipment is shown without a count; other items show how many the reward gives.
        if (!item->getIsEquip())
            icon->setCount(reward->getCount());
        icon->showThisName();
        icon->enableTip(false);
        return icon;
    }
    if (reward->getType() == ZRN_RewardData::kKindPartner)
    {
        ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(reward->getValue());
        ZRN_PartnerNodeIcon* icon = partner ? ZRN_PartnerNodeIcon::create() : nullptr;
        if (!icon)
            return nullptr;
        icon->setPartnerTemplate(partner, 1, 0);
        icon->enableTip(false);
        icon->showThisName();
        return icon;
    }
    return nullptr;
}
} // namespace

ZRN_MailDetailLayer::ZRN_MailDetailLayer()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_MailDetailLayer::~ZRN_MailDetailLayer() = default;

ZRN_MailDetailLayer* ZRN_MailDetailLayer::create(ZRN_MailData* mail)
{
    ZRN_MailDetailLayer* window = initialised(new ZRN_MailDetailLayer());
    // The mail is set after initialisation, when the layout members and scroll views exist for the
    // reset to fill.
    if (window)
        window->setMailData(mail);
    return window;
}

bool ZRN_MailDetailLayer::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeContent);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeRewardList);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnCommit);
    return false;
}

engine::MenuHandler ZRN_MailDetailLayer::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_MailDetailLayer, onCloseClick);
    return nullptr;
}

engine::ControlHandler ZRN_MailDetailLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_MailDetailLayer, onComitClicked);
    return nullptr;
}

void ZRN_MailDetailLayer::onFinishedInitialize()
{
    // The scroll view takes its size from the layout node, so it can be made no earlier than here;
    // without the node there is no reward row, and showRewards stops early.
    if (m_pNodeRewardList)
    {
        m_pRewardView = engine::ScrollView::create(m_pNodeRewardList->getContentSize());
        m_pRewardView->setDirection(engine::ScrollView::Direction::Horizontal);
        m_pNodeRewardList->addChild(m_pRewardView.get());
    }
    m_pTextView = ZRN_ScrollContent::attachTo(m_pNodeContent.get());
}

void ZRN_MailDetailLayer::setMailData(ZRN_MailData* mail)
{
    m_pMail = mail;
    dirtyWindow();
}

void ZRN_MailDetailLayer::onResetWnd()
{
    if (!m_pMail)
        return;
    showText();
    showRewards();
    // Must follow showRewards, which sets m_bHasReward for the mail now shown; before it, the
    // title would still describe the previous state.
    NSGameHelper::setControlButtonTitleAllState(m_pBtnCommit.get(), m_bHasReward ? "领取" : "删除");
}

void ZRN_MailDetailLayer::showText()
{
    if (!m_pTextView || !m_pNodeContent)
        return;
    ZRN_RichText* text = ZRN_RichText::create();
    // Turns off sizing to the text so that the fixed width below makes long lines wrap. The height
    // of 0 sets no limit of its own.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(engine::Size(m_pNodeContent->getContentSize().width - kTextMargin, 0.f));
    text->setRichText(m_pMail->getContent());
    ZRN_ScrollContent::showFromTop(m_pTextView.get(), text);
}

void ZRN_MailDetailLayer::showRewards()
{
    m_bHasReward = m_pMail->hasReward();
    // Cleared first, so that getRewardGrid returns null whenever no new grid gets built below.
    m_pRewardGrid = nullptr;
    if (!m_bHasReward || !m_pRewardView)
        return;
    engine::RefVector<ZRN_RewardData> rewards;
    m_pMail->getMailReward()->getAllReward(rewards);
    ZRN_LayerIconUnitContainer* grid = ZRN_LayerIconUnitContainer::create();
    if (!grid)
        return;
    // A reward without an icon is skipped, so the grid can hold fewer icons than the mail has
    // rewards.
    for (ZRN_RewardData* reward : rewards)
        if (engine::Node* icon = rewardIcon(reward))
            grid->addChild(icon);
    grid->setUnitSize(ZRN_IconNodeBase::getNodeSize());
    grid->setContentSize(m_pRewardView->getViewSize());
    m_pRewardGrid = grid;
    m_pRewardView->setContainer(grid);
}

void ZRN_MailDetailLayer::finish(const MailCallback& callback)
{
    // The callback may drop the list's last hold on the mail.
    engine::RefPtr<ZRN_MailData> mail = m_pMail;
    // The window is held too: the callback runs foreign code that might release it, while
    // popWindow and the callback object, a member of this window, are still needed.
    engine::RefPtr<ZRN_MailDetailLayer> keep(this);
    // Without a callback the window just closes.
    if (callback)
        callback(mail.get());
    popWindow();
}

void ZRN_MailDetailLayer::onCloseClick(engine::Ref*)
{
    finish(m_closeCallback);
}

// One button serves both cases; the receiver tells a claim from a deletion by the mail's
// hasReward, as ZRN_MailLayerMain::DrawCall does.
void ZRN_MailDetailLayer::onComitClicked(engine::Ref*, engine::ControlEvent)
{
    finish(m_commitCallback);
}
