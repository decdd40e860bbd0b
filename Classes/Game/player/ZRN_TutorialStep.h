#ifndef ZRN_PLAYER_ZRN_TUTORIALSTEP_H
#define ZRN_PLAYER_ZRN_TUTORIALSTEP_H

#include "framework/tables/ZRN_XmlData.h"

#include <cstdint>
#include <memory>

class ZRN_TutorialLayerMain;

// What the guide waits for after a step has started; each step's start returns one.
enum TutorialWaitType : int32_t
{
    TUTORIAL_WAIT_NONE = 0,
    TUTORIAL_WAIT_PLOT = 1,
    TUTORIAL_WAIT_BARRAGE = 2,
    TUTORIAL_WAIT_BATTLE_OVER = 3,
    TUTORIAL_WAIT_CLICK = 4,
    TUTORIAL_WAIT_CHAPTER_STAR = 5,
    TUTORIAL_WAIT_DUNGEON_PASSED = 6,
    TUTORIAL_WAIT_LEVEL = 7,
    TUTORIAL_WAIT_CLICK_NODE = 9,
    TUTORIAL_WAIT_GAME_SCENE = 10,
    TUTORIAL_WAIT_FOREVER = 12,
    TUTORIAL_WAIT_ENTER_FUNCTION = 13,
    TUTORIAL_WAIT_ENHANCE = 14,
    TUTORIAL_WAIT_NEXT_FRAME = 15,
    TUTORIAL_WAIT_FINISHED = 16,
};

// One step of "config/tutorials.xml". Attributes "id" and "type"; each kind reads its own.
// Integer attributes default to 0, strings to empty.
class ZRN_TutorialStep : public ZRN_XmlData
{
public:
    enum Type : uint8_t
    {
        kSetRes = 0,
        kPlayPlot = 1,
        kDemoFight = 2,
        kClick = 3,
        kClickSpecial = 4,
        kJoin = 5,
        kBarrage = 6,
        kCreateRole = 7,
        kExit = 8,
        kEnter = 9,
        kEnterGame = 10,
        kLog = 11,
    };

    // The kind of that type, or null for a type no kind has.
    static std::shared_ptr<ZRN_TutorialStep> createOfType(int type);

    ~ZRN_TutorialStep() override;

    bool readXmlData(const tinyxml2::XMLElement* element) override;
    // Performs the step's action; returns the guide's new wait state. `layer` is never null for
    // a kind whose needsLayer() is true.
    virtual int start(ZRN_TutorialLayerMain* layer, int waitState) = 0;
    virtual uint16_t getStepId() const { return m_nStepId; }
    virtual uint8_t getStepType() const { return m_nStepType; }
    // Whether start draws on the guide layer.
    virtual bool needsLayer() const { return false; }

protected:
    ZRN_TutorialStep();

    static int intAttribute(const tinyxml2::XMLElement* element, const char* name);
    static std::string stringAttribute(const tinyxml2::XMLElement* element, const char* name);

private:
    uint16_t m_nStepId;
    uint8_t m_nStepType;
};

#endif
