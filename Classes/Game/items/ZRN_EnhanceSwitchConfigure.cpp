/*
 * Loads a small XML table into a map sorted by index, so a walk over it runs from the lowest index
 * up.
 */
#include "items/ZRN_EnhanceSwitchConfigure.h"

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

#include <tinyxml2.h>

bool ZRN_EnhanceSwitchConfigure::load()
{
    destroy();
    // The document owns the elements, so this pointer must live until the loop below ends.
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return false;
    for (const tinyxml2::XMLElement* row = root->FirstChildElement("enhance"); row;
         row = row->NextSiblingElement("enhance"))
        m_mSwitches.emplace(static_cast<uint8_t>(ZRN_XmlRow(row).UnsignedAttribute("id")),
                            static_cast<uint16_t>(ZRN_XmlRow(row).UnsignedAttribute("switch")));
    return true;
}

void ZRN_EnhanceSwitchConfigure::destroy()
{
    m_mSwitches.clear();
}

bool ZRN_EnhanceSwitchConfigure::getCount(uint8_t index, uint16_t& count) const
{
    const auto found = m_mSwitches.find(index);
    if (found == m_mSwitches.end())
        return false;
    // Written only on a hit, so a caller may preset a default and ignore the result.
    count = found->second;
    return true;
}
