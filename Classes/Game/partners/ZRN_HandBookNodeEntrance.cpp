/*
 * Makes the entrance node and gives it its controller before the node is initialised.
 */
#include "partners/ZRN_HandBookNodeEntrance.h"

#include <new>

ZRN_HandBookNodeEntrance* ZRN_HandBookNodeEntrance::create(ZRN_Function* function)
{
    auto* entrance = new (std::nothrow) ZRN_HandBookNodeEntrance();
    if (entrance)
        entrance->setFunctionInterface(function);
    return initialised(entrance);
}
