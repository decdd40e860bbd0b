#pragma once

#include "network/HttpRequest.h"

#include <string>

// The requests of the own account service: paths, query keys, bodies and tags. Each is
// addressed to the service's base address (ending with '/'); the caller sets the response
// callback and its owner. Credentials travel only as digests; request addresses are never
// logged.
class ZRN_AccountRequest
{
public:
    static constexpr const char* kGuestMacAddress = "00:00:00:00";

    static engine::HttpRequest guestLogin(const std::string& base, const std::string& deviceID,
                                          const std::string& version);
    static engine::HttpRequest accountCheck(const std::string& base, const std::string& account,
                                            const std::string& loginKey, const std::string& time,
                                            const std::string& version);
    static engine::HttpRequest createAccount(const std::string& base, const std::string& account,
                                             const std::string& passwordDigest, const std::string& phone,
                                             const std::string& deviceID);
    static engine::HttpRequest bindGuest(const std::string& base, const std::string& guestAccount,
                                         const std::string& loginKey, const std::string& time,
                                         const std::string& newAccount, const std::string& newPasswordDigest,
                                         const std::string& phone);
    static engine::HttpRequest changePassword(const std::string& base, const std::string& account,
                                              const std::string& loginKey, const std::string& newPasswordDigest,
                                              const std::string& time);
    // An app-store channel's check of the store's login answer: base + path + "?" + query,
    // request tag "login".
    static engine::HttpRequest channelCheck(const std::string& base, const char* path, const std::string& query);
    static engine::HttpRequest serverList(const std::string& base, int channel, const std::string& version);
};
