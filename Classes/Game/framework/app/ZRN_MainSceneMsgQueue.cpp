/*
 * Directs the base queue's pop-ups to the main scene's message layer by overriding getParentNode,
 * and shows one when that scene is entered.
 */
#include "framework/app/ZRN_MainSceneMsgQueue.h"

#include "framework/app/ZRN_SceneMain.h"
#include "scene/Director.h"

ZRN_MainSceneMsgQueue::ZRN_MainSceneMsgQueue() = default;

ZRN_MainSceneMsgQueue::~ZRN_MainSceneMsgQueue() = default;

engine::Node* ZRN_MainSceneMsgQueue::getParentNode()
{
    // The cast gives null for another kind of scene, and popOne then keeps its node queued.
    auto* scene = dynamic_cast<ZRN_SceneMain*>(engine::Director::getInstance()->getRunningScene());
    return scene ? scene->getMsgLayer() : nullptr;
}

bool ZRN_MainSceneMsgQueue::onEnterScene()
{
    return popOne();
}
