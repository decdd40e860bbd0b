#ifndef ZRN_PLAYER_ZRN_TUTORIALCLICKSPECIAL_H
#define ZRN_PLAYER_ZRN_TUTORIALCLICKSPECIAL_H

#include "player/ZRN_TutorialClick.h"

// Type 4: a click step whose target lies in a list element; "index" tells list windows which
// element raises its nodes.
class ZRN_TutorialClickSpecial : public ZRN_TutorialClick
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual int32_t getIndex() const { return m_nIndex; }

private:
    int32_t m_nIndex = 0;
};

#endif
