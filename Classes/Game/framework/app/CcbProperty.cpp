/*
 * Stores a checked name; a refused one leaves the earlier name unchanged.
 */
#include "framework/app/CcbProperty.h"

bool CcbProperty::setName(const char* name)
{
    if (name == nullptr || *name == '\0')
        return false;
    m_strName = name;
    return true;
}
