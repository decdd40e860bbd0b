/*
 * Fills a mail template record from a converted XML node, using one attribute for both of its
 * texts.
 */
#include "framework/tables/ZRN_EmailTemplete.h"

#include "framework/tables/ZRN_XmlNode.h"

ZRN_EmailTemplete::ZRN_EmailTemplete()
    : m_nTid(0)
{
}

ZRN_EmailTemplete::~ZRN_EmailTemplete() = default;

bool ZRN_EmailTemplete::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    // Ids above 65535 lose their high bits: 65536 becomes 0.
    m_nTid = static_cast<uint16_t>(node->uintAttribute("tid"));
    m_strTitle = node->attributeText("des");
    m_strContent = m_strTitle;
    return true;
}

int ZRN_EmailTemplete::getKey() const
{
    return m_nTid;
}
