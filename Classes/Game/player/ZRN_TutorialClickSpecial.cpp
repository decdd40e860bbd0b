/*
 * Adds a list index to the click step's data; highlighting and waiting are inherited.
 */
#include "player/ZRN_TutorialClickSpecial.h"

bool ZRN_TutorialClickSpecial::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!ZRN_TutorialClick::readXmlData(element))
        return false;
    m_nIndex = intAttribute(element, "index");
    return true;
}
