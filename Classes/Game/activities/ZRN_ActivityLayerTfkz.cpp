/*
 * Shows the meal period that is open by server time and lets the player claim its two portions.
 * onResetWnd does all the drawing, run once at start, then by a one-second timer, and it remembers
 * the open period in m_pCurrent. The claim handlers test that period's portion against the role's
 * cap before asking the controller to send. Replies change nothing here directly: onMsgDeliver
 * shows a text and marks the window dirty, so the buttons follow the controller's data.
 */
#include "activities/ZRN_ActivityLayerTfkz.h"

#include "activities/ZRN_ActivityTfkz.h"
#include "activities/ZRN_DinnerData.h"
#include "activities/ZRN_FunctionDinner.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
// Quality passed to setLabelColor for the meal that is open; the other meal, or both between
// periods, gets kQualityOther.
constexpr uint8_t kQualityOpen = 2;
constexpr uint8_t kQualityOther = 1;
const char* const kCheckKey = "meal_periods";
} // namespace

ZRN_ActivityLayerTfkz::ZRN_ActivityLayerTfkz()
{
    m_szResPath = "res/activity_layer_tfkz.ccbi";
    msgRegister(ZRN_FunctionDinner::kTakeReply);
    msgRegister(ZRN_FunctionDinner::kInfoReply);
    msgRegister(kWelfareListReply);
}

ZRN_ActivityLayerTfkz::~ZRN_ActivityLayerTfkz() = default;

ZRN_ActivityLayerTfkz* ZRN_ActivityLayerTfkz::create()
{
    return initialised(new ZRN_ActivityLayerTfkz());
}

bool ZRN_ActivityLayerTfkz::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, scale9sprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnTili);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnJingli);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabel1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabel2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTili);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelJingLi);
    return false;
}

engine::ControlHandler ZRN_ActivityLayerTfkz::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerTfkz, onDrawTiliClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerTfkz, onDrawJingLiClicked);
    return nullptr;
}

void ZRN_ActivityLayerTfkz::onFinishedInitialize()
{
    // Draws at once, since the timer below first fires after a second.
    onResetWnd();
    // A period opens and closes with the server clock, not with a message.
    schedule([this](float) { onResetWnd(); }, 1.0f, kCheckKey);
}

void ZRN_ActivityLayerTfkz::onResetWnd()
{
    const ZRN_FunctionDinner* dinner = ZRN_ActivityTfkz::controller();
    ZRN_DinnerData* open = nullptr;
    // Server time comes from the socket, so without a live one no period counts as open and the
    // pane takes the closed branch.
    if (dinner && ZRN_ClientSocket::isAlive())
        open = dinner->getOpenDinner(ZRN_ClientSocket::getInstance()->getServerTime());
    // Between periods both meals lose the highlight and both buttons are disabled. The portion
    // labels and m_pCurrent keep the last open period.
    if (!open)
    {
        NSGameHelper::setLabelColor(m_pLabel1.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, kQualityOther);
        NSGameHelper::setLabelColor(m_pLabel2.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, kQualityOther);
        if (m_pBtnTili)
            m_pBtnTili->setEnabled(false);
        if (m_pBtnJingli)
            m_pBtnJingli->setEnabled(false);
        return;
    }
    // Type 1 highlights the first label and type 2 the second, resetting the other in the same
    // pass. Another type leaves the colours alone but still fills in the portions and buttons
    // below.
    if (open->getType() == 1 || open->getType() == 2)
    {
        NSGameHelper::setLabelColor(m_pLabel1.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT,
                                    open->getType() == 1 ? kQualityOpen : kQualityOther);
        NSGameHelper::setLabelColor(m_pLabel2.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT,
                                    open->getType() == 2 ? kQualityOpen : kQualityOther);
    }
    if (m_pLabelTili)
        m_pLabelTili->setString(std::to_string(open->getEnergy()) + "点体力");
    if (m_pLabelJingLi)
        m_pLabelJingLi->setString(std::to_string(open->getDiscoveryTimes()) + "点精力");
    // Energy and vigour are claimed separately, so taking one leaves the other button enabled
    // until its own state changes.
    if (m_pBtnTili)
        m_pBtnTili->setEnabled(open->getEnergyrReceived() == ZRN_DinnerData::kCanTake);
    if (m_pBtnJingli)
        m_pBtnJingli->setEnabled(open->getDiscoveryTimesReceived() == ZRN_DinnerData::kCanTake);
    // Reached only with an open period, so the claim handlers, which return on null, do nothing
    // until one has been shown.
    m_pCurrent = open;
}

int ZRN_ActivityLayerTfkz::energyCap()
{
    const int server = ZRN_RoleData::getInstance()->getEnergyMax();
    // A server cap of 0 or less counts as not set and falls back to the configured maximum.
    return server > 0 ? server : ZRN_DataConfigure::getInstance()->getMaxEnergy();
}

int ZRN_ActivityLayerTfkz::vigourCap()
{
    return ZRN_RoleData::getInstance()->getDiscoveryTimesMax();
}

void ZRN_ActivityLayerTfkz::onDrawTiliClicked(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionDinner* dinner = ZRN_ActivityTfkz::controller();
    if (!m_pCurrent || !dinner)
        return;
    // Reaching the cap exactly is allowed. With a cap of 150 and a portion of 50, a player at 100
    // may claim, while one at 101 would end at 151 and gets the message instead.
    if (energyCap() < static_cast<int>(ZRN_RoleData::getInstance()->getEnergy()) + m_pCurrent->getEnergy())
    {
        showMessage("体力领取后超过上限，请先使用再来领取");
        return;
    }
    // The request names no period. The outcome arrives as kTakeReply in onMsgDeliver.
    dinner->SendRoleGetEnery();
}

void ZRN_ActivityLayerTfkz::onDrawJingLiClicked(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionDinner* dinner = ZRN_ActivityTfkz::controller();
    if (!m_pCurrent || !dinner)
        return;
    // Same rule for vigour: with a cap of 30 and a portion of 5, 25 passes and 26 is refused.
    if (vigourCap() < static_cast<int>(ZRN_RoleData::getInstance()->getDiscoveryTimes()) +
                          m_pCurrent->getDiscoveryTimes())
    {
        showMessage("精力领取后超过上限，请先使用再来领取");
        return;
    }
    dinner->SendRoleGetJingLi();
}

void ZRN_ActivityLayerTfkz::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case ZRN_FunctionDinner::kTakeReply:
    {
        // 10127: u8 result; on 1: u8 period type, u8 what
        uint8_t result = 0;
        uint8_t type = 0;
        uint8_t what = 0;
        // The reads must keep this order, as each one advances through the body. The type is not
        // used, but it has to be consumed to reach the byte that says what was taken.
        if (body && body->readU8(result) && result == 1 && body->readU8(type) && body->readU8(what))
        {
            if (what == ZRN_FunctionDinner::kTakeEnergy)
                showMessage("您的体力获得了恢复");
            else if (what == ZRN_FunctionDinner::kTakeVigour)
                showMessage("您的精力获得了恢复");
        }
        // Redraws after a failed claim as well, so the buttons match the controller's state again.
        dirtyWindow();
        break;
    }
    case ZRN_FunctionDinner::kInfoReply:
    case kWelfareListReply:
        dirtyWindow();
        break;
    default:
        break;
    }
}
