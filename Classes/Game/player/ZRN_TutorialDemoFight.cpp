/*
 * Reads the fight's number and requests that fight when the step starts.
 */
#include "player/ZRN_TutorialDemoFight.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_TutorialSystem.h"

bool ZRN_TutorialDemoFight::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!ZRN_TutorialStep::readXmlData(element))
        return false;
    // Kept in 8 bits, so 256 would wrap to 0.
    m_nDemo = static_cast<uint8_t>(intAttribute(element, "demoType"));
    return true;
}

int ZRN_TutorialDemoFight::start(ZRN_TutorialLayerMain*, int)
{
    ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->requestDemoFight(m_nDemo);
    return TUTORIAL_WAIT_NONE;
}
