/*
 * Makes the home entrance for a function and switches it to the bar button look after the base
 * set-up.
 */
#include "player/ZRN_HomeNodeEntry.h"

ZRN_HomeNodeEntry* ZRN_HomeNodeEntry::create(ZRN_Function* function)
{
    auto* entry = new (std::nothrow) ZRN_HomeNodeEntry();
    if (entry)
        entry->setFunctionInterface(function);
    return initialised(entry);
}

void ZRN_HomeNodeEntry::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    useBarButtonLook();
}
