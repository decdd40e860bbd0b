#pragma once

#include "adventure/ZRN_DailyChallengeLayerMain.h"

class ZRN_FunctionBattleCoin;

// The main window of the gold challenge (layout "res/pve_layer_gold.ccbi").
class ZRN_BattleCoinMain : public ZRN_DailyChallengeLayerMain
{
public:
    static constexpr const char* kLayout = "res/pve_layer_gold.ccbi";

    // Bound to the controller and initialised; null when either fails.
    static ZRN_BattleCoinMain* createFor(ZRN_Function* function);
    ~ZRN_BattleCoinMain() override;

    // Only a ZRN_FunctionBattleCoin is kept.
    bool setFunctionInterface(ZRN_Function* function) override;
    void recvBattleCoinFight(ZRN_MsgBuffer* body) { recvFight(body); }

protected:
    ZRN_BattleCoinMain();
};
