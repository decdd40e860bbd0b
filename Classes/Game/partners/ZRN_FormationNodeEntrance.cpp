/*
 * Decides whether the formation button shows its flag, from the team's slots and the player's
 * inventory and partners. Clicks and full refreshes run the rule through onResetWnd(), while
 * messages only mark the button dirty. needsAttention() asks canWearBetter() about each occupied
 * slot first and considers a free seat only when no slot can improve. Both rule functions are
 * static and keep no state, so they can be asked about a controller or slot without a button.
 */
#include "partners/ZRN_FormationNodeEntrance.h"

#include <vector>

#include "framework/functions/ZRN_RoleLevelSource.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_TeamPartner.h"
#include "scene/Node.h"

ZRN_FormationNodeEntrance::ZRN_FormationNodeEntrance()
    : m_pFormation(nullptr)
{
    for (int number : {10408, 10107, 10641, 10612, 10610})
        msgRegister(number);
}

ZRN_FormationNodeEntrance* ZRN_FormationNodeEntrance::create(ZRN_Function* function)
{
    auto* entrance = new (std::nothrow) ZRN_FormationNodeEntrance();
    // The controller is attached before initialised() runs, so it is already there for any refresh
    // during initialisation. The result is not checked: a function of another kind still gets its
    // button.
    if (entrance)
        entrance->setFunctionInterface(function);
    return initialised(entrance);
}

bool ZRN_FormationNodeEntrance::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionEntrance::setFunctionInterface(function);
    // Null for another kind of function; needsAttention() then answers false and the flag stays
    // hidden.
    m_pFormation = dynamic_cast<ZRN_FunctionFormation*>(function);
    return m_pFormation != nullptr;
}

void ZRN_FormationNodeEntrance::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    useBarButtonLook();
}

void ZRN_FormationNodeEntrance::onEntranceClicked(engine::Ref* sender)
{
    ZRN_FunctionEntrance::onEntranceClicked(sender);
    // Runs the rule again right after the click instead of waiting for a message.
    onResetWnd();
}

void ZRN_FormationNodeEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(needsAttention(m_pFormation));
}

void ZRN_FormationNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

bool ZRN_FormationNodeEntrance::canWearBetter(const ZRN_TeamPartner* slot)
{
    if (!slot || !ZRN_ItemDataCenter::hasInstance())
        return false;
    const ZRN_ItemDataCenter* items = ZRN_ItemDataCenter::getInstance();
    for (uint8_t position = 1; position <= ZRN_TeamPartner::kEquipPositions; ++position)
    {
        const ZRN_ItemData* worn = slot->getEquipDataByPos(position);
        const ZRN_ItemTemplate* wornTemplate = worn ? worn->getItemTemplate() : nullptr;
        // A worn piece of star 3 asks for its own type above star 3. An empty position, or a piece
        // without a template, asks for the position's type with 0 as the star to beat.
        const bool better = wornTemplate
                                ? items->queryBetterEquip(wornTemplate->getType(), wornTemplate->getItemStar())
                                : items->queryBetterEquip(ZRN_ItemDataCenter::getTypeByEquipPos(position), 0);
        if (better)
            return true;
    }
    return false;
}

bool ZRN_FormationNodeEntrance::needsAttention(const ZRN_FunctionFormation* formation)
{
    if (!formation)
        return false;
    // Complete by the time it is queried: the loop either visits every position or returns early
    // with true, when the list is no longer needed.
    std::vector<uint16_t> types;
    for (uint8_t position = 1; position <= ZRN_FunctionFormation::kPositions; ++position)
    {
        const ZRN_TeamPartner* slot = formation->getTeamMemberByPos(position);
        if (!slot)
            continue;
        if (const ZRN_PartnerData* partner = slot->getPartnerData())
            types.push_back(partner->getTypeId());
        if (canWearBetter(slot))
            return true;
    }
    const int limit =
        ZRN_FormationConfigure::getInstance()->getLimitPartnerByLevel(static_cast<int>(ZRN_RoleLevelSource::level()));
    // With a limit of 4 and 3 partners standing, an owned partner of a type outside the list gives
    // true. With 4 standing the answer is false, and the owned partners are not searched.
    return formation->getPartnerCount() < limit && ZRN_PartnerDataCenter::hasInstance() &&
           ZRN_PartnerDataCenter::getInstance()->queryMoreThanContainer(types);
}
