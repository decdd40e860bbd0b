/*
 * Runs a paid draw whose result the server decides, and covers the wait with a rolling number. A
 * tap passes the checks in onConsecrateClick, starts the roll and sends the request. recvDraw
 * later leaves the amount in m_nPrize, and the next update_num tick picks it up and leads on to
 * showReward and popReward. So m_nPrize works as a one-slot mailbox in which 0 means empty, and
 * m_bReady is false from a non-zero win until the pop-up is done. Costs, limits and draws left are
 * read from the controller, which can be absent on a call.
 */
#include "activities/ZRN_ActivityLayerMammon.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "activities/ZRN_FunctionMammon.h"
#include "base/Random.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_RechargeSystem.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
constexpr const char* kRollKey = "update_num";
constexpr const char* kShowKey = "show_reward";

// Spendable gold is the plain and the bonus gold together. The first term is widened before the
// addition, so 4,000,000,000 + 500,000,000 gives 4,500,000,000 where a 32-bit sum would wrap. With
// no role loaded it is 0, so a draw that costs anything is refused.
uint64_t playerGold()
{
    if (!ZRN_RoleData::hasInstance())
        return 0;
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    return uint64_t{role->getGold()} + role->getGoldBonus();
}
} // namespace

ZRN_ActivityLayerMammon::ZRN_ActivityLayerMammon()
{
    m_szResPath = kLayout;
    msgRegister(ZRN_FunctionMammon::kInfoReply);
    msgRegister(ZRN_FunctionMammon::kDrawReply);
}

ZRN_ActivityLayerMammon::~ZRN_ActivityLayerMammon() = default;

// Null when the manager is gone, and also when the function found under this type is of another
// class, since dynamic_cast then yields null. Callers have to test the result.
ZRN_FunctionMammon* ZRN_ActivityLayerMammon::function()
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    return dynamic_cast<ZRN_FunctionMammon*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionMammon::kFunctionType));
}

ZRN_ActivityLayerMammon* ZRN_ActivityLayerMammon::create()
{
    return initialised(new ZRN_ActivityLayerMammon());
}

bool ZRN_ActivityLayerMammon::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Names meant for another owner in the layout are left unbound here. The fields carry the
    // layout's names, so renaming one means changing the .ccbi as well.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTimeCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMaxGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelNeedGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMaxNum);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNumber1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNumber2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNumber3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNumber4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNumber5);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeViewSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIn);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOver);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnGengfeng);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExplore1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExplore2);
    return false;
}

engine::ControlHandler ZRN_ActivityLayerMammon::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ActivityLayerMammon, onRechargeClick);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ActivityLayerMammon, onConsecrateClick);
    return nullptr;
}

void ZRN_ActivityLayerMammon::onFinishedInitialize()
{
    // The counter is made in code and not bound from the layout. Its anchor is its middle, so half
    // the holder's size centres it: in a 200 x 60 holder it sits at (100, 30).
    m_pLabelNumber = NSGameHelper::createMammonRandom();
    if (m_pLabelNumber && m_pNodeViewSize)
    {
        m_pLabelNumber->setString("00000");
        m_pLabelNumber->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size size = m_pNodeViewSize->getContentSize();
        m_pLabelNumber->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        m_pNodeViewSize->addChild(m_pLabelNumber.get());
    }
    schedule([this](float dt) { updateTime(dt); }, 1.0f, "update_time");
    // Called once by hand so that the countdown has its text without waiting for the first
    // one-second tick.
    updateTime(0);
    onResetWnd();
}

void ZRN_ActivityLayerMammon::updateTime(float)
{
    if (!m_pTimeCount || !function())
        return;
    // The clock is only peeked at; without a socket the countdown is worked out from time 0.
    const ZRN_ClientSocket* socket = ZRN_ClientSocket::peekInstance();
    m_pTimeCount->setString(function()->getEvent().countDownText(socket ? socket->getServerTime() : 0));
}

void ZRN_ActivityLayerMammon::onResetWnd()
{
    ZRN_FunctionMammon* const events = function();
    if (!events)
        return;
    // getLeftTime is a number of draws, not a duration. The two nodes and the button are switched
    // before the early return below, so they are right even when no draw is left; the labels then
    // keep their former text.
    const bool left = events->getLeftTime() != 0;
    if (m_pNodeIn)
        m_pNodeIn->setVisible(left);
    if (m_pNodeOver)
        m_pNodeOver->setVisible(!left);
    if (m_pBtnGengfeng)
        m_pBtnGengfeng->setEnabled(left);
    if (!left)
        return;
    if (m_pLabelMaxNum)
        m_pLabelMaxNum->setString(formatString("%u次", static_cast<unsigned>(events->getMaxTime())));
    if (m_pLabelMaxGold)
        m_pLabelMaxGold->setString(formatString("%u", events->getMaxGold()));
    if (m_pLabelNeedGold)
    {
        // Colour 4 marks a cost the player cannot pay, 1 one he can. The test is the same as in
        // onConsecrateClick, so having exactly the cost counts as enough.
        m_pLabelNeedGold->setString(formatString("%u", events->getCost()));
        NSGameHelper::setLabelColor(m_pLabelNeedGold.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT,
                                    playerGold() < events->getCost() ? 4 : 1);
    }
    if (m_pLabelLeftTime)
        m_pLabelLeftTime->setString(formatString("%u", static_cast<unsigned>(events->getLeftTime())));
}

// Not a pure query: it also tells the player that the event is over, so call it only in answer to
// a tap. A missing controller counts as closed.
bool ZRN_ActivityLayerMammon::IsOpenActivity()
{
    if (function() && function()->getStatus())
        return true;
    showMessage("活动已结束");
    return false;
}

void ZRN_ActivityLayerMammon::onConsecrateClick(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionMammon* const events = function();
    // The order matters: while a prize is still being shown, m_bReady stops the tap before
    // IsOpenActivity can put up its message.
    if (!m_bReady || !events || !IsOpenActivity())
        return;
    if (events->getLeftTime() == 0)
    {
        showMessage("剩余次数不足");
        return;
    }
    if (playerGold() < events->getCost())
    {
        showMessage("元宝不足，大侠快去充值吧 ");
        return;
    }
    // The roll starts before the request goes out, so the player sees movement at once. The
    // overlay is taken down in onMsgDeliver, whichever of the two replies comes first.
    rand_num();
    showLoading(kLoadingSeconds, nullptr);
    events->sendLuckyDraw();
}

void ZRN_ActivityLayerMammon::onRechargeClick(engine::Ref* sender, engine::ControlEvent)
{
    if (!function() || !IsOpenActivity() || !ZRN_FunctionManager::isAlive())
        return;
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_RechargeSystem::kRechargeFunction, sender, nullptr, nullptr,
                                                      true);
}

bool ZRN_ActivityLayerMammon::isRolling() const
{
    return isScheduled(kRollKey);
}

void ZRN_ActivityLayerMammon::rand_num()
{
    // A waiting prize blocks a new roll; otherwise update_num would take the old amount as the
    // result of the new one.
    if (m_nPrize == 0)
        schedule([this](float dt) { update_num(dt); }, kRollKey);
}

void ZRN_ActivityLayerMammon::update_num(float)
{
    if (!m_pLabelNumber)
        return;
    if (m_nPrize != 0)
    {
        // The prize is copied because the field is cleared a few lines on, while the delayed call
        // still needs the amount. A prize of 888 is shown as "00888"; the roll ends here and the
        // effects follow 0.2 s later, leaving time to read it.
        const uint32_t prize = m_nPrize;
        m_pLabelNumber->setString(formatString("%05u", prize));
        unschedule(kRollKey);
        scheduleOnce([this, prize](float) { showReward(prize); }, 0.2f, kShowKey);
        m_nPrize = 0;
        return;
    }
    // The cap keeps random values within five digits: a max gold of 250000 rolls 0 to 99999, one
    // of 8000 rolls 0 to 8000. Without a controller the counter shows zeros.
    const int top = function() ? static_cast<int>(std::min<uint32_t>(function()->getMaxGold(), 99999)) : 0;
    m_pLabelNumber->setString(formatString("%05d", engine::random(0, top)));
}

// Ends a roll that has no amount to show; a won prize leaves the roll through update_num instead.
void ZRN_ActivityLayerMammon::stopRolling()
{
    unschedule(kRollKey);
    if (m_pLabelNumber)
        m_pLabelNumber->setString("00000");
}

engine::Node* ZRN_ActivityLayerMammon::loadEffect(const char* file, engine::Node* holder)
{
    if (!holder)
        return nullptr;
    // The holder is emptied first so that effects of earlier draws do not pile up in it. If the
    // file then fails to load, the holder stays empty and the caller gets null.
    holder->removeAllChildren();
    engine::Node* effect = loadSingleCcb(file, nullptr);
    if (effect)
        holder->addChild(effect);
    return effect;
}

void ZRN_ActivityLayerMammon::showReward(uint32_t prize)
{
    if (!loadEffect(kEffectLayout1, m_pNodeExplore1.get()))
    {
        // Without the effect the pop-up still ends the offering.
        popReward(prize);
        return;
    }
    // The second effect comes 1.0 s after the first and the pop-up 0.5 s after that, so 1.5 s in
    // all. The second effect's result is not checked: if it fails to load, the pop-up still comes
    // on time.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this] { loadEffect(kEffectLayout2, m_pNodeExplore2.get()); }),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this, prize] { popReward(prize); })));
}

// Last step of a draw. Each way out must end in m_bReady = true, at once if the pop-up cannot be
// made or pushed, else through its callback; a path that missed it would leave the button dead.
void ZRN_ActivityLayerMammon::popReward(uint32_t prize)
{
    engine::RefVector<ZRN_RewardData> rewards;
    rewards.pushBack(ZRN_RewardData::createGold(prize));
    ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(rewards);
    if (!popup)
    {
        m_bReady = true;
        return;
    }
    popup->setCallBack([this, life = std::weak_ptr<int>(m_pLife)](ZRN_LayerIconRewardMore*) {
        // The weak pointer is tested before this is touched, since the pane may be gone by the
        // time the pop-up calls back.
        if (!life.expired())
            m_bReady = true;
    });
    if (!pushDetailWindow(popup))
        m_bReady = true;
}

void ZRN_ActivityLayerMammon::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Comes before the body check, so that even an empty reply frees the screen.
    removeLoading();
    if (!body)
        return;
    switch (number)
    {
    case ZRN_FunctionMammon::kInfoReply:
        onResetWnd();
        break;
    case ZRN_FunctionMammon::kDrawReply:
        recvDraw(*body);
        break;
    default:
        break;
    }
}

// 11970 u8 result; 1: u16 activity id, u32 max gold (skipped), u32 gold won, u32 cost
void ZRN_ActivityLayerMammon::recvDraw(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    if (!body.readU8(result))
        return;
    if (result != ZRN_LuckyEvent::kDrawn)
    {
        // The counter started with the tap stops: nothing was won.
        stopRolling();
        // Result 5 has its own wording here, the other codes share the event's texts. An empty
        // text means the code is passed over without a message.
        const char* text = result == 5 ? "道具不足" : ZRN_LuckyEvent::drawFailureText(result);
        if (*text)
            showMessage(text);
        return;
    }
    uint16_t activityId = 0;
    uint32_t won = 0;
    // A reply for another activity is dropped before its amount is read. The reads must keep the
    // order of the message.
    if (!function() || !body.readU16(activityId) || activityId != function()->getActivityID())
        return;
    body.skipU32();
    if (!body.readU32(won))
        return;
    m_nPrize = won;
    // A prize of 0 gold still ends the roll and the offering.
    if (m_nPrize == 0)
    {
        stopRolling();
        popReward(0);
    }
    else
    {
        // Blocks further taps until popReward has finished with this prize.
        m_bReady = false;
        if (!isRolling())
            rand_num();
    }
    dirtyWindow();
}
