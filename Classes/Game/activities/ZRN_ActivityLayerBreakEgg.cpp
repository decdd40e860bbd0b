/*
 * Runs the three-egg pane from tap to prize. A tap passes the hammer and gold checks, stores the
 * egg's index and sends the draw. The reply takes that index back, sets the egg's bit in the
 * controller's mask and starts the breaking animation, whose callback leads to the prize pop-up.
 * Closing the pop-up ends the draw and lets taps through again. The mask is kept in the
 * controller, so a pane built later can start from it, while the selection, the drawing flag and
 * the gold won belong to the pane.
 */
#include "activities/ZRN_ActivityLayerBreakEgg.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/RemoveSelf.h"
#include "actions/Sequence.h"
#include "activities/ZRN_EffectBreakEgg.h"
#include "activities/ZRN_FunctionBreakEgg.h"
#include "base/Random.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_RechargeSystem.h"
#include "ui/Label.h"

namespace
{
// Seconds since the last idle animation, shared by every egg pane.
int s_nIdleCounter = 0;
constexpr int kMaterialContainer = 19;
constexpr const char* kPushRewardKey = "push_reward";
} // namespace

ZRN_ActivityLayerBreakEgg::ZRN_ActivityLayerBreakEgg()
{
    m_szResPath = kLayout;
    msgRegister(ZRN_FunctionBreakEgg::kInfoReply);
    msgRegister(ZRN_FunctionBreakEgg::kDrawReply);
}

ZRN_ActivityLayerBreakEgg::~ZRN_ActivityLayerBreakEgg() = default;

ZRN_FunctionBreakEgg* ZRN_ActivityLayerBreakEgg::function()
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    // Null when the function is missing or has another type, as well as when the manager is gone,
    // so callers test the result before use.
    return dynamic_cast<ZRN_FunctionBreakEgg*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionBreakEgg::kFunctionType));
}

ZRN_ActivityLayerBreakEgg* ZRN_ActivityLayerBreakEgg::create()
{
    return initialised(new ZRN_ActivityLayerBreakEgg());
}

int ZRN_ActivityLayerBreakEgg::idleCounter()
{
    return s_nIdleCounter;
}

bool ZRN_ActivityLayerBreakEgg::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTimeCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTotalGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHaveItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelZJD);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelB30BYB);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExplore1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExplore2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExplore3);
    return false;
}

engine::ControlHandler ZRN_ActivityLayerBreakEgg::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ActivityLayerBreakEgg, onRechargeClick);
    return nullptr;
}

void ZRN_ActivityLayerBreakEgg::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelZJD.get(), 0, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelB30BYB.get(), 0, 2);
    engine::Node* holders[3] = {m_pNodeExplore1.get(), m_pNodeExplore2.get(), m_pNodeExplore3.get()};
    // Without a controller the mask is 0 and the three eggs start whole.
    const uint8_t control = function() ? function()->getEggControl() : 0;
    for (int k = 0; k < 3; ++k)
    {
        ZRN_EffectBreakEgg* egg = ZRN_EffectBreakEgg::create();
        if (!egg || !holders[k])
            continue;
        // The tag is the index 0 to 2, the form in which onBreakEggClick reads an egg from its
        // sender.
        egg->setTag(k);
        egg->setClickCallback([this](int index) { onClickEgg(index); });
        egg->setAnimationCallback([this] { AnimationCallback(); });
        holders[k]->addChild(egg);
        // Bit k set means egg k is broken: a mask of 5 (binary 101) gives eggs 0 and 2 broken and
        // egg 1 whole.
        egg->resetEgg((control >> k) & 1);
        m_pEggs[k] = egg;
    }
    onResetWnd();
    schedule([this](float dt) { updateTime(dt); }, 1.0f, "update_time");
    // Fills the count-down now instead of a second later. This call also moves the shared idle
    // counter on by one.
    updateTime(0);
}

uint32_t ZRN_ActivityLayerBreakEgg::hammers()
{
    return ZRN_ItemDataCenter::getInstance()->getItemCountByTid(kMaterialContainer,
                                                                ZRN_DataConfigure::getInstance()->getItemHammerID());
}

void ZRN_ActivityLayerBreakEgg::onResetWnd()
{
    ZRN_FunctionBreakEgg* const events = function();
    if (!events)
        return;
    if (m_pLabelTotalGold)
        m_pLabelTotalGold->setString(formatString("%u", events->getMaxGold()));
    if (m_pLabelCost)
        m_pLabelCost->setString(formatString("%u元宝", events->getCost()));
    if (m_pLabelLeftItem)
        m_pLabelLeftItem->setString(formatString("%u", static_cast<unsigned>(events->getLeftTime())));
    if (m_pLabelHaveItem)
        m_pLabelHaveItem->setString(formatString("%u", hammers()));
}

ZRN_EffectBreakEgg* ZRN_ActivityLayerBreakEgg::getEgg(int egg) const
{
    return egg >= 0 && egg < 3 ? m_pEggs[egg].get() : nullptr;
}

void ZRN_ActivityLayerBreakEgg::updateTime(float)
{
    // Counts 1 to 4 pass; the fifth sets the counter back to 0 and animates an egg. The counter is
    // shared and not reset for a new pane, so the first animation of a pane may come sooner.
    if (++s_nIdleCounter > kIdleSeconds)
    {
        s_nIdleCounter = 0;
        // The remainder is taken before the cast to int, while the number is still unsigned, so
        // the index is 0, 1 or 2 and not negative.
        const int index = static_cast<int>(engine::Random::shared().nextU32() % 3);
        const int r = static_cast<int>(engine::Random::shared().nextU32());
        if (ZRN_EffectBreakEgg* egg = getEgg(index))
            egg->runAnimationRandom(index, r);
    }
    if (!m_pTimeCount || !function())
        return;
    const ZRN_ClientSocket* socket = ZRN_ClientSocket::peekInstance();
    m_pTimeCount->setString(function()->getEvent().countDownText(socket ? socket->getServerTime() : 0));
}

void ZRN_ActivityLayerBreakEgg::showNoHammer()
{
    const ZRN_ItemTemplate* hammer =
        ZRN_ItemTemplateData::getInstance()->getItemTemplate(ZRN_DataConfigure::getInstance()->getItemHammerID());
    if (hammer)
        showMessage(("剩余" + hammer->getName() + "数量不足").c_str());
}

void ZRN_ActivityLayerBreakEgg::drawEgg(int egg)
{
    ZRN_FunctionBreakEgg* const events = function();
    if (!events)
        return;
    if (hammers() == 0)
    {
        showNoHammer();
        return;
    }
    // Widening the first operand makes the whole sum 64-bit, so two large balances do not wrap
    // round to a small one. Without role data the gold counts as 0.
    const uint64_t gold = ZRN_RoleData::hasInstance() ? uint64_t{ZRN_RoleData::getInstance()->getGold()} +
                                                            ZRN_RoleData::getInstance()->getGoldBonus()
                                                      : 0;
    if (gold < events->getCost())
    {
        showMessage("元宝数量不足");
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    // The request carries no egg number, so this field alone tells recvDraw which egg to break. It
    // has to be stored before the draw is sent.
    m_nSelectedEgg = static_cast<uint8_t>(egg);
    events->sendLuckyDraw();
}

void ZRN_ActivityLayerBreakEgg::onClickEgg(int egg)
{
    // Set by a successful reply and cleared by pushReward's endDraw, so taps are dropped while an
    // egg breaks and its prize is shown.
    if (m_bDrawing)
        return;
    drawEgg(egg);
}

void ZRN_ActivityLayerBreakEgg::onBreakEggClick(engine::Ref* sender)
{
    engine::Node* item = dynamic_cast<engine::Node*>(sender);
    if (!item || !IsOpenActivity())
        return;
    drawEgg(item->getTag());
}

bool ZRN_ActivityLayerBreakEgg::IsOpenActivity()
{
    if (function() && function()->getStatus())
        return true;
    showMessage("活动已结束");
    return false;
}

void ZRN_ActivityLayerBreakEgg::onRechargeClick(engine::Ref* sender, engine::ControlEvent)
{
    if (!function() || !IsOpenActivity() || !ZRN_FunctionManager::isAlive())
        return;
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_RechargeSystem::kRechargeFunction, sender, nullptr, nullptr, true);
}

void ZRN_ActivityLayerBreakEgg::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The overlay goes before the body is tested, so a message without a body does not leave it
    // up.
    removeLoading();
    if (!body)
        return;
    switch (number)
    {
    case ZRN_FunctionBreakEgg::kInfoReply:
        onResetWnd();
        break;
    case ZRN_FunctionBreakEgg::kDrawReply:
        recvDraw(*body);
        break;
    default:
        break;
    }
}

// 11970 u8 result; 1: u16 activity id, u32 max gold (skipped), u32 gold won, u32 cost
void ZRN_ActivityLayerBreakEgg::recvDraw(ZRN_MsgBuffer& body)
{
    ZRN_FunctionBreakEgg* const events = function();
    // A reply uses the selection once; a late one (after the overlay timed out, or for a pane
    // built since) finds none and breaks nothing.
    const uint8_t selected = m_nSelectedEgg;
    m_nSelectedEgg = kNoEgg;
    uint8_t result = 0;
    if (!body.readU8(result))
        return;
    if (result != ZRN_LuckyEvent::kDrawn)
    {
        // Result 5 gets the message that names the hammer item. Other failures take their text
        // from ZRN_LuckyEvent, and an empty text shows nothing.
        if (result == 5)
        {
            showNoHammer();
            return;
        }
        if (const char* text = ZRN_LuckyEvent::drawFailureText(result); *text)
            showMessage(text);
        return;
    }
    uint16_t activityId = 0;
    uint32_t won = 0;
    // A reply for another activity stops here. The selection is already spent by then, so the
    // player has to tap again.
    if (!events || !body.readU16(activityId) || activityId != events->getActivityID())
        return;
    body.skipU32();
    if (!body.readU32(won))
        return;
    onResetWnd();
    ZRN_EffectBreakEgg* egg = getEgg(selected);
    // getEgg gives null for kNoEgg (255) and for other indexes outside 0 to 2, so this test also
    // keeps the shift below in range.
    if (!egg)
        return;
    m_bDrawing = true;
    // With eggs 0 and 1 broken the mask is 3; egg 2 makes it 3 | 4 = 7, a full set, which is
    // stored as 0 so that the next set starts whole. The screen does not change here: endDraw
    // finds the 0 once the pop-up is closed and resets the eggs then.
    uint8_t control = static_cast<uint8_t>(events->getEggControl() | (1u << selected));
    if (control == kAllBroken)
        control = 0;
    events->setEggControl(control);
    // Has to be set before the animation starts: AnimationCallback chooses the effect by this
    // amount and pushReward shows it.
    m_nGoldWon = won;
    egg->runAnimationBreakEgg();
}

void ZRN_ActivityLayerBreakEgg::resetEggs(bool broken)
{
    for (const engine::RefPtr<ZRN_EffectBreakEgg>& egg : m_pEggs)
        if (egg)
            egg->resetEgg(broken);
}

void ZRN_ActivityLayerBreakEgg::AnimationCallback()
{
    const uint8_t control = function() ? function()->getEggControl() : 0;
    // A prize of 299 goes straight to the pop-up, one of 300 waits for the effect.
    if (m_nGoldWon <= kSmallPrize && control != kAllBroken)
    {
        pushReward(0);
        return;
    }
    engine::Node* effect = loadSingleCcb(kBigPrizeLayout, nullptr);
    // The effect is optional. If its layout does not load, the eggs are not reset here, but the
    // timer below still brings the pop-up after the same delay.
    if (effect)
    {
        addChild(effect, 2);
        effect->runAction(engine::Sequence::create(engine::DelayTime::create(kBigPrizeSeconds),
                                                   engine::CallFunc::create([this] { resetEggs(false); }),
                                                   engine::RemoveSelf::create()));
    }
    scheduleOnce([this](float dt) { pushReward(dt); }, kBigPrizeSeconds, kPushRewardKey);
}

void ZRN_ActivityLayerBreakEgg::pushReward(float)
{
    engine::RefVector<ZRN_RewardData> rewards;
    rewards.pushBack(ZRN_RewardData::createGold(m_nGoldWon));
    ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(rewards);
    // Has to run once the prize is dealt with, or m_bDrawing stays true and onClickEgg drops every
    // later tap. Hence three ways to it: the pop-up's callback, a push that fails, and no pop-up
    // at all.
    const auto endDraw = [this] {
        m_bDrawing = false;
        // A set of three is over: the next three eggs come whole.
        if (function() && function()->getEggControl() == 0)
            resetEggs(false);
    };
    if (popup)
    {
        // The pop-up may outlive the pane (another activity chosen meanwhile).
        popup->setCallBack([life = std::weak_ptr<int>(m_pLife), endDraw](ZRN_LayerIconRewardMore*) {
            if (!life.expired())
                endDraw();
        });
        if (!pushDetailWindow(popup))
            endDraw();
    }
    else
        endDraw();
    onResetWnd();
}
