#include "account/ZRN_PayModule.h"

#include "account/ZRN_PayTemplate.h"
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
        payTemplate->release();
    }
    if (const tinyxml2::XMLElement* firstPay = root->FirstChildElement("firstPay"))
        ZRN_XmlData::queryStringAttribute(firstPay, "desc", m_strFirstPayDesc);
    m_nMonthCard25 = root->UnsignedAttribute("monthecard25", 0);
    m_nMonthCard50 = root->UnsignedAttribute("monthecard50", 0);
    return true;
}

// Orders carry the player's record and the selected zone, which the payment screens bring;
// until then no order is built and the bridge reports the tier as unknown.
bool ZRN_PayModule::payString(int, std::string&)
{
    return false;
}

bool ZRN_PayModule::payMonthCard25String(std::string&)
{
    return false;
}

bool ZRN_PayModule::payMonthCard50String(std::string&)
{
    return false;
}

ZRN_PayTemplate* ZRN_PayModule::getPayTemplate(int payId) const
{
    for (ZRN_PayTemplate* payTemplate : m_vPayTemplates)
        if (payTemplate->getID() == static_cast<uint32_t>(payId))
            return payTemplate;
    return nullptr;
}
