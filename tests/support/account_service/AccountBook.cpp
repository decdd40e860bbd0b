/*
 * Keeps accounts by name and tickets by their text in two maps, with one clock that can be
 * shifted. A login runs as a chain: checkKey compares a login key with the stored credential,
 * issueTicket stores a ticket with its end time, checkTicket accepts it again at the game login,
 * and recordZone notes the zone. A single non-recursive mutex guards the state, so a method that
 * holds it may call lookup() but not now(), find() or another locking method.
 */
#include "AccountBook.h"

#include "StandInDigest.h"

#include <cstdlib>
#include <ctime>

namespace zrntest {

long AccountBook::now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<long>(std::time(nullptr)) + m_offset;
}

void AccountBook::setClockOffset(long seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_offset = seconds;
}

// The caller must hold the mutex. The pointer leads into the map and stays good until that entry
// is erased, so it must not leave the locked section.
StandInAccount* AccountBook::lookup(const std::string& name)
{
    auto it = m_accounts.find(name);
    return it == m_accounts.end() ? nullptr : &it->second;
}

uint32_t AccountBook::addAccount(const std::string& name, const std::string& password, bool hasRole)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A name already in the book is taken over: it gets a new accid and credential, and keeps its
    // phone and login history.
    StandInAccount& account = m_accounts[name];
    account.accid = m_nextAccid++;
    account.name = name;
    account.credential = passwordDigest(password);
    account.hasRole = hasRole;
    return account.accid;
}

void AccountBook::setNewAccountsHaveRole(bool hasRole)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_newAccountsHaveRole = hasRole;
}

StandInAccount AccountBook::addGuest()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StandInAccount account;
    account.accid = m_nextAccid++;
    // The accid makes the name: the first account of a fresh book gets 1001, so a guest there is
    // guest1001.
    account.name = "guest" + std::to_string(account.accid);
    account.credential = randomHex(8);
    account.guest = true;
    account.hasRole = m_newAccountsHaveRole;
    m_accounts[account.name] = account;
    return account;
}

bool AccountBook::create(const std::string& name, const std::string& credential, const std::string& phone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (lookup(name))
        return false;
    StandInAccount& account = m_accounts[name];
    account.accid = m_nextAccid++;
    account.name = name;
    account.credential = credential;
    account.phone = phone;
    account.hasRole = m_newAccountsHaveRole;
    return true;
}

bool AccountBook::bind(const std::string& guestName, const std::string& newName, const std::string& credential,
                       const std::string& phone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StandInAccount* guest = lookup(guestName);
    if (!guest || !guest->guest || lookup(newName))
        return false;
    // Copied before the erase, because guest points into the entry that goes. The accid, role and
    // login history move on to the new name.
    StandInAccount account = *guest;
    m_accounts.erase(guestName);
    account.name = newName;
    account.credential = credential;
    account.guest = false;
    account.phone = phone;
    m_accounts[newName] = account;
    return true;
}

bool AccountBook::setCredential(const std::string& name, const std::string& credential)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StandInAccount* account = lookup(name);
    if (!account)
        return false;
    account->credential = credential;
    return true;
}

void AccountBook::setHasRole(const std::string& name, bool hasRole)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (StandInAccount* account = lookup(name))
        account->hasRole = hasRole;
}

std::optional<StandInAccount> AccountBook::find(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_accounts.find(name);
    if (it == m_accounts.end())
        return std::nullopt;
    return it->second;
}

std::optional<StandInAccount> AccountBook::findById(uint32_t accid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_accounts) {
        if (entry.second.accid == accid)
            return entry.second;
    }
    return std::nullopt;
}

bool AccountBook::isFresh(const std::string& time) const
{
    // Digits only, so no sign or space gets through, and 18 of them fit a 64-bit long without
    // overflow.
    if (time.empty() || time.size() > 18 || time.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long value = std::atol(time.c_str());
    const long clock = now();
    // Both ends count: with the clock at 10000, times from 9700 to 10300 pass.
    return value >= clock - kTimeWindow && value <= clock + kTimeWindow;
}

AccountBook::KeyCheck AccountBook::checkKey(
    const std::string& name, const std::string& key, const std::string& time) const
{
    const std::optional<StandInAccount> account = find(name);
    if (!account)
        return KeyCheck::UnknownAccount;
    if (!isFresh(time) || key != loginKey(account->name, account->credential, time))
        return KeyCheck::BadKey;
    return KeyCheck::Ok;
}

StandInTicket AccountBook::issueTicket(const std::string& name)
{
    StandInTicket ticket;
    ticket.ticket = randomHex(16);
    // now() locks the mutex itself, so the end time is worked out before the lock is taken.
    ticket.validTime = static_cast<uint32_t>(now() + kTicketLifetime);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (StandInAccount* account = lookup(name))
        ticket.accid = account->accid;
    m_tickets[ticket.ticket] = ticket;
    return ticket;
}

AccountBook::GameLogin AccountBook::checkTicket(
    uint32_t accid, uint32_t validTime, const std::string& name, const std::string& ticket) const
{
    const long clock = now();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_tickets.find(ticket);
    if (it == m_tickets.end() || it->second.accid != accid || it->second.validTime != validTime)
        return kKeyError;
    // The name in 10001 is the account's name (own accounts) or its id in decimal (channels).
    auto owner = m_accounts.find(name);
    const bool nameMatches = (owner != m_accounts.end() && owner->second.accid == accid) ||
        name == std::to_string(accid);
    if (!nameMatches)
        return kKeyError;
    // Tested last, so a wrong ticket, accid or name gives kKeyError even after the end time. The
    // second validTime itself is still accepted.
    if (clock > static_cast<long>(validTime))
        return kKeyExpired;
    return kAccepted;
}

void AccountBook::recordZone(uint32_t accid, unsigned zone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playingAccid = accid;
    for (auto& entry : m_accounts) {
        StandInAccount& account = entry.second;
        if (account.accid != accid)
            continue;
        // With no comma find() gives npos and substr takes the whole text. From "3,1", zone 5
        // makes "5,3" and zone 3 changes nothing; an empty history becomes "5".
        const std::string last = account.loginHistory.substr(0, account.loginHistory.find(','));
        const std::string zoneText = std::to_string(zone);
        if (last != zoneText)
            account.loginHistory = last.empty() ? zoneText : zoneText + "," + last;
        return;
    }
}

void AccountBook::setPlayingAccid(uint32_t accid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playingAccid = accid;
}

uint32_t AccountBook::playingAccid() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_playingAccid;
}

AccountBook::RoleCreation AccountBook::createRole(uint32_t accid, const std::string& roleName, uint8_t sex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StandInAccount* owner = nullptr;
    for (auto& entry : m_accounts) {
        StandInAccount& account = entry.second;
        // Other accounts are tested for the name as the loop goes, so a taken name is reported
        // before an unknown accid, a bad sex or an existing role. Empty names are left out, since
        // accounts without a created role share them.
        if (account.accid == accid)
            owner = &account;
        else if (!roleName.empty() && account.roleName == roleName)
            return kRoleNameTaken;
    }
    if (!owner || (sex != 1 && sex != 2))
        return kRoleUnknownError;
    if (owner->hasRole)
        return kRoleExists;
    if (roleName.empty())
        return kRoleNameIllegal;
    // The limit counts bytes: at three bytes a character in UTF-8, ten Chinese characters fill it.
    if (roleName.size() > 30)
        return kRoleNameTooLong;
    owner->hasRole = true;
    owner->roleName = roleName;
    owner->roleSex = sex;
    return kRoleCreated;
}

} // namespace zrntest
