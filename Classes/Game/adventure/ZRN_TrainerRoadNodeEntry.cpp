/*
 * Creates entrances that accept the trainer-road controller alone, binding it before
 * initialisation.
 */
#include "adventure/ZRN_TrainerRoadNodeEntry.h"

#include "adventure/ZRN_FunctionTrainerRoad.h"

ZRN_TrainerRoadNodeEntry* ZRN_TrainerRoadNodeEntry::create(ZRN_Function* function)
{
    auto* entrance = new ZRN_TrainerRoadNodeEntry();
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

bool ZRN_TrainerRoadNodeEntry::setFunctionInterface(ZRN_Function* function)
{
    // A null function fails the cast too, so passing null does not clear an earlier binding.
    if (!dynamic_cast<ZRN_FunctionTrainerRoad*>(function))
        return false;
    return ZRN_FunctionEntrance::setFunctionInterface(function);
}
