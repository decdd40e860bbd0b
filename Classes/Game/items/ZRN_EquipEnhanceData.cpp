/*
 * Parses the refine costs and the attribute maxima, and answers lookups on them. Each maxima band
 * is stored under a packed integer key whose high bytes are star and type, so the map's order
 * groups the bands of one star and type and sorts them by level. The lookup depends on that order.
 */
#include "items/ZRN_EquipEnhanceData.h"

#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_XmlFile.h"

ZRN_EquipEnhanceData::ZRN_EquipEnhanceData()
    : m_nCostId(0)
    , m_nNeedItem{}
    , m_nNeedCoin{}
{
    // The fallback of getMaxAttribute: at(0) would throw without this entry.
    m_mMaxAttributes.emplace(0u, engine::RefArray::create());
}

ZRN_EquipEnhanceData::~ZRN_EquipEnhanceData() = default;

uint32_t ZRN_EquipEnhanceData::bandKey(uint32_t star, uint32_t type, uint32_t minLevel, uint32_t maxLevel)
{
    // Star 5, type 3, levels 1 to 40 give 0x05030128, which is 84082984.
    return (star << 24) + ((type % 256) << 16) + ((minLevel % 256) << 8) + (maxLevel % 256);
}

bool ZRN_EquipEnhanceData::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nCostId = static_cast<uint16_t>(row.UnsignedAttribute("costitem"));
    int mode = 0;
    for (const tinyxml2::XMLElement* item = element->FirstChildElement("item"); item && mode < kModes;
         item = item->NextSiblingElement("item"), ++mode)
    {
        m_nNeedItem[mode] = ZRN_XmlRow(item).UnsignedAttribute("need1");
        m_nNeedCoin[mode] = ZRN_XmlRow(item).UnsignedAttribute("need2");
    }
    const tinyxml2::XMLElement* max = element->FirstChildElement("max");
    for (const tinyxml2::XMLElement* band = max ? max->FirstChildElement("item") : nullptr; band;
         band = band->NextSiblingElement("item"))
    {
        const uint32_t key = bandKey(ZRN_XmlRow(band).UnsignedAttribute("star"), ZRN_XmlRow(band).UnsignedAttribute("Type"),
                                     ZRN_XmlRow(band).UnsignedAttribute("minl"), ZRN_XmlRow(band).UnsignedAttribute("maxl"));
        // The first band with a key wins, and an all-zero band cannot replace the fallback list.
        if (m_mMaxAttributes.count(key) != 0)
            continue;
        auto list = engine::RefPtr<engine::RefArray>(
            engine::RefArray::createWithCapacity(ZRN_XmlFile::countChildElements(band, "Attribute")));
        for (const tinyxml2::XMLElement* child = band->FirstChildElement("Attribute"); child;
             child = child->NextSiblingElement("Attribute"))
        {
            auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute());
            attribute->readXmlData(child);
            list->addObject(attribute.get());
        }
        m_mMaxAttributes.emplace(key, list);
    }
    return true;
}

uint32_t ZRN_EquipEnhanceData::getNeedItemNum(uint8_t index) const
{
    return index < kModes ? m_nNeedItem[index] : 0;
}

uint32_t ZRN_EquipEnhanceData::getNeedCoinNum(uint8_t index) const
{
    return index < kModes ? m_nNeedCoin[index] : 0;
}

engine::RefArray* ZRN_EquipEnhanceData::getMaxAttribute(uint8_t star, uint8_t type, uint8_t level) const
{
    // Dividing a key by 65536 drops both level bytes and leaves star * 256 + type, 1283 for star 5
    // and type 3. The bottom level is not compared: with bands 1-40 and 41-80, level 45 fails 40
    // >= 45 and takes the second.
    const uint32_t wanted = static_cast<uint32_t>(star) * 256 + type;
    for (const auto& [key, list] : m_mMaxAttributes)
    {
        if (key / 65536 == wanted && key % 256 >= level)
            return list.get();
    }
    return m_mMaxAttributes.at(0).get();
}
