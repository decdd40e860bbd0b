/*
 * Forwards initialisation to initializeSdk, which a concrete channel class must supply.
 */
#include "account/ZRN_UnitySdk.h"

ZRN_UnitySdk::ZRN_UnitySdk() = default;

ZRN_UnitySdk::~ZRN_UnitySdk() = default;

bool ZRN_UnitySdk::initialize(void* arg)
{
    return initializeSdk(arg);
}
