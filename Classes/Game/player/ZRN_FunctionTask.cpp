#include "player/ZRN_FunctionTask.h"

ZRN_FunctionTask::ZRN_FunctionTask() = default;

ZRN_FunctionTask::~ZRN_FunctionTask() = default;

ZRN_Window* ZRN_FunctionTask::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionTask::createEntrance()
{
    return nullptr;
}
