/*
 * Holds the record of one chapter as last read from a message, and works out its stars and open
 * chests. readMsgBuffer replaces the chest bits, dungeons and count but not the chapter id, which
 * getCanGetReward needs to find the chapter's configuration.
 */
#include "adventure/ZRN_BattleChpterInfo.h"

#include <ostream>

#include "adventure/ZRN_AdvantureConfigure.h"
#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_BattleChpterInfo* ZRN_BattleChpterInfo::create()
{
    auto* record = new ZRN_BattleChpterInfo();
    record->autorelease();
    return record;
}

bool ZRN_BattleChpterInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    // The reads follow the order of the message: chest bits, dungeon list, count.
    reader.into(m_nChestBits);
    // Without this a second read would add its dungeons to the old ones.
    m_vDungeons.clear();
    reader.readList([&] {
        ZRN_Dungeon* dungeon = ZRN_Dungeon::create();
        dungeon->readMsgBuffer(reader.getBuffer());
        m_vDungeons.pushBack(dungeon);
    });
    reader.into(m_nDungeonCount);
    m_bStale = false;
    return reader.isComplete();
}

void ZRN_BattleChpterInfo::print(std::ostream& out) const
{
    out << "chapter " << m_nChapterId << " count " << m_nDungeonCount << " chests " << static_cast<int>(m_nChestBits)
        << " vip " << m_nRequestVipLevel << (m_bStale ? " stale" : "") << '\n';
    for (const ZRN_Dungeon* dungeon : m_vDungeons)
        dungeon->print(out);
}

ZRN_Dungeon* ZRN_BattleChpterInfo::queryDungeon(uint32_t id) const
{
    for (ZRN_Dungeon* dungeon : m_vDungeons)
        if (dungeon->getDungeonID() == id)
            return dungeon;
    return nullptr;
}

int ZRN_BattleChpterInfo::getBattleStar() const
{
    int stars = 0;
    // Best scores of 3, 2 and 0 give 5.
    for (const ZRN_Dungeon* dungeon : m_vDungeons)
        stars += dungeon->getBestScore();
    return stars;
}

bool ZRN_BattleChpterInfo::getCanGetReward() const
{
    if (!ZRN_AdvantureConfigure::hasInstance())
        return false;
    const std::shared_ptr<ZRN_ChapterXmlData> chapter =
        ZRN_AdvantureConfigure::getInstance()->getChapterDataById(m_nChapterId);
    if (!chapter)
        return false;
    const int stars = getBattleStar();
    for (int i = 0; i < kChests; ++i)
    {
        const std::shared_ptr<ZRN_ChapterReward> chest = chapter->getChapterRewardByIndex(i);
        // With 5 stars, a chest needing 3 counts unless its bit is set, and one needing 6 does
        // not; one match is enough.
        if (chest && stars >= chest->getStars() && !(m_nChestBits & chestBit(i)))
            return true;
    }
    return false;
}
