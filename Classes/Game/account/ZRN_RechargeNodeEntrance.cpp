/*
 * Builds the entrance with its function set before initialised runs; a failed allocation hands
 * null on to it.
 */
#include "account/ZRN_RechargeNodeEntrance.h"

#include <new>

ZRN_RechargeNodeEntrance::~ZRN_RechargeNodeEntrance() = default;

ZRN_RechargeNodeEntrance* ZRN_RechargeNodeEntrance::create(ZRN_Function* function)
{
    auto* entry = new (std::nothrow) ZRN_RechargeNodeEntrance();
    if (entry)
        entry->setFunctionInterface(function);
    return initialised(entry);
}
