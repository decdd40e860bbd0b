/*
 * Gives the battle scene a queue that tries one pop-up on entry but offers no parent.
 */
#include "framework/app/ZRN_BattleSceneMsgQueue.h"

ZRN_BattleSceneMsgQueue::ZRN_BattleSceneMsgQueue() = default;

ZRN_BattleSceneMsgQueue::~ZRN_BattleSceneMsgQueue() = default;

engine::Node* ZRN_BattleSceneMsgQueue::getParentNode()
{
    return nullptr;
}

bool ZRN_BattleSceneMsgQueue::onEnterScene()
{
    return popOne();
}
