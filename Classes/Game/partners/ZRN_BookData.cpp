/*
 * Fills a handbook entry from its XML node, checking the id before any field is changed, so a
 * refused node leaves the entry as it was.
 */
#include "partners/ZRN_BookData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_BookData::ZRN_BookData()
    : m_nTid(0), m_nStatus(0), m_bNew(false)
{
}

ZRN_BookData::~ZRN_BookData() = default;

bool ZRN_BookData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node || node->attributeText("id").size() == 0)
        return false;
    m_nTid = static_cast<uint16_t>(node->uintAttribute("id"));
    m_nStatus = static_cast<uint8_t>(node->uintAttribute("Activata"));
    const std::string& isNew = node->attributeText("isnew");
    // The mark counts as set when its text reads as true or as a nonzero number.
    m_bNew = engine::RefString::toBool(isNew) || engine::RefString::toInt(isNew) != 0;
    return true;
}
