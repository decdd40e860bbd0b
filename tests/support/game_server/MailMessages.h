#ifndef ZRN_TESTS_GAME_SERVER_MAILMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_MAILMESSAGES_H

#include "BodyWriter.h"
#include "GainSinks.h"
#include "GameFrame.h"
#include "PartnerMessages.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

// One player's mailbox as the stand-in game server keeps it: the list (11401/11402), claims
// (11406/11407) whose rewards go to the player's purse, bag and partners, deletes
// (11408/11409), the unread count (11420/11421) and marking read (11444). A mail that arrives
// is pushed in front (11402 mode 2) with the new unread count (11421).
//
// Mail: u64 uid, str title, str content, u32 time, u16 1 reward block (u16 n items of u16 id,
// u32 amount; u16 m partners likewise), u16 icon.
class SampleMails
{
public:
    static constexpr uint16_t kInfo = 11401;
    static constexpr uint16_t kInfoReply = 11402;
    static constexpr uint16_t kDraw = 11406;
    static constexpr uint16_t kDrawReply = 11407;
    static constexpr uint16_t kDelete = 11408;
    static constexpr uint16_t kDeleteReply = 11409;
    static constexpr uint16_t kUnread = 11420;
    static constexpr uint16_t kUnreadReply = 11421;
    static constexpr uint16_t kRead = 11444;
    // Item template ids of the purse's coins.
    static constexpr uint16_t kCoinItem = 1;

    // Where a claim's rewards go: coins (item 1) into the purse, other items into the bag,
    // partners into the roster; each gives the pushes that tell the client.
    struct Gains
    {
        GainSinks sinks;
        std::function<std::vector<GameFrame>(uint16_t typeId)> partner;
    };

    // Every mail unread.
    explicit SampleMails(std::vector<SampleMail> mails);

    // 11402: u8 mode, u8 result 1, u16 n, n mails, u16 unread count.
    static GameFrame list(uint8_t mode, const std::vector<SampleMail>& mails, uint16_t unread);
    static void writeMail(BodyWriter& body, const SampleMail& mail);

    // 11401 (u8 mode, u64 uid): the whole list, in the mode asked.
    std::vector<GameFrame> info(const GameFrame& request);
    // 11406 (u64 uid): 1 and the rewards paid out, or 2 for a mail that is gone or has none.
    std::vector<GameFrame> draw(const GameFrame& request, const Gains& gains);
    // 11408 (u64 uid): 1, 2 for a mail that is gone, 3 for one whose rewards wait.
    std::vector<GameFrame> remove(const GameFrame& request);
    // 11444 (u64 uid): marks the mail read; no reply.
    std::vector<GameFrame> read(const GameFrame& request);
    // 11421: u16 unread count.
    GameFrame unreadCount() const;
    // A new mail at the front: 11402 mode 2 with it, then 11421.
    std::vector<GameFrame> deliver(const SampleMail& mail);

    std::vector<SampleMail> mails() const;
    uint16_t unread() const;

    // Answers the mail requests from the mailbox of the player each request finds.
    static void answer(GameServer& server, const std::function<std::shared_ptr<SampleMails>()>& playing,
                       const Gains& gains, const std::function<void(const std::string&)>& report = {});
    // Partners gained into a roster: a new level 1 partner, pushed as 10406.
    static std::function<std::vector<GameFrame>(uint16_t)> partnerGain(const PartnerMessages::RosterOf& rosterOf);

private:
    struct Held
    {
        SampleMail mail;
        bool read = false;
    };
    uint16_t unreadLocked() const;
    std::vector<Held>::iterator find(uint64_t uid);

    mutable std::mutex m_mutex;
    std::vector<Held> m_mails;
};
}

#endif
