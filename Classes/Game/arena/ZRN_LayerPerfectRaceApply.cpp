/*
 * Runs the sign-up screen: a count-down, the sign-up button or signed mark, the last champion and
 * the automatic sign-up toggle. The state lives in the controller m_pRace, and onResetWnd redraws
 * the widgets from it, so a change is made there first and drawn afterwards. Clicks send a request
 * under a loading display, and onMsgDeliver takes that display away when the reply comes. A timer
 * calls updateTime once a second, and the window hands over to the controller as soon as an info
 * reply reports a step other than 1.
 */
#include "arena/ZRN_LayerPerfectRaceApply.h"

#include "arena/ZRN_PerfectRaceInterface.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"

namespace
{
constexpr int kLoadingSeconds = 15;
constexpr int kDaySeconds = 86400;
// The index is the result code, so the texts must stay in this order. Index 0 only holds the place
// of the success code, which errorText answers with null.
const char* const kErrorTexts[] = {"",         "不在报名时间内", "角色等级不够",    "角色已报名",
                                   "报名名额已满", "系统错误",       "获取角色信息失败"};
// Follows the array's length, so a text added at the end is accepted by errorText without a
// further change.
constexpr uint8_t kErrorCount = sizeof(kErrorTexts) / sizeof(kErrorTexts[0]);

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

ZRN_LayerPerfectRaceApply::ZRN_LayerPerfectRaceApply()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    for (int number : {ZRN_PerfectRaceInterface::kInfoReply, ZRN_PerfectRaceInterface::kAutoUnsignReply,
                       ZRN_PerfectRaceInterface::kAutoSignReply, ZRN_PerfectRaceInterface::kSignReply})
        msgRegister(number);
}

ZRN_LayerPerfectRaceApply::~ZRN_LayerPerfectRaceApply()
{
    // Undoes the flag set in onFinishedInitialize. The controller is looked up afresh here, and
    // there may be none by now.
    if (ZRN_PerfectRaceInterface* race = registeredRace())
        race->setOpenRaceMainOrRaceApply(false);
}

const char* ZRN_LayerPerfectRaceApply::errorText(uint8_t code)
{
    return code >= 1 && code < kErrorCount ? kErrorTexts[code] : nullptr;
}

void ZRN_LayerPerfectRaceApply::showError(uint8_t code)
{
    if (const char* text = errorText(code))
        showMessage(text);
}

std::string ZRN_LayerPerfectRaceApply::remainingText(int seconds)
{
    if (seconds <= 0)
        return "00:00:00";
    // From a full day on, only whole days are shown: 86400 and 100000 seconds both give "1天",
    // 172800 gives "2天". Below that the time is formatted in full, so 86399 still shows hours,
    // minutes and seconds.
    if (seconds >= kDaySeconds)
        return std::to_string(seconds / kDaySeconds) + "天";
    return NSGameHelper::formatTimeStringHMS(seconds);
}

bool ZRN_LayerPerfectRaceApply::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuAuto);
    ZRN_ASSIGN_MEMBER(name, node, ttf_timetitle);
    ZRN_ASSIGN_MEMBER(name, node, ttf_time);
    ZRN_ASSIGN_MEMBER(name, node, ttf_signed);
    ZRN_ASSIGN_MEMBER(name, node, btn_sign);
    ZRN_ASSIGN_MEMBER(name, node, node_lastking);
    ZRN_ASSIGN_MEMBER(name, node, ttf_lastkingname);
    return false;
}

engine::MenuHandler ZRN_LayerPerfectRaceApply::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    if (std::strcmp(name, "onCloseClick") == 0)
        return bindMenu(&ZRN_LayerPerfectRaceApply::onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_LayerPerfectRaceApply, onAutoSignClicked);
    return nullptr;
}

engine::ControlHandler ZRN_LayerPerfectRaceApply::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceApply, onPreRaceRecordClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceApply, onRaceRuleClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceApply, onGroupRecordClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceApply, onSignClicked);
    return nullptr;
}

void ZRN_LayerPerfectRaceApply::onFinishedInitialize()
{
    if (m_pMenuAuto)
        m_pMenuAuto->setActivationStyle(0);
    if (ttf_lastkingname)
        ttf_lastkingname->enableOutline(engine::Color4B::RED, 1);
    schedule([this](float dt) { updateTime(dt); }, 1.0f, "updateTime");
    // Marks the screen as open before the first drawing; the destructor clears the mark again.
    if (m_pRace)
        m_pRace->setOpenRaceMainOrRaceApply(true);
    onResetWnd();
}

// Draws the toggle from the controller's value and not from the last tap, so it shows the stored
// setting even while a request is on its way or after one was refused.
void ZRN_LayerPerfectRaceApply::showAutoSign()
{
    if (!m_pMenuAuto || !m_pRace)
        return;
    if (m_pRace->getAutoSign() != 0)
        m_pMenuAuto->selected();
    else
        m_pMenuAuto->unselected();
}

void ZRN_LayerPerfectRaceApply::onResetWnd()
{
    if (!m_pRace)
        return;
    const std::string& king = m_pRace->getKingName();
    show(node_lastking.get(), !king.empty());
    if (!king.empty() && ttf_lastkingname)
        ttf_lastkingname->setString(king);
    // The signed mark and the sign-up button exclude each other: exactly one of the two is set
    // visible.
    const bool signedUp = m_pRace->getIsSign();
    show(ttf_signed.get(), signedUp);
    show(btn_sign.get(), !signedUp);
    showAutoSign();
    // Fills the count-down at once instead of leaving it blank until the first tick a second
    // later.
    updateTime(0);
}

void ZRN_LayerPerfectRaceApply::updateTime(float)
{
    if (!m_pRace)
        return;
    const bool signing = m_pRace->getStep() == 1;
    show(ttf_timetitle.get(), signing);
    show(ttf_time.get(), signing);
    if (!signing)
        return;
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    const int64_t now = socket ? socket->getServerTime() : 0;
    // Subtracted in 64 bits, so an end that has passed gives a negative number, which is shown as
    // zero. With a time stamp of 5000 and a server time of 4940, 60 seconds are left.
    const int64_t left = static_cast<int64_t>(m_pRace->getTimeStap()) - now;
    if (ttf_time)
        ttf_time->setString(remainingText(left < 0 ? 0 : static_cast<int>(left)));
}

void ZRN_LayerPerfectRaceApply::onSignClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pRace)
        return;
    showLoading(kLoadingSeconds, nullptr);
    ZRN_PerfectRaceInterface::send_race_sign();
}

void ZRN_LayerPerfectRaceApply::onAutoSignClicked(engine::Ref*)
{
    if (!m_pRace)
        return;
    // Until the server's ids are known nothing is sent, so nothing waits for an answer.
    if (ZRN_PerfectRaceInterface::kAutoSignKnown)
        showLoading(kLoadingSeconds, nullptr);
    // A value other than 0 means automatic sign-up is on, so the tap asks for the opposite. The
    // new state is not stored here.
    if (m_pRace->getAutoSign() != 0)
        ZRN_PerfectRaceInterface::send_race_auto_unsign();
    else
        ZRN_PerfectRaceInterface::send_race_auto_sign();
    // Puts the toggle back to the stored state after the tap.
    showAutoSign();
}

void ZRN_LayerPerfectRaceApply::onRaceRuleClicked(engine::Ref*, engine::ControlEvent)
{
    if (ZRN_ResWindow* rule = m_pRace ? m_pRace->createRuleDialog() : nullptr)
        pushWindow(rule);
}

void ZRN_LayerPerfectRaceApply::onPreRaceRecordClicked(engine::Ref* sender, engine::ControlEvent)
{
    if (m_pRace)
        m_pRace->onPreRecordClicked(sender);
}

void ZRN_LayerPerfectRaceApply::onCloseClicked(engine::Ref* sender)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kHallType, sender, nullptr, nullptr, true);
}

void ZRN_LayerPerfectRaceApply::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body || !m_pRace)
        return;
    switch (number)
    {
    case ZRN_PerfectRaceInterface::kSignReply:
    {
        // Taken away before the code is read, so a reply too short to hold one still ends the
        // wait, just without a message.
        removeLoading();
        uint8_t code = 0;
        if (body->readU8(code))
        {
            if (code == 0)
            {
                showMessage("报名成功");
                // Must come before onResetWnd below, which reads this flag to swap the button for
                // the signed mark.
                m_pRace->setIsSign(true);
            }
            else
                showError(code);
        }
        onResetWnd();
        break;
    }
    case ZRN_PerfectRaceInterface::kInfoReply:
        // Sign-up is over, or has not begun, so the controller chooses the window for the current
        // step. The main window does the reverse when the step is 1.
        if (m_pRace->getStep() != 1)
            m_pRace->goNormalLayer();
        break;
    case ZRN_PerfectRaceInterface::kAutoSignReply:
    case ZRN_PerfectRaceInterface::kAutoUnsignReply:
    {
        // Both replies are handled alike: the wait ends, the toggle is redrawn from the
        // controller, and a code other than 0 is shown with the same texts as for sign-up.
        removeLoading();
        showAutoSign();
        uint8_t code = 0;
        if (body->readU8(code) && code != 0)
            showError(code);
        break;
    }
    default:
        break;
    }
}
