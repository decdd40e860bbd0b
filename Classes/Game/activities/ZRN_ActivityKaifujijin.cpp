/*
 * Ties the fund to the activity centre: it builds the banner and the pane and decides the red dot.
 * The pane and the dot look the fund's controller up on each call, and without it there is
 * neither. For the dot, the server's claim flags are held against the two tier tables.
 */
#include "activities/ZRN_ActivityKaifujijin.h"

#include "activities/ZRN_ActivityKaifujijinNodeEntrance.h"
#include "activities/ZRN_FunctionKaifujijin.h"
#include "activities/ZRN_KaifujijinMain.h"
#include "activities/ZRN_OpenService.h"
#include "activities/ZRN_OpenServiceFuli.h"
#include "activities/ZRN_OpenServiceGold.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_RoleData.h"

std::shared_ptr<ZRN_ActivityKaifujijin> ZRN_ActivityKaifujijin::create()
{
    return createActivity<ZRN_ActivityKaifujijin>();
}

engine::Node* ZRN_ActivityKaifujijin::createEntrance()
{
    ZRN_ActivityKaifujijinNodeEntrance* banner = ZRN_ActivityKaifujijinNodeEntrance::create();
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivityKaifujijin::createActivityWnd()
{
    ZRN_FunctionKaifujijin* fund = functionOf<ZRN_FunctionKaifujijin>(ZRN_FunctionKaifujijin::kFunctionType);
    return fund ? ZRN_KaifujijinMain::create(fund) : nullptr;
}

bool ZRN_ActivityKaifujijin::actived()
{
    const ZRN_FunctionKaifujijin* fund =
        functionOf<ZRN_FunctionKaifujijin>(ZRN_FunctionKaifujijin::kFunctionType);
    if (!fund)
        return false;
    // An unbought fund lights the dot at once, so the tier checks below run only for a buyer.
    if (!fund->getIsbuy())
        return true;
    // Only the tiers the server sent a flag for, by their position.
    const ZRN_OpenService* table = ZRN_Singleton<ZRN_OpenService>::getInstance();
    const int level = ZRN_RoleData::getInstance()->getLevel();
    const std::vector<ZRN_OpenService::Gold>& golds = table->getOpenServiceGold();
    // Flag n belongs to table row n and the shorter list ends the loop: with 10 rows and 8 flags
    // the last two rows are not looked at.
    for (std::size_t n = 0; n < golds.size() && n < fund->getJijinList().size(); ++n)
        if (golds[n] && !fund->getJijinList()[n] && level >= golds[n]->getLevel())
            return true;
    const std::vector<ZRN_OpenService::Fuli>& fulis = table->getOpenServiceFuli();
    // The same pairing, measured against getBuyNum instead of the role's level.
    for (std::size_t n = 0; n < fulis.size() && n < fund->getFuliList().size(); ++n)
        if (fulis[n] && !fund->getFuliList()[n] && fund->getBuyNum() >= fulis[n]->getNum())
            return true;
    return false;
}
