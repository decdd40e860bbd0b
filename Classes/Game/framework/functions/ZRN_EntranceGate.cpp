/*
 * Decides whether a click on an entrance leads into a function or only to a message.
 * enterThroughGate() first runs checkOrExplain(), which compares levels through isOpen(), and asks
 * the function manager to enter the row's type only when that passes. functionItemOf() gives
 * callers the table row that the other methods take.
 */
#include "framework/functions/ZRN_EntranceGate.h"

#include <string>

#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/functions/ZRN_RoleLevelSource.h"

bool ZRN_EntranceGate::isOpen(const ZRN_FunctionItem* item)
{
    // Reaching the level exactly is enough: with a need level of 30, level 30 opens the function
    // and 29 does not.
    return item && ZRN_RoleLevelSource::level() >= item->getNeedLevel();
}

bool ZRN_EntranceGate::checkOrExplain(const ZRN_FunctionItem* item, bool fullWidth)
{
    if (!item)
    {
        ZRN_ResWindow::showMessage("没有开通的功能");
        return false;
    }
    if (isOpen(item))
        return true;
    const std::string text = std::to_string(item->getNeedLevel()) + "级开启" + item->getFunctionName() +
                             (fullWidth ? "，大侠快去提升等级吧！" : ",大侠快去提升等级吧!");
    ZRN_ResWindow::showMessage(text.c_str());
    return false;
}

void ZRN_EntranceGate::enterThroughGate(const ZRN_FunctionItem* item, engine::Ref* sender, bool fullWidth)
{
    if (!checkOrExplain(item, fullWidth))
        return;
    // A null row was already refused by the check above, so the row can be dereferenced from here
    // on.
    ZRN_ResultDetail detail;
    ZRN_FunctionManager::getInstance()->enterFunction(item->getFunctionType(), sender, nullptr, &detail, true);
}

ZRN_FunctionItem* ZRN_EntranceGate::functionItemOf(const ZRN_Function* function)
{
    if (!function)
        return nullptr;
    ZRN_FunctionConfigure* table = ZRN_FunctionConfigure::getInstance();
    // The sheets go into the cache before the row is returned, so a caller can look up the row's
    // pictures at once.
    table->loadResource2SpriteCache();
    return table->queryFunctionItemByType(function->getFunctionType());
}
