/*
 * Configures the shared daily challenge window for the gold challenge: a constant block of
 * settings goes to the base constructor, and the controller is bound through the base's templates.
 */
#include "adventure/ZRN_BattleCoinMain.h"

#include "adventure/ZRN_FunctionBattleCoin.h"
#include "battle/ZRN_AssetsManager.h"

namespace
{
// The values are matched to the members of Settings by position, so they must keep the order in
// which that struct declares them.
const ZRN_DailyChallengeLayerMain::Settings kSettings = {ZRN_FunctionBattleCoin::kMode,
                                                         ZRN_BattleCoinMain::kLayout,
                                                         "潜入宫廷",
                                                         0.8f,
                                                         &NSBattleCoinProtocol::Lan,
                                                         &ZRN_AssetsManager::getQianRuGongTingBattleBackground};
} // namespace

ZRN_BattleCoinMain::ZRN_BattleCoinMain()
    : ZRN_DailyChallengeLayerMain(kSettings)
{
}

ZRN_BattleCoinMain::~ZRN_BattleCoinMain() = default;

ZRN_BattleCoinMain* ZRN_BattleCoinMain::createFor(ZRN_Function* function)
{
    // The nothrow form yields null when memory runs out, so createBound is then handed a null
    // window.
    return createBound(new (std::nothrow) ZRN_BattleCoinMain(), function);
}

bool ZRN_BattleCoinMain::setFunctionInterface(ZRN_Function* function)
{
    return bindChallenge<ZRN_FunctionBattleCoin>(function);
}
