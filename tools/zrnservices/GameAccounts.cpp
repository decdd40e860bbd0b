/*
 * Answers a game server's account questions, either straight from an account book in this process
 * or over HTTP from a service on the loopback. The remote side packs a frame's number, the account
 * id and the hex body into a query. The paths registered at the end unpack it, run the local
 * scripts and return the encoded reply frames as hex, which the caller splits into frames again.
 * Both ends use the hex and number helpers here, so the two sides of the format have to change
 * together.
 */
#include "GameAccounts.h"

#include "AccountService.h"
#include "GameLoginScript.h"
#include "RoleCreateScript.h"

#include <httplib.h>

#include <regex>
#include <sstream>

using namespace zrntest;

namespace {

// Two lowercase digits a byte, high half first: 0x2f becomes "2f". fromHex takes lowercase only,
// so the digits must stay so.
std::string toHex(const Bytes& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Nothing for an odd length or a character outside 0-9 and a-f. An empty text gives an empty list,
// not a failure, so a frame without a body passes.
std::optional<Bytes> fromHex(const std::string& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const std::string pair = text.substr(i, 2);
        // stoul would take a sign or a space and throws when it finds no digit, so the pair is
        // checked first.
        if (pair.find_first_not_of("0123456789abcdef") != std::string::npos)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
    }
    return bytes;
}

Bytes encodeAll(const std::vector<GameFrame>& frames)
{
    Bytes bytes;
    for (const GameFrame& frame : frames) {
        const Bytes one = frame.encode();
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

// Nine digits at most: 999999999 fits a uint32_t, so the conversion neither throws nor wraps.
std::optional<uint32_t> number(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<uint32_t>(std::stoul(text));
}

} // namespace

LocalGameAccounts::LocalGameAccounts(AccountBook& book)
    : m_book(book), m_login(gameLoginScript(book)), m_createRole(roleCreateScript(book))
{
}

std::vector<GameFrame> LocalGameAccounts::login(const GameFrame& request)
{
    return m_login(request);
}

std::vector<GameFrame> LocalGameAccounts::createRole(uint32_t accid, const GameFrame& request)
{
    // The script receives only the frame, so the book has to know the account before the script
    // runs.
    m_book.setPlayingAccid(accid);
    return m_createRole(request);
}

std::optional<StandInAccount> LocalGameAccounts::account(uint32_t accid)
{
    return m_book.findById(accid);
}

RemoteGameAccounts::RemoteGameAccounts(std::string baseUrl)
{
    // regex_match needs the whole text to fit, so a path, another host or https is refused, while
    // the last slash may be missing.
    static const std::regex loopback("http://127\\.0\\.0\\.1:(\\d{1,5})/?");
    std::smatch match;
    if (!std::regex_match(baseUrl, match, loopback))
        throw std::runtime_error("the account service must be given as http://127.0.0.1:PORT/, not " + baseUrl);
    m_host = "127.0.0.1";
    m_port = std::stoi(match[1].str());
}

// Blocks the caller for the request. No connection, a status other than 200 and unreadable hex all
// end in an empty list.
std::vector<GameFrame> RemoteGameAccounts::forward(uint32_t accid, const GameFrame& request)
{
    httplib::Client client(m_host, m_port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Params query = {{"number", std::to_string(request.number)},
                                   {"accid", std::to_string(accid)},
                                   {"body", toHex(request.body)}};
    const httplib::Result reply = client.Get("/stand_in/game", query, httplib::Headers());
    std::vector<GameFrame> frames;
    const std::optional<Bytes> bytes = reply && reply->status == 200 ? fromHex(reply->body) : std::nullopt;
    if (!bytes)
        return frames;
    GameFrameReader reader;
    reader.append(bytes->data(), bytes->size());
    GameFrame frame;
    while (reader.next(frame))
        frames.push_back(frame);
    return frames;
}

std::vector<GameFrame> RemoteGameAccounts::login(const GameFrame& request)
{
    // The handler on the other side refuses a query without a readable account id, though a login
    // does not use it, so 0 fills the place.
    return forward(0, request);
}

std::vector<GameFrame> RemoteGameAccounts::createRole(uint32_t accid, const GameFrame& request)
{
    return forward(accid, request);
}

std::optional<StandInAccount> RemoteGameAccounts::account(uint32_t accid)
{
    httplib::Client client(m_host, m_port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Result reply =
        client.Get("/stand_in/account", {{"accid", std::to_string(accid)}}, httplib::Headers());
    if (!reply || reply->status != 200)
        return std::nullopt;
    std::istringstream lines(reply->body);
    std::string role, sex;
    StandInAccount account;
    account.accid = accid;
    std::getline(lines, role);
    std::getline(lines, sex);
    std::getline(lines, account.roleName);
    account.hasRole = role == "role";
    account.roleSex = static_cast<uint8_t>(number(sex).value_or(0));
    return account;
}

void GameAccountPaths::add(AccountService& service, LocalGameAccounts& accounts)
{
    service.http().on("/stand_in/game", [&accounts](const HttpRecord& request) {
        const std::optional<uint32_t> message = number(request.param("number"));
        const std::optional<uint32_t> accid = number(request.param("accid"));
        const std::optional<Bytes> body = fromHex(request.param("body"));
        HttpReply reply;
        reply.contentType = "text/plain";
        // Only these two numbers pass, which lets the choice below treat whatever is not 10001 as
        // a role creation.
        if (!message || !accid || !body || (*message != 10001 && *message != 10003)) {
            reply.status = 400;
            return reply;
        }
        const GameFrame frame{static_cast<uint16_t>(*message), 0, *body};
        reply.body = toHex(encodeAll(*message == 10001 ? accounts.login(frame) : accounts.createRole(*accid, frame)));
        return reply;
    });
    service.http().on("/stand_in/account", [&accounts](const HttpRecord& request) {
        const std::optional<uint32_t> accid = number(request.param("accid"));
        // An unreadable id and an unknown account both end in the 404 below.
        const std::optional<StandInAccount> account = accid ? accounts.account(*accid) : std::nullopt;
        HttpReply reply;
        reply.contentType = "text/plain";
        if (!account) {
            reply.status = 404;
            return reply;
        }
        reply.body = std::string(account->hasRole ? "role" : "none") + "\n" + std::to_string(account->roleSex) + "\n" +
                     account->roleName + "\n";
        return reply;
    });
}
