#ifndef ZRN_ACCOUNT_ZRN_ANALYTICSSINK_H
#define ZRN_ACCOUNT_ZRN_ANALYTICSSINK_H

#include <map>
#include <string>

// Where the analytics facade's reports go: the game-analytics service, a recorder in tests.
// The calls mirror the service's own: an account object is obtained with setAccount and the
// account calls apply to it. Main thread only.
class ZRN_AnalyticsSink
{
public:
    virtual ~ZRN_AnalyticsSink() = default;

    // True when the service handed out an account object for the id.
    virtual bool setAccount(const std::string& accountId) = 0;
    virtual void setLevel(int level) = 0;
    virtual void setAccountType(int type) = 0;
    virtual void setAccountName(const std::string& name) = 0;
    virtual void setGender(int gender) = 0;
    virtual void setAge(int age) = 0;
    virtual void setGameServer(const std::string& server) = 0;

    virtual void onChargeRequest(const std::string& orderId, const std::string& item, double amount,
                                 const std::string& currency, double virtualAmount, const std::string& paymentType) = 0;
    virtual void onChargeSuccess(const std::string& orderId) = 0;
    virtual void onReward(double amount, const std::string& reason) = 0;

    virtual void onPurchase(const std::string& item, int count, double price) = 0;
    virtual void onUse(const std::string& item, int count) = 0;

    virtual void onMissionBegin(const std::string& mission) = 0;
    virtual void onMissionCompleted(const std::string& mission) = 0;
    virtual void onMissionFailed(const std::string& mission, const std::string& cause) = 0;

    virtual void onEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

#endif
