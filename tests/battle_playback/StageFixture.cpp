/*
 * Builds a battle stage from a record and steps it under a test's control. stageOf reads the
 * record, puts the stage on the running scene, sets the gauges and installs the first wave. It
 * leaves its results in m_record and m_stage, which step and fighter read without a null check, so
 * it must run before them. Teardown takes the stage down ahead of the data it was built from.
 */
#include "StageFixture.h"

#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleFighter.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_BattleLogic.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "partners/ZRN_PartnerTemplateData.h"

#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

void StageFixture::SetUp()
{
    BattleFixture::SetUp();
    ZRN_PartnerTemplateData::getInstance()->load();
    ZRN_PartnerSkillData::getInstance()->load();
}

void StageFixture::destroyExtraSingletons()
{
    // The stage leaves the scene and a frame passes while the record and both tables still exist.
    // A test that built no stage skips the removal.
    if (m_stage)
        m_stage->removeFromParent();
    m_stage = nullptr;
    runFrames(1);
    m_record = nullptr;
    ZRN_PartnerSkillData::destroyInstance();
    ZRN_PartnerTemplateData::destroyInstance();
    BattleFixture::destroyExtraSingletons();
}

ZRN_BattleLayerMain* StageFixture::stageOf(const zrntest::BattleRecord& record)
{
    m_record = readRecord(record);
    // m_stage remembers just the latest stage, so a test that builds several in a row removes the
    // old one first.
    m_stage = ZRN_BattleLayerMain::create();
    director()->getRunningScene()->addChild(m_stage);
    runFrames(1);
    ZRN_BattleLayerMain::moreSpeed(1.0f);
    const ZRN_FightRole& atk = m_record->getAtker();
    const ZRN_FightRole& def = m_record->getDefer();
    m_stage->setTreamTpInfo(atk.getInitTp(), atk.getMaxTp(), def.getInitTp(), def.getMaxTp());
    engine::RefVector<ZRN_BattleActor> actors;
    ZRN_BattleLogic::selectRound(m_record.get(), actors, 1);
    m_stage->installPlayers(actors, true);
    runGame(0.5f);
    return m_stage;
}

ZRN_BattleAction* StageFixture::step(int index) const
{
    return m_record->getActionByIndex(index);
}

ZRN_BattleFighter* StageFixture::fighter(int position) const
{
    return m_stage->getPlayerByPos(position);
}

void StageFixture::runGame(float seconds)
{
    const float scale = director()->getScheduler()->getTimeScale();
    // At a time scale of 2, half a game second becomes runFor(0.25).
    runFor(seconds / scale);
}

void StageFixture::shadowLayout(const std::string& name, const std::string& text)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string dir = writablePath() + "shadow/";
    files->createDirectory(dir + "res/");
    // A failed write leaves this function before the search path is added, but the calling test
    // goes on.
    ASSERT_TRUE(files->writeStringToFile(text, dir + name));
    files->addSearchPath(dir, true);
}

zrntest::BattleRecord StageFixture::smallRecord(const std::vector<zrntest::BattleStep>& steps)
{
    zrntest::BattleRecord record;
    record.actors = {{11, 1001, 1, 500, 1000, 50, 2, 10, 1}, {21, 1002, -1, 800, 800, 0, 0, 10, 1},
                     {23, 1003, -3, 700, 700, 0, 0, 10, 2}};
    record.steps = steps;
    record.attacker = {1, "甲", 10, 100, 0, 100};
    record.defender = {2, "乙", 10, 100, 0, 100};
    record.rounds = {1};
    return record;
}
