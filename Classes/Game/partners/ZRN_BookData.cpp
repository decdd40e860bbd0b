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
    if (!node || node->queryAttributeByName("id")->length() == 0)
        return false;
    m_nTid = static_cast<uint16_t>(node->queryAttributeByName("id")->uintValue());
    m_nStatus = static_cast<uint8_t>(node->queryAttributeByName("Activata")->uintValue());
    const engine::RefString* isNew = node->queryAttributeByName("isnew");
    m_bNew = isNew->boolValue() || isNew->intValue() != 0;
    return true;
}
