#ifndef ZRN_PLAYER_ZRN_SYNOPSISITEM_H
#define ZRN_PLAYER_ZRN_SYNOPSISITEM_H

#include "framework/tables/ZRN_XmlData.h"
#include "player/ZRN_Plot.h"

#include "base/RefVector.h"

#include <cstdint>

// One story, a "plots" element: "dungeonID" (the dungeon it belongs to, also the guide's plot
// id), "condition" (the moment of the dungeon, the caller's own code), "tutorial" (a highlight
// selector for the story's user) and its "plot" lines in file order.
class ZRN_SynopsisItem : public ZRN_XmlData
{
public:
    // Autoreleased; null when the element cannot be read.
    static ZRN_SynopsisItem* create(const tinyxml2::XMLElement* element);

    ZRN_SynopsisItem();
    ~ZRN_SynopsisItem() override;

    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual int32_t getCondition() const { return m_nCondition; }
    virtual int32_t getDungeonID() const { return m_nDungeonID; }
    virtual int32_t getTutorialStep() const { return m_nTutorialStep; }
    const engine::RefVector<ZRN_Plot>& getPlots() const { return m_vPlots; }

private:
    int32_t m_nCondition;
    int32_t m_nDungeonID;
    int32_t m_nTutorialStep;
    engine::RefVector<ZRN_Plot> m_vPlots;
};

#endif
