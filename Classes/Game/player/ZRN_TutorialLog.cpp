/*
 * Passes a progress number to the tutorial system when the step starts, then goes on.
 */
#include "player/ZRN_TutorialLog.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_TutorialSystem.h"

bool ZRN_TutorialLog::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!ZRN_TutorialStep::readXmlData(element))
        return false;
    // Kept in 16 bits, so only 0 to 65535 come through unchanged.
    m_nSaveStep = static_cast<uint16_t>(intAttribute(element, "step"));
    return true;
}

int ZRN_TutorialLog::start(ZRN_TutorialLayerMain*, int)
{
    ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->saveStep(m_nSaveStep);
    return TUTORIAL_WAIT_NONE;
}
