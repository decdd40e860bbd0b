/*
 * Fills one mail text record from a converted XML node and offers its 16-bit id as the lookup key.
 */
#include "framework/tables/ZRN_EmailContent.h"

#include "framework/tables/ZRN_XmlNode.h"

ZRN_EmailContent::ZRN_EmailContent()
    : m_nTid(0)
{
}

ZRN_EmailContent::~ZRN_EmailContent() = default;

bool ZRN_EmailContent::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    // Only the low 16 bits are kept, so 65537 would become key 1.
    m_nTid = static_cast<uint16_t>(node->uintAttribute("tid"));
    m_strDesc = node->attributeText("des");
    return true;
}

int ZRN_EmailContent::getKey() const
{
    return m_nTid;
}
