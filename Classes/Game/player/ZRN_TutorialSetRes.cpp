/*
 * Takes a picture path from a step's XML and makes it the guide layer's background, without any
 * waiting.
 */
#include "player/ZRN_TutorialSetRes.h"

#include "player/ZRN_TutorialLayerMain.h"

bool ZRN_TutorialSetRes::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!ZRN_TutorialStep::readXmlData(element))
        return false;
    m_strRes = stringAttribute(element, "res");
    return true;
}

int ZRN_TutorialSetRes::start(ZRN_TutorialLayerMain* layer, int)
{
    layer->setBackground(m_strRes);
    return TUTORIAL_WAIT_NONE;
}
