/*
 * Reads a plot step's story id and has the guide layer play that story.
 */
#include "player/ZRN_TutorialPlayPlot.h"

#include "player/ZRN_TutorialLayerMain.h"

bool ZRN_TutorialPlayPlot::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!ZRN_TutorialStep::readXmlData(element))
        return false;
    m_nPlotId = intAttribute(element, "plotId");
    return true;
}

int ZRN_TutorialPlayPlot::start(ZRN_TutorialLayerMain* layer, int)
{
    // A true result leaves nothing to wait for, so the guide goes straight on.
    return layer->playPlot(m_nPlotId) ? TUTORIAL_WAIT_NONE : TUTORIAL_WAIT_PLOT;
}
