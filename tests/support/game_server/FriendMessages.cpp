/*
 * Keeps friendships, friend requests, energy gifts and challenges among a set of players and
 * answers the friend messages on them. The first part turns SampleFriend records into frames;
 * FriendCircle fills those records from its players as a given viewer sees them. For each request
 * the static answer records the player and connection with play, then calls the member answer,
 * which works under the circle's mutex and settles the day first. Frames for other players are
 * collected as pushes and sent after that lock is released. Gifts are keyed by giver and receiver,
 * friendships by an ordered pair of ids.
 */
#include "FriendMessages.h"

#include "BattleRecord.h"
#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <algorithm>
#include <ctime>

namespace zrntest
{
namespace FriendMessages
{
// The friend list and the new-friend push share this layout, so a change of field order here
// changes both.
void writeFriend(BodyWriter& body, const SampleFriend& player)
{
    body.u32(player.roleId).u8(player.isMale).u8(player.level).u8(player.title).str(player.name).u64(player.power);
    body.u32(player.logoutTime).str("").u32(player.head).u32(0).u32(player.guardTid).u16(player.guardRank);
    body.u8(player.drawState).u8(player.giveState).u32(player.sendTime);
    body.u32(0).u32(0).u32(0).u32(0).u8(player.challenged);
}

// Here the request time comes right after the id, and no gift or challenge fields are written.
void writeRequest(BodyWriter& body, const SampleFriend& player)
{
    body.u32(player.roleId).u32(player.requestTime).u8(player.isMale).u8(player.level).u8(player.title);
    body.str(player.name).u64(player.power).u32(player.head);
}

// Ends with addState in place of the gift and challenge fields a friend has.
void writeStranger(BodyWriter& body, const SampleFriend& player)
{
    body.u32(player.roleId).u8(player.isMale).u8(player.level).u8(player.title).str(player.name).u64(player.power);
    body.u32(player.logoutTime).str("").u32(player.head).u8(player.addState);
}

GameFrame friendList(const std::vector<SampleFriend>& friends, uint8_t leftDraws, uint8_t allDraws,
                     uint8_t leftChallenges)
{
    BodyWriter body;
    body.u8(1).u16(static_cast<uint16_t>(friends.size()));
    for (const SampleFriend& player : friends)
        writeFriend(body, player);
    body.u8(leftDraws).u8(allDraws).u8(leftChallenges);
    return body.frame(kFriendListReply);
}

// The number is a parameter because the list reply and the push of a single new request have the
// same body.
GameFrame requests(uint16_t number, const std::vector<SampleFriend>& senders)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(senders.size()));
    for (const SampleFriend& player : senders)
        writeRequest(body, player);
    return body.frame(number);
}

GameFrame strangers(uint16_t number, const std::vector<SampleFriend>& players)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(players.size()));
    for (const SampleFriend& player : players)
        writeStranger(body, player);
    return body.frame(number);
}

GameFrame newFriend(const SampleFriend& player)
{
    BodyWriter body;
    body.u8(1);
    writeFriend(body, player);
    return body.frame(kNewFriendPush);
}

// The draws left go out with refusals too; the callers then pass an empty id list.
GameFrame drawReply(uint8_t result, uint8_t leftDraws, const std::vector<uint32_t>& ids)
{
    BodyWriter body;
    body.u8(result).u8(leftDraws).u16(static_cast<uint16_t>(ids.size()));
    for (uint32_t id : ids)
        body.u32(id);
    return body.frame(kDrawReply);
}
}
}

namespace zrntest
{
namespace
{
constexpr uint32_t kDaySeconds = 86400;

uint32_t wallClock()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

// Adds up the partners that stand in a slot; partners outside the formation and slots without a
// matching partner add nothing.
uint64_t powerOf(const SamplePlayer& player)
{
    uint64_t power = 0;
    for (const SampleSlot& slot : player.formation)
        for (const SamplePartner& partner : player.partners)
            if (partner.uid == slot.partnerUid)
                power += partner.fightPower;
    return power;
}

// A friendship has no direction: 710002 with 710001 and the reverse both give (710001, 710002), so
// one entry serves both sides.
std::pair<uint32_t, uint32_t> pairOf(uint32_t a, uint32_t b)
{
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

std::vector<uint32_t> idList(BodyReader& in)
{
    std::vector<uint32_t> ids;
    const uint16_t count = in.u16();
    // Stops at the first failed read, so a count larger than the body does not run on. A list cut
    // short is dropped whole, and callers see it as empty.
    for (uint16_t i = 0; i < count && in.ok(); ++i)
        ids.push_back(in.u32());
    if (!in.ok())
        ids.clear();
    return ids;
}

GameFrame u8Frame(uint16_t number, uint8_t value)
{
    return BodyWriter().u8(value).frame(number);
}
} // namespace

using namespace FriendMessages;

FriendCircle::FriendCircle(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(wallClock))
{
    const uint32_t now = m_clock();
    for (SamplePlayer& player : generatedPlayers())
    {
        Player& entry = m_players[player.roleId];
        entry.record = player;
        // The second left two hours ago; the others are online.
        if (player.roleId == 710002)
            entry.logoutTime = now - 7200;
    }
}

std::vector<SamplePlayer> FriendCircle::generatedPlayers()
{
    const struct
    {
        uint32_t roleId;
        const char* name;
        uint16_t level;
        uint8_t male;
    } made[] = {{710001, "青石客", 28, 1}, {710002, "云岭樵夫", 35, 1}, {710003, "墨竹散人", 42, 0}};
    std::vector<SamplePlayer> players;
    for (const auto& m : made)
    {
        // What is not set below stays as SamplePlayer::second() gives it, so the three differ in
        // identity, level and sex but not in partners or formation.
        SamplePlayer player = SamplePlayer::second();
        player.roleId = m.roleId;
        player.roleName = m.name;
        player.level = m.level;
        player.isMale = m.male;
        player.head = 0;
        players.push_back(player);
    }
    return players;
}

// Adds the player on first sight and otherwise replaces the record, so later answers describe the
// player as it is now. Logout time 0 marks it as online.
void FriendCircle::play(const SamplePlayer& player, uint64_t connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Player& entry = m_players[player.roleId];
    entry.record = player;
    entry.logoutTime = 0;
    // Connection 0 keeps the one already known, so refreshing a record without a connection does
    // not stop the pushes.
    if (connection != 0)
        entry.connection = connection;
}

// Does not lock, so the caller must hold m_mutex. Null means the id was never entered.
FriendCircle::Player* FriendCircle::find(uint32_t roleId)
{
    const auto found = m_players.find(roleId);
    return found == m_players.end() ? nullptr : &found->second;
}

void FriendCircle::settleDay()
{
    // Whole days since the epoch: 172799 is still day 1 and 172800 starts day 2. There is no
    // timer; the first request of a new day does the reset.
    const uint32_t day = m_clock() / kDaySeconds;
    if (day == m_day)
        return;
    m_day = day;
    // Drops waiting and drawn gifts alike, so energy not drawn by the end of the day is lost and
    // each friend can be given to again.
    m_gifts.clear();
    for (auto& [id, player] : m_players)
    {
        player.drawsLeft = kDrawsPerDay;
        player.challengesLeft = kChallengesPerDay;
        player.challenged.clear();
    }
}

// The same player looks different to each viewer: gift states, the challenged flag and addState
// all depend on who asks. Requires m_mutex to be held.
SampleFriend FriendCircle::describe(const Player& player, uint32_t viewer) const
{
    SampleFriend out;
    const SamplePlayer& r = player.record;
    out.roleId = r.roleId;
    out.isMale = r.isMale;
    // The level is one byte on the wire; 300 is sent as 255, where a plain cast would give 44.
    out.level = static_cast<uint8_t>(std::min<uint16_t>(r.level, 255));
    out.title = r.title;
    out.name = r.roleName;
    out.power = powerOf(r);
    out.logoutTime = player.logoutTime;
    out.head = r.head;
    // The first partner in the list serves as guard; with no partners the two fields keep their
    // defaults.
    if (!r.partners.empty())
    {
        out.guardTid = r.partners.front().typeId;
        out.guardRank = r.partners.front().rank;
    }
    // The order of the ids matters here: the giver comes first. No entry counts as 0.
    const auto gift = [this](uint32_t giver, uint32_t receiver) {
        const auto found = m_gifts.find({giver, receiver});
        return found == m_gifts.end() ? uint8_t(0) : found->second;
    };
    // Energy from this friend to the viewer waits (1) or was drawn (2); the viewer can give (1)
    // unless it gave today (2).
    out.drawState = gift(r.roleId, viewer);
    // Any entry, waiting or drawn, means the viewer has given already.
    out.giveState = gift(viewer, r.roleId) != 0 ? 2 : 1;
    // The challenge is recorded with the challenger, so it is looked up in the viewer's entry and
    // not in the player's.
    const auto viewerEntry = m_players.find(viewer);
    out.challenged = viewerEntry != m_players.end() && viewerEntry->second.challenged.count(r.roleId) ? 1 : 0;
    // A player's requests hold those who asked it, so a match means the viewer's own request is
    // still waiting there.
    for (const auto& [from, time] : player.requests)
        if (from == viewer)
            out.addState = 2;
    return out;
}

// Walks all known players and keeps those paired with roleId. It takes no lock, since answer calls
// it with m_mutex held, and the size of its result serves as the friend count for the limit.
std::vector<SampleFriend> FriendCircle::friendsOf(uint32_t roleId) const
{
    std::vector<SampleFriend> out;
    for (const auto& [id, player] : m_players)
        if (id != roleId && m_friends.count(pairOf(id, roleId)))
            out.push_back(describe(player, roleId));
    return out;
}

bool FriendCircle::areFriends(uint32_t a, uint32_t b) const
{
    // Locks for callers outside the circle. The mutex is not recursive, so code already holding it
    // must look in m_friends directly.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_friends.count(pairOf(a, b)) != 0;
}

std::vector<uint32_t> FriendCircle::requestsTo(uint32_t roleId) const
{
    // Gives the ids in the order the requests came in, and an empty list for an unknown player.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> out;
    const auto found = m_players.find(roleId);
    if (found != m_players.end())
        for (const auto& [from, time] : found->second.requests)
            out.push_back(from);
    return out;
}

// Only queues the frame, as the circle's lock is held here. A player without a connection gets no
// push but finds the change in its lists later.
void FriendCircle::pushTo(uint32_t roleId, const GameFrame& frame, std::vector<Push>& pushes) const
{
    const auto found = m_players.find(roleId);
    if (found != m_players.end() && found->second.connection != 0)
        pushes.emplace_back(found->second.connection, frame);
}

// Here a is the player who asked and b the one agreeing, which decides who gets the push.
void FriendCircle::befriend(uint32_t a, uint32_t b, std::vector<Push>& pushes)
{
    m_friends.insert(pairOf(a, b));
    // Clears requests in both directions: if each had asked the other, one agreement settles both
    // and leaves no request between friends.
    for (auto [self, other] : {std::make_pair(a, b), std::make_pair(b, a)})
    {
        Player& entry = m_players[self];
        entry.requests.erase(std::remove_if(entry.requests.begin(), entry.requests.end(),
                                            [other = other](const auto& r) { return r.first == other; }),
                             entry.requests.end());
    }
    // The asker hears of the new friend; the one agreeing gets it with its reply.
    pushTo(a, newFriend(describe(m_players[b], a)), pushes);
}

std::vector<GameFrame> FriendCircle::answer(uint32_t roleId, const GameFrame& request, std::vector<Push>& pushes,
                                            const GainSinks& sinks, const EnergySink& energy)
{
    // Held until the return, through the gain sinks as well, so a sink must not call a method of
    // this circle that locks.
    std::lock_guard<std::mutex> lock(m_mutex);
    // Comes before any counter is read, so the first request of a new day sees full draws and
    // challenges.
    settleDay();
    Player* self = find(roleId);
    if (!self)
        return {};
    BodyReader in(request.body);
    const uint32_t now = m_clock();
    switch (request.number)
    {
    case kFriendList:
    {
        BodyWriter body;
        const std::vector<SampleFriend> friends = friendsOf(roleId);
        body.u8(1).u16(static_cast<uint16_t>(friends.size()));
        for (const SampleFriend& f : friends)
            writeFriend(body, f);
        body.u8(self->drawsLeft).u8(kDrawsPerDay).u8(self->challengesLeft);
        return {body.frame(kFriendListReply)};
    }
    case kAddList:
    {
        std::vector<SampleFriend> senders;
        // A sender no longer known is left out, so the list can be shorter than the stored
        // requests.
        for (const auto& [from, time] : self->requests)
            if (Player* sender = find(from))
            {
                SampleFriend f = describe(*sender, roleId);
                f.requestTime = time;
                senders.push_back(f);
            }
        return {requests(kAddListReply, senders)};
    }
    case kStrangerList:
    case kExplore:
    {
        // Both requests list players who are neither the asker nor its friends; the search also
        // wants the exact name and gives an empty list when nobody has it.
        const std::string name = request.number == kExplore ? in.str() : std::string();
        std::vector<SampleFriend> found;
        for (const auto& [id, player] : m_players)
        {
            if (id == roleId || m_friends.count(pairOf(id, roleId)))
                continue;
            if (request.number == kExplore && player.record.roleName != name)
                continue;
            found.push_back(describe(player, roleId));
        }
        return {strangers(request.number == kExplore ? kExploreReply : kStrangerListReply, found)};
    }
    case kAdd:
    {
        const std::vector<uint32_t> ids = idList(in);
        // One byte answers for the whole list. A failing id overwrites it and the loop goes on, so
        // a new player followed by an existing friend still sends the first request but replies 2.
        uint8_t result = ids.empty() ? 3 : 1;
        for (uint32_t id : ids)
        {
            Player* other = find(id);
            if (!other || id == roleId)
            {
                result = 3;
                continue;
            }
            if (m_friends.count(pairOf(id, roleId)))
            {
                result = 2;
                continue;
            }
            // Counts present friends only; requests still waiting for an answer are not included.
            if (friendsOf(roleId).size() >= kFriendLimit)
            {
                result = 4;
                continue;
            }
            // Keeps a sender from standing twice in the same list; the first request keeps its
            // time.
            const bool asked = std::any_of(other->requests.begin(), other->requests.end(),
                                           [roleId](const auto& r) { return r.first == roleId; });
            if (asked)
            {
                result = 5;
                continue;
            }
            other->requests.emplace_back(roleId, now);
            // Described as the receiver sees it, since the push goes to the receiver.
            SampleFriend me = describe(*self, id);
            me.requestTime = now;
            pushTo(id, requests(kAddListPush, {me}), pushes);
        }
        return {u8Frame(kAddReply, result)};
    }
    case kAgree:
    case kRefuse:
    {
        const bool agree = request.number == kAgree;
        const std::vector<uint32_t> ids = idList(in);
        std::vector<GameFrame> out;
        // Success is 0 here, while kAdd uses 1. As there, the last failing id decides the byte.
        uint8_t result = ids.empty() ? 3 : 0;
        for (uint32_t id : ids)
        {
            const bool asked = std::any_of(self->requests.begin(), self->requests.end(),
                                           [id](const auto& r) { return r.first == id; });
            if (!asked || !find(id))
            {
                result = 5;
                continue;
            }
            if (agree)
            {
                // Counted again for each id because befriend adds to the list: one short of the
                // limit, the first id is accepted and the next gives 1.
                if (friendsOf(roleId).size() >= kFriendLimit)
                {
                    result = 1;
                    continue;
                }
                // This also removes the request, so only the refusing branch erases it by hand.
                befriend(id, roleId, pushes);
                out.push_back(newFriend(describe(m_players[id], roleId)));
            }
            else
            {
                self->requests.erase(std::remove_if(self->requests.begin(), self->requests.end(),
                                                    [id](const auto& r) { return r.first == id; }),
                                     self->requests.end());
                pushTo(id, BodyWriter().u32(roleId).frame(kRefusedPush), pushes);
            }
        }
        // The result goes ahead of the new-friend frames. The report in the static answer reads it
        // from the front for this reason.
        out.insert(out.begin(), u8Frame(agree ? kAgreeReply : kRefuseReply, result));
        return out;
    }
    case kRemove:
    {
        in.u8();
        const uint32_t id = in.u32();
        // The erase is both test and removal: it returns 0 when the two were not friends, and
        // nothing else is touched then.
        if (!in.ok() || !m_friends.erase(pairOf(id, roleId)))
            return {u8Frame(kRemoveReply, 0)};
        // Gifts in both directions go with the friendship, so none can be drawn from a former
        // friend.
        m_gifts.erase({id, roleId});
        m_gifts.erase({roleId, id});
        pushTo(id, BodyWriter().u8(1).u32(roleId).frame(kRemovedPush), pushes);
        return {BodyWriter().u8(1).u8(0).u32(id).frame(kRemoveReply)};
    }
    case kGive:
    {
        std::vector<GameFrame> out;
        // Each id gets its own reply, unlike kAdd, so an empty or cut-short list produces no
        // frames at all.
        for (uint32_t id : idList(in))
        {
            if (!m_friends.count(pairOf(id, roleId)))
            {
                out.push_back(u8Frame(kGiveReply, 2));
                continue;
            }
            // A gift already drawn blocks a second one as well; the entry stays until the day
            // changes or the friendship ends.
            if (m_gifts.count({roleId, id}))
            {
                out.push_back(BodyWriter().u8(3).u32(id).frame(kGiveReply));
                continue;
            }
            m_gifts[{roleId, id}] = 1;
            out.push_back(BodyWriter().u8(1).u32(id).frame(kGiveReply));
            pushTo(id, BodyWriter().u32(roleId).frame(kGivenPush), pushes);
        }
        return out;
    }
    case kDraw:
    case kDrawAll:
    {
        std::vector<uint32_t> asked;
        // Draw-all gathers the waiting givers first, because the loop below adds return gifts to
        // m_gifts while it works.
        if (request.number == kDraw)
            asked = idList(in);
        else
            for (const auto& [gift, state] : m_gifts)
                if (gift.second == roleId && state == 1)
                    asked.push_back(gift.first);
        if (asked.empty())
            return {drawReply(2, self->drawsLeft, {})};
        std::vector<uint32_t> drawn;
        for (uint32_t id : asked)
        {
            // Ids sent by the client are checked here one by one. A repeated id fails the second
            // time, as its gift is then at 2, and once the draws run out the remaining ids are
            // skipped with their gifts still waiting.
            auto gift = m_gifts.find({id, roleId});
            if (gift == m_gifts.end() || gift->second != 1 || self->drawsLeft == 0)
                continue;
            gift->second = 2;
            --self->drawsLeft;
            drawn.push_back(id);
            // Drawing returns the gift: the giver gets energy from this player too, unless it
            // had it today already.
            if (!m_gifts.count({roleId, id}))
            {
                m_gifts[{roleId, id}] = 1;
                pushTo(id, BodyWriter().u32(roleId).frame(kGivenPush), pushes);
            }
        }
        // Tells apart why nothing was drawn: 4 when no draws are left, 3 when draws remain but
        // none of the ids had a waiting gift.
        if (drawn.empty())
            return {drawReply(self->drawsLeft == 0 ? 4 : 3, self->drawsLeft, {})};
        std::vector<GameFrame> out;
        // The sink is given one sum for all gifts drawn, so three gifts make a single gain of 3 *
        // kEnergyPerDraw.
        GainSinks::into(out, energy, static_cast<uint32_t>(drawn.size() * kEnergyPerDraw));
        out.push_back(drawReply(0, self->drawsLeft, drawn));
        return out;
    }
    case kChallenge:
    {
        const uint32_t id = in.u32();
        Player* other = find(id);
        if (!in.ok() || !other || !m_friends.count(pairOf(id, roleId)))
            return {u8Frame(kChallengeReply, 1)};
        // Tested before the daily count, so a friend already challenged today gives 2 even with no
        // challenges left.
        if (self->challenged.count(id))
            return {u8Frame(kChallengeReply, 2)};
        if (self->challengesLeft == 0)
            return {u8Frame(kChallengeReply, 3)};
        // Spent before the battle is fought, so a defeat uses up the challenge too.
        --self->challengesLeft;
        self->challenged.insert(id);
        // The running battle count is part of the seed, so the same pair gets a different seed in
        // their next battle.
        const BattleRecord record = sampleBattle(self->record, other->record, 1, roleId * 31u + id * 7u + m_battles++);
        std::vector<GameFrame> out;
        const uint32_t coins = record.attackerWon ? kChallengeCoins : 0;
        GainSinks::into(out, sinks.coin, coins);
        BodyWriter body;
        // Coins and reputation are both 0 after a defeat, but the battle record is sent either
        // way.
        body.u8(0).u32(coins).u32(record.attackerWon ? kChallengeReputation : 0).u16(1).raw(record.encode());
        out.push_back(body.frame(kChallengeReply));
        return out;
    }
    default:
        return {};
    }
}

void FriendCircle::answer(GameServer& server, const std::shared_ptr<FriendCircle>& circle, const PlayerOf& playing,
                          const GainSinks& sinks, const EnergySink& energy, const Report& report)
{
        // The handlers share ownership of the circle but hold the server by reference, so it must
        // outlive them.
        for (uint16_t number : {kFriendList, kChallenge, kStrangerList, kAdd, kAddList, kAgree, kRefuse, kExplore, kRemove,
                            kGive, kDraw, kDrawAll})
        server.reply(number, [&server, circle, playing, sinks, energy, report](const GameFrame& request) {
            const SamplePlayer player = playing();
            // Must come before the answer: it enters the player, without which the answer would be
            // empty, and stores the connection that pushes from others will use.
            circle->play(player, server.requestConnection());
            std::vector<FriendCircle::Push> pushes;
            std::vector<GameFrame> frames = circle->answer(player.roleId, request, pushes, sinks, energy);
            // Sent after the circle's answer has returned and released its mutex, so sending never
            // happens under that lock.
            for (const FriendCircle::Push& push : pushes)
                server.pushToConnection(push.first, push.second);
            if (report && !frames.empty())
            {
                BodyReader in(request.body);
                // An empty body reads as 0xFF, which matches none of the results tested below.
                const uint8_t result = frames.back().body.empty() ? 0xFF : frames.back().body[0];
                const std::string me = std::to_string(player.roleId);
                if (request.number == kAdd && result == 1)
                {
                    // Skips the count in front of the ids. Only the first id is reported, even if
                    // the request held several.
                    in.u16();
                    report("friend request " + me + " to " + std::to_string(in.u32()));
                }
                else if (request.number == kAgree && frames.front().body[0] == 0)
                {
                    in.u16();
                    report("friend " + me + " agreed " + std::to_string(in.u32()));
                }
                else if (request.number == kChallenge && result == 0)
                    report("friend challenge " + me + " to " + std::to_string(in.u32()));
            }
            return frames;
        });
}
}
