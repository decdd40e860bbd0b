#pragma once

#include "adventure/ZRN_DailyChallengeLayerMain.h"

class ZRN_FunctionDiyuqingbing;

// The main window of the second daily challenge (layout "res/diyuqingbing_layer.ccbi").
class ZRN_DiyuqingbingMain : public ZRN_DailyChallengeLayerMain
{
public:
    static constexpr const char* kLayout = "res/diyuqingbing_layer.ccbi";

    // Bound to the controller and initialised; null when either fails.
    static ZRN_DiyuqingbingMain* createFor(ZRN_Function* function);
    ~ZRN_DiyuqingbingMain() override;

    // Only a ZRN_FunctionDiyuqingbing is kept.
    bool setFunctionInterface(ZRN_Function* function) override;
    void recvDiyuqingbingFight(ZRN_MsgBuffer* body) { recvFight(body); }

protected:
    ZRN_DiyuqingbingMain();
};
