/*
 * Plays a generated battle, chosen by a seed, in the client's battle scene. start() generates a
 * record, encodes it as a message frame and reads it back through ZRN_MsgBuffer, so that the scene
 * gets its data by the client's own decoding. It then builds the info and the scene, pushes and
 * starts the scene, and leaves a scheduled callback behind that reports when it is left. Without
 * ZRN_HOST_BATTLE, available() returns false and start() only prints a message and fails.
 */
#include "BattleShow.h"

#include <cstdio>
#include <memory>

#ifdef ZRN_HOST_BATTLE

#include "BattleRecord.h"
#include "GameFrame.h"
#include "SamplePlayer.h"

#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLogic.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultChanllengeProxy.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Singleton.h"

#include "base/RefPtr.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

bool BattleShow::available()
{
    return true;
}

namespace {
constexpr uint16_t kBossTrueForm = 1011;

// Reports once when the battle scene has run and is no longer the running scene.
void watchLeaving(engine::Scene* battle, uint32_t seed)
{
    // Only the address matters: it is the key under which the callback is scheduled and removed.
    // Being static, it stays valid after this function returns.
    static int target;
    // Shared with the callback, which outlives this call and must remember between ticks that the
    // scene has run.
    auto shown = std::make_shared<bool>(false);
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->schedule(
        [director, battle, seed, shown](float) {
            // The scene pointer is only compared, never dereferenced, because the scene may be
            // gone by the time it is no longer running.
            const bool running = director->getRunningScene() == battle;
            if (running) {
                *shown = true;
                return;
            }
            // Until the scene has run once, another running scene means that it has not begun yet,
            // not that it was left.
            if (!*shown)
                return;
            std::printf("zrnhost: left the battle of seed %u\n", seed);
            std::fflush(stdout);
            // The key and target must match those given to schedule(); removing the callback keeps
            // the report to a single line.
            director->getScheduler()->unschedule("BattleShow::leave", &target);
        },
        &target, 0.f, false, "BattleShow::leave");
}
} // namespace

bool BattleShow::start(uint32_t seed)
{
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
    // Gives one to three waves: seed 7 leaves remainder 1 and so has two, seed 9 leaves 0 and has
    // one.
    const int waves = 1 + static_cast<int>(seed % 3);
    // The sample teams, the last wave led by a boss that changes its body; even seeds open
    // with a story.
    zrntest::BattleSetup setup =
        zrntest::sampleSetup(zrntest::SamplePlayer::first(), zrntest::SamplePlayer::second(), waves);
    if (seed % 2 == 0)
        setup.story = zrntest::BattleStories::kBoss;
    if (!setup.waves.back().empty()) {
        setup.waves.back().front().kind = 2;
        setup.waves.back().front().changeBody = kBossTrueForm;
    }
    const zrntest::BattleRecord generated = zrntest::generateBattle(setup, seed);
    // Read as the client reads a fight reply.
    const zrntest::Bytes frame = zrntest::GameFrame{10207, 0, generated.encode()}.encode();
    ZRN_MsgBuffer buffer;
    if (!buffer.setReceivedFrame(frame.data(), frame.size()))
        return false;
    // Skips the frame header so that the record is read from the start of the message body.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    if (!record->readMsgBuffer(buffer)) {
        std::fprintf(stderr, "zrnhost: the generated battle of seed %u cannot be read\n", seed);
        return false;
    }
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleType(BattleType_Normal);
    info->setCanSkipBattle(true);
    info->setShowSkipBattle(true);
    info->setTopText(generated.attacker.name + " VS " + generated.defender.name);
    info->setButtomText("第" + std::to_string(seed) + "场");
    info->setBattleData(record.get());
    ZRN_BattleScene* battle = ZRN_BattleScene::scene(info);
    // A null scene skips the result proxy but is still passed to pushBattleScene(), whose false
    // result ends in the error below.
    if (battle) {
        auto filler = std::make_shared<ZRN_ResultChanllengeProxy>();
        filler->setRecord(record.get());
        filler->setName(generated.defender.name);
        battle->setResultWinProxy(filler);
    }
    if (!pushBattleScene(battle)) {
        std::fprintf(stderr, "zrnhost: no battle scene for seed %u\n", seed);
        return false;
    }
    // Reached only once the push has succeeded.
    battle->start(ZRN_BattleLogic::kStartDelay);
    watchLeaving(battle, seed);
    std::printf("zrnhost: battle of seed %u: %zu actors, %zu steps in %d waves, %s wins\n", seed,
                generated.actors.size(), generated.steps.size(), waves,
                generated.attackerWon ? "the attacker" : "the defender");
    // Flushed so that the line appears at once even when the output goes to a pipe or file.
    std::fflush(stdout);
    return true;
}

#else

bool BattleShow::available()
{
    return false;
}

bool BattleShow::start(uint32_t)
{
    std::fprintf(stderr, "zrnhost: --battle needs a build with the tests (ZRN_BUILD_TESTS)\n");
    return false;
}

#endif
