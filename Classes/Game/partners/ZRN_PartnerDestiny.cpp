/*
 * Loads one bond record from XML and answers queries on it. The two readers fill the same fields,
 * one from a tinyxml2 element and one from a ZRN_XmlNode tree, so a change to the format belongs
 * in both. Each reads the scalars first and then rebuilds the attribute list, from which
 * getDestinyEffectString makes its text.
 */
#include "partners/ZRN_PartnerDestiny.h"

#include <algorithm>
#include <string>

#include "base/RefPtr.h"
#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

namespace
{
std::string needName(int index)
{
    // Names count from 1 and slots from 0: index 0 gives "destinyNeed1", index 5 "destinyNeed6".
    return "destinyNeed" + std::to_string(index + 1);
}
} // namespace

ZRN_PartnerDestiny::ZRN_PartnerDestiny() : m_nID(0), m_nType(0), m_nNeeds{}
{
}

ZRN_PartnerDestiny::~ZRN_PartnerDestiny() = default;

bool ZRN_PartnerDestiny::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nID = static_cast<uint16_t>(row.UnsignedAttribute("destinyID", 0));
    m_nType = static_cast<uint8_t>(row.UnsignedAttribute("destinyType", 0));
    queryStringAttribute(row, "destinyName", m_strName);
    for (int i = 0; i < kNeeds; ++i)
        m_nNeeds[i] = static_cast<uint16_t>(row.UnsignedAttribute(needName(i).c_str(), 0));
    queryStringAttribute(row, "description", m_strDescription);
    // Cleared first, so reading into a used object replaces its attributes instead of adding to
    // them.
    m_vAttributes.clear();
    for (const tinyxml2::XMLElement* item = element->FirstChildElement("Attribute"); item;
         item = item->NextSiblingElement("Attribute"))
    {
        // The RefPtr takes over the reference from new, so an attribute that fails to read is
        // released on leaving the loop.
        auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute());
        if (!attribute->readXmlData(item))
            break;
        m_vAttributes.pushBack(attribute.get());
    }
    return true;
}

bool ZRN_PartnerDestiny::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    auto number = [node](const std::string& name) { return node->uintAttribute(name); };
    m_nID = static_cast<uint16_t>(number("destinyID"));
    m_nType = static_cast<uint8_t>(number("destinyType"));
    m_strName = node->attributeText("destinyName");
    for (int i = 0; i < kNeeds; ++i)
        m_nNeeds[i] = static_cast<uint16_t>(number(needName(i)));
    m_strDescription = node->attributeText("description");
    m_vAttributes.clear();
    // The visitor has no break, so this flag stands in for it: after the first failure the
    // remaining items are neither read nor added.
    bool failed = false;
    ZRN_XmlNode::visitNodesByPath(node->getChilden(), "Attribute", [&](ZRN_XmlNode* item) {
        auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute());
        failed = failed || !attribute->readXmlNode(item);
        if (!failed)
            m_vAttributes.pushBack(attribute.get());
    });
    return true;
}

void ZRN_PartnerDestiny::getNeedOption(uint16_t out[kNeeds]) const
{
    std::copy(m_nNeeds, m_nNeeds + kNeeds, out);
}

bool ZRN_PartnerDestiny::getDestinyEffectString(std::string& out) const
{
    for (const ZRN_Attribute* attribute : m_vAttributes)
    {
        const float value = attribute->getValue();
        // Negative values become 0 before the cast, since converting them to unsigned is
        // undefined. A value of 0.9 is skipped, 1550 gives "15%", and 50 is still listed, as "0%".
        const unsigned whole = value > 0.f ? static_cast<unsigned>(value) : 0u;
        if (whole == 0)
            continue;
        out += attribute->getName() + "加成" + std::to_string(whole / 100) + "%";
    }
    return true;
}
