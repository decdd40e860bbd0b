#ifndef ZRN_ACCOUNT_ZRN_TALKINGDATACENTER_H
#define ZRN_ACCOUNT_ZRN_TALKINGDATACENTER_H

#include "framework/tables/ZRN_Singleton.h"

#include <map>
#include <memory>
#include <string>

class ZRN_AnalyticsSink;

// The one way the game reports to the analytics service: the signed-in player's account,
// progress, charges, items, missions and named events. Nothing reaches a service until a sink
// is installed; the reports carry ids, names and levels, never credentials or tickets.
// Main thread only.
class ZRN_TalkingdataCenter : public ZRN_Singleton<ZRN_TalkingdataCenter>
{
public:
    ZRN_TalkingdataCenter();
    ~ZRN_TalkingdataCenter();

    // Replaces the sink; null drops every report. The stored account goes with the old sink.
    void setSink(std::shared_ptr<ZRN_AnalyticsSink> sink);

    // The account operations do nothing until setAccount obtained an account object.
    void setAccount(const std::string& accountId);
    void setLevel(int level);
    void setAccountType(int type);
    void setAccountName(const std::string& name);
    // 1 male, 2 female.
    void setGender(int gender);
    void setAge(int age);
    void setGameServer(const std::string& server);

    // Builds the next order id from the account id, the time and the order counter.
    void onChargeRequest(const std::string& item, double amount, double virtualAmount);
    // Reports the last order built, when there is one.
    void onChargeSuccess();
    void onReward(double amount, const std::string& reason);
    void onPurchase(const std::string& item, int count, double price);
    void onUse(const std::string& item, int count);
    void onMissionBegin(const std::string& mission);
    void onMissionComplate(const std::string& mission);
    void onMissionFailed(const std::string& mission, const std::string& cause);
    void onEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

    const std::string& getChargeOrderId() const { return m_strChargeOrderId; }

private:
    template <class Report> void withSink(const Report& report)
    {
        if (m_pSink)
            report(*m_pSink);
    }
    template <class Report> void withAccount(const Report& report)
    {
        if (m_bHasAccount)
            report(*m_pSink);
    }

    std::shared_ptr<ZRN_AnalyticsSink> m_pSink;
    bool m_bHasAccount;
    int m_nChargeOrderCount;
    std::string m_strChargeOrderId;
};

#endif
