/*
 * Writes the declaration of a control-button handler; createNamed() refuses an empty name, so
 * create() can give null.
 */
#include "framework/app/CcbControlSelector.h"

CcbControlSelector* CcbControlSelector::create(const char* name)
{
    return createNamed<CcbControlSelector>(name);
}

std::string CcbControlSelector::generalCode(const std::string& indent) const
{
    return indent + "void " + getName() + "(engine::Ref* sender, engine::ControlEvent event);\n";
}
