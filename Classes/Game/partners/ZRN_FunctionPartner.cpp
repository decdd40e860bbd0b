/*
 * Builds the storehouse window and the entrance node on request, handing each this controller; the
 * window is returned only if it was created and accepted the controller.
 */
#include "partners/ZRN_FunctionPartner.h"

#include "partners/ZRN_CardLayerStore.h"
#include "partners/ZRN_PartnerNodeEntrance.h"

ZRN_FunctionPartner::ZRN_FunctionPartner() = default;

ZRN_FunctionPartner::~ZRN_FunctionPartner() = default;

ZRN_Window* ZRN_FunctionPartner::createMainWindow(void*)
{
    ZRN_CardLayerStore* store = ZRN_CardLayerStore::create();
    if (!store || !store->setFunctionInterface(this))
        return nullptr;
    return store;
}

engine::Node* ZRN_FunctionPartner::createEntrance()
{
    return ZRN_PartnerNodeEntrance::create(this);
}
