/*
 * Translates a configured event number into the wait state in which the guide pauses. Only the
 * role level and the current function are compared at the start, since those conditions may
 * already hold.
 */
#include "player/ZRN_TutorialJoin.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_RoleData.h"

bool ZRN_TutorialJoin::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!ZRN_TutorialStep::readXmlData(element))
        return false;
    m_nJoinType = static_cast<uint8_t>(intAttribute(element, "waitType"));
    m_nValue = intAttribute(element, "value");
    return true;
}

int ZRN_TutorialJoin::start(ZRN_TutorialLayerMain*, int)
{
    switch (m_nJoinType)
    {
    case 0: return TUTORIAL_WAIT_CHAPTER_STAR;
    case 1: return TUTORIAL_WAIT_DUNGEON_PASSED;
    // With value 10, a role at level 9 waits and one at level 10 goes on at once.
    case 2: return ZRN_RoleData::getInstance()->getLevel() < m_nValue ? TUTORIAL_WAIT_LEVEL : TUTORIAL_WAIT_NONE;
    case 3: return TUTORIAL_WAIT_BATTLE_OVER;
    case 4: return TUTORIAL_WAIT_GAME_SCENE;
    case 5: return TUTORIAL_WAIT_FOREVER;
    case 6:
        // If the function is already open, the guide goes on without waiting for it to be entered.
        return ZRN_FunctionManager::getInstance()->getCurrentFunction() == m_nValue ? TUTORIAL_WAIT_NONE
                                                                                    : TUTORIAL_WAIT_ENTER_FUNCTION;
    case 7: return TUTORIAL_WAIT_ENHANCE;
    case 8: return TUTORIAL_WAIT_NEXT_FRAME;
    default: return TUTORIAL_WAIT_NONE;
    }
}
