// The fight replies the battle windows read, each window open on a main scene as a player
// reaches it: the campaign's chapter map after a dungeon was chosen (10207), the trainer road
// (14106, 14108) and the two daily challenges (10220). An input is a selector byte, then the
// reply's body. A battle the reply starts is built and its first frames run; each input starts
// on a fresh main scene with fresh controllers, so a crash replays from its input alone.
#include "FuzzSupport.h"

#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_AdventureLayerChapter.h"
#include "adventure/ZRN_AdventureLayerMain.h"
#include "adventure/ZRN_DailyChallengeFunction.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "adventure/ZRN_FunctionBattleCoin.h"
#include "adventure/ZRN_FunctionDiyuqingbing.h"
#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "adventure/ZRN_TrainerRoadConfigure.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <vector>

namespace
{
// Long frames: what is timed runs as it would, with few scene draws per input.
constexpr float kFrame = 0.1f;
// The sample campaign's first chapter and dungeon.
constexpr uint32_t kChapter = 101;
constexpr uint32_t kDungeon = 100101;

void runFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine::Director::getInstance()->mainLoop(kFrame);
}

// A reply as the dispatcher hands it.
void deliver(ZRN_MsgDeliver* receiver, int number, const uint8_t* body, size_t size)
{
    if (receiver)
        zrnfuzz::deliver(receiver, number, body, size);
}

// A body of big-endian fields.
struct Body
{
    std::vector<uint8_t> bytes;
    Body& u8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    Body& u16(uint16_t v) { return u8(static_cast<uint8_t>(v >> 8)).u8(static_cast<uint8_t>(v)); }
    Body& u32(uint32_t v) { return u16(static_cast<uint16_t>(v >> 16)).u16(static_cast<uint16_t>(v)); }
};

void deliver(ZRN_MsgDeliver* receiver, int number, const Body& body)
{
    deliver(receiver, number, body.bytes.data(), body.bytes.size());
}

ZRN_Window* enter(int type)
{
    if (!ZRN_FunctionManager::getInstance()->enterFunction(type, nullptr, nullptr, nullptr, true))
        return nullptr;
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    return scene ? scene->getCurrentFunctionWindow() : nullptr;
}

// The campaign's map of the first chapter with its first dungeon chosen for a fight.
ZRN_MsgDeliver* campaignMap()
{
    ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance();
    if (!campaign)
        return nullptr;
    // One mode at the first dungeon, no perfect chapter.
    const Body progress = Body().u16(1).u8(1).u32(kDungeon).u32(kChapter).u32(4).u8(0).u16(0);
    deliver(campaign, ZRN_FunctionAbsolved::kProgressReply, progress);
    auto* list = dynamic_cast<ZRN_AdventureLayerMain*>(enter(ZRN_FunctionAbsolved::kFunctionType));
    const auto chapter = ZRN_AdvantureConfigure::getInstance()->getChapterDataById(kChapter);
    if (!list || !chapter)
        return nullptr;
    list->onChapterClicked(chapter);
    // The chapter, no chest, no dungeon fought yet.
    const Body detail = Body().u8(1).u32(kChapter).u8(0).u16(0).u32(0);
    deliver(campaign, ZRN_FunctionAbsolved::kChapterReply, detail);
    deliver(list, ZRN_FunctionAbsolved::kChapterReply, detail);
    runFrames(2);
    auto* map = dynamic_cast<ZRN_AdventureLayerChapter*>(ZRN_SceneMain::getCurrentInstance()->getCurrentFunctionWindow());
    if (!map || !map->getChapterData())
        return nullptr;
    map->onDungeonChanllenge(map->getChapterData()->getDungeonById(kDungeon));
    return map;
}

// The trainer road's window on its first stage.
ZRN_MsgDeliver* trainerRoad()
{
    ZRN_FunctionTrainerRoad* road = ZRN_FunctionTrainerRoad::getInstance();
    if (!road)
        return nullptr;
    // Resets left, the first stage open, no mysterious stage, no holders.
    const Body info = Body().u8(3).u16(ZRN_TrainerRoadConfigure::kFirstStage).u8(0).u8(0).u16(0);
    deliver(road, ZRN_FunctionTrainerRoad::kInfoReply, info);
    return dynamic_cast<ZRN_MsgDeliver*>(enter(ZRN_FunctionTrainerRoad::kFunctionType));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size - 1 > ZRN_MsgBuffer::kMaxFrameSize - ZRN_MsgBuffer::kHeaderSize)
        return 0;
    zrnfuzz::startEngine();
    zrnfuzz::loadTables();
    // A player of a high level with energy to fight, as the loading left him.
    ZRN_MsgBuffer level;
    level.writeU16(60);
    ZRN_RoleData::getInstance()->onMsgDeliver(10107, &level);

    engine::Director* director = engine::Director::getInstance();
    ZRN_SceneMain* scene = ZRN_SceneMain::scene(ZRN_SceneMain::kNoPendingFunction);
    zrnfuzz::check(scene != nullptr, "the main scene builds");
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    runFrames(1);

    ZRN_MsgDeliver* window = nullptr;
    int number = 0;
    switch (data[0] % 5)
    {
    case 0:
        window = campaignMap();
        number = ZRN_FunctionAbsolved::kFightReply;
        break;
    case 1:
    case 2:
        window = trainerRoad();
        number = data[0] % 5 == 1 ? ZRN_FunctionTrainerRoad::kFightReply : ZRN_FunctionTrainerRoad::kExtFightReply;
        break;
    default:
        window = dynamic_cast<ZRN_MsgDeliver*>(
            enter(data[0] % 5 == 3 ? ZRN_FunctionBattleCoin::kFunctionType : ZRN_FunctionDiyuqingbing::kFunctionType));
        number = ZRN_DailyChallengeFunction::kFightReply;
        break;
    }
    zrnfuzz::check(window != nullptr, "the battle window opens");
    deliver(window, number, data + 1, size - 1);
    // The transition to a battle it started (0.8 s), the battle built and started, and back.
    runFrames(12);
    director->popToRootScene();
    runFrames(1);
    director->replaceScene(engine::Scene::create());
    runFrames(2);
    ZRN_FunctionManager::destroyInstance();
    zrnfuzz::drainPool();
    return 0;
}
