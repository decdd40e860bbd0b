/*
 * Gives feature controllers their default behaviour: empty event hooks, no red dot, a level test
 * and the standard way into the main window. enter() finds the installed window host, has the
 * subclass build the window, then hands it to the host and reports the outcome.
 */
#include "framework/functions/ZRN_Function.h"

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/functions/ZRN_FunctionWindowHost.h"
#include "framework/windows/ZRN_Window.h"
#include "framework/functions/ZRN_RoleLevelSource.h"

ZRN_Function::ZRN_Function() = default;

ZRN_Function::~ZRN_Function() = default;

void ZRN_Function::onMsgDeliver(int, ZRN_MsgBuffer*) {}

bool ZRN_Function::getIsOpened()
{
    const ZRN_FunctionItem* item = ZRN_FunctionConfigure::getInstance()->queryFunctionItemByType(getFunctionType());
    // A type without a row counts as open here, whereas ZRN_EntranceGate::isOpen() treats a
    // missing row as closed.
    return !item || ZRN_RoleLevelSource::level() >= item->getNeedLevel();
}

void ZRN_Function::onDayPassed() {}

bool ZRN_Function::activated()
{
    return false;
}

bool ZRN_Function::enter(engine::Ref*, void* data, ZRN_ResultDetail* detail, bool replace)
{
    // Records the failure when the caller gave a detail, and returns false either way. Codes are
    // -1 for no host, -2 for no window and -3 for a refused replacement; success uses 0.
    auto fail = [detail](int code, const char* text) {
        if (detail)
            detail->setDetail(code, text);
        return false;
    };
    ZRN_FunctionWindowHost* scene = ZRN_FunctionWindowHost::installed();
    // The host is checked before the window is built, so no window is created without a place to
    // show it.
    if (!scene)
        return fail(-1, "不在当前功能的场景");
    ZRN_Window* window = createMainWindow(data);
    if (!window)
        return fail(-2, "功能窗口创建失败");
    if (replace)
    {
        if (!scene->replaceFunctionWindow(window))
            return fail(-3, "替换功能窗口失败");
    }
    else
    {
        scene->pushFunctionWindow(window);
    }
    if (detail)
        detail->setDetail(0, "进入功能界面");
    return true;
}

void ZRN_Function::onRoleLevelUp(uint32_t) {}

void ZRN_Function::onRoleVipLevelChanged(uint32_t) {}
