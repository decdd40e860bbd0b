/*
 * Keeps the player's position in one mode and hands out its chapter records, which are created on
 * first request. A progress message changes only the position fields; the chapter records are
 * filled separately and are marked stale by reset().
 */
#include "adventure/ZRN_BattleProgress.h"

#include <ostream>

#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_BattleProgress* ZRN_BattleProgress::create()
{
    auto* record = new ZRN_BattleProgress();
    record->autorelease();
    return record;
}

bool ZRN_BattleProgress::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    reader.into(m_nDungeonId);
    reader.into(m_nChapterId);
    reader.into(m_nDungeonCount);
    // Starts from the current flag, so the flag is unchanged if the reader leaves the byte
    // untouched. Any non-zero byte counts as passed.
    uint8_t passed = m_bAllPassed ? 1 : 0;
    reader.into(passed);
    m_bAllPassed = passed != 0;
    return reader.isComplete();
}

void ZRN_BattleProgress::print(std::ostream& out) const
{
    out << "mode " << static_cast<int>(m_nType) << " dungeon " << m_nDungeonId << " chapter " << m_nChapterId
        << " count " << m_nDungeonCount << (m_bAllPassed ? " all passed" : "") << '\n';
    for (const ZRN_BattleChpterInfo* chapter : m_vChapters)
        chapter->print(out);
}

void ZRN_BattleProgress::reset()
{
    m_nDungeonId = 0;
    m_nChapterId = 0;
    m_nDungeonCount = 0;
    // The records are marked and not removed, so pointers to them stay valid. The mode and the
    // all-passed flag are not reset.
    for (ZRN_BattleChpterInfo* chapter : m_vChapters)
        chapter->setStale(true);
}

ZRN_BattleChpterInfo* ZRN_BattleProgress::queryBattleChapterInfoByChapterID(uint32_t id)
{
    for (ZRN_BattleChpterInfo* chapter : m_vChapters)
        if (chapter->getChapterID() == id)
            return chapter;
    ZRN_BattleChpterInfo* chapter = ZRN_BattleChpterInfo::create();
    chapter->setChapterID(id);
    // The count is copied once, at creation; a later progress message does not update records that
    // already exist.
    chapter->setDungeonCount(m_nDungeonCount);
    m_vChapters.pushBack(chapter);
    return chapter;
}

bool ZRN_BattleProgress::haveRewaredUnGet() const
{
    // Only chapters already asked for have a record, so a chapter not yet queried cannot count
    // here.
    for (const ZRN_BattleChpterInfo* chapter : m_vChapters)
        if (chapter->getCanGetReward())
            return true;
    return false;
}
