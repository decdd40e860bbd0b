/*
 * Writes the declaration of a menu-item handler; create() gives null without a name.
 */
#include "framework/app/CcbMenuSelector.h"

CcbMenuSelector* CcbMenuSelector::create(const char* name)
{
    return createNamed<CcbMenuSelector>(name);
}

std::string CcbMenuSelector::generalCode(const std::string& indent) const
{
    return indent + "void " + getName() + "(engine::Ref* sender);\n";
}
