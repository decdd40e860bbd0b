/*
 * Ties a home screen icon to the sign-in function and opens that function's window on entry. The
 * type check in setFunctionInterface decides whether create yields an entry at all. On entry the
 * window goes from the function to the main scene, and the outcome goes back through the optional
 * detail object.
 */
#include "activities/ZRN_SignNodeEntrance.h"

#include "activities/ZRN_FunctionSign.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/windows/ZRN_Window.h"

#include <new>

ZRN_SignNodeEntrance::~ZRN_SignNodeEntrance() = default;

ZRN_SignNodeEntrance* ZRN_SignNodeEntrance::create(ZRN_Function* function)
{
    auto* entry = new (std::nothrow) ZRN_SignNodeEntrance();
    // The function is bound before initialised runs, so a refused entry can simply be deleted
    // here.
    if (entry && !entry->setFunctionInterface(function))
    {
        delete entry;
        return nullptr;
    }
    return initialised(entry);
}

bool ZRN_SignNodeEntrance::setFunctionInterface(ZRN_Function* function)
{
    if (!dynamic_cast<ZRN_FunctionSign*>(function))
        return false;
    return ZRN_NodeHoverEntry::setFunctionInterface(function);
}

void ZRN_SignNodeEntrance::onFinishedInitialize()
{
    bindFunctionItem();
    onResetWnd();
}

void ZRN_SignNodeEntrance::onEnterFunction(ZRN_ResultDetail* detail)
{
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    ZRN_Function* function = getTargetFunction();
    // A missing scene, a missing function and a window that could not be built all end in the same
    // failure branch.
    ZRN_Window* calendar = scene && function ? function->createMainWindow(nullptr) : nullptr;
    if (!calendar)
    {
        if (detail)
            detail->setDetail(1, "");
        return;
    }
    scene->pushDetailWindow(calendar);
    if (detail)
        detail->setDetail(0, "");
}
