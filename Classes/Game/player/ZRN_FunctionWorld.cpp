/*
 * Gathers the red dots of the listed challenges into one and notes on each entry whether the
 * scroll offset is to be kept.
 */
#include "player/ZRN_FunctionWorld.h"

#include "framework/functions/ZRN_FunctionEntrance.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_FunctionsLayerMain.h"
#include "player/ZRN_WorldNodeEntrance.h"

ZRN_FunctionWorld::ZRN_FunctionWorld() = default;

ZRN_FunctionWorld::~ZRN_FunctionWorld() = default;

ZRN_Window* ZRN_FunctionWorld::createMainWindow(void*)
{
    return ZRN_FunctionsLayerMain::create(this);
}

engine::Node* ZRN_FunctionWorld::createEntrance()
{
    return ZRN_WorldNodeEntrance::create(this);
}

bool ZRN_FunctionWorld::activated()
{
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    // Challenges that aren't registered are skipped, and the first active one ends the search.
    for (int type : kChallengeTypes)
        if (ZRN_Function* function = functions->queryFunctionByType(type))
            if (function->activated())
                return true;
    return false;
}

bool ZRN_FunctionWorld::enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace)
{
    // A null sender also counts as remembering, since the cast yields null. The flag is set before
    // the base call so that a window created during entry can read it.
    m_bRememberPos = dynamic_cast<ZRN_FunctionEntrance*>(sender) == nullptr;
    return ZRN_Function::enter(sender, data, detail, replace);
}
