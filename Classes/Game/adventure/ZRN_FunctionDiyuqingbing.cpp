/*
 * Supplies the shared daily challenge controller with this challenge's mode byte and data object,
 * and opens the main window on that same controller.
 */
#include "adventure/ZRN_FunctionDiyuqingbing.h"

#include "adventure/ZRN_DiyuqingbingData.h"
#include "adventure/ZRN_DiyuqingbingMain.h"

ZRN_FunctionDiyuqingbing::ZRN_FunctionDiyuqingbing()
    : ZRN_DailyChallengeFunction(kMode, new ZRN_DiyuqingbingData())
{
}

ZRN_FunctionDiyuqingbing::~ZRN_FunctionDiyuqingbing() = default;

ZRN_Window* ZRN_FunctionDiyuqingbing::createMainWindow(void*)
{
    return ZRN_DiyuqingbingMain::createFor(this);
}
