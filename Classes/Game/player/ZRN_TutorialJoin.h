#ifndef ZRN_PLAYER_ZRN_TUTORIALJOIN_H
#define ZRN_PLAYER_ZRN_TUTORIALJOIN_H

#include "player/ZRN_TutorialStep.h"

// Type 5: waits for a game event chosen by "waitType", with "value" as its parameter:
// 0 chapter stars, 1 a dungeon passed, 2 a role level, 3 a battle over, 4 the game scene,
// 5 nothing ever, 6 a function entered, 7 an enhancement, 8 the next frame; any other goes on.
class ZRN_TutorialJoin : public ZRN_TutorialStep
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
    virtual uint8_t getJoinType() const { return m_nJoinType; }
    virtual int32_t getValue() const { return m_nValue; }

private:
    uint8_t m_nJoinType = 0;
    int32_t m_nValue = 0;
};

#endif
