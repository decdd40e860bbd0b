/*
 * Answers gift code, head, rename and month card requests against a State that remembers what
 * earlier requests changed. Each answer function reads the body, refuses with a one-byte code or
 * changes the state, and returns the frames to send. locked wraps these functions for the server:
 * it looks up the state of the account playing and holds its mutex for the whole answer. applyTo
 * later copies the changed fields to another player record under the same mutex.
 */
#include "RoleCentreMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
namespace RoleCentreMessages
{
namespace
{
using Frames = std::vector<GameFrame>;

GameFrame result(uint16_t number, uint8_t value)
{
    return BodyWriter().u8(value).frame(number);
}

// Result codes are 1 for success, 3 for an unreadable body, 4 for a code already used and 5 for an
// unknown one. The unknown code is refused before the set is touched, so usedCodes holds valid
// codes only.
Frames giftCode(State& state, const GameFrame& request)
{
    BodyReader reader(request.body);
    const std::string code = reader.str();
    if (!reader.ok())
        return {result(kGiftCodeReply, 3)};
    if (code != kGiftCodeValid && code != kGiftCodePushed)
        return {result(kGiftCodeReply, 5)};
    // The insert both tests and records the use: second is false if the code was already there.
    // Each of the two codes therefore pays once per state.
    if (!state.usedCodes.insert(code).second)
        return {result(kGiftCodeReply, 4)};
    if (code == kGiftCodePushed)
    {
        state.player.coin += kPushedGiftCoins;
        // 12203: u16 n items (u16 id, u32 amount), u16 n partners (the same).
        return {BodyWriter().u8(1).u16(0).frame(kGiftCodeReply),
                BodyWriter().u16(1).u16(kMailCoinItem).u32(kPushedGiftCoins).u16(0).frame(kGiftRewardPush),
                BodyWriter().u32(state.player.coin).frame(10109)};
    }
    // Added before the frames are built, because 10109 carries the new total and not the gain:
    // 158000 coins become 158500.
    state.player.coin += kGiftCoins;
    // One reward list: coins, experience, unused, gold, reputation; one item view; no partner.
    BodyWriter body;
    body.u8(1).u16(1);
    body.u32(kGiftCoins).u32(0).u32(0).u32(0).u32(0);
    body.u16(1).u16(kGiftItem).u16(0).u16(kGiftItemAmount);
    body.u16(0);
    return {body.frame(kGiftCodeReply), BodyWriter().u32(state.player.coin).frame(10109)};
}

Frames head(State& state, const GameFrame& request)
{
    BodyReader reader(request.body);
    const uint32_t wanted = reader.u32();
    // A refused head leaves the old one in place and gets a one-byte reply, while success echoes
    // the head after the code.
    if (!reader.ok() || (wanted != 0 && wanted != kAllowedHead))
        return {result(kHeadReply, 2)};
    state.player.head = wanted;
    return {BodyWriter().u8(1).u32(wanted).frame(kHeadReply)};
}

Frames rename(State& state, const GameFrame& request)
{
    BodyReader reader(request.body);
    const std::string name = reader.str();
    if (!reader.ok() || name.empty())
        return {result(kRenameReply, 2)};
    // The limit is in bytes, not characters: ten Chinese characters of three UTF-8 bytes each just
    // fit. Success is code 0 here, unlike the 1 of gift codes and heads.
    if (name.size() > 30)
        return {result(kRenameReply, 4)};
    if (name == kTakenName)
        return {result(kRenameReply, 3)};
    state.player.roleName = name;
    return {result(kRenameReply, 0)};
}

Frames drawMonthCard(State& state, const GameFrame& request)
{
    BodyReader reader(request.body);
    const uint8_t card = reader.u8();
    // Any card number other than 1 binds to the 50 card's fields here; the test below lets only 1
    // and 2 change them.
    int8_t& days = card == 1 ? state.daysLeft25 : state.daysLeft50;
    uint8_t& drawn = card == 1 ? state.drawn25 : state.drawn50;
    // The reply is the same whether or not gold is paid, so the gold push after it is the only
    // sign of a successful draw. With the default state, card 1 adds 100 gold once, and card 2
    // adds nothing because it has no days left.
    Frames frames{BodyWriter().u8(0).frame(kDrawMonthCardReply)};
    if (reader.ok() && (card == 1 || card == 2) && days > 0 && drawn == 0)
    {
        drawn = 1;
        state.player.gold += card == 1 ? state.gold25 : state.gold50;
        frames.push_back(BodyWriter().u32(state.player.gold).frame(kGoldPush));
    }
    return frames;
}

GameServer::Script locked(const StateOf& playing, Frames (*answer)(State&, const GameFrame&))
{
    return [playing, answer](const GameFrame& request) {
        // Looked up on each request, so a change of account takes effect at once. The pointer is
        // declared before the lock so that the mutex is released while the state still exists.
        const std::shared_ptr<State> state = playing();
        std::lock_guard<std::mutex> lock(state->mutex);
        return answer(*state, request);
    };
}

// Gives monthCards the signature that locked expects.
Frames monthCardsOf(State& state, const GameFrame&)
{
    return {monthCards(state)};
}
} // namespace

// Takes no lock itself; a caller that shares the state must hold its mutex.
GameFrame monthCards(const State& s)
{
    return BodyWriter()
        .u8(static_cast<uint8_t>(s.daysLeft25))
        .u8(s.drawn25)
        .u16(s.price25)
        .u16(s.gold25)
        .u8(static_cast<uint8_t>(s.daysLeft50))
        .u8(s.drawn50)
        .u16(s.price50)
        .u16(s.gold50)
        .frame(kMonthCardsReply);
}

void answerRoleCentre(GameServer& server, const StateOf& playing)
{
    server.reply(kGiftCode, locked(playing, giftCode));
    server.reply(kHead, locked(playing, head));
    server.reply(kRename, locked(playing, rename));
    server.reply(kDrawMonthCard, locked(playing, drawMonthCard));
    server.reply(kMonthCards, locked(playing, monthCardsOf));
}

void answerRoleCentre(GameServer& server, const std::shared_ptr<State>& state)
{
    // The lambda keeps a reference to the state for as long as the server keeps the handlers.
    answerRoleCentre(server, [state] { return state; });
}

void applyTo(State& state, SamplePlayer& player)
{
    // Protects the state's side only. Access to the target player is for the caller to guard.
    std::lock_guard<std::mutex> lock(state.mutex);
    player.roleName = state.player.roleName;
    player.head = state.player.head;
    player.coin = state.player.coin;
    player.gold = state.player.gold;
    player.vipLevel = state.player.vipLevel;
    player.goldTotalPaid = state.player.goldTotalPaid;
    player.payExtReward = state.player.payExtReward;
}
}
}
