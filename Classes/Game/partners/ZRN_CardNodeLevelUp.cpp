/*
 * Draws a partner's level, the attributes it would gain one level higher, its experience and the
 * coin cost, and asks the server to raise it. onResetWnd redraws everything from the partner's
 * current data; updateMetrailCount collects the owned experience items into m_vExpItems, which
 * resetMetrail then matches against the slots. A click only shows the loading state and sends the
 * partner's uid with a mode, so nothing changes locally. The answer arrives through onMsgDeliver,
 * which removes the loading state and, on success, calls dirtyWindow instead of patching labels
 * from the message.
 */
#include "partners/ZRN_CardNodeLevelUp.h"

#include "partners/NSCardCulture.h"

#include "framework/functions/ZRN_GameController.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerExp.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_SystemAudio.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"

namespace
{
constexpr int kLevelUpReply = 10423;
constexpr int kExpContainer = 39;
// The two modes go to the server as they are, so their values must stay in step with it:
// onOnkeyClicked sends kModeAll, onUpdateClicked sends kModeOne.
constexpr uint8_t kModeAll = 1;
constexpr uint8_t kModeOne = 2;
constexpr int kLevelUpSound = 9;

using NSCardCulture::placeAfter;
using NSCardCulture::roleCoins;
using NSCardCulture::roleMaxLevel;
} // namespace

ZRN_CardNodeLevelUp::ZRN_CardNodeLevelUp()
{
    m_szResPath = "res/card_node_update_detail.ccbi";
    msgRegister(kLevelUpReply);
}

ZRN_CardNodeLevelUp::~ZRN_CardNodeLevelUp() = default;

bool ZRN_CardNodeLevelUp::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The base class gets the first chance at a name, so only names it does not claim reach the
    // list below. False tells the caller that neither class took it.
    if (ZRN_CardNodeCulture::doAssignCCBMember(target, memberName, node))
        return true;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMetrail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteExpProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOnekeyUpdate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnUpdate);
    return false;
}

engine::ControlHandler ZRN_CardNodeLevelUp::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_CardNodeLevelUp, onOnkeyClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_CardNodeLevelUp, onUpdateClicked);
    return nullptr;
}

void ZRN_CardNodeLevelUp::onFinishedInitialize()
{
    updateMetrailCount();
    NSGameHelper::setLabelOutLineColor(m_pLabelProgress.get(), 0, 2);
    // The bar is built from the layout's sprite, so this has to wait until the members are
    // assigned. The result can be null, hence the checks before later uses.
    m_pProgress = NSGameHelper::makeProgressBar(m_pSpriteExpProgress.get());
    if (m_pProgress)
        m_pProgress->setPercentage(0);
}

void ZRN_CardNodeLevelUp::onResetWnd()
{
    if (!m_pPartner)
        return;
    // The order matters. resetMetrail reads the list that updateMetrailCount has just rebuilt, and
    // both resetMetrail and resetProgress set the buttons, so the later call decides their state:
    // enabled below the level cap, disabled at it. If resetProgress returns early for want of a
    // table row, the state from resetMetrail stands.
    updateMetrailCount();
    resetMetrail();
    resetProperty();
    resetBaseDetail();
    resetProgress();
}

float ZRN_CardNodeLevelUp::progressPercent(uint64_t have, uint32_t need)
{
    // The first test also keeps the division below from running with a zero need, and surplus
    // experience is capped at a full bar. Otherwise 50 of 200 gives 25; the division is done in
    // double because have is 64 bits wide.
    if (need == 0 || have >= need)
        return 100.f;
    return static_cast<float>(static_cast<double>(have) / need * 100.0);
}

void ZRN_CardNodeLevelUp::setButtonsEnabled(bool enabled)
{
    for (engine::ControlButton* button : {m_pBtnOnekeyUpdate.get(), m_pBtnUpdate.get()})
        if (button)
            button->setEnabled(enabled);
}

void ZRN_CardNodeLevelUp::updateMetrailCount()
{
    // The list is emptied before the early returns, so without an item centre or without items of
    // this type it ends empty rather than stale.
    m_vExpItems.clear();
    if (!ZRN_ItemDataCenter::hasInstance())
        return;
    const engine::RefArray* items = ZRN_ItemDataCenter::getInstance()->queryItemsByType(kExpContainer);
    if (!items)
        return;
    for (std::size_t i = 0; i < items->count(); ++i)
    {
        auto* item = dynamic_cast<ZRN_ItemData*>(items->objectAtIndex(i));
        if (!item)
            break;
        // The count is captured here, when the detail is created. The temporary RefPtr holds the
        // new object until the end of the statement, so it is still alive while the vector takes
        // it.
        m_vExpItems.pushBack(engine::RefPtr<ZRN_ExpItemDetail>::adopt(new ZRN_ExpItemDetail(item, item->getCount())).get());
    }
}

void ZRN_CardNodeLevelUp::resetMetrail()
{
    engine::Node* slots[kSlots] = {m_pNodeSource1.get(), m_pNodeSource2.get(), m_pNodeSource3.get(),
                                   m_pNodeSource4.get()};
    // Icons from the previous redraw are removed first; otherwise each refresh would stack another
    // icon in the slot.
    for (engine::Node* slot : slots)
        if (slot)
            slot->removeAllChildren();
    std::vector<uint32_t> ids;
    const ZRN_ItemTemplateData* templates = ZRN_ItemTemplateData::getInstance();
    templates->getCostItemIDVector(ids);
    // The template table decides which item belongs in which slot, not what the player owns. Ids
    // beyond kSlots are ignored, and a slot absent from the layout is skipped without moving the
    // later items forward.
    for (std::size_t k = 0; k < ids.size() && k < kSlots; ++k)
    {
        if (!slots[k])
            continue;
        const uint16_t id = static_cast<uint16_t>(ids[k]);
        ZRN_NodeIconUnit* unit = ZRN_NodeIconUnit::create();
        if (!unit)
            continue;
        unit->setNameColorType(NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM);
        ZRN_ItemData* owned = nullptr;
        // An owned item is shown through its own data; one the player lacks is still shown, by its
        // type id alone.
        for (ZRN_ExpItemDetail* detail : m_vExpItems)
            if (detail->getData() && detail->getData()->getTypeID() == id)
            {
                owned = detail->getData();
                break;
            }
        if (owned)
            unit->setItemData(owned);
        else
            unit->setTid(id, ZRN_NodeIconUnit::kKindItem);
        unit->setNameText(formatString("%u经验", templates->getExpByTid(id)));
        slots[k]->addChild(unit);
    }
    setButtonsEnabled(m_vExpItems.size() > 0);
}

void ZRN_CardNodeLevelUp::resetProperty()
{
    const ZRN_PartnerTemplate* partnerTemplate = m_pPartner->getPartnerTemplate();
    if (!partnerTemplate)
        return;
    engine::Label* values[kRows];
    engine::Label* increases[kRows];
    rowLabels(values, increases);
    const uint16_t level = m_pPartner->getLevel();
    const uint16_t rank = m_pPartner->getRank();
    // At the cap next equals level, which the loop below takes as the sign to blank the increase.
    const uint16_t next = level < roleMaxLevel() ? static_cast<uint16_t>(level + 1) : level;
    for (ZRN_Attribute* attribute : partnerTemplate->getAttributeList())
    {
        const int row = NSCardCulture::rowOfType(attribute->getType());
        if (row < 0)
            continue;
        const float cur = ZRN_PartnerTemplate::calcAttribute(attribute->getValue(), level, rank);
        if (values[row])
            values[row]->setString(ZRN_Attribute::getValueString(attribute->getType(), cur));
        if (!increases[row])
            continue;
        if (next > level)
        {
            // Both values use the same rank, so the difference comes from the level alone. A type
            // the lookup does not find counts as 0. The text is rounded to whole numbers: 120.4
            // now and 131.0 next shows " +11".
            const ZRN_Attribute* first = partnerTemplate->getAttributeByType(attribute->getType());
            const float nxt = ZRN_PartnerTemplate::calcAttribute(first ? first->getValue() : 0.f, next, rank);
            increases[row]->setString(formatString(" +%.f", nxt - cur));
        }
        else
            increases[row]->setString("");
        // Placed only after the value label has received its new text, since the increase follows
        // it on the row.
        placeAfter(increases[row], values[row]);
    }
}

void ZRN_CardNodeLevelUp::resetBaseDetail()
{
    const uint16_t level = m_pPartner->getLevel();
    NSCardCulture::showPartner(m_pPartner.get(), m_pLabelName.get(), m_pLabelLevel.get(), m_pSpriteCard.get());
    if (m_pLabelCurLevel)
        m_pLabelCurLevel->setString(formatString("%d", level));
    if (m_pLabelTargetLv)
    {
        placeAfter(m_pLabelTargetLv.get(), m_pLabelCurLevel.get());
        m_pLabelTargetLv->setString(level < roleMaxLevel() ? " +1" : " 已满级");
    }
}

void ZRN_CardNodeLevelUp::resetProgress()
{
    const ZRN_PartnerTemplateData* table = ZRN_PartnerTemplateData::getInstance();
    const ZRN_PartnerTemplate* partnerTemplate = m_pPartner->getPartnerTemplate();
    const uint16_t level = m_pPartner->getLevel();
    if (level < roleMaxLevel())
    {
        // Without a row for this level the method leaves the bar, the texts and the buttons as
        // they were.
        const ZRN_PartnerExp* row = table->getPartnerExpByLevel(level);
        if (!row)
            return;
        const uint8_t star = partnerTemplate ? partnerTemplate->getStar() : 0;
        // The partner stores total experience, so the amount needed to reach this level is
        // subtracted first. With 1250 in total, a base of 1000 and a need of 500, the text reads
        // 250/500 and the bar stands at 50.
        const uint64_t have = expWithinLevel(m_pPartner->getExp(), table->getExpUntilLevel(level, star));
        const uint32_t need = row->getExpByStar(star);
        if (m_pProgress)
            m_pProgress->setPercentage(progressPercent(have, need));
        if (m_pLabelProgress)
            m_pLabelProgress->setString(formatString("获得经验: %lld/%d", static_cast<long long>(have),
                                                     static_cast<int>(need)));
        const uint32_t cost = row->getCostCoinByStar(star);
        if (m_pLabelCost)
        {
            m_pLabelCost->setString(formatString("%d", static_cast<int>(cost)));
            // The colour index is 4 when the coins fall short of the cost and 2 when they cover
            // it. The buttons do not depend on this; a shortage is reported by the server as
            // result 7.
            NSGameHelper::setLabelColor(m_pLabelCost.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT,
                                        roleCoins() < cost ? 4 : 2);
        }
        setButtonsEnabled(true);
        return;
    }
    // Reached only at the level cap. The full bar and the disabled buttons are applied only if the
    // table has a row for its own highest level.
    if (!table->getPartnerExpByLevel(table->getMaxLevel()))
        return;
    if (m_pProgress)
        m_pProgress->setPercentage(100);
    if (m_pLabelProgress)
        m_pLabelProgress->setString("经验: max");
    if (m_pLabelCost)
    {
        m_pLabelCost->setString("0");
        NSGameHelper::setLabelColor(m_pLabelCost.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, 2);
    }
    setButtonsEnabled(false);
}

void ZRN_CardNodeLevelUp::onOnkeyClicked(engine::Ref*, engine::ControlEvent)
{
    // The VIP gate applies to the one-key request alone and is tested before anything is sent; a
    // level equal to the gate is enough.
    const uint8_t gate = ZRN_GameController::getInstance()->getAutoCardUpVip();
    if (ZRN_RoleLevelSource::vipLevel() < gate)
    {
        showMessage(formatString("VIP%d开启一键升级", gate));
        return;
    }
    if (!m_pPartner)
        return;
    // The loading state shown here is taken down in recv_partner_levelup, whatever the result
    // code.
    showLoading(15, nullptr);
    ZRN_PartnerDataCenter::send_partner_levelup(m_pPartner->getUid(), kModeAll);
}

void ZRN_CardNodeLevelUp::onUpdateClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pPartner)
        return;
    showLoading(15, nullptr);
    ZRN_PartnerDataCenter::send_partner_levelup(m_pPartner->getUid(), kModeOne);
}

void ZRN_CardNodeLevelUp::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kLevelUpReply && body)
        recv_partner_levelup(*body);
}

// 10423: u8 result, then a u64 uid that is not read.
void ZRN_CardNodeLevelUp::recv_partner_levelup(ZRN_MsgBuffer& body)
{
    // Starts at a value no case handles, so if the read leaves it untouched the loading state is
    // removed and nothing else happens.
    uint8_t result = 0xFF;
    body.readU8(result);
    removeLoading();
    switch (result)
    {
    case 0:
        NSCardCulture::playSuccessEffect(this, false);
        dirtyWindow();
        ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kLevelUpSound, false);
        break;
    case 1:
        showMessage("升级失败,材料超过数量限制");
        break;
    case 2:
        showMessage("升级失败,数据获取失败");
        break;
    case 3:
        showMessage("升级失败,材料经验超过了主角等级");
        break;
    case 4:
        // One result code covers two situations: below the highest role level the player can still
        // raise the limit by levelling up, at the highest level the partner is finished.
        showMessage(ZRN_RoleLevelSource::level() < roleMaxLevel() ? "升级失败，伙伴等级不能超过玩家等级"
                                                                  : "升级失败，伙伴等级已达最高");
        break;
    case 5:
        showMessage("升级失败,材料不足");
        break;
    case 6:
        showMessage("升级失败,系统错误");
        break;
    case 7:
        showMessage("升级失败，金币不足");
        break;
    default:
        break;
    }
}
