#pragma once

#include "framework/app/ZRN_MsgQueue.h"
#include "framework/tables/ZRN_Singleton.h"

// The main scene's pop-up queue: shown into the message layer of a running main scene. Made
// on the main scene's first entry and kept for the life of the process.
class ZRN_MainSceneMsgQueue : public ZRN_MsgQueue, public ZRN_Singleton<ZRN_MainSceneMsgQueue>
{
public:
    ZRN_MainSceneMsgQueue();
    ~ZRN_MainSceneMsgQueue() override;

    // The message layer of the running scene when it is the main scene, else null.
    engine::Node* getParentNode() override;
    // Shows at most one pending pop-up.
    virtual bool onEnterScene();
};
