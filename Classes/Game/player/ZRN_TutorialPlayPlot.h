#ifndef ZRN_PLAYER_ZRN_TUTORIALPLAYPLOT_H
#define ZRN_PLAYER_ZRN_TUTORIALPLAYPLOT_H

#include "player/ZRN_TutorialStep.h"

// Type 1: plays the story "plotId" (a dungeon id of the story table); waits until it ends.
class ZRN_TutorialPlayPlot : public ZRN_TutorialStep
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    // 1 while the story plays; 0 when no story has that id.
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
    bool needsLayer() const override { return true; }
    virtual int32_t getPlotId() const { return m_nPlotId; }

private:
    int32_t m_nPlotId = 0;
};

#endif
