/*
 * Sets up the arena tests: loads the tables, connects a sample arena and purse to the test
 * server's answers, and gives the client its player. Tests then either hand a built frame straight
 * to a receiver with deliver, which needs no connection, or let the client send requests and wait
 * for the answers, as enterArena and setServerTime do. The singletons filled on the way are shared
 * by the whole process, so destroyExtraSingletons drops them for the next test.
 */
#include "ArenaFixture.h"

#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "arena/ZRN_FunctionPvp.h"
#include "arena/ZRN_PvpLayerMain.h"
#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_AssetsManager.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "partners/ZRN_DestinyData.h"
#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_RechargeSystem.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::GameFrame;

void ArenaFixture::SetUp()
{
    ServerFixture::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("texture/");
    ZRN_AssetsManager::getInstance()->load();
    ZRN_ActionData::getInstance()->load();
    ZRN_PartnerTemplateData::getInstance()->load();
    ZRN_ItemTemplateData::getInstance()->load();
    ZRN_DataConfigure::getInstance()->load();
    ZRN_LocalConfig::getInstance()->load();
    m_pArena = dynamic_cast<ZRN_FunctionPvp*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionPvp::kFunctionType));
    ASSERT_NE(m_pArena, nullptr);
    const zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    // The arena asks for the time through the lambda at each use, so a test can move its clock by
    // changing m_now after the set-up.
    m_arena = std::make_shared<zrntest::SampleArena>(ZRN_RESOURCES_DIR "/config", [this] { return m_now; });
    m_purse = std::make_shared<zrntest::Purse>(player);
    // The answers capture their own shared pointers and a copy of the player, not the fixture, so
    // the arena and the purse live as long as the server may ask for them.
    zrntest::SampleArena::answer(
        m_server, [arena = m_arena] { return arena; }, [] { return kAccount; }, [player] { return player; },
        [purse = m_purse] { return purse; });
    // The client must know its own role id and name before an arena list comes in, because the
    // player's own row is filled from them.
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
}

void ArenaFixture::destroyExtraSingletons()
{
    ServerFixture::destroyExtraSingletons();
    ZRN_AssetsManager::destroyInstance();
    ZRN_ActionData::destroyInstance();
    ZRN_ItemTemplateData::destroyInstance();
    ZRN_DataConfigure::destroyInstance();
    ZRN_LocalConfig::destroyInstance();
    ZRN_RechargeSystem::destroyInstance();
    // What the guest line-up window of a comparison reads.
    ZRN_PartnerTemplateData::destroyInstance();
    ZRN_FormationConfigure::destroyInstance();
    ZRN_DestinyData::destroyInstance();
    ZRN_PartnerSkillData::destroyInstance();
    ZRN_SuitEquipmentData::destroyInstance();
    ZRN_PartnerDataCenter::destroyInstance();
    ZRN_ItemDataCenter::destroyInstance();
}

// Puts the read position behind the header, where a handler expects the body to begin. The encoded
// bytes stay in scope until the handler has returned.
void ArenaFixture::deliver(ZRN_MsgDeliver* receiver, const GameFrame& frame)
{
    const zrntest::Bytes wire = frame.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(frame.number, &buffer);
}

GameFrame ArenaFixture::rankList(uint16_t ownRank, const std::vector<Row>& rows)
{
    BodyWriter body;
    body.u16(ownRank).u16(static_cast<uint16_t>(rows.size()));
    for (const Row& row : rows)
        body.u32(row.roleId).u8(1).u8(30).u8(1).str(row.name).u64(5000).u16(row.rank).u32(0);
    return body.frame(ZRN_FunctionPvp::kPvpListReply);
}

// The resets travel as one raw byte: -1 is written as 255 and has to be read back as signed.
GameFrame ArenaFixture::times(uint8_t left, int8_t resets, uint16_t gold, uint16_t unread, uint16_t lost)
{
    return BodyWriter()
        .u8(left)
        .u8(static_cast<uint8_t>(resets))
        .u16(gold)
        .u16(unread)
        .u16(lost)
        .frame(ZRN_FunctionPvp::kTimesReply);
}

ZRN_PvpLayerMain* ArenaFixture::enterArena()
{
    // The loading burst's state and rewards, then the list the challenge hall's banner asks for.
    m_pArena->onLoading();
    // Zero challenges left counts as "not loaded yet", so an arena set up with none would run into
    // the time limit here and give null.
    if (!waitUntil([&] { return m_pArena->getLeftTimes() != 0 && !m_pArena->getRankRewards().empty(); }))
        return nullptr;
    ZRN_FunctionPvp::SendPvpList();
    if (!waitUntil([&] { return !m_pArena->getRankList().empty(); }))
        return nullptr;
    // Noted just before entering, so a test can tell the list requests that entering sends from
    // the one made above.
    m_nListRequestsBeforeEnter = m_server.framesOf(ZRN_FunctionPvp::kPvpListRequest).size();
    if (!ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionPvp::kFunctionType, nullptr, nullptr, nullptr,
                                                          true))
        return nullptr;
    return currentArenaWindow();
}

ZRN_PvpLayerMain* ArenaFixture::currentArenaWindow() const
{
    return dynamic_cast<ZRN_PvpLayerMain*>(m_pScene->getCurrentFunctionWindow());
}

bool ArenaFixture::setServerTime(uint32_t time)
{
    // The first request opens the connection the heartbeat reply comes on.
    ZRN_FunctionPvp::sendPvpCurRank();
    if (!waitUntil([this] { return m_server.framesOf(ZRN_FunctionPvp::kCurRankRequest).size() != 0; }))
        return false;
    return push(BodyWriter().u32(time).frame(SocketHeartBit::kHeartReply), [time] {
        // The clock may tick on while the reply is handled, so one second more is accepted: for
        // 1000 both 1000 and 1001 pass.
        const uint32_t now = ZRN_ClientSocket::getInstance()->getServerTime();
        return now >= time && now <= time + 1;
    });
}
