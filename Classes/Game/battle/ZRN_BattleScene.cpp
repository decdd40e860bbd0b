/*
 * Creates a battle scene and puts it on the director's stack; scene() goes through setUp(), and
 * pushBattleScene() accepts the null a failed set-up returns.
 */
#include "battle/ZRN_BattleScene.h"

#include "scene/Director.h"

ZRN_BattleScene::ZRN_BattleScene() = default;

ZRN_BattleScene::~ZRN_BattleScene() = default;

ZRN_BattleScene* ZRN_BattleScene::scene(ZRN_BattleInfo* info)
{
    return setUp(new ZRN_BattleScene(), info);
}

ZRN_BattleScene* ZRN_BattleScene::setUp(ZRN_BattleScene* scene, ZRN_BattleInfo* info)
{
    // The order matters: a null info stops before init runs, and setBattleInfo only ever sees a
    // scene whose init succeeded.
    if (!info || !scene->init() || !scene->setBattleInfo(info))
    {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool ZRN_BattleScene::init()
{
    if (!engine::Scene::init() || !initialize())
        return false;
    addChild(getRootNode());
    return true;
}

void ZRN_BattleScene::onEnter()
{
    engine::Scene::onEnter();
}

bool pushBattleScene(engine::Scene* scene)
{
    if (!scene)
        return false;
    engine::Director::getInstance()->pushScene(scene);
    return true;
}
