#include "player/ZRN_RoleData.h"

#include <algorithm>
#include <cstring>

#include "account/ZRN_SdkManager.h"
#include "base/Log.h"
#include "account/ZRN_TalkingdataCenter.h"
#include "account/ZRN_UnitySdk.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_RoleLevelExp.h"
#include "player/ZRN_TutorialSystem.h"

namespace
{
// Reads a property whose value before the change is kept: the previous value is written only
// when the property itself is overwritten.
template <class T, class P>
void intoKeepingPrevious(ZRN_MsgFieldReader& reader, T& field, P& previous)
{
    T value = field;
    if (!reader.into(value))
        return;
    previous = field;
    field = value;
}

// The game information kinds of the platform.
constexpr int kSyncLevelUp = 3;
}

ZRN_RoleData::ZRN_RoleData()
    : m_nSttingLength(0), m_nRoleID(0), m_nIsMale(1), m_nGuildID(0), m_nLevel(0), m_nMaxLevel(0), m_nExp(0),
      m_nCoin(0), m_nBadge(0), m_nGold(0), m_nGoldBonus(0), m_nGoldUsed(0), m_nVipLevel(0), m_nGoldTotalPaid(0),
      m_nEnergy(0), m_nEnergyBuyTimes(0), m_nNextEnergyTime(0), m_nDiscoveryTimes(0), m_nNextDescoveryTime(0),
      m_nTitle(0), m_nIsPvpArenaPushOpen(1), m_nIsPushNightMute(0), m_nDescoveryBuyTimes(0),
      m_nPvpArenaBuyTimes(0), m_nCoinBuyTimes(0), m_nNextPvpArenaTime(0), m_nHead(0), m_nPayExtReward(0),
      m_nBuyConinValue(0), m_nEnergyMax(0), m_nDiscoveryTimesMax(0), m_nIsBindWeiBo(0), m_nIsInputInviteNumber(0),
      m_nInviteCode(0), m_nGetFirstPayRewardNum(0), m_nPreEnergy(0), m_nPreDiscoveryTimes(0), m_nPreLevel(0),
      m_nPvpArenaTimes(0), m_bRecordUsable(false)
{
    std::memset(m_szSettings, 0, sizeof(m_szSettings));
    registerMsgProtocol();
    ZRN_RoleLevelSource::install(this);
}

ZRN_RoleData::~ZRN_RoleData()
{
    ZRN_RoleLevelSource::uninstall(this);
}

void ZRN_RoleData::registerMsgProtocol()
{
    // Windows showing these values register later, so the record is updated before they look.
    static const int kNumbers[] = {10107, 10108, 10109, 10110, 10111, 10112, 10113, 10114, 10115, 10116, 10102,
                                   10121, 10186, 10191, 10151, 10125, 10129, 10131, 10106, 10158, 11802};
    for (int number : kNumbers)
        msgRegister(number);
}

void ZRN_RoleData::onLoading()
{
    send_role_info();
    send_invite_info();
    send_role_setting();
    send_role_buy_coin_value();
}

// 10101, awaits 10102: empty body.
void ZRN_RoleData::send_role_info()
{
    ZRN_OutgoingRequest(10101, 10102).send(false);
}

// 11801, awaits 11802: empty body.
void ZRN_RoleData::send_invite_info()
{
    ZRN_OutgoingRequest(11801, 11802).send(false);
}

// 10124, awaits 10125: empty body.
void ZRN_RoleData::send_role_setting()
{
    ZRN_OutgoingRequest(10124, 10125).send(false);
}

// 10128, awaits 10129: empty body.
void ZRN_RoleData::send_role_buy_coin_value()
{
    ZRN_OutgoingRequest(10128, 10129).send(false);
}

// 10190, awaits 10191:
//   text  store receipt
//   u32   0
//   text  "1"
//   text  "1"
//   u8    flag
void ZRN_RoleData::send_appstore_receipt(const std::string& receipt, uint8_t flag)
{
    ZRN_OutgoingRequest request(10190, 10191);
    ZRN_MsgBuffer& buffer = request.buffer();
    buffer.write(receipt);
    buffer.writeU32(0);
    buffer.write(std::string("1"));
    buffer.write(std::string("1"));
    buffer.writeU8(flag);
    request.send(false);
}

void ZRN_RoleData::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    switch (number)
    {
    case 10102:
        recv_role_info(body);
        break;
    case 10106:
        recv_buy_coin_result(body);
        break;
    case 10107: // u16 Level
    {
        // Every push fans out, also one that leaves the level as it was.
        uint16_t level = 0;
        if (!reader.into(level))
            break;
        m_nPreLevel = m_nLevel;
        m_nLevel = level;
        onRoleLevelUp();
        ZRN_TalkingdataCenter::getInstance()->setLevel(m_nLevel);
        break;
    }
    case 10108: // u64 Exp
        reader.into(m_nExp);
        break;
    case 10109: // u32 Coin
        reader.into(m_nCoin);
        break;
    case 10110: // u32 Badge
        reader.into(m_nBadge);
        break;
    case 10111: // u32 Gold
        reader.into(m_nGold);
        break;
    case 10112: // u32 GoldBonus
        reader.into(m_nGoldBonus);
        break;
    case 10113: // u8 VipLevel
        if (reader.into(m_nVipLevel))
            onRoleVipLevelUp();
        break;
    case 10114: // u16 Energy, u32 NextEnergyTime
        intoKeepingPrevious(reader, m_nEnergy, m_nPreEnergy);
        reader.into(m_nNextEnergyTime);
        break;
    case 10115: // u16 DiscoveryTimes, u32 NextDescoveryTime
        intoKeepingPrevious(reader, m_nDiscoveryTimes, m_nPreDiscoveryTimes);
        reader.into(m_nNextDescoveryTime);
        break;
    case 10116: // u8 PvpArenaTimes, u32 NextPvpArenaTime
        reader.into(m_nPvpArenaTimes);
        reader.into(m_nNextPvpArenaTime);
        break;
    case 10121: // u8 Title
        reader.into(m_nTitle);
        break;
    case 10125:
        recv_role_setting(body);
        break;
    case 10129: // u32 BuyConinValue
        reader.into(m_nBuyConinValue);
        break;
    case 10131: // u32 PayExtReward
        reader.into(m_nPayExtReward);
        break;
    case 10151:
        recv_push_setting(body);
        break;
    case 10158:
        recv_head_change(body);
        break;
    case 10186: // u8 EnergyMax, u8 DiscoveryTimesMax
    {
        uint8_t energyMax = 0;
        if (!reader.into(energyMax))
            break;
        m_nPreEnergy = m_nEnergy;
        m_nEnergyMax = energyMax;
        reader.into(m_nDiscoveryTimesMax);
        break;
    }
    case 10191:
        recv_appstore_receipt(body);
        break;
    case 11802:
        recv_invite_info(body);
        break;
    default:
        break;
    }
}

// 10102, the full record:
//   u32 RoleID, text RoleName, u8 IsMale, text Description, u32 GuildID, u16 Level, u64 Exp,
//   u32 Coin, u32 Badge, u32 Gold, u32 GoldBonus, u32 GoldUsed, u8 VipLevel, u32 GoldTotalPaid,
//   u16 Energy, u16 EnergyBuyTimes, u32 NextEnergyTime, u16 DiscoveryTimes,
//   u32 NextDescoveryTime, u8 PvpArenaTimes, 3 x u8 (not used), u8 Title, u8 (not used),
//   u8 IsPvpArenaPushOpen, u8 IsPushNightMute, u16 DescoveryBuyTimes, u16 PvpArenaBuyTimes,
//   u16 (not used), u16 CoinBuyTimes, u8 (not used), u32 NextPvpArenaTime,
//   u32 u16 u16 u32 (not used), u32 Head, u32 PayExtReward, u8 u8 u32 (not used),
//   u16 n and n x u16 (not used), u16 MaxLevel
// Level changes here without the level-up fan-out.
void ZRN_RoleData::recv_role_info(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    reader.into(m_nRoleID);
    reader.into(m_strRoleName);
    reader.into(m_nIsMale);
    reader.into(m_strDescription);
    reader.into(m_nGuildID);
    intoKeepingPrevious(reader, m_nLevel, m_nPreLevel);
    reader.into(m_nExp);
    reader.into(m_nCoin);
    reader.into(m_nBadge);
    reader.into(m_nGold);
    reader.into(m_nGoldBonus);
    reader.into(m_nGoldUsed);
    reader.into(m_nVipLevel);
    reader.into(m_nGoldTotalPaid);
    intoKeepingPrevious(reader, m_nEnergy, m_nPreEnergy);
    reader.into(m_nEnergyBuyTimes);
    reader.into(m_nNextEnergyTime);
    intoKeepingPrevious(reader, m_nDiscoveryTimes, m_nPreDiscoveryTimes);
    reader.into(m_nNextDescoveryTime);
    reader.into(m_nPvpArenaTimes);
    reader.skip(3);
    reader.into(m_nTitle);
    reader.skip(1);
    reader.into(m_nIsPvpArenaPushOpen);
    reader.into(m_nIsPushNightMute);
    reader.into(m_nDescoveryBuyTimes);
    reader.into(m_nPvpArenaBuyTimes);
    reader.skip(2);
    reader.into(m_nCoinBuyTimes);
    reader.skip(1);
    reader.into(m_nNextPvpArenaTime);
    reader.skip(4 + 2 + 2 + 4);
    reader.into(m_nHead);
    reader.into(m_nPayExtReward);
    reader.skip(1 + 1 + 4);
    uint16_t unused = 0;
    reader.into(unused);
    reader.skip(2u * unused);
    reader.into(m_nMaxLevel);

    // A role always has an id and a level of 1 or more; without them no screen can be drawn.
    m_bRecordUsable = m_nRoleID != 0 && m_nLevel >= 1;
    if (!m_bRecordUsable)
        engine::logf(engine::LogLevel::Error, "player record 10102 unusable: role id %u, level %u%s", m_nRoleID,
                     static_cast<unsigned>(m_nLevel), reader.isComplete() ? "" : ", cut short");

    ZRN_TalkingdataCenter* analytics = ZRN_TalkingdataCenter::getInstance();
    analytics->setAccountName(m_strRoleName);
    analytics->setGender(m_nIsMale != 0 ? 1 : 2);
    analytics->setLevel(m_nLevel);
}

// 11802:
//   u8 social account bound (1 = yes), u8 invite code entered (1 = yes), u16 InviteCode,
//   text Inviter, u16 GetFirstPayRewardNum
void ZRN_RoleData::recv_invite_info(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    uint8_t flag = 0;
    if (reader.into(flag))
        m_nIsBindWeiBo = flag == 1 ? 1 : 0;
    if (reader.into(flag))
        m_nIsInputInviteNumber = flag == 1 ? 1 : 0;
    reader.into(m_nInviteCode);
    reader.into(m_strInviter);
    reader.into(m_nGetFirstPayRewardNum);
}

// 10125:
//   u16 n, then n bytes: the setting block; bytes past kSettingBytes are read and dropped
void ZRN_RoleData::recv_role_setting(ZRN_MsgBuffer* body)
{
    uint16_t length = 0;
    if (!body->readU16(length) || body->getRemaining() < length)
        return;
    const uint16_t kept = std::min<uint16_t>(length, kSettingBytes);
    std::memset(m_szSettings, 0, sizeof(m_szSettings));
    body->read(m_szSettings, kept);
    body->skipByte(length - kept);
    m_nSttingLength = kept;
}

// 10106, the result of a coin purchase:
//   u8 result; for 1: u8 (not used), u16 (not used), u16 CoinBuyTimes
void ZRN_RoleData::recv_buy_coin_result(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    if (reader.u8() != 1)
        return;
    reader.skip(1 + 2);
    reader.into(m_nCoinBuyTimes);
}

// 10151, a push-notification switch changed:
//   u8 result; for 1: u8 kind (1 arena pushes, 2 night mute), u16 value (1 = on)
void ZRN_RoleData::recv_push_setting(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    if (reader.u8() != 1)
        return;
    const uint8_t kind = reader.u8();
    uint16_t value = 0;
    if (!reader.into(value))
        return;
    const uint8_t on = value == 1 ? 1 : 0;
    if (kind == 1)
        m_nIsPvpArenaPushOpen = on;
    else if (kind == 2)
        m_nIsPushNightMute = on;
}

// 10158, the head change confirmed:
//   u8 result; for 1: u32 Head
void ZRN_RoleData::recv_head_change(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    if (reader.u8() == 1)
        reader.into(m_nHead);
}

// 10191, the answer to a store receipt:
//   u8 result, text transaction, u32 GoldTotalPaid, u8 flag
// The platform hears of the transaction only when the whole answer was read.
void ZRN_RoleData::recv_appstore_receipt(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    const uint8_t result = reader.u8();
    std::string transaction;
    reader.into(transaction);
    reader.into(m_nGoldTotalPaid);
    const uint8_t flag = reader.u8();
    if (!reader.isComplete())
        return;
    ZRN_SdkManager::getSdkInstance()->compileTransaction(static_cast<signed char>(result), transaction.c_str(),
                                                         static_cast<signed char>(flag));
}

void ZRN_RoleData::onRoleLevelUp()
{
    // The coin value depends on the level.
    send_role_buy_coin_value();
    ZRN_FunctionManager::getInstance()->onLevelUpdate(m_nLevel);
    ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onLevelUp();
    ZRN_SdkManager::getSdkInstance()->syncGameInfo(kSyncLevelUp);
}

void ZRN_RoleData::onRoleVipLevelUp()
{
    ZRN_FunctionManager::getInstance()->onVipLevelUpdate(m_nVipLevel);
}

float ZRN_RoleData::calcExpPrecent()
{
    const ZRN_RoleData* role = getInstance();
    const uint64_t exp = role->getExp();
    const ZRN_LocalConfig* table = ZRN_Singleton<ZRN_LocalConfig>::getInstance();
    uint64_t before = 0;
    for (int level = 1; level < role->getMaxLevel(); ++level)
    {
        const ZRN_RoleLevelExp* row = table->queryConfigItemByKey<ZRN_RoleLevelExp>(level, ZRN_LocalConfig::kRoleLevelUp);
        if (row == nullptr || row->getExp() == 0)
            break;
        const uint64_t need = row->getExp();
        if (before + need > exp)
            return std::min(100.f, static_cast<float>(static_cast<double>(exp - before) * 100.0 / need));
        before += need;
    }
    return 100.f;
}
