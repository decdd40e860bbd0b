// A generated 6 v 6 battle of three waves played on the battle scene at the top speed level
// (time scale 2.5) and drawn every frame by the desktop renderer (SDL's software renderer),
// battles restarted as each one leaves: each frame's CPU time (median, mean, slowest, share
// over the budget) and allocations from the second battle on; and the same headless. Every battle is checked to keep its speed
// and the record to reach its third wave.
#include "Benchmarks.h"

#include "BattleRecord.h"
#include "FrameStats.h"
#include "GameFrame.h"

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
#include "scene/Scheduler.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr float kTopSpeed = 2.5f;
constexpr uint32_t kSeed = 5;

// Six strong partners against three waves of six weaker ones: the attacker clears two waves
// and fights the third.
zrntest::BattleRecord sixAgainstSix()
{
    using zrntest::TeamMember;
    static const uint16_t kStrong[] = {1020, 1011, 1010, 1001, 1009, 1005};
    static const uint16_t kWeaker[] = {1007, 1008, 1012, 1004, 1006, 1002};
    std::vector<TeamMember> attackers, defenders;
    for (uint8_t slot = 1; slot <= 6; ++slot) {
        attackers.push_back(TeamMember{kStrong[slot - 1], 60, 3, slot});
        defenders.push_back(TeamMember{kWeaker[slot - 1], 15, 0, slot});
    }
    zrntest::BattleSetup setup;
    setup.attacker = zrntest::sideOfTemplates(1001, "试炼者", 60, attackers);
    setup.defender = zrntest::sideOfTemplates(2002, "守关人", 15, defenders);
    setup.waves.assign(3, setup.defender.fighters);
    return zrntest::generateBattle(setup, kSeed);
}

engine::RefPtr<ZRN_BattleData> readRecord(const zrntest::BattleRecord& generated)
{
    const zrntest::Bytes frame = zrntest::GameFrame{10207, 0, generated.encode()}.encode();
    ZRN_MsgBuffer buffer;
    buffer.setReceivedFrame(frame.data(), frame.size());
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    record->readMsgBuffer(buffer);
    return record;
}

int wavesOf(const zrntest::BattleRecord& record)
{
    return 1 + static_cast<int>(std::count_if(record.steps.begin(), record.steps.end(), [](const zrntest::BattleStep& s) {
               return s.type == zrntest::BattleSteps::kNextWave;
           }));
}

// Pushes a new battle of the record at the top speed.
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

void battleFrames(benchmark::State& state, bool drawn)
{
    std::unique_ptr<engine::SdlLibraries> libraries;
    engine::Director* director = engine::Director::getInstance();
    if (drawn) {
        libraries = std::make_unique<engine::SdlLibraries>();
        if (!libraries->ok()) {
            state.SkipWithError(libraries->error().c_str());
            return;
        }
        director->setRenderer(std::make_unique<engine::SdlRenderer>());
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    files->addSearchPath("texture/");
    director->setFrameSize(engine::Size(640.f, 1136.f));
    director->runWithScene(engine::Scene::create());
    director->mainLoop(1.f / 60);
    ZRN_DataCenter* center = ZRN_Singleton<ZRN_DataCenter>::getInstance();
    center->loadNativeData();
    const zrntest::BattleRecord generated = sixAgainstSix();
    engine::RefPtr<ZRN_BattleData> record = readRecord(generated);
    engine::RefPtr<ZRN_BattleScene> battle = startBattle(record.get());
    int64_t battles = 1, keptSpeed = 0, waveReached = 0;
    bool checked = false;
    FrameStats stats;
    stats.start();
    for (auto _ : state) {
        director->mainLoop(1.f / 60);
        // The first battle makes the textures and glyphs (a scene's loading does, in the game).
        if (battles > 1)
            stats.frameDone();
        if (!checked) { // the speed each battle plays at, on its first frame
            keptSpeed += director->getScheduler()->getTimeScale() == kTopSpeed ? 1 : 0;
            checked = true;
        }
        waveReached = std::max<int64_t>(waveReached, battle->getWave());
        if (director->getRunningScene() != battle.get()) {
            state.PauseTiming();
            // The old scene goes first: its battle layer sets the speed back as it goes.
            battle = nullptr;
            battle = startBattle(record.get());
            ++battles;
            checked = false;
            state.ResumeTiming();
            stats.start();
        }
    }
    stats.report(state);
    state.counters["battles"] = static_cast<double>(battles);
    state.counters["speed_kept_%"] = 100.0 * static_cast<double>(keptSpeed) / static_cast<double>(battles);
    state.counters["record_waves"] = wavesOf(generated);
    state.counters["wave_reached"] = static_cast<double>(waveReached);
    state.counters["fighters"] = static_cast<double>(generated.actors.size());
    battle = nullptr;
    record = nullptr;
    director->popToRootScene();
    director->mainLoop(1.f / 60);
    center->destroyAllNativateData();
    ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
    ZRN_SdkManager::destroyInstance();
    engine::destroyEngineSingletons();
    libraries.reset();
}

void BM_BattleFrameAtTopSpeed(benchmark::State& state)
{
    battleFrames(state, false);
}

void BM_BattleDrawnAtTopSpeed(benchmark::State& state)
{
    battleFrames(state, true);
}

} // namespace

void registerBattleBenchmarks()
{
    benchmark::RegisterBenchmark("BM_BattleFrameAtTopSpeed", BM_BattleFrameAtTopSpeed)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(2.0);
    // Two battles of about 1900 frames in each repetition: the first makes the textures, every
    // wave's slowest frame of the second is measured.
    benchmark::RegisterBenchmark("BM_BattleDrawnAtTopSpeed", BM_BattleDrawnAtTopSpeed)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(4000)
        ->Repetitions(2);
}
