/*
 * Feeds the shared daily challenge window its second set of values and narrows the accepted
 * controller to one class, while the fight and count-down logic stays in the base class.
 */
#include "adventure/ZRN_DiyuqingbingMain.h"

#include "adventure/ZRN_FunctionDiyuqingbing.h"
#include "battle/ZRN_AssetsManager.h"

namespace
{
// The values are positional, so their order must follow the fields of Settings.
const ZRN_DailyChallengeLayerMain::Settings kSettings = {ZRN_FunctionDiyuqingbing::kMode,
                                                         ZRN_DiyuqingbingMain::kLayout,
                                                         "抵御清兵",
                                                         1.0f,
                                                         &NSDiyuqingbingProtocol::Lan,
                                                         &ZRN_AssetsManager::getDiYuQingBingBattleBackground};
} // namespace

ZRN_DiyuqingbingMain::ZRN_DiyuqingbingMain()
    : ZRN_DailyChallengeLayerMain(kSettings)
{
}

ZRN_DiyuqingbingMain::~ZRN_DiyuqingbingMain() = default;

ZRN_DiyuqingbingMain* ZRN_DiyuqingbingMain::createFor(ZRN_Function* function)
{
    // createBound binds the controller before it initialises the window, so initialisation can
    // already use it.
    return createBound(new (std::nothrow) ZRN_DiyuqingbingMain(), function);
}

bool ZRN_DiyuqingbingMain::setFunctionInterface(ZRN_Function* function)
{
    return bindChallenge<ZRN_FunctionDiyuqingbing>(function);
}
