// A whole generated battle of three waves played on the battle scene at the top speed level
// (time scale 2.5), headless: CPU per frame, battles restarted as each one leaves.
#include "Benchmarks.h"

#include "BattleRecord.h"
#include "GameFrame.h"
#include "SamplePlayer.h"

#include "account/ZRN_SdkManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_BattleLogic.h"
#include "battle/ZRN_BattleScene.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Singleton.h"

#include "app/EngineSingletons.h"
#include "base/RefPtr.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kTopSpeed = 2.5f;
constexpr uint32_t kSeed = 5;

engine::RefPtr<ZRN_BattleData> generatedRecord()
{
    const zrntest::BattleRecord generated =
        zrntest::sampleBattle(zrntest::SamplePlayer::first(), zrntest::SamplePlayer::second(), 3, kSeed);
    const zrntest::Bytes frame = zrntest::GameFrame{10207, 0, generated.encode()}.encode();
    ZRN_MsgBuffer buffer;
    buffer.setReceivedFrame(frame.data(), frame.size());
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    record->readMsgBuffer(buffer);
    return record;
}

// Pushes a new battle of the record; the scene is kept until it has left.
engine::RefPtr<ZRN_BattleScene> startBattle(ZRN_BattleData* record)
{
    record->reborn();
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleData(record);
    engine::RefPtr<ZRN_BattleScene> battle(ZRN_BattleScene::scene(info));
    engine::Director* director = engine::Director::getInstance();
    director->pushScene(battle.get());
    battle->start(ZRN_BattleLogic::kStartDelay);
    director->mainLoop(1.f / 60);
    ZRN_BattleLayerMain::moreSpeed(kTopSpeed);
    return battle;
}

void BM_BattleFrameAtTopSpeed(benchmark::State& state)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    files->addSearchPath("texture/");
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(640.f, 1136.f));
    director->runWithScene(engine::Scene::create());
    director->mainLoop(1.f / 60);
    ZRN_DataCenter* center = ZRN_Singleton<ZRN_DataCenter>::getInstance();
    center->loadNativeData();
    engine::RefPtr<ZRN_BattleData> record = generatedRecord();
    engine::RefPtr<ZRN_BattleScene> battle = startBattle(record.get());
    int64_t frames = 0;
    int64_t battles = 1;
    for (auto _ : state) {
        director->mainLoop(1.f / 60);
        ++frames;
        if (director->getRunningScene() != battle.get()) {
            state.PauseTiming();
            battle = startBattle(record.get());
            ++battles;
            state.ResumeTiming();
        }
    }
    state.counters["battles"] = static_cast<double>(battles);
    state.counters["steps"] = static_cast<double>(record->getActionCount());
    battle = nullptr;
    record = nullptr;
    center->destroyAllNativateData();
    ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
    ZRN_SdkManager::destroyInstance();
    engine::destroyEngineSingletons();
}

} // namespace

void registerBattleBenchmarks()
{
    benchmark::RegisterBenchmark("BM_BattleFrameAtTopSpeed", BM_BattleFrameAtTopSpeed)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(2.0);
}
