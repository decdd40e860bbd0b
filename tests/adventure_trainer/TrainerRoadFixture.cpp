/*
 * Brings up the road controller against a test server that answers from the shipped stage table,
 * and builds road frames for tests that skip the server. Setup loads the tables first, then
 * registers the server's answers, and delivers the player last. A frame can go straight to a
 * receiver, or to the controller and then its window; the loading and entering helpers use the
 * real request and window path.
 */
#include "TrainerRoadFixture.h"

#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "adventure/ZRN_TrainerRoadConfigure.h"
#include "adventure/ZRN_TrainerRoadLayerMain.h"
#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_AssetsManager.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::GameFrame;

void TrainerRoadFixture::SetUp()
{
    ServerFixture::SetUp();
    // The partner cards, as the application finds them.
    engine::FileUtils::getInstance()->addSearchPath("texture/");
    ASSERT_TRUE(ZRN_TrainerRoadConfigure::getInstance()->load());
    ZRN_AssetsManager::getInstance()->load();
    ZRN_ActionData::getInstance()->load();
    ZRN_PartnerTemplateData::getInstance()->load();
    ZRN_ItemTemplateData::getInstance()->load();
    m_pRoad = ZRN_FunctionTrainerRoad::getInstance();
    ASSERT_NE(m_pRoad, nullptr);
    // The road is built from the shipped stage files, so the server and the client work from the
    // same stages.
    m_road = std::make_shared<zrntest::SampleTrainerRoad>(
        zrntest::SampleTrainerRoad::readStages(ZRN_RESOURCES_DIR "/config"), zrntest::SamplePlayer::first());
    // The handler holds its own shared reference, so the road lives as long as the server may
    // still answer from it.
    zrntest::SampleTrainerRoad::answer(m_server, [road = m_road] { return road; });
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(zrntest::SamplePlayer::first()));
}

// The tables are singletons and would otherwise carry their loaded data into the next test.
void TrainerRoadFixture::destroyExtraSingletons()
{
    ServerFixture::destroyExtraSingletons();
    ZRN_TrainerRoadConfigure::destroyInstance();
    ZRN_AssetsManager::destroyInstance();
    ZRN_ActionData::destroyInstance();
    ZRN_ItemTemplateData::destroyInstance();
}

void TrainerRoadFixture::deliver(ZRN_MsgDeliver* receiver, const GameFrame& frame)
{
    const zrntest::Bytes wire = frame.encode();
    // The body is encoded into a full frame and read from behind the header, because receivers
    // expect the position there.
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(frame.number, &buffer);
}

// The controller goes first, so the window finds the new state when it handles the same frame.
void TrainerRoadFixture::deliverAll(const GameFrame& frame)
{
    deliver(m_pRoad, frame);
    if (ZRN_TrainerRoadLayerMain* window = currentRoadWindow())
        deliver(window, frame);
}

// Writes the four state bytes and numbers, then a holder count and one name and partner id per
// holder.
GameFrame TrainerRoadFixture::roadInfo(uint8_t resets, uint16_t stage, uint8_t status, uint8_t ext,
                                       const Holders& holders)
{
    BodyWriter body;
    body.u8(resets).u16(stage).u8(status).u8(ext).u16(static_cast<uint16_t>(holders.size()));
    for (const auto& [name, partner] : holders)
        body.str(name).u16(partner);
    return body.frame(ZRN_FunctionTrainerRoad::kInfoReply);
}

// The team is written in the order given, repeated positions included, so tests can send irregular
// teams.
GameFrame TrainerRoadFixture::opponent(const Opponent& o)
{
    BodyWriter body;
    body.u8(o.result).u32(o.roleId).u32(o.head).str(o.name).u32(o.power).u16(static_cast<uint16_t>(o.team.size()));
    for (const auto& [position, partner] : o.team)
        body.u8(position).u16(partner);
    return body.frame(ZRN_FunctionTrainerRoad::kOpponentPush);
}

bool TrainerRoadFixture::loadRoad()
{
    m_pRoad->onLoading();
    // The current stage and its holder come in separate frames, so both are awaited.
    return waitUntil([&] { return m_pRoad->getCurID() != 0 && !m_pRoad->getHeadList().empty(); });
}

ZRN_TrainerRoadLayerMain* TrainerRoadFixture::enterRoad()
{
    if (!ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionTrainerRoad::kFunctionType, nullptr, nullptr,
                                                          nullptr, true))
        return nullptr;
    return currentRoadWindow();
}

// Null when no window is open or the open one belongs to another function.
ZRN_TrainerRoadLayerMain* TrainerRoadFixture::currentRoadWindow() const
{
    return dynamic_cast<ZRN_TrainerRoadLayerMain*>(m_pScene->getCurrentFunctionWindow());
}
