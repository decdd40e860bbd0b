/*
 * Loads the item tables and answers lookups on them: templates by id, type icons, experience items
 * and upgrade costs. load runs three separate loaders, each of which empties its own data before
 * reading, so a file that fails leaves its lookups empty while the others still work. Upgrade
 * costs sit in two maps that share one memory arena and one key made of star and level. The object
 * also registers itself as the template source for one kind of reward for as long as it lives.
 */
#include "items/ZRN_ItemTemplateData.h"

#include <cstdlib>
#include <cstring>

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"
#include "framework/tables/ZRN_XmlValue.h"
#include "items/ZRN_ExpCardData.h"

namespace
{
constexpr uint8_t kItemReward = 1;
constexpr int kStars = 6;
} // namespace

ZRN_ItemTemplateData::ZRN_ItemTemplateData()
    : m_pExpItems(engine::RefArray::create())
{
    ZRN_RewardTemplateSource::install(kItemReward, this);
}

ZRN_ItemTemplateData::~ZRN_ItemTemplateData()
{
    // Withdrawing the registration keeps the reward source from being left with a pointer to a
    // destroyed object.
    ZRN_RewardTemplateSource::uninstall(kItemReward, this);
}

bool ZRN_ItemTemplateData::load()
{
    // Each result is stored before they are combined, because chaining the calls with && would
    // skip the later tables after the first failure.
    const bool templates = loadTemplates();
    const bool expItems = loadExpItems();
    const bool costs = loadCosts();
    return templates && expItems && costs;
}

void ZRN_ItemTemplateData::destroy()
{
    // Only the templates go here; the loaders clear the type icons, experience items and costs
    // themselves. The map's hold on each template ends, so pointers from getItemTemplate should
    // not be used past this point.
    m_mTemplates.clear();
}

bool ZRN_ItemTemplateData::loadTemplates()
{
    destroy();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kItemFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    // The icons are cleared before the root is checked, so a failed read does not leave old icons
    // beside an empty template map.
    m_mTypeIcons.clear();
    if (!root)
        return false;
    m_mTemplates.reserve(ZRN_XmlFile::countChildElements(root, "Item"));
    for (const tinyxml2::XMLElement* row = root->FirstChildElement("Item"); row;
         row = row->NextSiblingElement("Item"))
    {
        auto item = engine::RefPtr<ZRN_ItemTemplate>::adopt(new ZRN_ItemTemplate());
        item->readTinyXmlElement(row);
        // The row must be read first, as it supplies the key. emplace does not overwrite, so the
        // first row with an id wins.
        m_mTemplates.emplace(item->getTypeId(), item);
    }
    ZRN_XmlFile::readNodes4Tinyxml2Data(root->FirstChildElement("description"), "itemtype|item",
                                        [this](const tinyxml2::XMLElement* row) {
                                            const char* desc = row->Attribute("desc");
                                            // Rows without a "desc" are left out. The type is
                                            // reduced to 0..255, so 257 is filed under 1.
                                            if (desc)
                                                m_mTypeIcons.emplace(
                                                    static_cast<uint16_t>(ZRN_XmlRow(row).UnsignedAttribute("type") % 256), desc);
                                            return true;
                                        });
    return true;
}

bool ZRN_ItemTemplateData::loadExpItems()
{
    m_pExpItems->removeAllObjects();
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(kExpFile);
    if (!file)
        return false;
    std::vector<ZRN_ExpCardData*> records;
    ZRN_XmlFile::readNodesByName<ZRN_ExpCardData, ZRN_ExpCardData>(file.get(), "data|exps|exp", records);
    for (ZRN_ExpCardData* record : records)
    {
        m_pExpItems->addObject(record);
        record->release();
    }
    return true;
}

void ZRN_ItemTemplateData::resetCosts(size_t rows)
{
    // Assigning fresh maps drops every node and bucket; only then may the arena let go.
    m_mCostsFirst = CostMap(&m_costArena);
    m_mCostsSecond = CostMap(&m_costArena);
    m_costArena.release();
    // Reserving waits until after the release because the maps take their memory from the arena.
    // Each row can add up to six entries, one for each star.
    m_mCostsFirst.reserve(rows * static_cast<size_t>(kStars));
    m_mCostsSecond.reserve(rows * static_cast<size_t>(kStars));
}

bool ZRN_ItemTemplateData::loadCosts()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kCostFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    // This runs even when the file has no root, so old costs do not survive a failed load.
    resetCosts(ZRN_XmlFile::countChildElements(root, "lv_cost"));
    if (!root)
        return false;
    for (const tinyxml2::XMLElement* row = root->FirstChildElement("lv_cost"); row;
         row = row->NextSiblingElement("lv_cost"))
        readCostRow(row);
    // A new object is made for each successful load, so whoever still shares the earlier one sees
    // no change in it.
    m_pEnhanceData = std::make_shared<ZRN_EquipEnhanceData>();
    m_pEnhanceData->readXmlData(root->FirstChildElement("enhance"));
    return true;
}

// "cost" k holds the costs of star k at the row's level: "first,second".
void ZRN_ItemTemplateData::readCostRow(const tinyxml2::XMLElement* row)
{
    const ZRN_XmlRow fields(row);
    const auto level = static_cast<uint16_t>(fields.UnsignedAttribute("lv"));
    static const char* const kNames[kStars] = {"cost1", "cost2", "cost3", "cost4", "cost5", "cost6"};
    for (int star = 1; star <= kStars; ++star)
    {
        const char* text = fields.Attribute(kNames[star - 1]);
        if (!text)
            continue;
        // Two parts between commas, a comma at the very end closing the last one; a number is read
        // up to the comma after it as it would be up to the part's end.
        const char* first = std::strchr(text, ',');
        const char* second = first ? std::strchr(first + 1, ',') : nullptr;
        // "10,20" and "10,20," pass; "10", "10," and "10,20,30" are skipped and leave that star
        // without a cost at this level.
        const bool two = first && (second ? second[1] == '\0' : first[1] != '\0');
        if (!two)
            continue;
        // The star fills the high byte and the level the low one: star 3 at level 5 gives 773.
        // Levels must stay below 256, or they would run into the next star's keys.
        // getEquipUpdateCost builds the same key, so the two must change together.
        const auto key = static_cast<uint16_t>(level + 256 * star);
        m_mCostsFirst.emplace(key, static_cast<uint32_t>(ZRN_XmlValue::leadingUnsigned(text)));
        m_mCostsSecond.emplace(key, static_cast<uint32_t>(ZRN_XmlValue::leadingUnsigned(first + 1)));
    }
}

ZRN_ItemTemplate* ZRN_ItemTemplateData::getItemTemplate(uint16_t id) const
{
    auto found = m_mTemplates.find(id);
    // The map keeps ownership; the caller gets a plain pointer, or null for an unknown id.
    return found == m_mTemplates.end() ? nullptr : found->second.get();
}

std::string ZRN_ItemTemplateData::getItemTypeIcon(uint16_t type) const
{
    auto found = m_mTypeIcons.find(type);
    return found == m_mTypeIcons.end() ? std::string() : found->second;
}

void ZRN_ItemTemplateData::getCostItemIDVector(std::vector<uint32_t>& ids) const
{
    ids.clear();
    // The ids come out in the order of the loaded records, with repeats kept.
    for (engine::Ref* object : *m_pExpItems)
        ids.push_back(static_cast<ZRN_ExpCardData*>(object)->getTid());
}

uint32_t ZRN_ItemTemplateData::getExpByTid(uint16_t id) const
{
    for (engine::Ref* object : *m_pExpItems)
    {
        auto* card = static_cast<ZRN_ExpCardData*>(object);
        if (card->getTid() == id)
            return card->getExp();
    }
    return 0;
}

uint32_t ZRN_ItemTemplateData::getEquipUpdateCost(uint8_t type, uint16_t level, uint16_t star) const
{
    const auto key = static_cast<uint16_t>(star * 256 + level);
    // Types 35 and 36 pay the first number of the pair and the other types the second: "10,20"
    // costs 10 for type 35 and 20 for type 2.
    const auto& costs = type == 35 || type == 36 ? m_mCostsFirst : m_mCostsSecond;
    auto found = costs.find(key);
    // A star and level without an entry cost 0, the same as an entry of 0.
    return found == costs.end() ? 0 : found->second;
}

bool ZRN_ItemTemplateData::queryRewardName(uint16_t id, std::string& name) const
{
    const ZRN_ItemTemplate* item = getItemTemplate(id);
    // An unknown id leaves name as the caller passed it.
    if (!item)
        return false;
    name = item->getName();
    return true;
}

bool ZRN_ItemTemplateData::isEquipOrPartner(uint16_t id) const
{
    const ZRN_ItemTemplate* item = getItemTemplate(id);
    // An unknown id counts as no equipment, and for a known one the template's type alone decides.
    return item != nullptr && item->getIsEquip();
}
