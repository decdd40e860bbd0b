/*
 * Prepares what the daily challenge tests run on: loaded tables, a sample server answering
 * heartbeat, challenge and explore requests, and a logged-in sample player. One clock value,
 * m_clock, drives the server's answers, and setServerTime brings the client to the same time.
 * Frames reach the client either through the server or directly through deliver, which skips the
 * connection.
 */
#include "DailyFixture.h"

#include "BodyWriter.h"
#include "GateMessages.h"
#include "PopUps.h"
#include "RoleMessages.h"
#include "adventure/ZRN_BattleCoinSystem.h"
#include "adventure/ZRN_SupplementSystem.h"
#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_AssetsManager.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "framework/tables/ZRN_DataConfigure.h"

#include <gtest/gtest.h>

#include <algorithm>

void DailyFixture::SetUp()
{
    ServerFixture::SetUp();
    // The heartbeat tells the test's clock.
    m_server.reply(SocketHeartBit::kHeartRequest, [this](const zrntest::GameFrame&) {
        return std::vector<zrntest::GameFrame>{zrntest::BodyWriter().u32(m_clock.load()).frame(SocketHeartBit::kHeartReply)};
    });
    ZRN_AssetsManager::getInstance()->load();
    ZRN_ActionData::getInstance()->load();
    ZRN_BattleCoinSystem::getInstance()->load();
    // The stamina supplement's goods.
    ZRN_ItemTemplateData::getInstance()->load();
    ZRN_DataConfigure::getInstance()->load();
    ZRN_ShopTemplateData::getInstance()->load();
    const auto clock = [this] { return m_clock.load(); };
    m_challenges = std::make_shared<zrntest::SampleChallenges>(
        zrntest::SampleChallenges::readLevels(ZRN_RESOURCES_DIR "/config"), m_player, clock);
    // The handler holds its own shared pointer to the state, so it does not depend on the
    // fixture's member staying set.
    zrntest::SampleChallenges::answer(m_server, [challenges = m_challenges] { return challenges; });
    m_explore = zrntest::ExploreMessages::stateOn(std::make_shared<zrntest::PartnerMessages::Roster>());
    zrntest::ExploreMessages::answerExplore(m_server, [explore = m_explore] { return explore; }, {}, clock);
    // Must come last: usePlayer writes into the roster of m_explore, which is created just above.
    usePlayer(m_player);
}

// Tables and systems are dropped so that a change made by one test, such as emptying the
// difficulty table, cannot reach the next. A table newly loaded in SetUp needs its line here too.
void DailyFixture::destroyExtraSingletons()
{
    ServerFixture::destroyExtraSingletons();
    ZRN_AssetsManager::destroyInstance();
    ZRN_ActionData::destroyInstance();
    ZRN_BattleCoinSystem::destroyInstance();
    ZRN_RechargeSystem::destroyInstance();
    ZRN_SupplementSystem::destroyInstance();
    ZRN_ShopTemplateData::destroyInstance();
    ZRN_DataConfigure::destroyInstance();
    ZRN_ItemDataCenter::destroyInstance();
    ZRN_ItemTemplateData::destroyInstance();
}

// Encodes the frame and calls one receiver with it; no other receiver sees it. Each call fills a
// fresh buffer, so one frame can go to several receivers in turn. If the buffer rejects the bytes,
// the test fails and the receiver is not called.
void DailyFixture::deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame)
{
    const zrntest::Bytes wire = frame.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    // Receivers read the body from the current position; without this step they would take header
    // bytes for the first fields.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(frame.number, &buffer);
}

void DailyFixture::usePlayer(const zrntest::SamplePlayer& player)
{
    m_player = player;
    {
        // The server's handlers share this roster, hence the lock; the block releases it before
        // the frames are delivered.
        std::lock_guard<std::mutex> lock(m_explore->roster->mutex);
        m_explore->roster->player = player;
    }
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::caps(player));
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(player.gates));
}

bool DailyFixture::setServerTime(uint32_t time)
{
    m_clock = time;
    // Allows one second of drift, as the client's clock may tick on before the check.
    return push(zrntest::BodyWriter().u32(time).frame(SocketHeartBit::kHeartReply),
                [&] { return serverTime() >= time && serverTime() <= time + 1; });
}

uint32_t DailyFixture::serverTime() const
{
    return ZRN_ClientSocket::getInstance()->getServerTime();
}

ZRN_Window* DailyFixture::enter(int type)
{
    // A refused entry gives null, which callers catch after their cast.
    if (!ZRN_FunctionManager::getInstance()->enterFunction(type, nullptr, nullptr, nullptr, true))
        return nullptr;
    return m_pScene->getCurrentFunctionWindow();
}

bool DailyFixture::hasFloating(const std::string& text)
{
    const std::vector<std::string> messages = PopUps::floatingMessages();
    // Compares whole messages, so part of a text does not match.
    return std::find(messages.begin(), messages.end(), text) != messages.end();
}
