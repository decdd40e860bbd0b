#pragma once

#include "AccountBook.h"
#include "StubHttpServer.h"

#include <map>
#include <mutex>
#include <string>

namespace zrntest {

// The own account service on 127.0.0.1, answering as the client expects:
//   guest?macaddr&devid&version                     {"result": 1 ok, "account", "password"}
//   baseinfo/?account&loginkey&curtime&version      {"result": 0 ok, 1 no account, 2 bad key,
//                                                    3 format; "accid", "valid_time" (text),
//                                                    "login_ticket", "login_history", "server_list"}
//   create/ (POST account&password&phoneNum&devid)  {"result": 0 ok, 1 taken, 2 format, 3 bad name}
//   bind?account&loginkey&curtime&newaccount&newpassword&phoneNum
//                                                   {"result": as create, 4 verification failed}
//   change_password?account&loginkey&newpassword&curtime
//                                                   {"result": 0 ok, 1 no account, 2 bad key, 3 missing}
//   server_list?srctype&version                     {"result": 0, "server_list"}
//   login_tovanu?openid&token&userid&devid&version&srcid, loginmi?uid&sessionid&devid&version,
//   loginbd?uid&sessionid&devid&version, loginuc?sessionID&devid&version
//                                                   the app-store channels' checks of a store
//                                                   session: answered as baseinfo for the
//                                                   store user's account, made on first use;
//                                                   2 for an unknown session or user, 3 format
// Keys are recomputed from the service's own copy of the credential, with a fresh time.
// Any path can be replaced through http() to script a failure.
class AccountService {
public:
    // Account names: 1 to 32 letters, digits or underscores.
    static constexpr std::size_t kMaxNameLength = 32;

    AccountService();

    std::string baseUrl() const { return m_http.baseUrl(); }
    StubHttpServer& http() { return m_http; }
    AccountBook& book() { return m_book; }

    void setServerList(const std::string& text);
    void setGuestAllowed(bool allowed);
    // A session the store issued to its user; the channels' checks accept only these.
    void addStoreSession(const std::string& token, const std::string& user);
    // The account name the service gives a store user.
    static std::string storeAccountName(const std::string& user) { return "store_" + user; }

private:
    HttpReply guest(const HttpRecord& request);
    HttpReply baseinfo(const HttpRecord& request);
    HttpReply create(const HttpRecord& request);
    HttpReply bind(const HttpRecord& request);
    HttpReply changePassword(const HttpRecord& request);
    HttpReply serverList(const HttpRecord& request);
    // The successful login answer for the account, with a new ticket.
    HttpReply signedIn(const std::string& name);
    // `user` empty: the session alone names the user.
    HttpReply storeCheck(const std::string& token, const std::string& user);
    std::string zones() const;

    AccountBook m_book;
    mutable std::mutex m_mutex;
    std::string m_serverList;
    bool m_guestAllowed = true;
    std::map<std::string, std::string> m_storeSessions;
    StubHttpServer m_http;
};

} // namespace zrntest
