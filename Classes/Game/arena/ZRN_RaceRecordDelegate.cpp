/*
 * Requests the replay of a tournament round and plays the reply. onRecrodRequest remembers the uid
 * and names before sending, because recv_race_replay takes the names it displays from these
 * members and not from the reply. onReplayCallBack repeats the remembered request.
 */
#include "arena/ZRN_RaceRecordDelegate.h"

#include <memory>

#include "arena/ZRN_PerfectRaceInterface.h"
#include "base/Log.h"
#include "base/RefPtr.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultRecordProxy.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "scene/Director.h"

namespace
{
constexpr int kLoadingSeconds = 15;
constexpr float kReplayDelay = 0.8f;
} // namespace

void ZRN_RaceRecordDelegate::onReplayCallBack()
{
    // Uid 0 means that no round has been requested yet. The members are passed by reference and
    // assigned to themselves, which std::string permits.
    if (m_nRecordUid != 0)
        onRecrodRequest(m_nRecordUid, m_strAtkName, m_strDefName);
}

void ZRN_RaceRecordDelegate::onRecrodRequest(uint64_t uid, const std::string& atkName, const std::string& defName)
{
    // Leaves before anything is remembered or shown, so no overlay waits for a reply to an unsent
    // request.
    if (!ZRN_FunctionManager::isAlive() ||
        !ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_PerfectRaceInterface::kFunctionType))
        return;
    m_nRecordUid = uid;
    m_strAtkName = atkName;
    m_strDefName = defName;
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    ZRN_PerfectRaceInterface::send_race_replay(uid);
}

void ZRN_RaceRecordDelegate::recv_race_replay(ZRN_MsgBuffer* body)
{
    // Comes first so that each early return below also leaves the overlay removed.
    ZRN_ResWindow::removeLoading();
    uint8_t code = 0;
    if (!body || !body->readU8(code))
        return;
    if (code == kReplayExpired)
    {
        ZRN_ResWindow::showMessage("战报已过期");
        return;
    }
    // Code 2 has been handled above, so this takes 3 and higher; 0 and 1 go on to the battle
    // record.
    if (code > 1)
    {
        engine::logf(engine::LogLevel::Warning, "tournament replay refused with code %d", code);
        return;
    }
    // adopt takes over the reference that new created, so the early returns below release the
    // record.
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    if (!record->readMsgBuffer(*body))
        return;
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    if (!info)
        return;
    info->setBattleData(record.get());
    info->setBattleType(BattleType_Tournament);
    info->setSpeedScale(1.0f);
    info->setCanSkipBattle(true);
    info->setTopText(m_strDefName);
    info->setButtomText(m_strAtkName);
    info->setBattleScene(ZRN_AssetsManager::getInstance()->getWuLingDaHuiBattleBackground());
    ZRN_BattleScene* scene = ZRN_BattleScene::scene(info);
    if (!scene)
        return;
    // The result window's proxy gets the same record as the battle and is attached before the
    // scene is pushed and started.
    auto filler = std::make_shared<ZRN_ResultRecordProxy>();
    filler->setRecord(record.get());
    scene->setResultWinProxy(filler);
    engine::Director::getInstance()->pushScene(scene);
    scene->start(kReplayDelay);
}
