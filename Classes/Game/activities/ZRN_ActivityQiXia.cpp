/*
 * Serves both partner-draw sub-events with one class: the id given at creation picks which open
 * flag and record of the shared controller are read. The banner depends on the open flag, the red
 * dot on the free draws in the record, and the window is built from the id alone.
 */
#include "activities/ZRN_ActivityQiXia.h"

#include "activities/ZRN_ActivityLayerQixia.h"
#include "activities/ZRN_ActivityQixiaEntrance.h"
#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_QixiaInfo.h"

ZRN_ActivityQiXia::ZRN_ActivityQiXia(uint16_t id) : ZRN_ActivityBasic(id), m_nActivityID(id) {}

std::shared_ptr<ZRN_ActivityQiXia> ZRN_ActivityQiXia::create(uint16_t id)
{
    return createActivity<ZRN_ActivityQiXia>(id);
}

ZRN_FunctionQixia* ZRN_ActivityQiXia::controller()
{
    return functionOf<ZRN_FunctionQixia>(ZRN_FunctionQixia::kFunctionType);
}

bool ZRN_ActivityQiXia::subEventOpen(const ZRN_FunctionQixia& qixia) const
{
    // An id other than the limited draw's falls to the points draw, here and in subEvent alike.
    return m_nActivityID == kLimitedDrawId ? qixia.getStatusQXLX() : qixia.getStatusQXJF();
}

const ZRN_QixiaInfo* ZRN_ActivityQiXia::subEvent(const ZRN_FunctionQixia& qixia) const
{
    return m_nActivityID == kLimitedDrawId ? qixia.getInfoQXLX() : qixia.getInfoQXJF();
}

engine::Node* ZRN_ActivityQiXia::createEntrance()
{
    const ZRN_FunctionQixia* qixia = controller();
    // A missing controller or a closed sub-event gives null, so callers must be ready to get no
    // banner.
    if (!qixia || !subEventOpen(*qixia))
        return nullptr;
    ZRN_ActivityQixiaEntrance* banner = ZRN_ActivityQixiaEntrance::create();
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivityQiXia::createActivityWnd()
{
    return ZRN_ActivityLayerQixia::create(m_nActivityID);
}

bool ZRN_ActivityQiXia::actived()
{
    const ZRN_FunctionQixia* qixia = controller();
    // The open flag plays no part here; the free draws alone decide.
    return qixia && subEvent(*qixia)->getFreeTime() > 0;
}
