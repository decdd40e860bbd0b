/*
 * Passes the game's reports on to an exchangeable analytics sink and drops them while none is set.
 * Two gates decide what gets through: player attributes need a sink that has accepted an account,
 * while charges, items, missions and events need only the sink. The calls must therefore run
 * setSink, then setAccount, then the attribute setters. For charges the object also keeps the last
 * order id, which links a success to the request before it.
 */
#include "account/ZRN_TalkingdataCenter.h"

#include "account/ZRN_AnalyticsSink.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"

#include <cstdio>
#include <ctime>

namespace
{
constexpr size_t kOrderIdSize = 64; // 63 characters and the terminator
}

ZRN_TalkingdataCenter::ZRN_TalkingdataCenter()
    : m_bHasAccount(false)
    , m_nChargeOrderCount(1)
{
}

ZRN_TalkingdataCenter::~ZRN_TalkingdataCenter() = default;

void ZRN_TalkingdataCenter::setSink(std::shared_ptr<ZRN_AnalyticsSink> sink)
{
    m_pSink = std::move(sink);
    // The account was accepted by the old sink, so the new one needs its own setAccount. This also
    // keeps withAccount from dereferencing a null sink, since it tests only this flag.
    m_bHasAccount = false;
}

void ZRN_TalkingdataCenter::setAccount(const std::string& accountId)
{
    // True only when there is a sink and it accepted the account; a refusal also closes the gate
    // that an earlier account had opened.
    m_bHasAccount = m_pSink && m_pSink->setAccount(accountId);
}

void ZRN_TalkingdataCenter::setLevel(int level)
{
    withAccount([&](ZRN_AnalyticsSink& sink) { sink.setLevel(level); });
}

void ZRN_TalkingdataCenter::setAccountType(int type)
{
    withAccount([&](ZRN_AnalyticsSink& sink) { sink.setAccountType(type); });
}

void ZRN_TalkingdataCenter::setAccountName(const std::string& name)
{
    withAccount([&](ZRN_AnalyticsSink& sink) { sink.setAccountName(name); });
}

void ZRN_TalkingdataCenter::setGender(int gender)
{
    withAccount([&](ZRN_AnalyticsSink& sink) { sink.setGender(gender); });
}

void ZRN_TalkingdataCenter::setAge(int age)
{
    withAccount([&](ZRN_AnalyticsSink& sink) { sink.setAge(age); });
}

void ZRN_TalkingdataCenter::setGameServer(const std::string& server)
{
    withAccount([&](ZRN_AnalyticsSink& sink) { sink.setGameServer(server); });
}

void ZRN_TalkingdataCenter::onChargeRequest(const std::string& item, double amount, double virtualAmount)
{
    // The account id is unsigned on the wire; it is written as such, never as a negative number.
    char orderId[kOrderIdSize];
    // Account 42 at time 1000000000 with counter 1 gives "421000000000   1": the counter is filled
    // up with blanks to four places. The longest parts, 10, 20 and 11 characters, still fit the
    // buffer.
    std::snprintf(orderId, sizeof orderId, "%u%ld%4d", ZRN_SdkManager::getSdkInstance()->getAccid(),
                  static_cast<long>(std::time(nullptr)), m_nChargeOrderCount);
    // Counts up even without a sink, so two orders within the same second still get different ids.
    ++m_nChargeOrderCount;
    m_strChargeOrderId = orderId;
    withSink([&](ZRN_AnalyticsSink& sink) {
        sink.onChargeRequest(m_strChargeOrderId, item, amount, "CNY", virtualAmount, "渠道SDK");
    });
}

void ZRN_TalkingdataCenter::onChargeSuccess()
{
    // Empty until the first charge request. The id is not cleared here, so a further call before
    // the next request names the same order.
    if (!m_strChargeOrderId.empty())
        withSink([&](ZRN_AnalyticsSink& sink) { sink.onChargeSuccess(m_strChargeOrderId); });
}

void ZRN_TalkingdataCenter::onReward(double amount, const std::string& reason)
{
    withSink([&](ZRN_AnalyticsSink& sink) { sink.onReward(amount, reason); });
}

void ZRN_TalkingdataCenter::onPurchase(const std::string& item, int count, double price)
{
    withSink([&](ZRN_AnalyticsSink& sink) { sink.onPurchase(item, count, price); });
}

void ZRN_TalkingdataCenter::onUse(const std::string& item, int count)
{
    withSink([&](ZRN_AnalyticsSink& sink) { sink.onUse(item, count); });
}

void ZRN_TalkingdataCenter::onMissionBegin(const std::string& mission)
{
    withSink([&](ZRN_AnalyticsSink& sink) { sink.onMissionBegin(mission); });
}

void ZRN_TalkingdataCenter::onMissionComplate(const std::string& mission)
{
    withSink([&](ZRN_AnalyticsSink& sink) { sink.onMissionCompleted(mission); });
}

void ZRN_TalkingdataCenter::onMissionFailed(const std::string& mission, const std::string& cause)
{
    withSink([&](ZRN_AnalyticsSink& sink) { sink.onMissionFailed(mission, cause); });
}

void ZRN_TalkingdataCenter::onEvent(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    withSink([&](ZRN_AnalyticsSink& sink) { sink.onEvent(name, parameters); });
}
