/*
 * Looks up a supplement and opens its popup, or enters the recharge or shop function through the
 * function manager. The lookup and the parent check come before the popup is built.
 */
#include "adventure/ZRN_SupplementSystem.h"

#include "adventure/ZRN_SupplentmentLayerMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "scene/Node.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_ShopTemplateData.h"

bool ZRN_SupplementSystem::showSupplementWnd(engine::Node* parent, SupplementType type)
{
    const ZRN_SupplementItem* item =
        ZRN_ShopTemplateData::getInstance()->getSupplementItemByType(static_cast<uint8_t>(type));
    if (!item || !parent)
        return false;
    ZRN_SupplentmentLayerMain* window = ZRN_SupplentmentLayerMain::create();
    if (!window)
        return false;
    // Set before the popup joins the node, so it has its item from then on.
    window->setDetail(item, type);
    parent->addChild(window);
    return true;
}

void ZRN_SupplementSystem::goRechargeShop()
{
    ZRN_FunctionManager::getInstance()->enterFunction(kRechargeFunction, nullptr, nullptr, nullptr, true);
}

void ZRN_SupplementSystem::goItemShop()
{
    // A local object, so the pointer passed below is valid only until this method returns.
    ZRN_FunctionShop::EnterParameter parameter;
    parameter.page = kItemShopPage;
    ZRN_FunctionManager::getInstance()->enterFunction(kShopFunction, nullptr, &parameter, nullptr, true);
}
