/*
 * Offers achievements as a function of their own while the task function does the work. The main
 * window, the entrance and the active state are each asked of the task function, which is looked
 * up anew every time. While it cannot be found there is no window and no entrance, and the
 * function is not active.
 */
#include "player/ZRN_FunctionAchievement.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_FunctionTask.h"

ZRN_FunctionAchievement::ZRN_FunctionAchievement() = default;

ZRN_FunctionAchievement::~ZRN_FunctionAchievement() = default;

ZRN_FunctionTask* ZRN_FunctionAchievement::safeGetTargetFunction()
{
    // Looked up on each use: the manager may replace or delete the task function.
    return dynamic_cast<ZRN_FunctionTask*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionTask::kFunctionType));
}

ZRN_Window* ZRN_FunctionAchievement::createMainWindow(void*)
{
    ZRN_FunctionTask* tasks = safeGetTargetFunction();
    return tasks ? tasks->createAchievementMain() : nullptr;
}

// Passes this along, so that the entrance is bound to the achievement function and not to the task
// function that makes it.
engine::Node* ZRN_FunctionAchievement::createEntrance()
{
    ZRN_FunctionTask* tasks = safeGetTargetFunction();
    return tasks ? tasks->createAchievementEntrance(this) : nullptr;
}

bool ZRN_FunctionAchievement::actived()
{
    ZRN_FunctionTask* tasks = safeGetTargetFunction();
    return tasks && tasks->hasRewardAchievement();
}
