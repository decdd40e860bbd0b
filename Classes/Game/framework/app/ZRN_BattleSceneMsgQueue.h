#pragma once

#include "framework/app/ZRN_MsgQueue.h"

// The battle scene's pop-up queue. It has no parent to show into, so its nodes stay queued.
class ZRN_BattleSceneMsgQueue : public ZRN_MsgQueue
{
public:
    ZRN_BattleSceneMsgQueue();
    ~ZRN_BattleSceneMsgQueue() override;

    // Null.
    engine::Node* getParentNode() override;
    // Shows at most one pending pop-up.
    virtual bool onEnterScene();
};
