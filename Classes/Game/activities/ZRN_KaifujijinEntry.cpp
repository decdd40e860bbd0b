/*
 * Creates the fund's hanging icon, binding the function before initialisation so that a wrong
 * controller ends in null and a deleted entry.
 */
#include "activities/ZRN_KaifujijinEntry.h"

#include "activities/ZRN_FunctionKaifujijin.h"

#include <new>

ZRN_KaifujijinEntry::~ZRN_KaifujijinEntry() = default;

ZRN_KaifujijinEntry* ZRN_KaifujijinEntry::create(ZRN_Function* function)
{
    auto* entry = new (std::nothrow) ZRN_KaifujijinEntry();
    if (entry && !entry->setFunctionInterface(function))
    {
        delete entry;
        return nullptr;
    }
    return initialised(entry);
}

bool ZRN_KaifujijinEntry::setFunctionInterface(ZRN_Function* function)
{
    // The cast fails on a null function too, so the base gets neither that nor another controller.
    if (!dynamic_cast<ZRN_FunctionKaifujijin*>(function))
        return false;
    return ZRN_NodeHoverEntry::setFunctionInterface(function);
}
