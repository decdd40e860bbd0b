#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zrntest {

// One account of the stand-in account service.
struct StandInAccount {
    uint32_t accid = 0;
    std::string name;
    // The password digest, or for a guest the password the service issued.
    std::string credential;
    bool guest = false;
    std::string phone;
    bool hasRole = false;
    // The role created with 10003 (empty for the accounts made with a role).
    std::string roleName;
    uint8_t roleSex = 0;
    // "last" or "last,previous": the zones of the last game logins.
    std::string loginHistory;
};

// A login ticket as issued with a successful account check.
struct StandInTicket {
    std::string ticket;
    uint32_t accid = 0;
    uint32_t validTime = 0;
};

// The accounts and tickets the stand-in account service and the stand-in game server share.
// Thread-safe: the HTTP and game-server threads and the test use it alike.
class AccountBook {
public:
    // A request's time may be this far from the service's clock, either way.
    static constexpr long kTimeWindow = 300;
    static constexpr long kTicketLifetime = 3600;

    enum class KeyCheck { Ok, UnknownAccount, BadKey };
    // Results of 10002.
    enum GameLogin { kAccepted = 1, kKeyError = 2, kKeyExpired = 3 };

    // The service's clock in seconds since 1970, shifted by the offset.
    long now() const;
    void setClockOffset(long seconds);

    // Guests and registered accounts made from now on start with a role (false at first).
    void setNewAccountsHaveRole(bool hasRole);
    // An account with a password; returns its accid.
    uint32_t addAccount(const std::string& name, const std::string& password, bool hasRole = false);
    // A new guest with an issued name and password.
    StandInAccount addGuest();
    // False when the name is taken.
    bool create(const std::string& name, const std::string& credential, const std::string& phone);
    // Turns a guest into an account with a name and a password digest; false when the guest
    // is unknown or not a guest, or the new name is taken.
    bool bind(const std::string& guestName, const std::string& newName, const std::string& credential,
              const std::string& phone);
    bool setCredential(const std::string& name, const std::string& credential);
    void setHasRole(const std::string& name, bool hasRole);
    std::optional<StandInAccount> find(const std::string& name) const;
    std::optional<StandInAccount> findById(uint32_t accid) const;

    // Recomputes the login key from the stored credential; a time outside the window is a bad key.
    KeyCheck checkKey(const std::string& name, const std::string& key, const std::string& time) const;
    // A decimal time within the window around the service's clock.
    bool isFresh(const std::string& time) const;

    StandInTicket issueTicket(const std::string& name);
    // The game server's check of 10001.
    GameLogin checkTicket(uint32_t accid, uint32_t validTime, const std::string& name,
                          const std::string& ticket) const;
    // A game login on the zone: it becomes the last zone of the account's history, and the
    // account the one playing on the game server.
    void recordZone(uint32_t accid, unsigned zone);
    // The account of the last accepted game login; 0 before any.
    uint32_t playingAccid() const;
    // A game server with several clients names the account of the request it answers.
    void setPlayingAccid(uint32_t accid);

    // Results of 10004.
    enum RoleCreation { kRoleCreated = 1, kRoleNameTaken = 3, kRoleNameIllegal = 4, kRoleNameTooLong = 5,
                        kRoleExists = 6, kRoleUnknownError = 2 };
    // Creates the role of the account: a name of 1 to 30 bytes, unused by any other role.
    RoleCreation createRole(uint32_t accid, const std::string& roleName, uint8_t sex);

private:
    StandInAccount* lookup(const std::string& name);

    mutable std::mutex m_mutex;
    long m_offset = 0;
    uint32_t m_nextAccid = 1001;
    bool m_newAccountsHaveRole = false;
    uint32_t m_playingAccid = 0;
    std::map<std::string, StandInAccount> m_accounts;
    std::map<std::string, StandInTicket> m_tickets;
};

} // namespace zrntest
