/*
 * Gives the keyed record base an out-of-line default destructor.
 */
#include "framework/tables/ZRN_QueryableData.h"

ZRN_QueryableData::~ZRN_QueryableData() = default;
