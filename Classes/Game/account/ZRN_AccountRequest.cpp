/*
 * Builds the requests of the account service without sending them. Most methods collect named
 * values in a ZRN_HttpQuery and hand the finished address to makeGet; createAccount builds a POST
 * and carries its values in the body instead. No state is kept between calls. Login keys, times
 * and password digests arrive as ready texts, so the caller does all the hashing.
 */
#include "account/ZRN_AccountRequest.h"

#include "account/ZRN_HttpQuery.h"

namespace
{
// The request comes back without an owner or callback; both must be set before it is sent, as
// sendAccountRequest and sendChannelCheck do.
engine::HttpRequest makeGet(const std::string& url, const char* tag)
{
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::Get);
    request.setUrl(url);
    request.setTag(tag);
    return request;
}
} // namespace

engine::HttpRequest ZRN_AccountRequest::channelCheck(const std::string& base, const char* path,
                                                     const std::string& query)
{
    // The query is appended as it stands and nothing here encodes it. Path "loginmi" with query
    // "uid=7" gives base followed by "loginmi?uid=7".
    return makeGet(base + path + "?" + query, "login");
}

engine::HttpRequest ZRN_AccountRequest::guestLogin(const std::string& base, const std::string& deviceID,
                                                   const std::string& version)
{
    // macaddr is a constant, so in this request it is devid that can tell one device from another.
    const ZRN_HttpQuery query =
        ZRN_HttpQuery().add("macaddr", kGuestMacAddress).add("devid", deviceID).add("version", version);
    return makeGet(base + "guest?" + query.str(), "guestLogin");
}

engine::HttpRequest ZRN_AccountRequest::accountCheck(const std::string& base, const std::string& account,
                                                     const std::string& loginKey, const std::string& time,
                                                     const std::string& version)
{
    // curtime has to be the very text that was hashed into loginkey, since the key can only be
    // recomputed from the same characters. version is not part of that hash.
    const ZRN_HttpQuery query = ZRN_HttpQuery()
                                    .add("account", account)
                                    .add("loginkey", loginKey)
                                    .add("curtime", time)
                                    .add("version", version);
    return makeGet(base + "baseinfo/?" + query.str(), "get server list");
}

engine::HttpRequest ZRN_AccountRequest::createAccount(const std::string& base, const std::string& account,
                                                      const std::string& passwordDigest, const std::string& phone,
                                                      const std::string& deviceID)
{
    // The values go into the body here, so the password digest is not part of the address.
    const ZRN_HttpQuery body = ZRN_HttpQuery()
                                   .add("account", account)
                                   .add("password", passwordDigest)
                                   .add("phoneNum", phone)
                                   .add("devid", deviceID);
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::Post);
    request.setUrl(base + "create/");
    request.setRequestData(body.str());
    request.setTag("acc create");
    return request;
}

engine::HttpRequest ZRN_AccountRequest::bindGuest(const std::string& base, const std::string& guestAccount,
                                                  const std::string& loginKey, const std::string& time,
                                                  const std::string& newAccount,
                                                  const std::string& newPasswordDigest, const std::string& phone)
{
    // Two accounts travel together: account, loginkey and curtime prove the guest, while
    // newaccount and newpassword describe the account that replaces it.
    const ZRN_HttpQuery query = ZRN_HttpQuery()
                                    .add("account", guestAccount)
                                    .add("loginkey", loginKey)
                                    .add("curtime", time)
                                    .add("newaccount", newAccount)
                                    .add("newpassword", newPasswordDigest)
                                    .add("phoneNum", phone);
    return makeGet(base + "bind?" + query.str(), "geuest bind");
}

engine::HttpRequest ZRN_AccountRequest::changePassword(const std::string& base, const std::string& account,
                                                       const std::string& loginKey,
                                                       const std::string& newPasswordDigest, const std::string& time)
{
    // The new password arrives already digested and is a field of its own, apart from loginkey;
    // time must again match the text inside the key.
    const ZRN_HttpQuery query = ZRN_HttpQuery()
                                    .add("account", account)
                                    .add("loginkey", loginKey)
                                    .add("newpassword", newPasswordDigest)
                                    .add("curtime", time);
    return makeGet(base + "change_password?" + query.str(), "reset password");
}

engine::HttpRequest ZRN_AccountRequest::serverList(const std::string& base, int channel, const std::string& version)
{
    // No account or key is included, so the list can be requested before anyone has signed in.
    const ZRN_HttpQuery query = ZRN_HttpQuery().add("srctype", std::to_string(channel)).add("version", version);
    return makeGet(base + "server_list?" + query.str(), "get server list");
}
