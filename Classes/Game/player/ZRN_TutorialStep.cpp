/*
 * Turns the "type" number of a step element into an object of the matching kind and reads the
 * attributes that the kinds share. A new object holds zeros until readXmlData fills it. The
 * derived readers call the base one first and go on only when it succeeds, then use the attribute
 * helpers for their own values.
 */
#include "player/ZRN_TutorialStep.h"

#include "player/ZRN_TutorialBarrage.h"
#include "player/ZRN_TutorialClickSpecial.h"
#include "player/ZRN_TutorialCreateRole.h"
#include "player/ZRN_TutorialDemoFight.h"
#include "player/ZRN_TutorialEnter.h"
#include "player/ZRN_TutorialEnterGame.h"
#include "player/ZRN_TutorialExit.h"
#include "player/ZRN_TutorialJoin.h"
#include "player/ZRN_TutorialLog.h"
#include "player/ZRN_TutorialPlayPlot.h"
#include "player/ZRN_TutorialSetRes.h"

// The number is matched before any narrowing, so 256 gives null and is not taken for type 0. A new
// kind needs its enum value and a case here.
std::shared_ptr<ZRN_TutorialStep> ZRN_TutorialStep::createOfType(int type)
{
    switch (type)
    {
    case kSetRes: return std::make_shared<ZRN_TutorialSetRes>();
    case kPlayPlot: return std::make_shared<ZRN_TutorialPlayPlot>();
    case kDemoFight: return std::make_shared<ZRN_TutorialDemoFight>();
    case kClick: return std::make_shared<ZRN_TutorialClick>();
    case kClickSpecial: return std::make_shared<ZRN_TutorialClickSpecial>();
    case kJoin: return std::make_shared<ZRN_TutorialJoin>();
    case kBarrage: return std::make_shared<ZRN_TutorialBarrage>();
    case kCreateRole: return std::make_shared<ZRN_TutorialCreateRole>();
    case kExit: return std::make_shared<ZRN_TutorialExit>();
    case kEnter: return std::make_shared<ZRN_TutorialEnter>();
    case kEnterGame: return std::make_shared<ZRN_TutorialEnterGame>();
    case kLog: return std::make_shared<ZRN_TutorialLog>();
    default: return nullptr;
    }
}

ZRN_TutorialStep::ZRN_TutorialStep()
    : m_nStepId(0)
    , m_nStepType(0)
{
}

ZRN_TutorialStep::~ZRN_TutorialStep() = default;

bool ZRN_TutorialStep::readXmlData(const tinyxml2::XMLElement* element)
{
    // The attribute helpers use the element unchecked, so this test has to come before them.
    if (!element)
        return false;
    // The id is cut to 16 bits: 65537 would be stored as 1.
    m_nStepId = static_cast<uint16_t>(intAttribute(element, "id"));
    m_nStepType = static_cast<uint8_t>(intAttribute(element, "type"));
    return true;
}

int ZRN_TutorialStep::intAttribute(const tinyxml2::XMLElement* element, const char* name)
{
    return element->IntAttribute(name, 0);
}

std::string ZRN_TutorialStep::stringAttribute(const tinyxml2::XMLElement* element, const char* name)
{
    std::string text;
    queryStringAttribute(element, name, text);
    return text;
}
