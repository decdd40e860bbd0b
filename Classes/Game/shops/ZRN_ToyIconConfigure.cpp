/*
 * Reads the icon table into a map keyed by kind and answers lookups from it; a failed load leaves
 * the map empty, because the old entries go first.
 */
#include "shops/ZRN_ToyIconConfigure.h"

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

#include <tinyxml2.h>

bool ZRN_ToyIconConfigure::load()
{
    destroy();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return false;
    for (const tinyxml2::XMLElement* row = root->FirstChildElement("iconbg"); row;
         row = row->NextSiblingElement("iconbg"))
    {
        const ZRN_XmlRow attributes(row);
        // The type is cut to eight bits, so 256 lands on kind 0. emplace does not replace an
        // existing key.
        m_mIcons.emplace(static_cast<uint8_t>(attributes.IntAttribute("type")), attributes.TextAttribute("icon"));
    }
    return true;
}

void ZRN_ToyIconConfigure::destroy()
{
    m_mIcons.clear();
}

std::string ZRN_ToyIconConfigure::getIconByTpye(uint8_t type) const
{
    const auto found = m_mIcons.find(type);
    return found == m_mIcons.end() ? std::string() : found->second;
}
