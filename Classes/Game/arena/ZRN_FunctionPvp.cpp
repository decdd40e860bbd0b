/*
 * Holds the player's arena state and keeps it in step with the server. The static send methods
 * write requests and change nothing here; onMsgDeliver hands each registered reply to a Recv
 * method, which stores ranks, counts, opponents, reports and rewards in members read through the
 * getters. Fields must be read in the order they were sent, because readers and row objects
 * advance the same buffer. Arena reports and their unread counts can come from a reply or from a
 * push.
 */
#include "arena/ZRN_FunctionPvp.h"

#include "arena/ZRN_HistData.h"
#include "arena/ZRN_PvpLayerMain.h"

#include "arena/ZRN_RankBoosReward.h"
#include "arena/ZRN_RankPvpData.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "partners/ZRN_FunctionFormation.h"
#include "player/ZRN_RoleData.h"

bool canFight(uint16_t ownRank, uint16_t targetRank)
{
    if (ownRank > 15)
        return targetRank > 10;
    if (ownRank <= 6)
        return targetRank <= 6 && targetRank != ownRank;
    // The unsigned cast tests both ends at once: rank 12 against 11 gives 0 and against 7 gives 4,
    // both allowed, while against 6 it gives 5 and against 12 itself it wraps to 65535, both
    // refused.
    return static_cast<uint16_t>(ownRank - targetRank - 1) <= 4;
}

ZRN_FunctionPvp::ZRN_FunctionPvp()
{
    // A number listed here also needs its case in onMsgDeliver; without one it ends in the default
    // branch and the body is dropped.
    for (int number : {kPvpListReply, kFightReply, kHistListReply, kHistPush, kUnreadPush, kTimesReply,
                       kRankRewardReply, kCurRankReply})
        msgRegister(number);
}

ZRN_FunctionPvp::~ZRN_FunctionPvp() = default;

ZRN_Window* ZRN_FunctionPvp::createMainWindow(void*)
{
    return ZRN_PvpLayerMain::create(this);
}

engine::Node* ZRN_FunctionPvp::createEntrance()
{
    return nullptr;
}

bool ZRN_FunctionPvp::activated()
{
    return getIsOpened() && m_nArenaLoseNum != 0;
}

// The times reply brings the lost-defence count that activated() tests, so it can answer before an
// arena window is opened.
void ZRN_FunctionPvp::onLoading()
{
    send_pvp_times_info();
    sendPvpRankReward();
}

void ZRN_FunctionPvp::SendPvpList()
{
    ZRN_OutgoingRequest(kPvpListRequest, kPvpListReply).send(false);
}

void ZRN_FunctionPvp::SendPvpFight(uint32_t roleId, uint16_t rank)
{
    ZRN_OutgoingRequest request(kFightRequest, kFightReply);
    request.buffer().writeU32(roleId);
    request.buffer().writeU16(rank);
    request.send(false);
}

// The reply is not registered above, so a reset by itself changes none of the counts kept here.
void ZRN_FunctionPvp::send_pvp_reset()
{
    ZRN_OutgoingRequest(kResetRequest, kResetReply).send(false);
}

void ZRN_FunctionPvp::send_pvp_times_info()
{
    ZRN_OutgoingRequest(kTimesRequest, kTimesReply).send(false);
}

void ZRN_FunctionPvp::sendPvpRankReward()
{
    ZRN_OutgoingRequest(kRankRewardRequest, kRankRewardReply).send(false);
}

void ZRN_FunctionPvp::sendPvpCurRank()
{
    ZRN_OutgoingRequest(kCurRankRequest, kCurRankReply).send(false);
}

void ZRN_FunctionPvp::SendHistGetList(uint8_t type)
{
    ZRN_OutgoingRequest request(kHistListRequest, kHistListReply);
    request.buffer().writeU8(type);
    request.send(false);
}

void ZRN_FunctionPvp::SendHistReplay(uint64_t uid, uint8_t type)
{
    ZRN_OutgoingRequest request(kReplayRequest, kReplayReply);
    request.buffer().writeU64(uid);
    request.buffer().writeU8(type);
    request.send(false);
}

// Ranges are tried in the order the server sent them. Until the reward table has arrived the
// result is null.
ZRN_MailReward* ZRN_FunctionPvp::getDataByRank(uint16_t rank) const
{
    for (ZRN_RankBoosReward* range : m_vRankRewards)
        if (range->contains(rank))
            return range->getReward();
    return nullptr;
}

void ZRN_FunctionPvp::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kPvpListReply:
        RecvPvpList(*body);
        break;
    case kFightReply:
        RecvPvpFight(*body);
        break;
    case kTimesReply:
        RecvTimesInfo(*body);
        break;
    case kRankRewardReply:
        RecvRankReward(*body);
        break;
    case kCurRankReply:
        RecvCurRank(*body);
        break;
    case kHistListReply:
        RecvHistList(*body);
        break;
    case kHistPush:
        RecvHistPush(*body);
        break;
    case kUnreadPush:
        RecvUnread(*body);
        break;
    default:
        break;
    }
}

void ZRN_FunctionPvp::RecvPvpList(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    // Read before the rows, since canFight judges each row against it.
    m_nMyRank = reader.u16();
    m_vRankList.clear();
    reader.readList([&] {
        ZRN_RankPvpData* row = ZRN_RankPvpData::create();
        row->readMsgBuffer(body);
        row->setCanFight(canFight(m_nMyRank, row->getRoleRank()));
        m_vRankList.pushBack(row);
    });
    // Below the top fifteen, and at 11, the player's own row closes the list.
    if (m_nMyRank > 15 || m_nMyRank == 11)
    {
        ZRN_RoleData* role = ZRN_RoleData::getInstance();
        // Stays 0 in the own row when there is no formation to ask.
        uint64_t power = 0;
        if (ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance())
            formation->getFightPower(power);
        ZRN_RankPvpData* own = ZRN_RankPvpData::create();
        own->setOwn(role->getRoleID(), role->getIsMale(), static_cast<uint8_t>(role->getLevel()), role->getTitle(),
                    role->getRoleName(), power, m_nMyRank);
        m_vRankList.pushBack(own);
    }
}

void ZRN_FunctionPvp::RecvPvpFight(ZRN_MsgBuffer& body)
{
    // The window reads the reply again from its start.
    const uint32_t start = body.getReadPosition();
    ZRN_MsgFieldReader reader(body);
    const uint8_t code = reader.u8();
    if (code == kFightDone)
    {
        const uint16_t rank = reader.u16();
        reader.skip(4);
        const uint8_t left = reader.u8();
        // Rank and challenges are stored together or not at all: a reply that ends early leaves
        // both as they were.
        if (reader.isComplete())
        {
            m_nMyRank = rank;
            m_nLeftTimes = left;
        }
    }
    body.setReadPosition(start);
}

void ZRN_FunctionPvp::RecvTimesInfo(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    reader.into(m_nLeftTimes);
    // The signed count is read as a raw byte and cast back, so 255 on the wire becomes -1.
    uint8_t resets = static_cast<uint8_t>(m_nLeftResetTimes);
    if (reader.into(resets))
        m_nLeftResetTimes = static_cast<int8_t>(resets);
    reader.into(m_nResetCostGold);
    reader.into(m_nPvpAllUnReadNum);
    reader.into(m_nArenaLoseNum);
}

void ZRN_FunctionPvp::RecvRankReward(ZRN_MsgBuffer& body)
{
    // The table is sent whole: a second one replaces the first.
    m_vRankRewards.clear();
    ZRN_MsgFieldReader reader(body);
    reader.readList([&] {
        ZRN_RankBoosReward* range = ZRN_RankBoosReward::create();
        if (range->readMsgBuffer(body))
            m_vRankRewards.pushBack(range);
    });
}

// Kept apart from m_nMyRank, which follows the opponent list and the fights.
void ZRN_FunctionPvp::RecvCurRank(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    reader.into(m_nMyCurRank);
}

// Appends without clearing; a caller that wants a fresh list empties it first.
void ZRN_FunctionPvp::readReports(ZRN_MsgBuffer& body, engine::RefVector<ZRN_HistData>& into)
{
    ZRN_MsgFieldReader reader(body);
    reader.readList([&] {
        ZRN_HistData* report = ZRN_HistData::create();
        if (report->readMsgBuffer(body))
            into.pushBack(report);
    });
}

// Expects the buffer to stand right at the two counts. For any other type nothing is read.
void ZRN_FunctionPvp::readUnread(ZRN_MsgBuffer& body, uint8_t type)
{
    ZRN_MsgFieldReader reader(body);
    if (type == kArenaReports)
    {
        reader.into(m_nPvpAllUnReadNum);
        reader.into(m_nArenaLoseNum);
    }
    else if (type == kRuleReports)
    {
        reader.into(m_nRuleUnReadNum);
        reader.skip(2);
    }
}

void ZRN_FunctionPvp::RecvHistList(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t type = reader.u8();
    const uint8_t clear = reader.u8();
    // Checked before a list is cleared, so a body without its two leading bytes loses no reports.
    if (!reader.isComplete())
        return;
    if (type == kArenaReports)
    {
        m_vHistList.clear();
        readReports(body, m_vHistList);
    }
    else if (type == kRuleReports)
    {
        // The arena list above is replaced by each reply, but this one grows unless the flag is
        // set: 20 reports with the flag, then 20 without it, leave 40.
        if (clear != 0)
            m_vRuleHistList.clear();
        readReports(body, m_vRuleHistList);
    }
    else
        return;
    readUnread(body, type);
}

// The body starts with the report count and has no list type; pushed reports go to the end of the
// arena list.
void ZRN_FunctionPvp::RecvHistPush(ZRN_MsgBuffer& body)
{
    readReports(body, m_vHistList);
}

void ZRN_FunctionPvp::RecvUnread(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t type = reader.u8();
    if (reader.isComplete())
        readUnread(body, type);
}
