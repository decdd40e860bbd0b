/*
 * Loads the suit table from XML and answers lookups by id with a linear search. load runs init,
 * which walks the sibling rows and keeps the suits that ZRN_SuitTemplate::create returns. The
 * pointers handed out are borrowed from the list, so they end with destroy or a reload.
 */
#include "items/ZRN_SuitEquipmentData.h"

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlFile.h"
#include "items/ZRN_SuitTemplate.h"

bool ZRN_SuitEquipmentData::load()
{
    return init();
}

void ZRN_SuitEquipmentData::destroy()
{
    m_vSuits.clear();
}

bool ZRN_SuitEquipmentData::init()
{
    // Held for the whole walk, since tinyxml2 elements belong to their document.
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return false;
    const tinyxml2::XMLElement* holder = root->FirstChildElement("suits");
    // The root may itself be the "suits" element; then its own children are the rows.
    if (!holder && std::string(root->Name()) == "suits")
        holder = root;
    const tinyxml2::XMLElement* row = holder ? holder->FirstChildElement("set") : nullptr;
    if (!row)
        return true;
    m_vSuits.clear();
    for (; row; row = row->NextSiblingElement("set"))
    {
        if (std::shared_ptr<ZRN_SuitTemplate> suit = ZRN_SuitTemplate::create(row))
            m_vSuits.push_back(suit);
    }
    return true;
}

const ZRN_SuitTemplate* ZRN_SuitEquipmentData::getSuitTemplateBy(int id) const
{
    for (const std::shared_ptr<ZRN_SuitTemplate>& suit : m_vSuits)
        if (suit->getId() == id)
            return suit.get();
    return nullptr;
}
