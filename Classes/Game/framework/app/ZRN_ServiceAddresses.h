#pragma once

#include <string>

// Base addresses (ending with '/') of the outside services: what the shell handed the
// application before the launch under these keys, else the ones built in.
class ZRN_ServiceAddresses {
public:
    static constexpr const char* kAccountServiceKey = "account_service_url";
    static constexpr const char* kUpdateServiceKey = "update_service_url";

    static std::string accountService();
    static std::string updateService();
};
