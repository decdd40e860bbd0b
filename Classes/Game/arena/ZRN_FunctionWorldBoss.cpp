/*
 * Runs the client side of the world boss event: it sends the requests, keeps what the server
 * answers and builds the windows that show it. Replies and pushes meet in onMsgDeliver, which
 * reads single values straight into members and passes longer bodies to the recv methods. The
 * under-way flag decides activated() and is changed through setUnderWay. The damage, last-fight
 * and reward windows show what was received last and request nothing, so the matching info request
 * has to be answered first.
 */
#include "arena/ZRN_FunctionWorldBoss.h"

#include "arena/ZRN_PlayerBattleInfo.h"
#include "arena/ZRN_PreBattleRecord.h"
#include "arena/ZRN_RankBoosReward.h"
#include "arena/ZRN_WorldBossLayerDamageRank.h"
#include "arena/ZRN_WorldBossLayerMain.h"
#include "arena/ZRN_WorldBossLayerRewardView.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

namespace
{
bool sendEmpty(int number, int reply)
{
    return ZRN_OutgoingRequest(static_cast<uint16_t>(number), static_cast<uint16_t>(reply)).send(false);
}
} // namespace

// The last-fight record and the two rewards are created once here and then cleared and refilled by
// the handlers, which use them without a null test.
ZRN_FunctionWorldBoss::ZRN_FunctionWorldBoss()
    : m_pLastFight(ZRN_PreBattleRecord::create())
    , m_pTopReward(ZRN_MailReward::create())
    , m_pOthersReward(ZRN_MailReward::create())
{
    for (int number : {kOpenReply, kState, kBuffReply, kBuffNum, kLastInfoEmpty, kLastInfoReply, kCurInfoReply, kHp,
                       kEnd, kRebornReply, kFeatureState, kRewardInfoReply, kRankSyncReply, kMyRankReply})
        msgRegister(number);
}

ZRN_FunctionWorldBoss::~ZRN_FunctionWorldBoss() = default;

ZRN_Window* ZRN_FunctionWorldBoss::createMainWindow(void*)
{
    return ZRN_WorldBossLayerMain::createFor(this);
}

engine::Node* ZRN_FunctionWorldBoss::createEntrance()
{
    return nullptr;
}

bool ZRN_FunctionWorldBoss::activated()
{
    return getIsOpened() && m_bIsUnderWay;
}

void ZRN_FunctionWorldBoss::onLoading()
{
    send_rocketteam_open_time();
    send_worldboss_reward_info();
}

// The record object itself stays, since a later reply is read into it again; the reward table is
// left as it is.
void ZRN_FunctionWorldBoss::onDestroy()
{
    m_vDamageList.clear();
    m_pLastFight->clear();
}

ZRN_ResWindow* ZRN_FunctionWorldBoss::createRankWindow(const engine::RefVector<ZRN_PlayerBattleInfo>& list,
                                                       const char* title)
{
    ZRN_WorldBossLayerDamageRank* window = ZRN_WorldBossLayerDamageRank::create();
    if (!window)
        return nullptr;
    window->setTitle(title);
    window->setData(list, false, 0);
    return window;
}

// Shows the list as it stands; for current figures send_rocketteam_cur_info has to be sent and
// answered beforehand.
ZRN_ResWindow* ZRN_FunctionWorldBoss::createDamageRank()
{
    return createRankWindow(m_vDamageList, "当前战况");
}

ZRN_ResWindow* ZRN_FunctionWorldBoss::createPreRecord()
{
    return createRankWindow(m_pLastFight->getDamageList(), "上次战况");
}

ZRN_ResWindow* ZRN_FunctionWorldBoss::createRewardView()
{
    ZRN_WorldBossLayerRewardView* view = ZRN_WorldBossLayerRewardView::create();
    if (!view)
        return nullptr;
    view->setShowType(ZRN_WorldBossLayerRewardView::kShowWorldBoss);
    view->setData(m_pTopReward.get(), m_vRankRewards, m_pOthersReward.get());
    return view;
}

// A rank outside the ranges gets the reward for the others, but rank 0 does not: with ranges 1 to
// 1 and 2 to 10, rank 50 gets the others' reward and rank 0 gets null.
ZRN_MailReward* ZRN_FunctionWorldBoss::getDataByRank(uint16_t rank) const
{
    for (ZRN_RankBoosReward* range : m_vRankRewards)
        if (range->contains(rank))
            return range->getReward();
    return rank != 0 ? m_pOthersReward.get() : nullptr;
}

// Closing the event also ends auto play; opening it does not start auto play again.
void ZRN_FunctionWorldBoss::setUnderWay(bool open)
{
    m_bIsUnderWay = open;
    if (!open)
        m_bIsAutoPlay = false;
}

// ---------------------------------------------------------------- requests

bool ZRN_FunctionWorldBoss::send_rocketteam_open()
{
    return sendEmpty(kOpen, kOpenReply);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_close()
{
    return sendEmpty(kClose, kClose);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_buff(uint8_t kind)
{
    ZRN_OutgoingRequest request(kBuff, kBuffReply);
    request.buffer().writeU8(kind);
    return request.send(false);
}

bool ZRN_FunctionWorldBoss::send_worldboss_reward_info()
{
    return sendEmpty(kRewardInfo, kRewardInfoReply);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_last_info()
{
    // Two messages can answer this: kLastInfoReply with a full record, or kLastInfoEmpty with just
    // a rank and the seconds.
    ZRN_OutgoingRequest request(kLastInfo, kLastInfo);
    request.buffer().writeU32(0);
    return request.send(false);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_cur_info()
{
    return sendEmpty(kCurInfo, kCurInfoReply);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_rank_sync()
{
    return sendEmpty(kRankSync, kRankSyncReply);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_fight()
{
    return sendEmpty(kFight, kFightReply);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_reborn()
{
    return sendEmpty(kReborn, kRebornReply);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_offline_play()
{
    return sendEmpty(kOfflinePlay, kOfflinePlayReply);
}

bool ZRN_FunctionWorldBoss::send_rocketteam_open_time()
{
    return sendEmpty(kOpenTime, kOpenTimeReply);
}

bool ZRN_FunctionWorldBoss::send_rocket_rank()
{
    return sendEmpty(kMyRank, kMyRankReply);
}

// ---------------------------------------------------------------- replies and pushes

void ZRN_FunctionWorldBoss::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kOpenReply:
        recv_rocketteam_open(*body);
        break;
    case kState:
        recv_rocketteam_state(*body);
        break;
    case kBuffReply:
        recv_rocketteam_buff(*body);
        break;
    case kRewardInfoReply:
        recv_worldboss_reward_info(*body);
        break;
    case kLastInfoReply:
        m_pLastFight->readMsgBuffer(*body);
        break;
    case kLastInfoEmpty:
        recv_rocketteam_last_empty(*body);
        break;
    case kCurInfoReply:
        recv_rocketteam_cur_info(*body);
        break;
    case kHp:
        body->readU64(m_nCurHp);
        break;
    case kBuffNum:
        body->readU16(m_nBuffNum);
        break;
    case kEnd:
        // The event is over: its state comes again, and nothing fights by itself.
        m_bIsAutoPlay = false;
        // The under-way flag is left alone here; the reply to this request sets it through
        // setUnderWay.
        send_rocketteam_open();
        break;
    case kRankSyncReply:
    {
        // The sync carries the rank in 16 bits while the state message reads 32 bits into the same
        // member, so it goes through a local of the matching width.
        uint16_t rank = 0;
        if (body->readU16(rank))
            m_nCurRank = rank;
        break;
    }
    case kRebornReply:
        recv_rocketteam_reborn(*body);
        break;
    case kMyRankReply:
        body->readU16(m_nMyRank);
        break;
    case kFeatureState:
        recv_feature_state(*body);
        break;
    default:
        break;
    }
}

void ZRN_FunctionWorldBoss::recv_rocketteam_open(ZRN_MsgBuffer& body)
{
    uint8_t open = 0;
    uint8_t buffed = 0;
    if (!body.readU8(open) || !body.readU64(m_nMaxHp) || !body.readU16(m_nRank) || !body.readU8(buffed) ||
        !body.readU16(m_nBuffNum))
        return;
    m_bIsBuffed = buffed != 0;
    // This byte is not used but has to be consumed, or the begin time would be read one byte too
    // early.
    body.skipU8();
    body.readU32(m_nBeginTime);
    body.readU16(m_nInterval);
    body.readU16(m_nBossLv);
    setUnderWay(open != 0);
    // With no event running the boss stands at full health; during one, the current value comes
    // with kState and kHp.
    if (!m_bIsUnderWay)
        m_nCurHp = m_nMaxHp;
}

void ZRN_FunctionWorldBoss::recv_rocketteam_state(ZRN_MsgBuffer& body)
{
    // The reads are chained, so a short body stops at the first missing field: two 64-bit values,
    // then two 32-bit ones, 24 bytes in all.
    if (body.readU64(m_nCurHp) && body.readU64(m_nCurHarm) && body.readU32(m_nCurRank))
        body.readU32(m_nRebornTime);
}

void ZRN_FunctionWorldBoss::recv_rocketteam_buff(ZRN_MsgBuffer& body)
{
    uint8_t kind = 0;
    uint8_t result = 0;
    if (!body.readU8(kind) || !body.readU8(result) || result != 1)
        return;
    // The amount is worked out here from the kind in the reply: kind 3 on a count of 12 gives 42.
    // A later kBuffNum replaces the count outright.
    const uint16_t bonus = kind == 2 ? 5 : kind == 3 ? 30 : 1;
    m_nBuffNum = static_cast<uint16_t>(m_nBuffNum + bonus);
    m_bIsBuffed = true;
}

void ZRN_FunctionWorldBoss::recv_worldboss_reward_info(ZRN_MsgBuffer& body)
{
    // Every part replaces what an earlier reply left.
    m_pTopReward->clear();
    m_vRankRewards.clear();
    m_pOthersReward->clear();
    if (!m_pTopReward->readMsgBuffer(body))
        return;
    uint16_t n = 0;
    if (!body.readU16(n))
        return;
    for (uint16_t i = 0; i < n; ++i)
    {
        ZRN_RankBoosReward* range = ZRN_RankBoosReward::create();
        // After a failed read the following bytes no longer line up with the fields, so reading
        // ends here; ranges already added stay.
        if (!range->readMsgBuffer(body))
            return;
        m_vRankRewards.pushBack(range);
    }
    m_pOthersReward->readMsgBuffer(body);
}

void ZRN_FunctionWorldBoss::recv_rocketteam_last_empty(ZRN_MsgBuffer& body)
{
    uint16_t rank = 0;
    uint32_t seconds = 0;
    // Cleared before the reads, so nothing of an older fight stays beside the new rank and
    // seconds.
    m_pLastFight->clear();
    if (body.readU16(rank))
        m_pLastFight->setRank(rank);
    if (body.readU32(seconds))
        m_pLastFight->setSeconds(seconds);
}

void ZRN_FunctionWorldBoss::recv_rocketteam_cur_info(ZRN_MsgBuffer& body)
{
    m_vDamageList.clear();
    uint16_t n = 0;
    if (!body.readU16(n))
        return;
    for (uint16_t i = 0; i < n; ++i)
    {
        ZRN_PlayerBattleInfo* info = ZRN_PlayerBattleInfo::create();
        // An entry that cannot be read ends the list; those before it are kept.
        if (!info->readMsgBuffer(body))
            return;
        m_vDamageList.pushBack(info);
    }
}

void ZRN_FunctionWorldBoss::recv_rocketteam_reborn(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    if (!body.readU8(result) || result != 1)
        return;
    // The reborn time becomes the present server time in place of the one sent with kState;
    // without a socket the old time stays.
    if (ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance())
        m_nRebornTime = socket->getServerTime();
}

void ZRN_FunctionWorldBoss::recv_feature_state(ZRN_MsgBuffer& body)
{
    uint8_t code = 0;
    if (!body.readU8(code) || code != kFeatureCodeBoss)
        return;
    uint8_t state = 0;
    // State 1 alone counts as open here; another value closes the event and, through setUnderWay,
    // stops auto play.
    if (body.readU8(state))
        setUnderWay(state == 1);
}
