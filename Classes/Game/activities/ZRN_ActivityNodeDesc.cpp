/*
 * Shows a welfare activity's description, progress and remaining time. create loads the layout
 * with empty labels, attaches the activity and then calls onResetWnd, which writes the text, lets
 * setNomCount choose the progress line, and starts or stops the scheduled check according to the
 * end time. check rewrites the time on each tick and removes its own schedule when the end is
 * reached. The recharge button works without an activity.
 */
#include "activities/ZRN_ActivityNodeDesc.h"

#include "activities/ZRN_AcitivityData.h"
#include "activities/ZRN_ActivityCallBackProcess.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "ui/Label.h"

namespace
{
// Function type entered by the recharge button.
constexpr int kRechargeType = 304;
} // namespace

ZRN_ActivityNodeDesc::ZRN_ActivityNodeDesc()
{
    m_szResPath = "res/fuli_node_description.ccbi";
}

ZRN_ActivityNodeDesc::~ZRN_ActivityNodeDesc() = default;

ZRN_ActivityNodeDesc* ZRN_ActivityNodeDesc::create(ZRN_AcitivityData* activity)
{
    ZRN_ActivityNodeDesc* header = initialised(new ZRN_ActivityNodeDesc());
    if (!header)
        return nullptr;
    // Set after loading, because onFinishedInitialize blanks the labels; the explicit reset then
    // fills them. A null activity, as used for measuring, leaves them blank and starts no
    // countdown.
    header->m_pActivity = activity;
    header->onResetWnd();
    return header;
}

engine::Size ZRN_ActivityNodeDesc::getUnitSize()
{
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_ActivityNodeDesc::create(nullptr); },
                       [](ZRN_ActivityNodeDesc* header) { return header->m_pNodeSize.get(); });
}

bool ZRN_ActivityNodeDesc::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pDiscription);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTimeCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pDetail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pDetailTotal);
    return false;
}

engine::ControlHandler ZRN_ActivityNodeDesc::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityNodeDesc, onReChargeClicked);
    return nullptr;
}

void ZRN_ActivityNodeDesc::onFinishedInitialize()
{
    for (engine::Label* label : {m_pDiscription.get(), m_pTimeCount.get(), m_pDetail.get(), m_pDetailTotal.get()})
        if (label)
            label->setString("");
}

void ZRN_ActivityNodeDesc::setCallBackProcess(ZRN_ActivityCallBackProcess* callBack)
{
    m_pCallBack = callBack;
}

void ZRN_ActivityNodeDesc::onResetWnd()
{
    if (!m_pActivity)
        return;
    if (m_pDiscription)
        m_pDiscription->setString(m_pActivity->getActivityDesc());
    setNomCount(m_pActivity->getActivityType(), m_pActivity->getTypeValue());
    // An end time of 0 means no end. Repeated resets keep the one running schedule.
    if (m_pActivity->getEndTime() != 0)
    {
        if (!isScheduled(kCountdownKey))
            schedule([this](float dt) { check(dt); }, kCountdownKey);
        // Stops the schedule at once when the activity has ended.
        check(0.f);
    }
    else
    {
        // An earlier reset may have started the countdown; left running, it would overwrite this
        // text.
        unschedule(kCountdownKey);
        if (m_pTimeCount)
            m_pTimeCount->setString("永久");
    }
}

void ZRN_ActivityNodeDesc::setNomCount(uint8_t type, uint32_t value)
{
    const char* detail = nullptr;
    std::string total;
    switch (type)
    {
    case ZRN_AcitivityData::kTypeTotalPay:
        detail = "当前累计充值";
        // The value is in tenths of the unit shown, and integer division drops the rest: 305 reads
        // 30元.
        total = std::to_string(value / 10) + "元";
        break;
    case ZRN_AcitivityData::kTypePayDays:
        detail = "当前累计充值";
        total = std::to_string(value) + "天";
        break;
    case ZRN_AcitivityData::kTypeTotalConsume:
        detail = "当前累计消费";
        total = std::to_string(value) + "元宝";
        break;
    case ZRN_AcitivityData::kTypeLoginDays:
        detail = "当前累积登陆";
        total = std::to_string(value) + "天";
        break;
    default:
        break;
    }
    if (m_pNodeProgress)
        m_pNodeProgress->setVisible(detail != nullptr);
    // Other types only hide the progress node; the label texts stay as they were.
    if (!detail)
        return;
    if (m_pDetail)
        m_pDetail->setString(detail);
    if (m_pDetailTotal)
    {
        m_pDetailTotal->setString(total);
        // Depends on the caption being set first: with the caption at x 20 and 120 wide, the total
        // goes to x 140.
        if (m_pDetail)
            m_pDetailTotal->setPositionX(m_pDetail->getPositionX() + m_pDetail->getContentSize().width);
    }
}

void ZRN_ActivityNodeDesc::check(float)
{
    // Returning here keeps the schedule, so the time appears once the detail has arrived.
    if (!m_pActivity || !m_pActivity->getHasDetailInfo() || !m_pTimeCount)
        return;
    // The clock as the client has it; a count-down never brings a closed client back.
    const ZRN_ClientSocket* socket = ZRN_ClientSocket::peekInstance();
    // Signed 64-bit values let a past end go negative: end 100 at clock 160 gives -60, where
    // unsigned subtraction would give a huge time left.
    const int64_t left = static_cast<int64_t>(m_pActivity->getEndTime()) -
                         static_cast<int64_t>(socket ? socket->getServerTime() : 0);
    // Zero already counts as ended, so the last time shown is one second.
    if (left < 1)
    {
        m_pTimeCount->setString("福利已结束");
        unschedule(kCountdownKey);
        return;
    }
    m_pTimeCount->setString(NSGameHelper::formatTimeStringDHMS(static_cast<int>(left)));
}

void ZRN_ActivityNodeDesc::onReChargeClicked(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kRechargeType, nullptr, nullptr, nullptr, true);
}
