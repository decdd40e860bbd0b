/*
 * Reads a battle record from a reply body, wraps it in a tutorial battle with skipping switched
 * off, and pushes that scene with a fade.
 */
#include "battle/ZRN_BattleDemoFight.h"

#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "framework/tables/ZRN_Singleton.h"

#include "base/RefPtr.h"
#include "scene/Director.h"
#include "scene/TransitionFade.h"

bool ZRN_BattleDemoFight::play(ZRN_MsgBuffer* body)
{
    if (!body)
        return false;
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    // The result is not checked because it is true even for a short body, whose records read so
    // far are then played.
    record->readMsgBuffer(*body);
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleType(BattleType_Tutorial);
    info->setShowSkipBattle(false);
    info->setCanSkipBattle(false);
    info->setBattleData(record.get());
    if (ZRN_Singleton<ZRN_AssetsManager>::hasInstance())
        info->setBattleScene(ZRN_Singleton<ZRN_AssetsManager>::getInstance()->getWuDangLiLianBattleBackground());
    ZRN_BattleScene* battle = ZRN_BattleScene::scene(info);
    if (!battle)
        return false;
    engine::Director::getInstance()->pushScene(engine::TransitionFade::create(kFadeSeconds, battle));
    // The delay matches the 0.8 s fade, so the fight begins as the transition ends.
    battle->start(kStartDelay);
    return true;
}
