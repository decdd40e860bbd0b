/*
 * Shows what a partner's next rank costs and gains, sends the rank-up request and plays out its
 * reply. A reset fills the costs, then the attributes, then the name and rank. The attribute
 * values before and after are kept in two maps, which a click copies aside for the effect shown on
 * success. The reply arrives through onMsgDeliver, and a success marks the window dirty so that
 * the panel is filled again.
 */
#include "partners/ZRN_CardNodeEnhance.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/NSCardCulture.h"
#include "partners/ZRN_CardEnhanceExplore.h"
#include "partners/ZRN_CardLayerCulture.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_RankCost.h"
#include "partners/ZRN_RankCostData.h"
#include "player/ZRN_SystemAudio.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
constexpr int kRankUpReply = 10425;
constexpr int kExploreZOrder = 11;
constexpr int kRankUpSound = 10;
// For this long after a request further clicks are ignored.
constexpr float kBusySeconds = 1.0f;

// The highest rank depends on the star of the template; a partner without a template is looked up
// with star 0. The partner must not be null.
uint16_t maxRankOf(const ZRN_PartnerData* partner)
{
    const ZRN_PartnerTemplate* partnerTemplate = partner->getPartnerTemplate();
    return ZRN_RankCost::getInstance()->getMaxRankByStar(partnerTemplate ? partnerTemplate->getStar() : 0);
}

// Gives 0 while the item data centre does not exist, so the panel then shows none owned.
uint32_t ownedRankItems()
{
    return ZRN_ItemDataCenter::hasInstance()
               ? ZRN_ItemDataCenter::getInstance()->getItemCountByTid(ZRN_DebrisLayerCollect::kMaterialContainer,
                                                                     ZRN_RankCost::getInstance()->getNeedItemID())
               : 0;
}

void setText(engine::Label* label, const char* text)
{
    if (label)
        label->setString(text);
}
} // namespace

ZRN_CardNodeEnhance::ZRN_CardNodeEnhance() : m_bBusy(false)
{
    m_szResPath = "res/card_node_enhance_detail.ccbi";
    msgRegister(kRankUpReply);
}

ZRN_CardNodeEnhance::~ZRN_CardNodeEnhance() = default;

bool ZRN_CardNodeEnhance::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The base class takes its own names first; only a name it does not take is tried against the
    // members below.
    if (ZRN_CardNodeCulture::doAssignCCBMember(target, memberName, node))
        return true;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMetrail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource5);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeComplate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnEnhance);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExplore);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCost);
    return false;
}

engine::ControlHandler ZRN_CardNodeEnhance::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_CardNodeEnhance, onEnhanceClicked);
    return nullptr;
}

void ZRN_CardNodeEnhance::onResetWnd()
{
    // The order matters for the button: resetMetrail enables it whenever a cost row exists, and
    // resetProperty then disables it again if the partner's level is too low.
    resetMetrail();
    resetProperty();
    resetBaseDetail();
}

// A partner outside the team is taken off the count so that it does not serve as its own material:
// a count of 3 gives 2. For a partner in the team the count is used as it is.
int ZRN_CardNodeEnhance::spareCount(const ZRN_PartnerData* partner)
{
    int spare = ZRN_PartnerDataCenter::getInstance()->getPartnerCountByTypeID(partner->getTypeId(), false);
    if (!partner->getIsInTeam())
        --spare;
    return spare;
}

// Shortages of items, cards or coins only change a label's colour here; they do not disable the
// button.
void ZRN_CardNodeEnhance::resetMetrail()
{
    if (!m_pPartner)
        return;
    // All five slots are emptied so that icons do not pile up from one reset to the next; only
    // slots 1 and 3 are filled below.
    for (engine::Node* slot : {m_pNodeSource1.get(), m_pNodeSource2.get(), m_pNodeSource3.get(), m_pNodeSource4.get(),
                               m_pNodeSource5.get()})
        if (slot)
            slot->removeAllChildren();
    if (m_pNodeMetrail)
        m_pNodeMetrail->setVisible(false);
    const uint16_t rank = m_pPartner->getRank();
    // With a highest rank of 5, rank 5 stops here and rank 4 goes on. The count labels and the
    // button's title for this case are set in resetProperty.
    if (rank >= maxRankOf(m_pPartner.get()))
    {
        if (m_pNodeComplate)
            m_pNodeComplate->setVisible(true);
        if (m_pBtnEnhance)
            m_pBtnEnhance->setEnabled(false);
        return;
    }
    if (m_pNodeComplate)
        m_pNodeComplate->setVisible(false);
    // Rows are keyed by the rank to be reached: a partner at rank 3 pays the row of rank 4.
    const ZRN_RankCostData* row = ZRN_RankCost::getInstance()->getRankCostDataByRank(static_cast<uint16_t>(rank + 1));
    if (!row)
    {
        if (m_pBtnEnhance)
            m_pBtnEnhance->setEnabled(false);
        return;
    }
    const uint32_t items = row->getCostItem();
    if (items > 0 && m_pNodeSource1)
    {
        if (ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create())
        {
            icon->setTid(ZRN_RankCost::getInstance()->getNeedItemID(), 1, 0);
            icon->setTouchEnableEx(false);
            m_pNodeSource1->addChild(icon);
        }
        const uint32_t owned = ownedRankItems();
        if (m_pLabelCount1)
        {
            // Owning 3 of 5 shows "3/5" in colour 4; owning exactly 5 is enough and gives colour
            // 1.
            m_pLabelCount1->setString(formatString("%d/%d", static_cast<int>(owned), static_cast<int>(items)));
            NSGameHelper::setLabelColor(m_pLabelCount1.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT,
                                        owned < items ? 4 : 1);
        }
    }
    const uint16_t cards = row->getCostCard();
    if (cards > 0)
    {
        if (m_pNodeSource3)
            if (ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create())
            {
                // The cards used up are partners of the same type, so the icon shows the partner's
                // own type id.
                icon->setTid(m_pPartner->getTypeId(), 1, 0);
                icon->setTouchEnableEx(false);
                m_pNodeSource3->addChild(icon);
            }
        const int spare = spareCount(m_pPartner.get());
        if (m_pLabelCount3)
        {
            m_pLabelCount3->setString(formatString("%d/%d", spare, static_cast<int>(cards)));
            NSGameHelper::setLabelColor(m_pLabelCount3.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT,
                                        spare < cards ? 4 : 1);
        }
    }
    else
        setText(m_pLabelCount3.get(), "");
    if (m_pLabelCost)
    {
        m_pLabelCost->setString(formatString("%d", static_cast<int>(row->getCostCoin())));
        NSGameHelper::setLabelColor(m_pLabelCost.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT,
                                    NSCardCulture::roleCoins() < row->getCostCoin() ? 4 : 2);
    }
    if (m_pBtnEnhance)
        m_pBtnEnhance->setEnabled(true);
}

// Sets the button's title and final state, then computes each attribute at the current and the
// next rank. At the highest rank the after map stays empty and no increase is shown.
void ZRN_CardNodeEnhance::resetProperty()
{
    if (!m_pPartner)
        return;
    m_mBefore.clear();
    m_mAfter.clear();
    const uint16_t rank = m_pPartner->getRank();
    const uint16_t maxRank = maxRankOf(m_pPartner.get());
    uint16_t target = rank;
    if (rank < maxRank)
    {
        target = static_cast<uint16_t>(rank + 1);
        if (const ZRN_RankCostData* row = ZRN_RankCost::getInstance()->getRankCostDataByRank(target))
        {
            // With a needed level of 40, a partner at 39 gets a disabled button titled "需要40级"; at
            // 40 it is enabled and reads "进阶".
            const bool short_ = m_pPartner->getLevel() < row->getNeedLevel();
            if (m_pBtnEnhance)
            {
                m_pBtnEnhance->setEnabled(!short_);
                NSGameHelper::setControlButtonTitleAllState(
                    m_pBtnEnhance.get(), short_ ? formatString("需要%d级", row->getNeedLevel()) : "进阶");
            }
        }
        else if (m_pBtnEnhance)
            m_pBtnEnhance->setEnabled(false);
    }
    else
    {
        setText(m_pLabelCount1.get(), "");
        setText(m_pLabelCount3.get(), "");
        if (m_pBtnEnhance)
        {
            NSGameHelper::setControlButtonTitleAllState(m_pBtnEnhance.get(), "满阶");
            m_pBtnEnhance->setEnabled(false);
        }
    }
    if (m_pNodeCost)
        m_pNodeCost->setVisible(rank < maxRank);

    const ZRN_PartnerTemplate* partnerTemplate = m_pPartner->getPartnerTemplate();
    if (!partnerTemplate)
        return;
    engine::Label* values[kRows];
    engine::Label* increases[kRows];
    rowLabels(values, increases);
    const uint16_t level = m_pPartner->getLevel();
    for (ZRN_Attribute* attribute : partnerTemplate->getAttributeList())
    {
        const uint8_t type = attribute->getType();
        const int row = NSCardCulture::rowOfType(type);
        // Types without a row in this panel are left out of the maps as well as the labels.
        if (row < 0)
            continue;
        const float before = ZRN_PartnerTemplate::calcAttribute(attribute->getValue(), level, rank);
        m_mBefore.emplace(type, before);
        setText(values[row], ZRN_Attribute::getValueString(type, before).c_str());
        setText(increases[row], "");
        if (rank < maxRank)
        {
            // The level is the same in both calculations, so the difference comes from the rank
            // alone.
            const float after = ZRN_PartnerTemplate::calcAttribute(attribute->getValue(), level, target);
            m_mAfter.emplace(type, after);
            // The difference is rounded to a whole number for display: 120.4 growing to 133.0
            // shows " +13". The maps keep the unrounded values.
            setText(increases[row], formatString(" +%.f", after - before));
            NSCardCulture::placeAfter(increases[row], values[row]);
        }
    }
}

void ZRN_CardNodeEnhance::resetBaseDetail()
{
    if (!m_pPartner)
        return;
    NSCardCulture::showPartner(m_pPartner.get(), m_pLabelName.get(), m_pLabelLevel.get(), m_pSpriteCard.get());
    const uint16_t rank = m_pPartner->getRank();
    setText(m_pLabelCurLevel.get(), formatString("%d", rank));
    NSCardCulture::placeAfter(m_pLabelTargetLv.get(), m_pLabelCurLevel.get());
    // Rank 4 of 5 reads "4 +1", and rank 5 reads "5 已满阶".
    setText(m_pLabelTargetLv.get(), rank < maxRankOf(m_pPartner.get()) ? " +1" : " 已满阶");
}

// Items and coins are checked again before sending, items first. The level is not tested here:
// that gate is the button disabled by resetProperty.
void ZRN_CardNodeEnhance::onEnhanceClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_bBusy || !m_pPartner)
        return;
    const ZRN_RankCostData* row =
        ZRN_RankCost::getInstance()->getRankCostDataByRank(static_cast<uint16_t>(m_pPartner->getRank() + 1));
    if (!row)
        return;
    // Too few items opens the collect window for the missing item, with the full cost of the row
    // rather than the shortfall.
    if (ownedRankItems() < row->getCostItem())
    {
        ZRN_DebrisLayerCollect* collect = ZRN_DebrisLayerCollect::create();
        if (collect)
        {
            collect->setTidAndCost(ZRN_RankCost::getInstance()->getNeedItemID(), row->getCostItem());
            popupHost()->pushWindow(collect);
        }
        return;
    }
    if (NSCardCulture::roleCoins() < row->getCostCoin())
    {
        showMessage("进阶失败，金币不足");
        return;
    }
    // Copied because a reset before the reply arrives would rebuild both maps, while the effect
    // needs the values of this request.
    m_mSentBefore = m_mBefore;
    m_mSentAfter = m_mAfter;
    showLoading(15, nullptr);
    ZRN_PartnerDataCenter::send_pet_up_rank(m_pPartner->getUid(), 0);
    m_bBusy = true;
    // The flag is cleared by time, not by the reply. The action runs on this node, which is also
    // the one the lambda captures.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBusySeconds),
                                       engine::CallFunc::create([this] { m_bBusy = false; })));
}

void ZRN_CardNodeEnhance::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kRankUpReply && body)
        recv_pet_up_rank(*body);
}

// 10425: u8 result; for 1: u64 uid, u16 n, n u64 consumed partners, u16 reward flag, and a
// reward list when the flag is not 0.
void ZRN_CardNodeEnhance::recv_pet_up_rank(ZRN_MsgBuffer& body)
{
    // Comes before any read, so the loading display goes away for a failure or a body that is too
    // short as well.
    removeLoading();
    uint8_t result = 0;
    if (!body.readU8(result))
        return;
    // Only result 1 goes on. The listed failures show their message, and any other code returns
    // silently; in neither case is the window marked dirty.
    switch (result)
    {
    case 1:
        break;
    case 2:
        showMessage("进阶失败,伙伴已达到最高品阶");
        return;
    case 3:
        showMessage("进阶失败,金币不足");
        return;
    case 4:
        showMessage("进阶失败，元宝不足");
        return;
    case 5:
        showMessage("进阶失败，声望不足");
        return;
    case 6:
        showMessage("进阶失败，道具不足");
        return;
    case 7:
        showMessage("进阶失败，等级不足");
        return;
    case 9:
        showMessage("进阶失败，材料不足");
        return;
    case 10:
        showMessage("进阶失败,需要进阶的伙伴不存在");
        return;
    default:
        return;
    }
    uint64_t uid = 0;
    uint16_t consumed = 0;
    if (!body.readU64(uid))
        return;
    // The reply may concern a partner other than the one now shown, so the uid decides. It must be
    // resolved here, since the loop below overwrites uid. If no partner is found, only the effect
    // is left out.
    ZRN_PartnerData* partner = m_pPartner && m_pPartner->getUid() == uid
                                   ? m_pPartner.get()
                                   : ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(uid);
    // Without a main scene the effect and the reward window go straight into the running scene.
    ZRN_SceneMain* mainScene = ZRN_SceneMain::getCurrentInstance();
    engine::Node* host = mainScene ? static_cast<engine::Node*>(mainScene)
                                   : engine::Director::getInstance()->getRunningScene();
    if (partner && host)
        if (ZRN_CardEnhanceExplore* explore = ZRN_CardEnhanceExplore::create())
        {
            host->addChild(explore, kExploreZOrder);
            if (m_pNodeExplore)
                explore->setPosition(m_pNodeExplore->getPosition());
            // Takes the partner's data as already raised: a partner now at rank 4 passes 3 as its
            // earlier rank, together with the values saved at the click.
            explore->setRefreshData(partner->getCard(), partner->getRank() - 1, m_mSentBefore, m_mSentAfter);
        }
    uint16_t rewardFlag = 0;
    // The consumed ids are read only to reach the reward flag behind them. A failed read ends the
    // loop and skips the rewards.
    bool read = body.readU16(consumed);
    for (uint16_t i = 0; read && i < consumed; ++i)
        read = body.readU64(uid);
    if (read && body.readU16(rewardFlag) && rewardFlag != 0)
    {
        engine::RefPtr<ZRN_RewardInfo> rewards = ZRN_RewardInfo::create();
        if (rewards && rewards->readMsgBuffer(body))
            if (ZRN_LayerIconRewardMore* window = ZRN_LayerIconRewardMore::create(rewards->getRewardArray()))
            {
                window->setRewardData(rewards->getRewardArray(), true);
                if (mainScene)
                    mainScene->pushDetailWindow(window);
                else if (host)
                    host->addChild(window, kExploreZOrder);
            }
    }
    // Sound and refresh follow even when the effect or the rewards could not be shown, because the
    // rank-up itself has succeeded.
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kRankUpSound, false);
    dirtyWindow();
}
