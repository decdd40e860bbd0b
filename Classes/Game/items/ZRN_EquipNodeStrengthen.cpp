/*
 * Carries a piece through one round of strengthening: show, request, reply, celebrate. A reset
 * fills the widgets from the hosted piece and stores its level in m_nShownLevel; a click sends the
 * request under a loading indicator, and the reply returns through onMsgDeliver to one of the two
 * receive methods. By then the piece already has its new level, so m_nShownLevel is what still
 * tells the old one. Both receive methods therefore read it before a reset overwrites it.
 */
#include "items/ZRN_EquipNodeStrengthen.h"

#include "framework/functions/ZRN_GameController.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemAttribute.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SystemAudio.h"
#include "scene/Director.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace
{
constexpr int kStrengthenReply = 10621;
constexpr int kMaxStrengthenReply = 10623;

ZRN_RoleData* role()
{
    return ZRN_RoleData::getInstance();
}

// The centre of the screen in the space of the node's parent.
Vec2 screenCentreIn(Node* node)
{
    // Half the window size is a world position, so it needs converting into the parent's space;
    // for a node without a parent the world position is returned as it is.
    const Size screen = Director::getInstance()->getWinSize();
    const Vec2 centre(screen.width / 2, screen.height / 2);
    return node->getParent() ? node->getParent()->convertToNodeSpace(centre) : centre;
}
} // namespace

ZRN_EquipNodeStrengthen::ZRN_EquipNodeStrengthen()
    : m_nShownLevel(0)
{
    m_szResPath = kLayout;
    msgRegister(kStrengthenReply);
    msgRegister(kMaxStrengthenReply);
}

ZRN_EquipNodeStrengthen::~ZRN_EquipNodeStrengthen() = default;

ZRN_EquipNodeStrengthen* ZRN_EquipNodeStrengthen::create()
{
    return initialised(new ZRN_EquipNodeStrengthen());
}

void ZRN_EquipNodeStrengthen::onRefresh()
{
    dirtyWindow();
}

// Without a piece or its template nothing is touched: the widgets and m_nShownLevel keep what the
// previous fill left. Each widget is tested before use, so one that is not assigned is passed
// over.
void ZRN_EquipNodeStrengthen::onResetWnd()
{
    ZRN_ItemData* item = m_pEquipData;
    const ZRN_ItemTemplate* kind = item ? item->getItemTemplate() : nullptr;
    if (!kind)
        return;
    if (m_pLabelName)
    {
        m_pLabelName->setString(item->getName());
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, kind->getItemStar());
    }
    if (m_pSprIcon)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSprIcon.get(), kind->getIcon().c_str());
    // The price depends on the piece's present level as well as its type and star, so it has to be
    // looked up again after every gain.
    const uint32_t cost =
        ZRN_ItemTemplateData::getInstance()->getEquipUpdateCost(kind->getType(), item->getLevel(), kind->getItemStar());
    // Having exactly the price is enough: 500 coins pay for a cost of 500. The same test colours
    // the cost and enables both buttons, so the one-key button too asks only for the coins of a
    // single next level.
    const bool affordable = role()->getCoin() >= cost;
    if (m_pLabelCost)
    {
        m_pLabelCost->setString(formatString("%u", cost));
        NSGameHelper::setLabelColor(m_pLabelCost.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, affordable ? 2 : 4);
    }
    // Remembers the level on display; the receive methods measure a later gain from it.
    m_nShownLevel = item->getLevel();
    showLevel(m_nShownLevel);
    if (m_pBtnStrengthen)
        m_pBtnStrengthen->setEnabled(affordable);
    if (m_pBtnOneKeyStrengthen)
        m_pBtnOneKeyStrengthen->setEnabled(affordable);
    resetAttrbute(0);
}

void ZRN_EquipNodeStrengthen::showLevel(int level)
{
    if (m_pLabelLevel)
        m_pLabelLevel->setString(formatString("%d/%d", level, static_cast<int>(role()->getLevel())));
}

// Leaves m_nShownLevel, the cost and the buttons alone, so a level shown in passing does not
// disturb the recorded one.
void ZRN_EquipNodeStrengthen::setAnimationEquipData(int level)
{
    showLevel(level);
    resetAttrbute(static_cast<uint16_t>(level));
}

// Fills the current and next-level columns for a level that may differ from the item's own. Both
// values are calculated from the template's base value together with the item's rank, so nothing
// on the item changes.
void ZRN_EquipNodeStrengthen::resetAttrbute(uint16_t level)
{
    ZRN_ItemData* item = m_pEquipData;
    const ZRN_ItemTemplate* kind = item ? item->getItemTemplate() : nullptr;
    if (!kind)
        return;
    if (level == 0)
        level = item->getLevel();
    RefArray* base = kind->getAttributes();
    // A template without attributes gives 0 and hides all rows; one with more than kRows
    // attributes is cut to the first four, because the widget arrays have no further slots.
    const int n = static_cast<int>(std::min<size_t>(base ? base->count() : 0, kRows));
    const float height = m_pNodeAttribute ? m_pNodeAttribute->getContentSize().height : 0.f;
    // The first current row sets the spacing for both columns, which keeps each next-level row
    // beside its current one.
    const float rowHeight = m_pNodeAtt[0] ? m_pNodeAtt[0]->getContentSize().height : 0.f;
    // The limit here is the highest level a player can reach, not the player's present level that
    // showLevel prints after the slash.
    const bool capped = level >= role()->getMaxLevel();
    for (int i = 0; i < kRows; ++i)
    {
        for (Node* row : {m_pNodeAtt[i].get(), m_pNodeAdd[i].get()})
            if (row)
                row->setVisible(i < n);
        if (i >= n)
            continue;
        auto* attribute = dynamic_cast<ZRN_ItemAttribute*>(base->objectAtIndex(i));
        if (!attribute)
            continue;
        const uint8_t type = attribute->getType();
        const float value = attribute->getValue();
        const std::string name = formatString("%s:", ZRN_Attribute::getAttributeName(type).c_str());
        const float now = ZRN_ItemTemplate::calcAttribute(type, static_cast<uint8_t>(level), item->getRank(), value);
        if (m_pLabelType[i])
            m_pLabelType[i]->setString(name);
        if (m_pLabelAddType[i])
            m_pLabelAddType[i]->setString(name);
        if (m_pLabelValue[i])
            m_pLabelValue[i]->setString(ZRN_Attribute::getValueString(type, now));
        if (m_pLabelAddValue[i])
        {
            // Calculated from the base value again, not from the current value, which already
            // includes the level.
            const float next =
                ZRN_ItemTemplate::calcAttribute(type, static_cast<uint8_t>(level + 1), item->getRank(), value);
            m_pLabelAddValue[i]->setString(capped ? std::string("满级") : std::string(formatString("%.f", next)));
        }
        // Centred in the attribute node, first row on top.
        const float y = height / 2 + ((n - 1) / 2.f - static_cast<float>(i)) * rowHeight;
        // With height 200, row height 40 and three rows, y becomes 140, 100 and 60; with two rows
        // it is 120 and 80. Only y is set, so the columns keep their horizontal places.
        for (Node* row : {m_pNodeAtt[i].get(), m_pNodeAdd[i].get()})
            if (row)
                row->setPositionY(y);
    }
}

// The loading indicator put up here is taken down by readResult when the reply arrives.
void ZRN_EquipNodeStrengthen::onStrengthenClicked(Ref*, ControlEvent)
{
    if (!m_pEquipData)
        return;
    showLoading(15, nullptr);
    ZRN_ItemDataCenter::getInstance()->send_item_reinforce(m_pEquipData->getUid(), m_pEquipData->getTargetPartnerID());
}

void ZRN_EquipNodeStrengthen::onOnkeyStrengthenClicked(Ref*, ControlEvent)
{
    // The VIP gate comes before the check for a piece, so a player below it gets the message
    // either way. Reaching the level is enough: a gate of 3 admits VIP 3.
    const uint8_t vip = ZRN_GameController::getInstance()->getAutoEquipUpVip();
    if (role()->getVipLevel() < vip)
    {
        showMessage(formatString("VIP%d开启一键强化", vip));
        return;
    }
    if (!m_pEquipData)
        return;
    showLoading(15, nullptr);
    ZRN_ItemDataCenter::getInstance()->send_item_max_reinforce(m_pEquipData->getUid(),
                                                               m_pEquipData->getTargetPartnerID());
}

std::string ZRN_EquipNodeStrengthen::failureText(uint8_t code)
{
    switch (code)
    {
    case 2:
        return "金币不足";
    case 3:
        // One code covers two limits, told apart by the player: at level 40 of a maximum 80 the
        // text speaks of the present level limit, at 80 of the highest level.
        return role()->getLevel() < role()->getMaxLevel() ? "强化失败，装备等级已达到当前等级限制"
                                                          : "强化失败，装备等级已达最高";
    case 4:
        return "强化失败-该装备不存在";
    case 5:
        return "强化失败-未知错误";
    case 6:
        return "强化失败-该装备不能强化";
    default:
        return "";
    }
}

bool ZRN_EquipNodeStrengthen::readResult(ZRN_MsgBuffer* body)
{
    // Done before the result is looked at, so a failure ends the loading indicator as well.
    removeLoading();
    // Starts as 0, which is not the success code 1.
    uint8_t result = 0;
    body->readU8(result);
    if (result == 1)
        return true;
    showMessage(failureText(result).c_str());
    return false;
}

void ZRN_EquipNodeStrengthen::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kStrengthenReply)
        recvStrengthen(body);
    else if (number == kMaxStrengthenReply)
        recvOnekeyStrengthen(body);
}

// 10621: u8 result (the inventory has applied the level).
void ZRN_EquipNodeStrengthen::recvStrengthen(ZRN_MsgBuffer* body)
{
    // readResult stands first so that the indicator goes away and a failure is shown even when no
    // piece is set.
    if (!readResult(body) || !m_pEquipData)
        return;
    if (ZRN_StrengthEquipDone* effect = ZRN_StrengthEquipDone::create())
    {
        effect->setPosition(screenCentreIn(this));
        effect->setOwner(this);
        addChild(effect);
        // The gain is the applied level less the recorded one: from 10 to 12 gives 2. It must be
        // taken before a reset, after which the difference would be 0.
        effect->runAnimationStrength(m_pEquipData->getLevel() - m_nShownLevel);
    }
    dirtyWindow();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kStrengthenSound, false);
}

// 10623: u8 result (the inventory has applied the last level and kept the gains).
void ZRN_EquipNodeStrengthen::recvOnekeyStrengthen(ZRN_MsgBuffer* body)
{
    if (!readResult(body) || !m_pEquipData)
        return;
    // Copied first because onResetWnd replaces m_nShownLevel with the new level.
    const uint16_t before = m_nShownLevel;
    onResetWnd();
    // The reset has brought cost and buttons to the new level; this turns the level label and the
    // rows back to the old one, where the effect starts.
    setAnimationEquipData(before);
    // A copy of the gains, so the list handed to the effect does not depend on the inventory's
    // own.
    const std::vector<uint16_t> gains = ZRN_ItemDataCenter::getInstance()->getEnhanceLevelList();
    ZRN_StrengthEquipDone* effect = ZRN_StrengthEquipDone::create();
    if (effect && m_pNodeExplore)
    {
        m_pNodeExplore->addChild(effect);
        effect->setOwner(this);
        effect->runAnimationOnKeyStrength(before, gains);
    }
    // Sets only the rows to the starting level again; the level label is not touched here.
    resetAttrbute(before);
}

bool ZRN_EquipNodeStrengthen::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAttribute);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnStrengthen);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOneKeyStrengthen);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExplore);
    // Layout names count from 1 and the arrays from 0, so "m_pNodeAtt2" goes into m_pNodeAtt[1].
    // Whole names are compared, which keeps "m_pNodeAttribute" from being taken for a row.
    for (int i = 0; i < kRows; ++i)
    {
        const std::string n = std::to_string(i + 1);
        const std::string name = memberName;
        if (name == "m_pNodeAtt" + n)
            return assignMember(m_pNodeAtt[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pLabelType" + n)
            return assignMember(m_pLabelType[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pLabelValue" + n)
            return assignMember(m_pLabelValue[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pNodeAdd" + n)
            return assignMember(m_pNodeAdd[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pLabelAddType" + n)
            return assignMember(m_pLabelAddType[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pLabelAddValue" + n)
            return assignMember(m_pLabelAddValue[i], node, memberName, __FILE__, __func__, __LINE__);
    }
    return false;
}

// A selector of another target, or one with an unknown name, resolves to null.
ControlHandler ZRN_EquipNodeStrengthen::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_EquipNodeStrengthen, onStrengthenClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_EquipNodeStrengthen, onOnkeyStrengthenClicked);
    return nullptr;
}
