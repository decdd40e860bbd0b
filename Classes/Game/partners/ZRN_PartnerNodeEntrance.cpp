/*
 * Ties the mark on the partners' building to the inventory: setting the function, a window reset
 * or refresh() itself recomputes whether some card can be composed.
 */
#include "partners/ZRN_PartnerNodeEntrance.h"

#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_FunctionPartner.h"

ZRN_PartnerNodeEntrance::ZRN_PartnerNodeEntrance() = default;

ZRN_PartnerNodeEntrance::~ZRN_PartnerNodeEntrance() = default;

ZRN_PartnerNodeEntrance* ZRN_PartnerNodeEntrance::create(ZRN_Function* function)
{
    return createFor<ZRN_PartnerNodeEntrance>(function);
}

bool ZRN_PartnerNodeEntrance::setFunctionInterface(ZRN_Function* function)
{
    // The cast also fails for null, so a wrong or missing function is refused before the base
    // class stores anything.
    if (!dynamic_cast<ZRN_FunctionPartner*>(function))
        return false;
    ZRN_FunctionBuildingEntrance::setFunctionInterface(function);
    onResetWnd();
    return true;
}

void ZRN_PartnerNodeEntrance::onResetWnd()
{
    refresh();
}

void ZRN_PartnerNodeEntrance::refresh()
{
    // The inventory of the signed-in player; none (outside a session) has no debris.
    setIsActive(ZRN_ItemDataCenter::hasInstance() && ZRN_ItemDataCenter::getInstance()->hasComposeCard());
    // Runs after setIsActive, so the base refresh works with the new state.
    ZRN_FunctionBuildingEntrance::refresh();
}

void ZRN_PartnerNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
