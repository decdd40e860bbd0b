#pragma once

#include "battle/ZRN_BattleLogic.h"

#include "scene/Scene.h"

// The scene every fighting feature pushes: the sequencer and its stage.
class ZRN_BattleScene : public engine::Scene, public ZRN_BattleLogic
{
public:
    // Null for a null info or a failed set-up; the caller then pushes nothing.
    static ZRN_BattleScene* scene(ZRN_BattleInfo* info);
    ~ZRN_BattleScene() override;

    bool init() override;
    void onEnter() override;

protected:
    ZRN_BattleScene();
    // Runs init and hands over the info; the scene is autoreleased on success and deleted
    // (null returned) on failure.
    static ZRN_BattleScene* setUp(ZRN_BattleScene* scene, ZRN_BattleInfo* info);
};

// Pushes a battle scene on the director; false, pushing nothing, for null.
bool pushBattleScene(engine::Scene* scene);
