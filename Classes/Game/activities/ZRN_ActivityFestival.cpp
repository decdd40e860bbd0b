/*
 * Ties the festival's banner and pane to two different states of its controller: actived() decides
 * whether a banner is made, getIsActived() whether the red dot shows. createEntrance() keeps the
 * banner so that createActivityWnd() can refresh it later.
 */
#include "activities/ZRN_ActivityFestival.h"

#include "activities/ZRN_ActivityFestivalNodeEntrance.h"
#include "activities/ZRN_ActivityLayerFestival.h"
#include "activities/ZRN_FunctionFestival.h"

ZRN_ActivityFestival::ZRN_ActivityFestival() : ZRN_ActivityBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityFestival> ZRN_ActivityFestival::create()
{
    return createActivity<ZRN_ActivityFestival>();
}

ZRN_FunctionFestival* ZRN_ActivityFestival::controller()
{
    return functionOf<ZRN_FunctionFestival>(ZRN_FunctionFestival::kFunctionType);
}

bool ZRN_ActivityFestival::actived()
{
    const ZRN_FunctionFestival* festival = controller();
    return festival && festival->getIsActived();
}

engine::Node* ZRN_ActivityFestival::createEntrance()
{
    const ZRN_FunctionFestival* festival = controller();
    if (!festival || !festival->actived())
        return nullptr;
    // Replaces the reference to the previous banner; if creation fails, none is held and null is
    // returned.
    m_pEntrance = ZRN_ActivityFestivalNodeEntrance::create();
    if (m_pEntrance)
        reset(m_pEntrance.get());
    return m_pEntrance.get();
}

engine::Node* ZRN_ActivityFestival::createActivityWnd()
{
    ZRN_FunctionFestival* festival = controller();
    if (festival && festival->getIsActived())
    {
        // The flag is cleared before the refresh, so the redraw finds the dot already off.
        festival->setIsActived(false);
        if (m_pEntrance)
            m_pEntrance->onRefreshData();
    }
    return ZRN_ActivityLayerFestival::create(festival);
}
