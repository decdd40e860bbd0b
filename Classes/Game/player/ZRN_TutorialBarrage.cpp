/*
 * Reads a caption from the step's XML and shows it through the guide layer.
 */
#include "player/ZRN_TutorialBarrage.h"

#include "player/ZRN_TutorialLayerMain.h"

bool ZRN_TutorialBarrage::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!ZRN_TutorialStep::readXmlData(element))
        return false;
    m_strBarrage = stringAttribute(element, "dialog");
    return true;
}

int ZRN_TutorialBarrage::start(ZRN_TutorialLayerMain* layer, int)
{
    // setBarrage returns true when there is nothing to show, hence no wait.
    return layer->setBarrage(m_strBarrage) ? TUTORIAL_WAIT_NONE : TUTORIAL_WAIT_BARRAGE;
}
