/*
 * Keeps a mailbox as a list of mails, each with a read flag, and answers requests by finding a
 * mail by uid, changing the list under the mutex and returning the frames to send. A claim removes
 * the mail first and pays its rewards through the given sinks afterwards, outside the lock.
 * Results come last in the returned frames, which the reporting in answer() relies on. A delivery
 * goes the other way: it changes the list and returns pushes that no request asked for.
 */
#include "MailMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <algorithm>

namespace zrntest
{
namespace
{
constexpr uint8_t kSuccess = 1;
constexpr uint8_t kGone = 2;
constexpr uint8_t kRewardsWait = 3;
// Above the uids of the sample roster's partners.
constexpr uint64_t kFirstGainedPartner = 885001;

void writeRewards(BodyWriter& body, const std::vector<SampleMail::Reward>& rewards)
{
    body.u16(static_cast<uint16_t>(rewards.size()));
    for (const SampleMail::Reward& reward : rewards)
        body.u16(reward.id).u32(reward.amount);
}

GameFrame result(uint16_t number, uint8_t code)
{
    return BodyWriter().u8(code).frame(number);
}

// The uid of a request whose body is exactly one u64; 0 for anything else.
uint64_t uidOf(const GameFrame& request)
{
    BodyReader in(request.body);
    const uint64_t uid = in.u64();
    // The 0 is then looked up like any other uid, so mails need a non-zero uid for a malformed
    // request to match none.
    return in.atEnd() ? uid : 0;
}
} // namespace

SampleMails::SampleMails(std::vector<SampleMail> mails)
{
    // The parameter is the constructor's own copy, so its mails can be moved out. Their order is
    // kept and becomes the list order.
    for (SampleMail& mail : mails)
        m_mails.push_back({std::move(mail), false});
}

void SampleMails::writeMail(BodyWriter& body, const SampleMail& mail)
{
    // The 1 announces a single reward block, written even for a mail without rewards, which then
    // holds two zero counts.
    body.u64(mail.uid).str(mail.title).str(mail.content).u32(mail.time).u16(1);
    writeRewards(body, mail.items);
    writeRewards(body, mail.partners);
    body.u16(mail.icon);
}

// The unread count is passed in rather than counted from `mails`, because a delivery lists one
// mail but reports the count of the whole mailbox.
GameFrame SampleMails::list(uint8_t mode, const std::vector<SampleMail>& mails, uint16_t unread)
{
    BodyWriter body;
    body.u8(mode).u8(kSuccess).u16(static_cast<uint16_t>(mails.size()));
    for (const SampleMail& mail : mails)
        writeMail(body, mail);
    return body.u16(unread).frame(kInfoReply);
}

// For callers that already hold m_mutex. The mutex is not recursive, so calling unread() from
// locked code would hang.
uint16_t SampleMails::unreadLocked() const
{
    return static_cast<uint16_t>(std::count_if(m_mails.begin(), m_mails.end(), [](const Held& h) { return !h.read; }));
}

uint16_t SampleMails::unread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return unreadLocked();
}

std::vector<SampleMail> SampleMails::mails() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SampleMail> out;
    for (const Held& held : m_mails)
        out.push_back(held.mail);
    return out;
}

// The caller must hold m_mutex for as long as it uses the iterator, and an insert or erase ends
// its validity.
std::vector<SampleMails::Held>::iterator SampleMails::find(uint64_t uid)
{
    return std::find_if(m_mails.begin(), m_mails.end(), [uid](const Held& h) { return h.mail.uid == uid; });
}

std::vector<GameFrame> SampleMails::info(const GameFrame& request)
{
    BodyReader in(request.body);
    const uint8_t mode = in.u8();
    // The uid is read only so that the length check works; its value plays no part in the reply.
    in.u64();
    // A malformed request gets its mode and a 0, with no list or count after them.
    if (!in.atEnd())
        return {BodyWriter().u8(mode).u8(0).frame(kInfoReply)};
    // mails() and unread() each take the lock themselves, so it must not be held here.
    return {list(mode, mails(), unread())};
}

std::vector<GameFrame> SampleMails::draw(const GameFrame& request, const Gains& gains)
{
    SampleMail claimed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = find(uidOf(request));
        if (found == m_mails.end() || (found->mail.items.empty() && found->mail.partners.empty()))
            return {result(kDrawReply, kGone)};
        // Copied and erased under one lock, so a second claim of the same mail finds nothing and
        // cannot be paid twice. The sinks then run without the mailbox lock.
        claimed = found->mail;
        m_mails.erase(found);
    }
    std::vector<GameFrame> out;
    for (const SampleMail::Reward& item : claimed.items)
    {
        // An item reward of {1, 500} becomes 500 coins, while {1002, 3} puts three of item 1002 in
        // the bag.
        if (item.id == kCoinItem)
            GainSinks::into(out, gains.sinks.coin, item.amount);
        else
            GainSinks::into(out, gains.sinks.item, item.id, item.amount);
    }
    for (const SampleMail::Reward& partner : claimed.partners)
        for (uint32_t i = 0; i < partner.amount; ++i)
            GainSinks::into(out, gains.partner, partner.id);
    out.push_back(result(kDrawReply, kSuccess));
    return out;
}

std::vector<GameFrame> SampleMails::remove(const GameFrame& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = find(uidOf(request));
    if (found == m_mails.end())
        return {result(kDeleteReply, kGone)};
    // Rewards block a delete whether or not the mail was read; they have to be claimed, which
    // removes the mail as well.
    if (!found->mail.items.empty() || !found->mail.partners.empty())
        return {result(kDeleteReply, kRewardsWait)};
    m_mails.erase(found);
    return {result(kDeleteReply, kSuccess)};
}

std::vector<GameFrame> SampleMails::read(const GameFrame& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = find(uidOf(request));
    // An unknown uid changes nothing, and marking a mail twice has no further effect.
    if (found != m_mails.end())
        found->read = true;
    return {};
}

GameFrame SampleMails::unreadCount() const
{
    return BodyWriter().u16(unread()).frame(kUnreadReply);
}

std::vector<GameFrame> SampleMails::deliver(const SampleMail& mail)
{
    uint16_t count = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mails.insert(m_mails.begin(), Held{mail, false});
        // Counted under the same lock as the insert, so both pushes carry the same number and it
        // includes the new mail.
        count = unreadLocked();
    }
    return {list(2, {mail}, count), BodyWriter().u16(count).frame(kUnreadReply)};
}

void SampleMails::answer(GameServer& server, const std::function<std::shared_ptr<SampleMails>()>& playing,
                         const Gains& gains, const std::function<void(const std::string&)>& report)
{
    server.reply(kInfo, [playing](const GameFrame& request) { return playing()->info(request); });
    server.reply(kDraw, [playing, gains, report](const GameFrame& request) {
        std::vector<GameFrame> frames = playing()->draw(request, gains);
        // The last frame is the result, and only a success has the one-byte body 1, so refusals
        // are not reported. draw() returns at least that frame, which makes back() valid.
        if (report && frames.back().body == Bytes{kSuccess})
            report("mail " + std::to_string(uidOf(request)) + " claimed");
        return frames;
    });
    server.reply(kDelete, [playing, report](const GameFrame& request) {
        std::vector<GameFrame> frames = playing()->remove(request);
        if (report && frames.back().body == Bytes{kSuccess})
            report("mail " + std::to_string(uidOf(request)) + " deleted");
        return frames;
    });
    server.reply(kUnread, [playing](const GameFrame&) { return std::vector<GameFrame>{playing()->unreadCount()}; });
    server.reply(kRead, [playing](const GameFrame& request) { return playing()->read(request); });
}

std::function<std::vector<GameFrame>(uint16_t)> SampleMails::partnerGain(const PartnerMessages::RosterOf& rosterOf)
{
    return [rosterOf](uint16_t typeId) {
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        std::lock_guard<std::mutex> lock(roster->mutex);
        uint64_t uid = kFirstGainedPartner;
        // The new uid is one above the highest owned, and at least the starting value: with
        // partners 120 and 885001 it becomes 885002. The roster stays locked until the partner is
        // added, so two gains cannot pick the same uid.
        for (const SamplePartner& owned : roster->player.partners)
            uid = std::max(uid, owned.uid + 1);
        const SamplePartner gained = SamplePartner::of(uid, typeId, 0, 1, 0, 0);
        roster->player.partners.push_back(gained);
        return std::vector<GameFrame>{PartnerMessages::partnerAdded(gained)};
    };
}
}
