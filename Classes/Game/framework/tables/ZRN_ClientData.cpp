/*
 * Gives the base of the table records an out-of-line default destructor.
 */
#include "framework/tables/ZRN_ClientData.h"

ZRN_ClientData::~ZRN_ClientData() = default;
