#ifndef ZRN_TESTS_GAME_SESSION_RECORDINGSINK_H
#define ZRN_TESTS_GAME_SESSION_RECORDINGSINK_H

#include "account/ZRN_AnalyticsSink.h"

#include <map>
#include <string>
#include <vector>

// Every analytics report as one line, "call(arguments)".
class RecordingSink : public ZRN_AnalyticsSink
{
public:
    bool setAccount(const std::string& accountId) override;
    void setLevel(int level) override;
    void setAccountType(int type) override;
    void setAccountName(const std::string& name) override;
    void setGender(int gender) override;
    void setAge(int age) override;
    void setGameServer(const std::string& server) override;
    void onChargeRequest(const std::string& orderId, const std::string& item, double amount,
                         const std::string& currency, double virtualAmount, const std::string& paymentType) override;
    void onChargeSuccess(const std::string& orderId) override;
    void onReward(double amount, const std::string& reason) override;
    void onPurchase(const std::string& item, int count, double price) override;
    void onUse(const std::string& item, int count) override;
    void onMissionBegin(const std::string& mission) override;
    void onMissionCompleted(const std::string& mission) override;
    void onMissionFailed(const std::string& mission, const std::string& cause) override;
    void onEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    // Whether setAccount hands out an account object.
    bool grantsAccount = true;
    std::vector<std::string> calls;
};

#endif
