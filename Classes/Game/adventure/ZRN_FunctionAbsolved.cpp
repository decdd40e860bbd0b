/*
 * Keeps the client's copy of the campaign progress and exchanges the campaign's messages with the
 * server. Loading and a new day both request the progress and the reset costs; replies come back
 * through onMsgDeliver, which passes each to the method that updates the stored records. Sweep and
 * reset replies find their record through the mode and chapter packed into a dungeon id. The
 * progress reply has to arrive first, because chapter, sweep and reset replies change nothing for
 * a mode that has no record yet.
 */
#include "adventure/ZRN_FunctionAbsolved.h"

#include <algorithm>
#include <memory>

#include "adventure/ZRN_AbsolvedEntry.h"
#include "adventure/ZRN_AbsolvedNodeEntrance.h"
#include "adventure/ZRN_AdventureLayerMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionAbsolved::ZRN_FunctionAbsolved()
{
    // A reply handled here needs both its number in this list and a case in onMsgDeliver.
    for (int number : {kProgressReply, kChapterReply, kResetReply, kSweepReply, kResetCostReply})
        msgRegister(number);
    s_pInstance = this;
}

ZRN_FunctionAbsolved::~ZRN_FunctionAbsolved()
{
    // A controller built later may already have taken over the pointer, so only the current one
    // clears it.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

ZRN_Window* ZRN_FunctionAbsolved::createMainWindow(void* data)
{
    // The cast is unchecked: data must be null or point to a ZRN_AbsolvedEntry. The list type is
    // set before the window is created, so the window can read it while it is being built.
    const auto* entry = static_cast<const ZRN_AbsolvedEntry*>(data);
    if (entry)
        setDefaultType(entry->defaultType);
    ZRN_AdventureLayerMain* window = ZRN_AdventureLayerMain::create(this);
    if (!window)
        return nullptr;
    // An entry without both a chapter and a dungeon only selects the list. Otherwise the window
    // gets its own copy, so the caller's entry need not outlive this call.
    if (entry && entry->chapter != 0 && entry->dungeon != 0)
        window->setEntry(std::make_shared<ZRN_AbsolvedEntry>(*entry));
    return window;
}

engine::Node* ZRN_FunctionAbsolved::createEntrance()
{
    return ZRN_AbsolvedNodeEntrance::create(this);
}

void ZRN_FunctionAbsolved::onLoading()
{
    SendBattleProgress();
    send_dungeon_reset_cost();
}

void ZRN_FunctionAbsolved::onDayPassed()
{
    onLoading();
}

bool ZRN_FunctionAbsolved::SendBattleProgress()
{
    return ZRN_OutgoingRequest(kProgressRequest, kProgressReply).send(false);
}

bool ZRN_FunctionAbsolved::send_dungeon_reset_cost()
{
    return ZRN_OutgoingRequest(kResetCostRequest, kResetCostReply).send(false);
}

bool ZRN_FunctionAbsolved::SendBattleInfo(uint8_t mode, uint32_t chapterId)
{
    ZRN_OutgoingRequest request(kChapterRequest, kChapterReply);
    request.buffer().writeU8(mode);
    request.buffer().writeU32(chapterId);
    return request.send(false);
}

bool ZRN_FunctionAbsolved::SendBattleChanllenge(uint8_t mode, uint32_t dungeonId)
{
    ZRN_OutgoingRequest request(kFightRequest, kFightReply);
    request.buffer().writeU8(mode);
    request.buffer().writeU32(dungeonId);
    return request.send(false);
}

bool ZRN_FunctionAbsolved::SendBattlePerfectReward(uint32_t chapterId, int8_t chestStars)
{
    ZRN_OutgoingRequest request(kChestRequest, kChestReply);
    request.buffer().writeU32(chapterId);
    request.buffer().writeU8(static_cast<uint8_t>(chestStars));
    return request.send(false);
}

bool ZRN_FunctionAbsolved::SendBattleDungeonRaids(uint32_t dungeonId, uint16_t count)
{
    ZRN_OutgoingRequest request(kSweepRequest, kSweepReply);
    request.buffer().writeU32(dungeonId);
    request.buffer().writeU16(count);
    const bool sent = request.send(false);
    // The reply fields read in recvDungeonRaids hold no dungeon id, so it is remembered here. Only
    // the last id is kept, so one sweep should be answered before the next is sent.
    m_nLastSweepDungeon = dungeonId;
    return sent;
}

bool ZRN_FunctionAbsolved::send_dungeon_reset(uint32_t dungeonId)
{
    ZRN_OutgoingRequest request(kResetRequest, kResetReply);
    request.buffer().writeU32(dungeonId);
    return request.send(false);
}

void ZRN_FunctionAbsolved::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kProgressReply:
        recvBattleProgress(*body);
        break;
    case kChapterReply:
        recvBattleInfo(*body);
        break;
    case kSweepReply:
        recvDungeonRaids(*body);
        break;
    case kResetReply:
        recvDungeonReset(*body);
        break;
    case kResetCostReply:
        recvResetCost(*body);
        break;
    default:
        break;
    }
}

void ZRN_FunctionAbsolved::recvBattleProgress(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    reader.readList([&] {
        const uint8_t mode = reader.u8();
        if (!reader.isComplete())
            return;
        // A known mode's record is reset and refilled, not replaced, so pointers to it stay valid.
        // Modes absent from the reply keep their old record.
        ZRN_BattleProgress* progress = getBattleProgress(mode);
        if (progress)
            progress->reset();
        else
        {
            progress = ZRN_BattleProgress::create();
            progress->setType(mode);
            m_vProgress.pushBack(progress);
        }
        // The record reads on from the same buffer as the reader, so it must consume exactly its
        // own bytes or the next mode starts at the wrong place.
        progress->readMsgBuffer(body);
    });
    // The server's list replaces the whole local one, including ids added through
    // addPerfectChapterID.
    m_vPerfectPass.clear();
    reader.readList([&] {
        const uint32_t id = reader.u32();
        if (reader.isComplete())
            m_vPerfectPass.push_back(id);
    });
}

void ZRN_FunctionAbsolved::recvBattleInfo(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t mode = reader.u8();
    const uint32_t chapterId = reader.u32();
    ZRN_BattleProgress* progress = getBattleProgress(mode);
    if (!reader.isComplete() || !progress)
        return;
    // The query creates a missing chapter record, which is why its result is used without a null
    // check.
    progress->queryBattleChapterInfoByChapterID(chapterId)->readMsgBuffer(body);
}

void ZRN_FunctionAbsolved::recvDungeonRaids(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    if (reader.u8() != 1)
        return;
    const uint8_t rounds = reader.u8();
    ZRN_Dungeon* dungeon = reader.isComplete() ? queryDungeonByID(m_nLastSweepDungeon) : nullptr;
    // The subtraction is done in int and stopped at 0: 3 left minus 5 rounds is -2, which the cast
    // alone would turn into 65534.
    if (dungeon)
        dungeon->setLeftTimes(static_cast<uint16_t>(std::max(0, dungeon->getLeftTimes() - rounds)));
}

void ZRN_FunctionAbsolved::recvDungeonReset(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    if (reader.u8() != 1)
        return;
    const uint32_t id = reader.u32();
    ZRN_Dungeon* dungeon = reader.isComplete() ? queryDungeonByID(id) : nullptr;
    if (!dungeon)
        return;
    // Both setters run whether or not the next two reads succeed, so the locals start from the
    // current values.
    uint16_t left = dungeon->getLeftTimes();
    uint8_t resets = dungeon->getDungeonResetTimes();
    reader.into(left);
    reader.into(resets);
    dungeon->setLeftTimes(left);
    dungeon->setDungeonResetTimes(resets);
}

void ZRN_FunctionAbsolved::recvResetCost(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    m_vResetCosts.clear();
    reader.readList([&] {
        const uint16_t cost = reader.u16();
        // A cost cut short is left out, so the table holds only complete values, in message order.
        if (reader.isComplete())
            m_vResetCosts.push_back(cost);
    });
}

ZRN_BattleProgress* ZRN_FunctionAbsolved::getBattleProgress(uint8_t mode) const
{
    for (ZRN_BattleProgress* progress : m_vProgress)
        if (progress->getType() == mode)
            return progress;
    return nullptr;
}

ZRN_Dungeon* ZRN_FunctionAbsolved::queryDungeonByID(uint32_t dungeonId) const
{
    const auto mode = static_cast<uint8_t>(dungeonId / 100000);
    ZRN_BattleProgress* progress = getBattleProgress(mode);
    if (!progress)
        return nullptr;
    // For dungeon 201205 the mode is 2 and 2012 % 1000 is 12, which gives chapter 212.
    const uint32_t chapter = mode * 100u + (dungeonId / 100) % 1000;
    return progress->queryBattleChapterInfoByChapterID(chapter)->queryDungeon(dungeonId);
}

int ZRN_FunctionAbsolved::getDungeonResetTimesByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vResetCosts.size())
        return -1;
    // The result is a gold cost from the reply, not a number of resets. Costs are unsigned, so -1
    // cannot be confused with one.
    return m_vResetCosts[static_cast<size_t>(index)];
}

bool ZRN_FunctionAbsolved::haveRewardUnGet(int8_t index) const
{
    // The index is a place in the list, not a mode; places follow the order in which the modes
    // first arrived. A negative index such as -1 asks about all records.
    if (index >= 0 && static_cast<size_t>(index) < m_vProgress.size())
        return m_vProgress.at(static_cast<size_t>(index))->haveRewaredUnGet();
    for (const ZRN_BattleProgress* progress : m_vProgress)
        if (progress->haveRewaredUnGet())
            return true;
    return false;
}

bool ZRN_FunctionAbsolved::isPerfectPassChapterID(uint32_t id) const
{
    return std::find(m_vPerfectPass.begin(), m_vPerfectPass.end(), id) != m_vPerfectPass.end();
}

void ZRN_FunctionAbsolved::addPerfectChapterID(uint32_t id)
{
    // Checking first keeps repeated calls from storing the same id twice.
    if (!isPerfectPassChapterID(id))
        m_vPerfectPass.push_back(id);
}

uint16_t ZRN_FunctionAbsolved::getChapterIDByDungeonId(uint32_t id)
{
    // For 201205, 1205 / 100 is 12 and 2 * 100 is added, giving 212. Only two digits of the
    // chapter number survive, so chapter numbers must stay below 100.
    return static_cast<uint16_t>((id % 10000) / 100 + (id / 100000) * 100);
}

int ZRN_FunctionAbsolved::getTypeByChapterID(uint16_t id)
{
    // Chapter 212 gives mode 2; the cast keeps one byte, enough for ids below 25600.
    return static_cast<uint8_t>(id / 100);
}
