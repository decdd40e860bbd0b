#include "RecordingSink.h"

#include <initializer_list>
#include <sstream>

namespace
{
std::string join(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ",") + part;
    return out;
}

std::string number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
}

bool RecordingSink::setAccount(const std::string& accountId)
{
    calls.push_back("setAccount(" + accountId + ")");
    return grantsAccount;
}

void RecordingSink::setLevel(int level)
{
    calls.push_back("setLevel(" + std::to_string(level) + ")");
}

void RecordingSink::setAccountType(int type)
{
    calls.push_back("setAccountType(" + std::to_string(type) + ")");
}

void RecordingSink::setAccountName(const std::string& name)
{
    calls.push_back("setAccountName(" + name + ")");
}

void RecordingSink::setGender(int gender)
{
    calls.push_back("setGender(" + std::to_string(gender) + ")");
}

void RecordingSink::setAge(int age)
{
    calls.push_back("setAge(" + std::to_string(age) + ")");
}

void RecordingSink::setGameServer(const std::string& server)
{
    calls.push_back("setGameServer(" + server + ")");
}

void RecordingSink::onChargeRequest(const std::string& orderId, const std::string& item, double amount,
                                    const std::string& currency, double virtualAmount, const std::string& paymentType)
{
    calls.push_back("onChargeRequest(" +
                    join({orderId, item, number(amount), currency, number(virtualAmount), paymentType}) + ")");
}

void RecordingSink::onChargeSuccess(const std::string& orderId)
{
    calls.push_back("onChargeSuccess(" + orderId + ")");
}

void RecordingSink::onReward(double amount, const std::string& reason)
{
    calls.push_back("onReward(" + join({number(amount), reason}) + ")");
}

void RecordingSink::onPurchase(const std::string& item, int count, double price)
{
    calls.push_back("onPurchase(" + join({item, std::to_string(count), number(price)}) + ")");
}

void RecordingSink::onUse(const std::string& item, int count)
{
    calls.push_back("onUse(" + join({item, std::to_string(count)}) + ")");
}

void RecordingSink::onMissionBegin(const std::string& mission)
{
    calls.push_back("onMissionBegin(" + mission + ")");
}

void RecordingSink::onMissionCompleted(const std::string& mission)
{
    calls.push_back("onMissionCompleted(" + mission + ")");
}

void RecordingSink::onMissionFailed(const std::string& mission, const std::string& cause)
{
    calls.push_back("onMissionFailed(" + join({mission, cause}) + ")");
}

void RecordingSink::onEvent(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    std::string text = "onEvent(" + name;
    for (const auto& [key, value] : parameters)
        text += "," + key + "=" + value;
    calls.push_back(text + ")");
}
