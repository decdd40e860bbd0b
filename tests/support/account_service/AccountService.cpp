/*
 * Answers the login service's HTTP routes with JSON whose "result" field holds a code that each
 * route defines for itself. The constructor ties paths to handlers; a handler checks that its
 * parameters are present, then their form or key, and after that reads or changes the account
 * book. Password logins and store-session logins both end in signedIn, which issues the ticket.
 * The server list, the guest switch and the store sessions share m_mutex, which is released before
 * the book or zones() is called, because zones() locks it again and a std::mutex cannot be locked
 * twice by one thread.
 */
#include "AccountService.h"

#include <json/value.h>
#include <json/writer.h>

#include <cctype>

namespace zrntest {

namespace {
HttpReply answer(const Json::Value& body)
{
    Json::StreamWriterBuilder writer;
    // An empty indentation makes the writer put the document on one line.
    writer["indentation"] = "";
    HttpReply reply;
    reply.body = Json::writeString(writer, body);
    return reply;
}

HttpReply result(int code)
{
    Json::Value body;
    body["result"] = code;
    return answer(body);
}

bool isValidName(const std::string& name)
{
    // The length counts bytes: 32 pass, 33 do not. An empty name must be refused here, since the
    // loop below would let it through.
    if (name.empty() || name.size() > AccountService::kMaxNameLength)
        return false;
    for (char c : name) {
        // std::isalnum is undefined for negative values, which a signed char gives for bytes from
        // 0x80 up, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

bool isDigest(const std::string& text)
{
    // Uppercase digits are refused, in line with the lowercase text md5Hex produces.
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// 1 for an unknown account, 2 for a key that is not the account's, 0 when it is.
int keyRefusal(const AccountBook& book, const HttpRecord& request)
{
    switch (book.checkKey(request.param("account"), request.param("loginkey"), request.param("curtime"))) {
    case AccountBook::KeyCheck::UnknownAccount:
        return 1;
    case AccountBook::KeyCheck::BadKey:
        return 2;
    case AccountBook::KeyCheck::Ok:
        break;
    }
    return 0;
}

// Tests presence alone: a parameter sent with an empty value passes.
bool hasAll(const HttpRecord& request, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (request.params.find(key) == request.params.end())
            return false;
    }
    return true;
}
} // namespace

AccountService::AccountService()
{
    // The handlers capture this and use the book and the mutex. m_http is declared last in the
    // class, so it is destroyed before them; keep that order.
    m_http.on("/guest", [this](const HttpRecord& r) { return guest(r); });
    m_http.on("/baseinfo/", [this](const HttpRecord& r) { return baseinfo(r); });
    m_http.on("/create/", [this](const HttpRecord& r) { return create(r); });
    m_http.on("/bind", [this](const HttpRecord& r) { return bind(r); });
    m_http.on("/change_password", [this](const HttpRecord& r) { return changePassword(r); });
    m_http.on("/server_list", [this](const HttpRecord& r) { return serverList(r); });
    m_http.on("/login_tovanu", [this](const HttpRecord& r) {
        // The userid, devid, version and srcid must be sent, but their values play no part in the
        // check.
        if (!hasAll(r, {"openid", "token", "userid", "devid", "version", "srcid"}))
            return result(3);
        return storeCheck(r.param("token"), r.param("openid"));
    });
    for (const char* path : {"/loginmi", "/loginbd"})
        m_http.on(path, [this](const HttpRecord& r) {
            if (!hasAll(r, {"uid", "sessionid", "devid", "version"}))
                return result(3);
            return storeCheck(r.param("sessionid"), r.param("uid"));
        });
    m_http.on("/loginuc", [this](const HttpRecord& r) {
        if (!hasAll(r, {"sessionID", "devid", "version"}))
            return result(3);
        // The empty user makes storeCheck skip its owner comparison.
        return storeCheck(r.param("sessionID"), "");
    });
}

void AccountService::setServerList(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serverList = text;
}

void AccountService::setGuestAllowed(bool allowed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_guestAllowed = allowed;
}

HttpReply AccountService::signedIn(const std::string& name)
{
    // The account must exist by now, since the find() below is dereferenced untested: baseinfo
    // gets here after its key check, storeCheck after creating the account if needed.
    const StandInTicket ticket = m_book.issueTicket(name);
    Json::Value body;
    body["result"] = 0;
    body["accid"] = ticket.accid;
    body["valid_time"] = std::to_string(ticket.validTime);
    body["login_ticket"] = ticket.ticket;
    body["login_history"] = m_book.find(name)->loginHistory;
    body["server_list"] = zones();
    return answer(body);
}

void AccountService::addStoreSession(const std::string& token, const std::string& user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adding a token again moves it to the new user.
    m_storeSessions[token] = user;
}

HttpReply AccountService::storeCheck(const std::string& token, const std::string& user)
{
    std::string owner;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_storeSessions.find(token);
        // An unknown token and a token of another user get the same code, 2. The owner is copied
        // out so that the lock ends with this block.
        if (it == m_storeSessions.end() || (!user.empty() && it->second != user))
            return result(2);
        owner = it->second;
    }
    const std::string name = storeAccountName(owner);
    // The first sign-in makes the account with an empty credential and phone number; later ones
    // find it and go straight to the ticket.
    if (!m_book.find(name))
        m_book.create(name, "", "");
    return signedIn(name);
}

std::string AccountService::zones() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_serverList;
}

HttpReply AccountService::guest(const HttpRecord& request)
{
    bool allowed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        allowed = m_guestAllowed;
    }
    // The codes of this route run the other way from the rest: 0 is the refusal and 1 the success.
    if (!allowed || !hasAll(request, {"macaddr", "devid", "version"}))
        return result(0);
    const StandInAccount account = m_book.addGuest();
    Json::Value body;
    body["result"] = 1;
    body["account"] = account.name;
    body["password"] = account.credential;
    return answer(body);
}

HttpReply AccountService::baseinfo(const HttpRecord& request)
{
    // Missing parameters are told apart first, so codes 1 and 2 speak of complete requests.
    if (!hasAll(request, {"account", "loginkey", "curtime", "version"}))
        return result(3);
    const std::string name = request.param("account");
    if (const int refused = keyRefusal(m_book, request))
        return result(refused);
    return signedIn(name);
}

HttpReply AccountService::create(const HttpRecord& request)
{
    if (request.method != "POST" || !hasAll(request, {"account", "password", "phoneNum", "devid"}))
        return result(2);
    const std::string name = request.param("account");
    // The form of the password is tested before the name, and the name before the book is asked. A
    // taken name sent with a malformed digest therefore gets 2, not 1.
    if (!isDigest(request.param("password")))
        return result(2);
    if (!isValidName(name))
        return result(3);
    return result(m_book.create(name, request.param("password"), request.param("phoneNum")) ? 0 : 1);
}

HttpReply AccountService::bind(const HttpRecord& request)
{
    if (!hasAll(request, {"account", "loginkey", "curtime", "newaccount", "newpassword", "phoneNum"}))
        return result(2);
    const std::string guestName = request.param("account");
    const std::optional<StandInAccount> guest = m_book.find(guestName);
    // An unknown account, an account that is no guest and a wrong key all give 4. This precedes
    // the checks of the new name and password, so a bad key gives 4 whatever they hold.
    if (!guest || !guest->guest ||
        m_book.checkKey(guestName, request.param("loginkey"), request.param("curtime")) != AccountBook::KeyCheck::Ok)
        return result(4);
    const std::string name = request.param("newaccount");
    if (!isDigest(request.param("newpassword")))
        return result(2);
    if (!isValidName(name))
        return result(3);
    return result(m_book.bind(guestName, name, request.param("newpassword"), request.param("phoneNum")) ? 0 : 1);
}

HttpReply AccountService::changePassword(const HttpRecord& request)
{
    // A malformed new password counts as 3 here, where create and bind answer 2.
    if (!hasAll(request, {"account", "loginkey", "newpassword", "curtime"}) ||
        !isDigest(request.param("newpassword")))
        return result(3);
    const std::string name = request.param("account");
    if (const int refused = keyRefusal(m_book, request))
        return result(refused);
    // Comes after the key check, which needs the credential still in force.
    m_book.setCredential(name, request.param("newpassword"));
    return result(0);
}

HttpReply AccountService::serverList(const HttpRecord& request)
{
    if (!hasAll(request, {"srctype", "version"}))
        return result(1);
    Json::Value body;
    body["result"] = 0;
    body["server_list"] = zones();
    return answer(body);
}

} // namespace zrntest
