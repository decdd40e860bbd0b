/*
 * Gives message records a print that writes nothing unless overridden.
 */
#include "framework/tables/ZRN_ServerData.h"

ZRN_ServerData::~ZRN_ServerData() = default;

void ZRN_ServerData::print(std::ostream&) const
{
}
