/*
 * Drives ZRN_FunctionFriend and its friend, request and stranger records with frames built in
 * memory, then compares the controller's lists and counters with the expected state. Most tests
 * need no server: a body is built by FriendMessages or BodyWriter, handed to the controller
 * through the fixture's deliver, and checked through the getters. State builds up inside one test,
 * so the order of its deliveries matters, while a new controller is made for each test. The last
 * test reverses the direction: it connects to a GameServer and compares the bodies that the send
 * methods put on the wire.
 */
#include "BodyWriter.h"
#include "FriendMessages.h"
#include "GameFixture.h"
#include "GameServer.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "social/NSFriendProtocol.h"
#include "social/ZRN_FunctionFriend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using zrntest::BodyWriter;
using zrntest::Bytes;
using zrntest::SampleFriend;
namespace Friend = zrntest::FriendMessages;

// Fills only the identity fields and leaves the rest at SampleFriend's defaults. A test that cares
// about draw, give, challenge or add state sets it on the returned value before delivering.
SampleFriend player(uint32_t roleId, const std::string& name, uint8_t level = 30, uint64_t power = 1000)
{
    SampleFriend out;
    out.roleId = roleId;
    out.name = name;
    out.level = level;
    out.power = power;
    return out;
}

// Encodes the body as a whole frame, then moves the read position past the header, so that a
// record's readMsgBuffer starts on the first body byte. A later getRemaining() of 0 therefore
// means the body was consumed exactly.
ZRN_MsgBuffer received(const Bytes& body, uint16_t number = 1)
{
    const Bytes wire = zrntest::GameFrame{number, 0, body}.encode();
    ZRN_MsgBuffer buffer;
    buffer.setReceivedFrame(wire.data(), wire.size());
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    return buffer;
}

// Keeps list order and duplicates, so comparing with a literal vector checks the order of the
// friends as well as which ones are there.
std::vector<uint32_t> idsOf(const engine::RefVector<ZRN_FriendData>& list)
{
    std::vector<uint32_t> out;
    for (const ZRN_FriendData* data : list)
        out.push_back(data->getRoleID());
    return out;
}

std::vector<uint32_t> idsOf(const engine::RefVector<ZRN_FriendAddData>& list)
{
    std::vector<uint32_t> out;
    for (const ZRN_FriendAddData* data : list)
        out.push_back(data->getRoleID());
    return out;
}

// Holds one controller per test. It is created after the base SetUp and destroyed before the base
// TearDown, so it lives entirely within the game environment that the base fixture sets up.
class FriendControllerTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        m_controller = std::make_unique<ZRN_FunctionFriend>();
    }

    void TearDown() override
    {
        m_controller.reset();
        GameFixture::TearDown();
    }

    ZRN_FunctionFriend* controller() { return m_controller.get(); }

    // Delivers a complete friend list reply, which replaces the controller's list and sets its
    // counters. The total number of draws is fixed at 10; only the draws and challenges left vary.
    void friends(const std::vector<SampleFriend>& list, uint8_t leftDraws = 5, uint8_t leftChallenges = 3)
    {
        deliver(controller(), Friend::friendList(list, leftDraws, 10, leftChallenges));
    }

    // Delivers a hand-written body under any message number, for cases the FriendMessages builders
    // are not used for, such as failure results and truncated records.
    void push(uint16_t number, const BodyWriter& body) { deliver(controller(), body.frame(number)); }

    std::unique_ptr<ZRN_FunctionFriend> m_controller;
};

// Pins the byte layout of the three record types. Numbers are big-endian and texts carry a u16
// byte length, so 0x00 0x03 0xE7 0x94 0xB2 is the single character of the name and 0x23 0x28 ends
// the u64 power of 9000.
TEST_F(FriendControllerTest, RecordsReadTheirWireLayout)
{
    // One friend, byte by byte: id 0x01020304, female, level 45, title 2, name "甲", power 9000,
    // offline since 1000, a discarded "x", head 7, skipped u32, guard 1103 rank 4, draw 1,
    // give 2, send time 55, 16 skipped bytes, challenged.
    const Bytes friendBytes = {0x01, 0x02, 0x03, 0x04, 0x00, 45,   2,    0x00, 0x03, 0xE7, 0x94, 0xB2, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x23, 0x28, 0x00, 0x00, 0x03, 0xE8, 0x00, 0x01, 'x',  0x00,
                               0x00, 0x00, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x04, 0x4F, 0x00, 0x04, 0x01,
                               0x02, 0x00, 0x00, 0x00, 55,   0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE,
                               0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0x01};
    ZRN_MsgBuffer buffer = received(friendBytes);
    ZRN_FriendData* data = ZRN_FriendData::create();
    ASSERT_TRUE(data->readMsgBuffer(buffer));
    // Nothing may be left over: the discarded text, the skipped u32 and the 16 filler bytes must
    // be consumed although no getter shows them. In a list, a miscount here would shift every
    // following friend.
    EXPECT_EQ(buffer.getRemaining(), 0u);
    EXPECT_EQ(data->getRoleID(), 0x01020304u);
    EXPECT_FALSE(data->getIsMale());
    EXPECT_EQ(data->getLevel(), 45);
    EXPECT_EQ(data->getTitle(), 2);
    EXPECT_EQ(data->getRoleName(), "甲");
    EXPECT_EQ(data->getPower(), 9000u);
    EXPECT_EQ(data->getLogoutTime(), 1000u);
    EXPECT_EQ(data->getHead(), 7u);
    EXPECT_EQ(data->getGuardPartnerTid(), 1103u);
    EXPECT_EQ(data->getGuardPartnerRank(), 4);
    EXPECT_EQ(data->getDrawEnergy(), 1);
    EXPECT_EQ(data->getGivenEnergy(), 2);
    EXPECT_EQ(data->getSendTime(), 55u);
    EXPECT_TRUE(data->getChanllenged());

    // The same record cut before its last byte does not read.
    Bytes cut(friendBytes.begin(), friendBytes.end() - 1);
    // Only the challenged byte is missing, so every earlier field still reads. The record must
    // report failure even when the shortage shows up at its very last field.
    ZRN_MsgBuffer cutBuffer = received(cut);
    EXPECT_FALSE(ZRN_FriendData::create()->readMsgBuffer(cutBuffer));

    // A request and a stranger, each with an empty name (a valid, empty text).
    SampleFriend sender = player(77, "", 12, 345);
    sender.requestTime = 1700000000;
    sender.isMale = 1;
    sender.head = 9;
    BodyWriter both;
    Friend::writeRequest(both, sender);
    sender.logoutTime = 88;
    sender.addState = 2;
    Friend::writeStranger(both, sender);
    // Both records lie back to back in one buffer. The stranger reads correctly only if the
    // request before it consumed exactly its own bytes, and the final check for 0 remaining covers
    // the stranger's length too.
    ZRN_MsgBuffer pair = received(both.bytes());
    ZRN_FriendAddData* request = ZRN_FriendAddData::create();
    ASSERT_TRUE(request->readMsgBuffer(pair));
    EXPECT_EQ(request->getRoleID(), 77u);
    EXPECT_EQ(request->getTimeStamp(), 1700000000u);
    EXPECT_TRUE(request->getIsMale());
    EXPECT_EQ(request->getLevel(), 12);
    EXPECT_EQ(request->getRoleName(), "");
    EXPECT_EQ(request->getPower(), 345u);
    EXPECT_EQ(request->getHead(), 9u);
    ZRN_StrangeFriend* stranger = ZRN_StrangeFriend::create();
    ASSERT_TRUE(stranger->readMsgBuffer(pair));
    EXPECT_EQ(stranger->getRoleID(), 77u);
    EXPECT_EQ(stranger->getLogoutTime(), 88u);
    EXPECT_EQ(stranger->getHead(), 9u);
    EXPECT_EQ(stranger->getAddStatus(), 2);
    EXPECT_EQ(pair.getRemaining(), 0u);
}

TEST_F(FriendControllerTest, FriendListReplacesOnlyWithFlagOneAndAlwaysTakesTheCounters)
{
    // Draws left 4 and challenges left 2 differ from each other and from the total of 10, so a
    // mix-up between the three counters would show.
    friends({player(1, "甲"), player(2, "乙")}, 4, 2);
    EXPECT_EQ(idsOf(controller()->getFriendList()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(controller()->getLeftDrawEnergyTimes(), 4);
    EXPECT_EQ(controller()->getAllDrawEnergyTimes(), 10);
    EXPECT_EQ(controller()->getLeftChanllengeTimes(), 2);

    // Flag 0: the list stays, the counters change.
    push(ZRN_FunctionFriend::kFriendListReply, BodyWriter().u8(0).u16(0).u8(1).u8(9).u8(0));
    // The body was flag 0, count 0, then draws left 1, total draws 9 and challenges left 0. The
    // counters follow the list part, so they are read whatever the flag says.
    EXPECT_EQ(idsOf(controller()->getFriendList()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(controller()->getLeftDrawEnergyTimes(), 1);
    EXPECT_EQ(controller()->getAllDrawEnergyTimes(), 9);
    EXPECT_EQ(controller()->getLeftChanllengeTimes(), 0);

    // A list whose second friend is cut short keeps the first only.
    BodyWriter cut;
    // The count promises two friends, but after the complete record of 5 come only an id and one
    // more byte. Reading stops there: friend 5 stays, the half-read 6 is not added, and the
    // earlier friends 1 and 2 are gone because flag 1 replaces the list.
    cut.u8(1).u16(2);
    Friend::writeFriend(cut, player(5, "丙"));
    cut.u32(6).u8(1);
    push(ZRN_FunctionFriend::kFriendListReply, cut);
    EXPECT_EQ(idsOf(controller()->getFriendList()), (std::vector<uint32_t>{5}));
}

TEST_F(FriendControllerTest, AddMarksOnlyThePendingStrangersOfTheLastListAdd)
{
    // The add reply holds a result but no ids, so the controller can tell whom to mark only from
    // the pending ids remembered when the request was sent. The steps below build on each other,
    // since the strangers and the sent list carry over.
    SampleFriend a = player(11, "甲"), b = player(12, "乙"), c = player(13, "丙");
    deliver(controller(), Friend::strangers(Friend::kStrangerListReply, {a, b, c}));
    ASSERT_EQ(controller()->getStrangerList().size(), 3u);
    // Reads the add status of each stranger in list order 11, 12, 13. In these checks 1 is the
    // status before a successful add and 2 the status after it.
    const auto states = [this] {
        std::vector<uint8_t> out;
        for (const ZRN_StrangeFriend* s : controller()->getStrangerList())
            out.push_back(s->getAddStatus());
        return out;
    };

    // A chat-window add of one id: sent, but not pending; its success marks nobody.
    controller()->send_friend_add(11u);
    EXPECT_TRUE(controller()->getPendingIDs().empty());
    push(ZRN_FunctionFriend::kAddReply, BodyWriter().u8(1));
    EXPECT_EQ(states(), (std::vector<uint8_t>{1, 1, 1}));
    EXPECT_TRUE(controller()->isAlreadySendAdd(11));

    // A list add that fails: pending cleared, nobody marked.
    controller()->send_friend_add(std::vector<uint32_t>{12, 13});
    // The ids become pending at the moment of sending, before any reply. The reply clears them
    // whatever its result, so a failed add cannot leak into the next success.
    EXPECT_EQ(controller()->getPendingIDs(), (std::vector<uint32_t>{12, 13}));
    push(ZRN_FunctionFriend::kAddReply, BodyWriter().u8(5));
    EXPECT_TRUE(controller()->getPendingIDs().empty());
    EXPECT_EQ(states(), (std::vector<uint8_t>{1, 1, 1}));

    // A second list add replaces the pending ids before the reply; the success marks those.
    controller()->send_friend_add(std::vector<uint32_t>{12, 13});
    controller()->send_friend_add(std::vector<uint32_t>{13});
    push(ZRN_FunctionFriend::kAddReply, BodyWriter().u8(1));
    // Only 13 is marked: the second list add overwrote {12, 13} with {13}, so the success no
    // longer knows about 12.
    EXPECT_EQ(states(), (std::vector<uint8_t>{1, 1, 2}));
    // The sent list is a log rather than a set. Each add appends its ids, whether it came from the
    // chat window, failed or repeated an id: 11, then 12 and 13, then 12 and 13 again, then 13.
    EXPECT_EQ(controller()->getSendList(), (std::vector<uint32_t>{11, 12, 13, 12, 13, 13}));

    // A search reply replaces the strangers.
    deliver(controller(), Friend::strangers(Friend::kExploreReply, {b}));
    ASSERT_EQ(controller()->getStrangerList().size(), 1u);
    EXPECT_EQ(controller()->getStrangerList().at(0)->getRoleID(), 12u);
}

TEST_F(FriendControllerTest, AgreeAndRefuseRemoveThePendingRequestsOnSuccessOnly)
{
    // The list reply fills the requests with 21 to 23, and the push that follows appends 24
    // instead of replacing them.
    deliver(controller(), Friend::requests(Friend::kAddListReply, {player(21, "甲"), player(22, "乙"), player(23, "丙")}));
    deliver(controller(), Friend::requests(Friend::kAddListPush, {player(24, "丁")}));
    EXPECT_EQ(idsOf(controller()->getFriendAddList()), (std::vector<uint32_t>{21, 22, 23, 24}));

    // One request and its reply. The cases run in order on the same controller, so the ids left by
    // one case are the starting list of the next.
    struct Case
    {
        bool agree;
        std::vector<uint32_t> ids;
        uint8_t result;
        std::vector<uint32_t> left;
    };
    // Here result 0 means success and anything else tried is a failure, unlike the add reply,
    // where 1 is success. Each failure comes before a success with the same ids, which shows that
    // the result, not the sending, removes the requests.
    const Case cases[] = {
        {true, {22}, 1, {21, 22, 23, 24}},   // failure: nothing removed
        {true, {22}, 0, {21, 23, 24}},       // agreed
        {false, {21, 24}, 3, {21, 23, 24}},  // failure
        {false, {21, 24}, 0, {23}},          // refused
    };
    for (const Case& c : cases)
    {
        if (c.agree)
            controller()->send_friend_agree(c.ids);
        else
            controller()->send_friend_refuse(c.ids);
        // Agree and refuse share the pending ids with the list add. They are set by the send and
        // must be empty again after the reply, on failure as well.
        EXPECT_EQ(controller()->getPendingIDs(), c.ids);
        push(c.agree ? ZRN_FunctionFriend::kAgreeReply : ZRN_FunctionFriend::kRefuseReply, BodyWriter().u8(c.result));
        EXPECT_TRUE(controller()->getPendingIDs().empty());
        EXPECT_EQ(idsOf(controller()->getFriendAddList()), c.left);
    }

    // A new friend pushed removes that player's request; the request list reply replaces.
    deliver(controller(), Friend::newFriend(player(23, "丙")));
    // The only request left was 23, from the player who has just arrived as a new friend, so the
    // request list is now empty without any agree reply.
    EXPECT_TRUE(controller()->getFriendAddList().empty());
    EXPECT_TRUE(controller()->isFriend(23));
    deliver(controller(), Friend::requests(Friend::kAddListReply, {player(25, "戊")}));
    EXPECT_EQ(idsOf(controller()->getFriendAddList()), (std::vector<uint32_t>{25}));
}

// The number of draws made is worked out as draws left before minus draws left after: 5 to 3 gives
// 2. When the count rises, as from 1 to 4, the unsigned difference would wrap to a huge number, so
// the result must be 0.
TEST_F(FriendControllerTest, DrawRepliesCountTheDrawsWithoutWrapping)
{
    struct Case
    {
        uint8_t leftBefore;
        uint8_t leftAfter;
        std::vector<uint32_t> drawn;
        uint32_t drawTimes;
    };
    const Case cases[] = {
        {5, 3, {31, 32}, 2},
        {5, 2, {31, 32, 33}, 3},
        {0, 0, {}, 0},
        // A server that gives draws back: no draws, never a wrapped count.
        {1, 4, {33}, 0},
    };
    // Each round delivers the list again, which puts all three friends back to draw state 1 and
    // give state 1 and sets the draws left that the subtraction starts from.
    for (const Case& c : cases)
    {
        SampleFriend a = player(31, "甲"), b = player(32, "乙"), d = player(33, "丙");
        for (SampleFriend* f : {&a, &b, &d})
        {
            f->drawState = 1;
            f->giveState = 1;
        }
        friends({a, b, d}, c.leftBefore);
        deliver(controller(), Friend::drawReply(0, c.leftAfter, c.drawn));
        EXPECT_EQ(controller()->getDrawTimes(), c.drawTimes) << int(c.leftBefore) << "->" << int(c.leftAfter);
        EXPECT_EQ(controller()->getLeftDrawEnergyTimes(), c.leftAfter);
        for (const ZRN_FriendData* data : controller()->getFriendList())
        {
            // The marks follow the ids in the reply, not the computed number of draws. In the last
            // case friend 33 is still marked although the draw count is 0. A drawn friend goes to
            // draw state 2 and give state 0; the others keep 1 and 1.
            const bool drawn = std::find(c.drawn.begin(), c.drawn.end(), data->getRoleID()) != c.drawn.end();
            EXPECT_EQ(data->getDrawEnergy(), drawn ? 2 : 1) << data->getRoleID();
            EXPECT_EQ(data->getGivenEnergy(), drawn ? 0 : 1) << data->getRoleID();
        }
    }
}

TEST_F(FriendControllerTest, ChallengeReplyMarksTheRememberedFriendAndNeverWrapsTheCount)
{
    friends({player(41, "甲"), player(42, "乙")}, 5, 1);
    // The send stores the challenged id, and the replies pushed below do not name a friend. The
    // controller marks whichever id was stored last, so it must be set before the reply is
    // handled.
    ZRN_FunctionFriend::send_friend_chanllenge(42, "乙");
    EXPECT_EQ(ZRN_FunctionFriend::getChanllengeRoleID(), 42u);
    // A result other than 0 leaves both the friend's mark and the challenges left as they were.
    push(ZRN_FunctionFriend::kChanllengeReply, BodyWriter().u8(2));
    EXPECT_FALSE(controller()->getFriendByID(42)->getChanllenged());
    EXPECT_EQ(controller()->getLeftChanllengeTimes(), 1);

    push(ZRN_FunctionFriend::kChanllengeReply, BodyWriter().u8(0).u32(100).u32(5).u16(0));
    EXPECT_TRUE(controller()->getFriendByID(42)->getChanllenged());
    EXPECT_FALSE(controller()->getFriendByID(41)->getChanllenged());
    EXPECT_EQ(controller()->getLeftChanllengeTimes(), 0);

    ZRN_FunctionFriend::send_friend_chanllenge(41, "甲");
    push(ZRN_FunctionFriend::kChanllengeReply, BodyWriter().u8(0).u32(100).u32(5).u16(0));
    EXPECT_TRUE(controller()->getFriendByID(41)->getChanllenged());
    // The count was already 0 when this second success arrived. The friend is still marked, but
    // the count stays at 0 instead of going below it.
    EXPECT_EQ(controller()->getLeftChanllengeTimes(), 0);
}

TEST_F(FriendControllerTest, PushesChangeOnlyFriendsTheyName)
{
    SampleFriend a = player(51, "甲"), b = player(52, "乙");
    a.giveState = 1;
    friends({a, b});

    // All five messages go in before the first check, alternating between the two friends, so a
    // push that touched the wrong friend or overwrote another field would show up below.
    push(ZRN_FunctionFriend::kLogoutPush, BodyWriter().u32(51).u32(1234));
    push(ZRN_FunctionFriend::kEnergyGivenPush, BodyWriter().u32(52));
    push(ZRN_FunctionFriend::kGiveStatePush, BodyWriter().u32(51).u8(7));
    push(ZRN_FunctionFriend::kGiveEnergyReply, BodyWriter().u8(1).u32(52));
    push(ZRN_FunctionFriend::kRenamePush, BodyWriter().u32(52).str("新名"));
    EXPECT_EQ(controller()->getFriendByID(51)->getLogoutTime(), 1234u);
    EXPECT_EQ(controller()->getFriendByID(52)->getDrawEnergy(), 1);
    // The pushed give state is stored as it came, even 7, whereas a give reply with result 1 sets
    // the named friend to 2.
    EXPECT_EQ(controller()->getFriendByID(51)->getGivenEnergy(), 7);
    EXPECT_EQ(controller()->getFriendByID(52)->getGivenEnergy(), 2);
    EXPECT_EQ(controller()->getFriendByID(52)->getRoleName(), "新名");

    // A rename to the empty name empties it.
    push(ZRN_FunctionFriend::kRenamePush, BodyWriter().u32(52).u16(0));
    EXPECT_EQ(controller()->getFriendByID(52)->getRoleName(), "");
    // Give result 2 carries no id.
    push(ZRN_FunctionFriend::kGiveEnergyReply, BodyWriter().u8(2));
    EXPECT_EQ(controller()->getFriendByID(51)->getGivenEnergy(), 7);

    // Ids that are no friends change nothing.
    for (uint16_t number : {ZRN_FunctionFriend::kLogoutPush, ZRN_FunctionFriend::kEnergyGivenPush,
                            ZRN_FunctionFriend::kRenamePush})
        push(number, BodyWriter().u32(99).u32(5));
    push(ZRN_FunctionFriend::kRemovedPush, BodyWriter().u8(1).u32(99));
    // Only the ids are compared. For the rename, the trailing u32(5) starts with two zero bytes
    // and so reads as a text of length 0, which lets one body serve all three message numbers.
    EXPECT_EQ(idsOf(controller()->getFriendList()), (std::vector<uint32_t>{51, 52}));

    // Removal: by this player (11731, result 1) and by the other (11732, flag 1).
    push(ZRN_FunctionFriend::kRemoveReply, BodyWriter().u8(0).u8(0).u32(51));
    push(ZRN_FunctionFriend::kRemovedPush, BodyWriter().u8(0).u32(52));
    EXPECT_EQ(idsOf(controller()->getFriendList()), (std::vector<uint32_t>{51, 52}));
    push(ZRN_FunctionFriend::kRemoveReply, BodyWriter().u8(1).u8(0).u32(51));
    EXPECT_EQ(idsOf(controller()->getFriendList()), (std::vector<uint32_t>{52}));
    push(ZRN_FunctionFriend::kRemovedPush, BodyWriter().u8(1).u32(52));
    EXPECT_TRUE(controller()->getFriendList().empty());
    // Friend 52 has already been removed by the push. Removing an id that is not in the list
    // reports false and does nothing else here.
    EXPECT_FALSE(controller()->removeFriendByID(52));

    // A refusal pushed takes one occurrence of the id off the sent list.
    controller()->send_friend_add(61u);
    controller()->send_friend_add(61u);
    push(ZRN_FunctionFriend::kRefusedPush, BodyWriter().u32(61));
    // The id was sent twice and refused once, so one entry remains. Dropping every match would
    // forget the second request.
    EXPECT_EQ(controller()->getSendList(), (std::vector<uint32_t>{61}));
}

// Three things light the dot: energy to draw while draws are left, an unchallenged friend while
// challenges are left, and a waiting request. Each is switched on with the others off, so both
// friends start out challenged to keep the second one quiet.
TEST_F(FriendControllerTest, RedDotAndDrawableCountFollowTheStatesAndCounters)
{
    SampleFriend a = player(71, "甲"), b = player(72, "乙");
    a.challenged = 1;
    b.challenged = 1;
    friends({a, b}, 5, 3);
    EXPECT_FALSE(controller()->actived());
    EXPECT_EQ(controller()->getDrawableEnergyCount(), 0);

    push(ZRN_FunctionFriend::kEnergyGivenPush, BodyWriter().u32(72));
    EXPECT_EQ(controller()->getDrawableEnergyCount(), 1);
    EXPECT_TRUE(controller()->actived());
    // No draws left: energy waiting no longer lights the dot.
    push(ZRN_FunctionFriend::kFriendListReply, BodyWriter().u8(0).u16(0).u8(0).u8(10).u8(3));
    EXPECT_FALSE(controller()->actived());
    // The drawable count looks at the friends' states alone, so it stays at 1 with no draws left.
    // Only the dot takes the counter into account.
    EXPECT_EQ(controller()->getDrawableEnergyCount(), 1);

    // An unchallenged friend with challenges left lights it; without challenges it does not.
    b.challenged = 0;
    friends({a, b}, 0, 1);
    EXPECT_TRUE(controller()->actived());
    friends({a, b}, 0, 0);
    EXPECT_FALSE(controller()->actived());

    // A waiting request lights it.
    deliver(controller(), Friend::requests(Friend::kAddListPush, {player(73, "丙")}));
    // Draws and challenges left are both 0 from the list before, so the request alone must be
    // lighting the dot.
    EXPECT_TRUE(controller()->actived());
}

TEST_F(FriendControllerTest, DataSourcesAreMadeOnceOverTheLiveListsAndDestroyKeepsSentAndCounters)
{
    // Fetched while the friend list is still empty. The later count of 2 cells shows that the
    // source reads the controller's current list and not a copy taken when it was made.
    ZRN_FunctionFriend::FriendSource* source = controller()->getFriendDataSource();
    EXPECT_EQ(source, controller()->getFriendDataSource());
    EXPECT_EQ(source->getItemTag(), 2016);
    EXPECT_FALSE(source->getReverse());
    EXPECT_EQ(controller()->getFriendAddDataSource()->getItemTag(), 2016);
    EXPECT_EQ(controller()->getFriendExploreDataSource()->getItemTag(), 2016);
    friends({player(81, "甲"), player(82, "乙")}, 4, 2);
    EXPECT_EQ(source->numberOfCellsInTableView(nullptr), 2);

    // The comparison says which friend goes first, so x > y gives descending ids, and the
    // controller's own list is reordered.
    controller()->sortFriendData([](ZRN_FriendData* x, ZRN_FriendData* y) { return x->getRoleID() > y->getRoleID(); });
    EXPECT_EQ(idsOf(controller()->getFriendList()), (std::vector<uint32_t>{82, 81}));

    controller()->send_friend_add(91u);
    // Clears the friends but keeps the sent ids and the counters, and the object stays registered
    // as the instance. Only destroying it, as the reset below does, makes getInstance() return
    // null.
    controller()->onDestroy();
    EXPECT_TRUE(controller()->getFriendList().empty());
    EXPECT_EQ(controller()->getSendList(), (std::vector<uint32_t>{91}));
    EXPECT_EQ(controller()->getLeftDrawEnergyTimes(), 4);
    EXPECT_EQ(ZRN_FunctionFriend::getInstance(), controller());
    m_controller.reset();
    EXPECT_EQ(ZRN_FunctionFriend::getInstance(), nullptr);
}

TEST_F(FriendControllerTest, TextTableHasThirtyEntriesAndEmptiesBeyond)
{
    EXPECT_STREQ(NSFriendProtocol::text(0), "输入的玩家姓名不能为空");
    EXPECT_STREQ(NSFriendProtocol::text(19), "体力赠送成功");
    EXPECT_STREQ(NSFriendProtocol::text(21), "今日挑战次数已达上限");
    for (int i = 22; i < 30; ++i)
        EXPECT_STREQ(NSFriendProtocol::text(i), "");
    // An index past either end gives a readable C string and not null; EXPECT_STREQ would tell the
    // two apart.
    EXPECT_STREQ(NSFriendProtocol::text(30), "");
    EXPECT_STREQ(NSFriendProtocol::text(-1), "");
}

// Every request's body on the wire, in the order sent.
TEST_F(FriendControllerTest, RequestsCarryTheirBodies)
{
    // The connection must exist before the first send. The first two expected frames, 11701 and
    // 11711, come from onLoading; the others follow the order of the calls.
    zrntest::GameServer server;
    connectTo(server);
    controller()->onLoading();
    ZRN_FunctionFriend::send_friend_chanllenge(0x0A0B0C0D, "甲");
    ZRN_FunctionFriend::send_friend_strangerlist();
    controller()->send_friend_add(std::vector<uint32_t>{1, 2});
    controller()->send_friend_agree({3});
    controller()->send_friend_refuse({4, 5});
    ZRN_FunctionFriend::send_friend_explore("侠客");
    ZRN_FunctionFriend::send_friend_remove(6);
    ZRN_FunctionFriend::send_friend_given_energy({7});
    ZRN_FunctionFriend::send_friend_draw_energy({8, 9});
    ZRN_FunctionFriend::send_friend_draw_all();
    // Id lists are a u16 count followed by u32 ids. The search text is a u16 length in bytes, not
    // characters: two characters of three UTF-8 bytes each give 6. The remove request puts a byte
    // of 1 before its id.
    const std::vector<std::pair<uint16_t, Bytes>> expected = {
        {11701, {1}},
        {11711, {}},
        {11704, {0x0A, 0x0B, 0x0C, 0x0D}},
        {11706, {}},
        {11708, {0, 2, 0, 0, 0, 1, 0, 0, 0, 2}},
        {11714, {0, 1, 0, 0, 0, 3}},
        {11716, {0, 2, 0, 0, 0, 4, 0, 0, 0, 5}},
        {11720, {0, 6, 0xE4, 0xBE, 0xA0, 0xE5, 0xAE, 0xA2}},
        {11730, {1, 0, 0, 0, 6}},
        {11741, {0, 1, 0, 0, 0, 7}},
        {11744, {0, 2, 0, 0, 0, 8, 0, 0, 0, 9}},
        {11747, {}},
    };
    // Frames reach the server some time after the send calls return, so the test pumps until
    // enough have arrived before it compares them.
    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= expected.size(); }));
    // Collects only numbers from 11700 to 11749, so frames of other features do not disturb the
    // comparison, which covers order as well as content.
    std::vector<std::pair<uint16_t, Bytes>> sent;
    for (const zrntest::GameFrame& frame : server.frames())
        if (frame.number >= 11700 && frame.number < 11750)
        {
            EXPECT_EQ(frame.flag, 0);
            sent.emplace_back(frame.number, frame.body);
        }
    EXPECT_EQ(sent, expected);
}
} // namespace
