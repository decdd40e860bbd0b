/*
 * Loads the recharge tiers and the month cards' pay ids from the table, and turns a chosen tier or
 * card into the JSON text of an order. initPay has to run first: before it payString finds no tier
 * and the card orders carry pay id 0. The cards' prices do not come from the table but from the
 * recharge function's month card info, looked up at each call. The order methods all end in
 * orderJson, which reads the player and the selected zone at that moment.
 */
#include "account/ZRN_PayModule.h"

#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_MonthCardInfo.h"
#include "account/ZRN_PayTemplate.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_RoleData.h"

#include <json/value.h>
#include <json/writer.h>
#include "framework/tables/ZRN_XmlFile.h"

ZRN_PayModule::ZRN_PayModule()
    : m_strFileName("config/shop/paylist.xml")
    , m_nMonthCard25(0)
    , m_nMonthCard50(0)
{
}

ZRN_PayModule::~ZRN_PayModule() = default;

void ZRN_PayModule::onPayCancel(const std::string&)
{
}

void ZRN_PayModule::onPayFail(const std::string&)
{
}

bool ZRN_PayModule::initPay()
{
    // Cleared before the file is read, so a failed reload leaves no tiers, while the card ids and
    // the first-pay text keep their former values.
    m_vPayTemplates.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(m_strFileName);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (root == nullptr)
        return false;
    for (const tinyxml2::XMLElement* tier = root->FirstChildElement("pay"); tier != nullptr;
         tier = tier->NextSiblingElement("pay"))
    {
        ZRN_PayTemplate* payTemplate = new ZRN_PayTemplate();
        if (payTemplate->readXmlData(tier))
            m_vPayTemplates.pushBack(payTemplate);
        // Gives up the reference that came with new; the list holds its own, and a tier that could
        // not be read is freed here.
        payTemplate->release();
    }
    if (const tinyxml2::XMLElement* firstPay = root->FirstChildElement("firstPay"))
        ZRN_XmlData::queryStringAttribute(firstPay, "desc", m_strFirstPayDesc);
    // The attribute names must match the table letter for letter, "monthe" included; a missing one
    // gives 0.
    m_nMonthCard25 = root->UnsignedAttribute("monthecard25", 0);
    m_nMonthCard50 = root->UnsignedAttribute("monthecard50", 0);
    return true;
}

std::string ZRN_PayModule::orderJson(uint32_t amount, uint32_t payId, const std::string& goodsName)
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    const ZRN_ServerZoneDetail* zone = ZRN_ServerList::getInstance()->getSelectedServerZone();
    Json::Value order(Json::objectValue);
    order["amount"] = amount;
    // Bought and bonus gold are sent as one sum: 300 and 50 give 350.
    order["balance"] = role->getGold() + role->getGoldBonus();
    order["vip"] = role->getVipLevel();
    order["level"] = role->getLevel();
    order["name"] = role->getRoleName();
    order["roleID"] = role->getRoleID();
    order["payId"] = payId;
    order["goodsName"] = goodsName;
    order["server"] = zone != nullptr ? zone->getServerName() : std::string("Unknow");
    if (zone != nullptr)
        order["serverid"] = zone->getServerID();
    else
        order["serverid"] = "0";
    // Json::Value keeps its members sorted by key, so the order of the assignments above does not
    // show in the text.
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "\t";
    return Json::writeString(writer, order);
}

bool ZRN_PayModule::payString(int payId, std::string& out)
{
    const ZRN_PayTemplate* tier = getPayTemplate(payId);
    if (tier == nullptr)
        return false;
    // A tier priced 30 gives amount 30 and the goods name "30元档充值".
    out = orderJson(tier->getPrice(), tier->getID(), std::to_string(tier->getPrice()) + "元档充值");
    return true;
}

namespace
{
const ZRN_MonthCardInfo* monthCards()
{
    // The cast yields null both for a function not found and for one of another type; the callers
    // then return false and leave out unchanged.
    const auto* recharge = dynamic_cast<const ZRN_FunctionRechargeShop*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionRechargeShop::kFunctionType));
    return recharge != nullptr ? recharge->getMonthCardInfo() : nullptr;
}
} // namespace

bool ZRN_PayModule::payMonthCard25String(std::string& out)
{
    const ZRN_MonthCardInfo* cards = monthCards();
    if (cards == nullptr)
        return false;
    // A signed price below 0 is no price.
    const uint32_t price = cards->getCardPrice25() > 0 ? static_cast<uint32_t>(cards->getCardPrice25()) : 0;
    // The goods name is fixed text and does not follow the price in the card info.
    out = orderJson(price, m_nMonthCard25, "25元月卡");
    return true;
}

bool ZRN_PayModule::payMonthCard50String(std::string& out)
{
    const ZRN_MonthCardInfo* cards = monthCards();
    if (cards == nullptr)
        return false;
    out = orderJson(cards->getCardPrice50(), m_nMonthCard50, "50元月卡");
    return true;
}

ZRN_PayTemplate* ZRN_PayModule::getPayTemplate(int payId) const
{
    // Tiers are searched in table order, so the earlier of two equal ids wins. A negative payId
    // turns into a large unsigned number.
    for (ZRN_PayTemplate* payTemplate : m_vPayTemplates)
        if (payTemplate->getID() == static_cast<uint32_t>(payId))
            return payTemplate;
    return nullptr;
}
