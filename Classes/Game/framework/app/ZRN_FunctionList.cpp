/*
 * Holds the table of factories for the feature controllers and the level-up pop-up that some of
 * them may lead to. factories() builds the table on first use and hands out the same vector
 * afterwards, with the tournament entry depending on a build setting. showLevelUpWindow() works on
 * the current main scene and links the pop-up's button to the chapter window when that is the one
 * open. onFunctionEntered() just forwards the function type.
 */
#include "framework/functions/ZRN_FunctionList.h"

#include "adventure/ZRN_AdventureLayerChapter.h"
#include "base/RefPtr.h"
#include "framework/app/ZRN_SceneMain.h"
#include "player/ZRN_LayerMainMenu.h"
#include "player/ZRN_RoleLayerLevelUp.h"
#include "account/ZRN_FunctionRechargeShop.h"
#include "activities/ZRN_FunctionActivity.h"
#include "activities/ZRN_FunctionAllActivity.h"
#include "activities/ZRN_FunctionBreakEgg.h"
#include "activities/ZRN_FunctionCrlq.h"
#include "activities/ZRN_FunctionDinner.h"
#include "activities/ZRN_FunctionDoubleRecharge.h"
#include "activities/ZRN_FunctionFestival.h"
#include "activities/ZRN_FunctionFirstRecharge.h"
#include "activities/ZRN_FunctionGift.h"
#include "activities/ZRN_FunctionKaifujijin.h"
#include "activities/ZRN_FunctionLoginReward.h"
#include "activities/ZRN_FunctionMammon.h"
#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_FunctionSign.h"
#include "activities/ZRN_FunctionToyDiscount.h"
#include "activities/ZRN_FunctionVipGift.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "adventure/ZRN_FunctionBattleCoin.h"
#include "adventure/ZRN_FunctionCheckCase.h"
#include "adventure/ZRN_FunctionDiyuqingbing.h"
#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "arena/ZRN_FunctionPvp.h"
#include "arena/ZRN_FunctionWorldBoss.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "framework/app/BuildSettings.h"
#include "items/ZRN_FunctionCompose.h"
#include "items/ZRN_FunctionEqiup.h"
#include "items/ZRN_FunctionStoreHouse.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_FunctionHandBook.h"
#include "partners/ZRN_FunctionPartner.h"
#include "player/ZRN_FunctionAchievement.h"
#include "player/ZRN_FunctionHome.h"
#include "player/ZRN_FunctionTask.h"
#include "player/ZRN_FunctionWorld.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionChangeCoin.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_FunctionToy.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "social/ZRN_FunctionChat.h"
#include "social/ZRN_FunctionFriend.h"
#include "social/ZRN_FunctionMail.h"

namespace
{
// The ranking tournament comes last, when the build has it.
std::vector<ZRN_FunctionList::Factory> withTournament(std::vector<ZRN_FunctionList::Factory> factories)
{
    // Added at the end so that the positions of the other entries are the same in builds with and
    // without it: the 41 listed below keep indexes 0 to 40, and the tournament takes 41.
    if (BuildSettings::kRankingTournament)
        factories.push_back(ZRN_FunctionList::make<ZRN_PerfectRaceInterface>);
    // The list was taken by value, so the caller's braces fill a vector that is extended here and
    // moved out.
    return factories;
}
} // namespace

// One line per controller, in the function table's order.
const std::vector<ZRN_FunctionList::Factory>& ZRN_FunctionList::factories()
{
    // Initialised once, on the first call, so the returned reference stays valid and later calls
    // cost nothing. The entries name make<T> without calling it: building the list creates no
    // controller. A new controller needs its include above and a line at its place in the order.
    static const std::vector<Factory> kFactories = withTournament({
        make<ZRN_FunctionRechargeShop>,
        make<ZRN_FunctionDinner>,
        make<ZRN_FunctionPartner>,
        make<ZRN_FunctionFormation>,
        make<ZRN_FunctionHome>,
        make<ZRN_FunctionStoreHouse>,
        make<ZRN_FunctionFriend>,
        make<ZRN_FunctionChat>,
        make<ZRN_FunctionMail>,
        make<ZRN_FunctionShop>,
        make<ZRN_FunctionWorld>,
        make<ZRN_FunctionCompose>,
        make<ZRN_FunctionTrainerRoad>,
        make<ZRN_FunctionBattleCoin>,
        make<ZRN_FunctionPvp>,
        make<ZRN_FunctionSign>,
        make<ZRN_FunctionAbsolved>,
        make<ZRN_FunctionHandBook>,
        make<ZRN_FunctionWorldBoss>,
        make<ZRN_FunctionActivity>,
        make<ZRN_FunctionToy>,
        make<ZRN_FunctionChangeCoin>,
        make<ZRN_FunctionCheckCase>,
        make<ZRN_FunctionVipGift>,
        make<ZRN_FunctionGift>,
        make<ZRN_FunctionTask>,
        make<ZRN_FunctionAchievement>,
        make<ZRN_FunctionEqiup>,
        make<ZRN_FunctionDiyuqingbing>,
        make<ZRN_FunctionAllActivity>,
        make<ZRN_FunctionLoginReward>,
        make<ZRN_FunctionCrlq>,
        make<ZRN_FunctionKaifujijin>,
        make<ZRN_FunctionMammon>,
        make<ZRN_FunctionBreakEgg>,
        make<ZRN_FunctionQixia>,
        make<ZRN_FunctionFirstRecharge>,
        make<ZRN_FunctionToyDiscount>,
        make<ZRN_FunctionDoubleRecharge>,
        make<ZRN_FunctionMerryOpenService>,
        make<ZRN_FunctionFestival>,
    });
    return kFactories;
}

void ZRN_FunctionList::showLevelUpWindow()
{
    ZRN_RoleLayerLevelUp* window = ZRN_RoleLayerLevelUp::create();
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    // With no main scene there is nowhere to show the window, so the level-up passes without a
    // pop-up.
    if (!window || !scene)
        return;
    // The window goes on top as a detail window; the lookup below asks for the scene's function
    // window, which is a separate question from what was just pushed.
    scene->pushDetailWindow(window);
    // The chapter window may be replaced before the button is pressed: the callback keeps it.
    engine::RefPtr<ZRN_AdventureLayerChapter> chapter =
        dynamic_cast<ZRN_AdventureLayerChapter*>(scene->getCurrentFunctionWindow());
    // The cast gives null when the current function window is of another type or there is none,
    // and the button then gets no callback from here. The lambda copies the RefPtr, so the chapter
    // lives at least as long as the stored callback does.
    if (chapter)
        window->setOkCallBack([chapter] { chapter->onRefreshTutorial(); });
}

void ZRN_FunctionList::onFunctionEntered(int type)
{
    // The type is passed on as it came, with no range check at this point.
    onEnterFunction(type);
}
