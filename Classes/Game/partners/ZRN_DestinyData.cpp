/*
 * Loads the bonds into a reference-counted list and serves them by id through a linear search;
 * lookups before a load, or after destroy, give null.
 */
#include "partners/ZRN_DestinyData.h"

#include "base/RefPtr.h"
#include "framework/tables/ZRN_XmlFile.h"

ZRN_DestinyData::ZRN_DestinyData() = default;

ZRN_DestinyData::~ZRN_DestinyData() = default;

bool ZRN_DestinyData::load()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    // Returning before the clear keeps the bonds of an earlier load.
    if (!root)
        return false;
    m_vDestinys.clear();
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("destiny"); element;
         element = element->NextSiblingElement("destiny"))
    {
        // adopt takes over the reference from new, so a row that readXmlData refuses is freed
        // here.
        auto destiny = engine::RefPtr<ZRN_PartnerDestiny>::adopt(new ZRN_PartnerDestiny());
        if (destiny->readXmlData(element))
            m_vDestinys.pushBack(destiny.get());
    }
    return true;
}

void ZRN_DestinyData::destroy()
{
    m_vDestinys.clear();
}

ZRN_PartnerDestiny* ZRN_DestinyData::getPartnerDestiny(uint16_t id) const
{
    for (ZRN_PartnerDestiny* destiny : m_vDestinys)
        if (destiny->getID() == id)
            return destiny;
    return nullptr;
}
