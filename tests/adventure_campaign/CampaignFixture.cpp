/*
 * Prepares campaign tests and gives them two ways to feed the client: a sample campaign that the
 * server answers from, and frames built by hand and delivered straight to a receiver. The window
 * helpers build on one another: enterCampaign() brings up the chapter list, which openChapter()
 * needs as the current window before it can open a map.
 */
#include "CampaignFixture.h"

#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "adventure/ZRN_AbsolvedNodeEntrance.h"
#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_AdventureLayerChapter.h"
#include "adventure/ZRN_AdventureLayerMain.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_AssetsManager.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SynopsisConfig.h"
#include "shops/ZRN_RechargeSystem.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::GameFrame;

void CampaignFixture::SetUp()
{
    ServerFixture::SetUp();
    ZRN_AdvantureConfigure::getInstance()->load();
    ZRN_AssetsManager::getInstance()->load();
    ZRN_ActionData::getInstance()->load();
    ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->load();
    m_pCampaign = ZRN_FunctionAbsolved::getInstance();
    ASSERT_NE(m_pCampaign, nullptr);
    m_campaign = std::make_shared<zrntest::SampleCampaign>(
        zrntest::SampleCampaign::readChapters(ZRN_RESOURCES_DIR "/config"), campaignPlayer());
    // The answerer holds its own share of the campaign, so changes to the object reach the server,
    // while pointing m_campaign at a new object would not.
    zrntest::SampleCampaign::answer(m_server, [campaign = m_campaign] { return campaign; });
}

zrntest::SamplePlayer CampaignFixture::campaignPlayer() const
{
    // A player who has won nothing yet.
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.clearedDungeons.clear();
    return player;
}

void CampaignFixture::destroyExtraSingletons()
{
    ServerFixture::destroyExtraSingletons();
    ZRN_AdvantureConfigure::destroyInstance();
    ZRN_AssetsManager::destroyInstance();
    ZRN_ActionData::destroyInstance();
    ZRN_Singleton<ZRN_SynopsisConfig>::destroyInstance();
    ZRN_RechargeSystem::destroyInstance();
}

void CampaignFixture::deliver(ZRN_MsgDeliver* receiver, const GameFrame& frame)
{
    const zrntest::Bytes wire = frame.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    // Handlers read from the body on, so the position is moved past the header. The buffer lives
    // on this stack frame and must not be kept by the receiver.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(frame.number, &buffer);
}

void CampaignFixture::deliverAll(const GameFrame& frame)
{
    deliver(m_pCampaign, frame);
    // The map is looked up after the controller has handled the frame, so a map opened by that
    // handling gets the frame too.
    if (ZRN_AdventureLayerChapter* map = currentMap())
        deliver(map, frame);
}

// Each mode takes 14 bytes and each perfect id 4, with a 16-bit count before either list: one mode
// and two ids give a body of 2 + 14 + 2 + 8 = 26 bytes.
GameFrame CampaignFixture::progress(const std::vector<Mode>& modes, const std::vector<uint32_t>& perfect)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(modes.size()));
    for (const Mode& m : modes)
        body.u8(m.mode).u32(m.dungeon).u32(m.chapter).u32(m.count).u8(m.allPassed ? 1 : 0);
    body.u16(static_cast<uint16_t>(perfect.size()));
    for (uint32_t id : perfect)
        body.u32(id);
    return body.frame(ZRN_FunctionAbsolved::kProgressReply);
}

// Eight bytes lead, each dungeon adds eight, and count follows the list: two dungeons give 8 + 16
// + 4 = 28 bytes.
GameFrame CampaignFixture::chapterDetail(uint8_t mode, uint32_t chapter, uint8_t chests,
                                         const std::vector<Fought>& dungeons, uint32_t count)
{
    BodyWriter body;
    body.u8(mode).u32(chapter).u8(chests).u16(static_cast<uint16_t>(dungeons.size()));
    for (const Fought& d : dungeons)
        body.u32(d.id).u16(d.left).u8(d.best).u8(d.resets);
    return body.u32(count).frame(ZRN_FunctionAbsolved::kChapterReply);
}

GameFrame CampaignFixture::fightWithoutRecord(uint8_t stars)
{
    return BodyWriter().u8(1).u16(0).u16(0).u8(stars).u16(0).frame(ZRN_FunctionAbsolved::kFightReply);
}

void CampaignFixture::loadSamplePlayer()
{
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(zrntest::SamplePlayer::first()));
}

ZRN_AdventureLayerMain* CampaignFixture::enterCampaign()
{
    // The entrance is not added to a scene here, so this reference keeps it alive during the
    // click.
    engine::RefPtr<ZRN_AbsolvedNodeEntrance> entrance(
        dynamic_cast<ZRN_AbsolvedNodeEntrance*>(m_pCampaign->createEntrance()));
    if (!entrance)
        return nullptr;
    entrance->onEntranceClicked(nullptr);
    return dynamic_cast<ZRN_AdventureLayerMain*>(m_pScene->getCurrentFunctionWindow());
}

ZRN_AdventureLayerChapter* CampaignFixture::currentMap() const
{
    return dynamic_cast<ZRN_AdventureLayerChapter*>(m_pScene->getCurrentFunctionWindow());
}

ZRN_AdventureLayerChapter* CampaignFixture::openChapter(uint32_t chapter)
{
    ZRN_AdventureLayerMain* list = dynamic_cast<ZRN_AdventureLayerMain*>(m_pScene->getCurrentFunctionWindow());
    const auto found = ZRN_AdvantureConfigure::getInstance()->getChapterDataById(chapter);
    if (!list || !found)
        return nullptr;
    list->onChapterClicked(found);
    // The map need not be there when the click returns, so this waits for it and gives up with
    // null.
    if (!waitUntil([&] { return currentMap() != nullptr; }))
        return nullptr;
    return currentMap();
}
