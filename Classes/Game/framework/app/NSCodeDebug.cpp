/*
 * Supplies two scenes for trying things out: one plays a configured story, the other replays a
 * battle record from disk. scene() rebuilds the tables, adds the story if there is one and runs
 * the window class generator. battle_record() finds the file, parses and logs it, wraps it in a
 * battle info, then pushes and starts the battle; its failures end in an empty scene, so the
 * caller still gets something to run.
 */
#include "framework/app/NSCodeDebug.h"

#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLogic.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultChanllengeProxy.h"
#include "framework/app/BuildSettings.h"
#include "framework/app/CcbWindowClass.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_SynopsisConfig.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <memory>
#include <sstream>

namespace NSCodeDebug
{
bool getIsDebug()
{
    return BuildSettings::kCodeDebug;
}

engine::Scene* scene()
{
    // Must come before the story is created: ZRN_SynopsisConfig is one of the tables this call
    // destroys and rebuilds.
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
    engine::Scene* scene = engine::Scene::create();
    int tutorialStep = 0;
    if (ZRN_LayerStoryPlayer* story = ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->createDungeonStory(
            kStoryDungeon, kStoryCondition, tutorialStep))
        scene->addChild(story);
    // The result is ignored, so a failed generation does not stop the scene from being returned.
    generalCode();
    return scene;
}

bool generalCode()
{
    return CcbWindowClass::generatClass("ZRN_BattleLayerMoqiDescription", "res/battle_layer_moqi_description.ccbi");
}

std::string battleRecordPath()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string setting = BuildSettings::kDebugBattleRecord;
    // A relative setting such as "a.txt" becomes the writable path followed by "a.txt"; an
    // absolute one is used unchanged.
    return files->isAbsolutePath(setting) ? setting : files->getWritablePath() + setting;
}

engine::Scene* battle_record()
{
    const std::string path = battleRecordPath();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path))
    {
        engine::log(engine::LogLevel::Warning, "debug battle record missing: " + path);
        return engine::Scene::create();
    }
    std::istringstream text(files->getStringFromFile(path));
    engine::RefPtr<ZRN_BattleData> record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    // The record is filled here, before anything reads it; the dump, the battle info and the
    // result proxy below all use this one object.
    if (!record->load(text))
    {
        engine::log(engine::LogLevel::Warning, "debug battle record malformed: " + path);
        return engine::Scene::create();
    }
    std::ostringstream dump;
    record->print(dump);
    engine::log(engine::LogLevel::Debug, dump.str());

    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleType(BattleType_Normal);
    info->setSpeedScale(1.0f);
    info->setCanSkipBattle(true);
    info->setTopText(BuildSettings::kDebugPlayerName);
    info->setButtomText("战斗demo");
    info->setBattleData(record.get());
    ZRN_BattleScene* battle = ZRN_BattleScene::scene(info);
    if (battle)
    {
        auto filler = std::make_shared<ZRN_ResultChanllengeProxy>();
        filler->setRecord(record.get());
        filler->setName(BuildSettings::kDebugPlayerName);
        battle->setResultWinProxy(filler);
    }
    // start() is reached only once the push has succeeded; otherwise the caller gets an empty
    // scene.
    if (!pushBattleScene(battle))
        return engine::Scene::create();
    battle->start(ZRN_BattleLogic::kStartDelay);
    return battle;
}
} // namespace NSCodeDebug
