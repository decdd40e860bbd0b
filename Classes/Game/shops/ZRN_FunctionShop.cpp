#include "shops/ZRN_FunctionShop.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_FunctionTreasureShop.h"

ZRN_FunctionShop::ZRN_FunctionShop()
    : m_pItemShop(ZRN_FunctionManager::getInstance()->registerFunction<ZRN_FunctionItemShop>()),
      m_pBadgeShop(ZRN_FunctionManager::getInstance()->registerFunction<ZRN_FunctionBadgeShop>()),
      m_pTreasureShop(ZRN_FunctionManager::getInstance()->registerFunction<ZRN_FunctionTreasureShop>())
{
}

ZRN_FunctionShop::~ZRN_FunctionShop() = default;

ZRN_Window* ZRN_FunctionShop::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionShop::createEntrance()
{
    return nullptr;
}
