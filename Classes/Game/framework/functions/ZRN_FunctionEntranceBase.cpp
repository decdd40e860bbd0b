/*
 * Links an entrance widget to a table row and lets that row decide how the widget looks and what
 * it enters. setFunctionInterface() has to come before bindFunctionItem(), which looks the row up
 * from the stored controller; until then the row is null, so a reset and a direct entry do
 * nothing. The row is borrowed and is not deleted here.
 */
#include "framework/functions/ZRN_FunctionEntranceBase.h"

#include "framework/functions/ZRN_EntranceGate.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/MenuItemImage.h"

ZRN_FunctionEntranceBase::ZRN_FunctionEntranceBase() : m_pFunctionItem(nullptr) {}

ZRN_FunctionEntranceBase::~ZRN_FunctionEntranceBase() = default;

bool ZRN_FunctionEntranceBase::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    return function != nullptr;
}

void ZRN_FunctionEntranceBase::onResetWnd()
{
    if (!m_pFunctionItem)
        return;
    if (ZRN_EntranceGate::isOpen(m_pFunctionItem))
        enable();
    else
        disable();
}

void ZRN_FunctionEntranceBase::bindFunctionItem()
{
    m_pFunctionItem = ZRN_EntranceGate::functionItemOf(m_pTargetFunction);
}

void ZRN_FunctionEntranceBase::enterThroughGate(bool fullWidth)
{
    ZRN_EntranceGate::enterThroughGate(m_pFunctionItem, this, fullWidth);
}

void ZRN_FunctionEntranceBase::enterFunction(ZRN_ResultDetail* detail, bool replace)
{
    if (m_pFunctionItem)
        ZRN_FunctionManager::getInstance()->enterFunction(m_pFunctionItem->getFunctionType(), this, nullptr, detail,
                                                          replace);
}

void ZRN_FunctionEntranceBase::showFrameOn(engine::MenuItemImage* item, const std::string& frameName)
{
    if (!item)
        return;
    // The frame comes from the cache by name, so the picture that holds it has to be loaded before
    // this call; otherwise the item keeps its old look.
    engine::SpriteFrame* frame = NSGameHelper::createSpriteFrameWithFrameCache(frameName.c_str());
    if (!frame)
        return;
    item->setNormalSpriteFrame(frame);
    item->setSelectedSpriteFrame(frame);
    item->setDisabledSpriteFrame(frame);
}
