/*
 * Fills five tables from one XML document through a shared row walker and answers lookups from
 * them until the next load or destroy. The item and default tables hold comma-separated id lists
 * as text; waysOf turns such a list into way records through findWay, and
 * createCollectionListPanel lays those out as rows. Because load replaces the way records, plain
 * pointers from findWay and waysOf must not be kept across a reload. The return memo lives beside
 * the tables, is not touched by load or destroy, and is checked against the inventory whenever
 * getItemData reads it.
 */
#include "items/ZRN_ItemCollection.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"
#include "scene/Node.h"
#include "items/ZRN_CollectionInfo.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemNodeCollect.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"

namespace
{
// Calls visit on every element of the two-step path below the root.
template <class Visit>
void eachRow(const tinyxml2::XMLElement* root, const char* group, const char* name, Visit visit)
{
    // A missing group leaves the loop without a start row, so its table stays empty and load still
    // succeeds.
    const tinyxml2::XMLElement* holder = root->FirstChildElement(group);
    for (const tinyxml2::XMLElement* row = holder ? holder->FirstChildElement(name) : nullptr; row;
         row = row->NextSiblingElement(name))
        visit(row);
}

template <class Key>
std::string lookUp(const std::map<Key, std::string>& table, Key key)
{
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}
} // namespace

bool ZRN_ItemCollection::load()
{
    // Emptying first matters because emplace keeps an existing key and the vectors append; a
    // failed read therefore leaves empty tables, not old ones.
    destroy();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return false;
    eachRow(root, "items", "item", [this](const tinyxml2::XMLElement* row) {
        m_mItemWays.emplace(static_cast<uint16_t>(ZRN_XmlRow(row).UnsignedAttribute("id")), ZRN_XmlRow(row).TextAttribute("pro"));
    });
    eachRow(root, "default", "item", [this](const tinyxml2::XMLElement* row) {
        m_mDefaultWays.emplace(static_cast<uint16_t>(ZRN_XmlRow(row).UnsignedAttribute("id")), ZRN_XmlRow(row).TextAttribute("pro"));
    });
    eachRow(root, "res", "product", [this](const tinyxml2::XMLElement* row) {
        m_mIcons.emplace(ZRN_XmlRow(row).IntAttribute("id"), ZRN_XmlRow(row).TextAttribute("res"));
    });
    eachRow(root, "ways", "way", [this](const tinyxml2::XMLElement* row) {
        auto way = std::make_shared<ZRN_CollectionInfo>();
        way->readXmlData(row);
        m_vWays.push_back(way);
    });
    eachRow(root, "debris", "item",
            [this](const tinyxml2::XMLElement* row) { m_vDebrisProducts.push_back(ZRN_XmlRow(row).TextAttribute("pro")); });
    return true;
}

void ZRN_ItemCollection::destroy()
{
    m_vWays.clear();
    m_mItemWays.clear();
    m_mDefaultWays.clear();
    m_mIcons.clear();
    m_vDebrisProducts.clear();
}

const ZRN_CollectionInfo* ZRN_ItemCollection::findWay(uint16_t wayId) const
{
    for (const std::shared_ptr<ZRN_CollectionInfo>& way : m_vWays)
        if (way->getwayID() == wayId)
            return way.get();
    return nullptr;
}

std::string ZRN_ItemCollection::getItemProduct(uint16_t itemId) const
{
    return lookUp(m_mItemWays, itemId);
}

std::string ZRN_ItemCollection::getDefaultProduct(uint16_t itemId) const
{
    return lookUp(m_mDefaultWays, itemId);
}

std::string ZRN_ItemCollection::getProductRes(int functionId) const
{
    const auto found = m_mIcons.find(functionId);
    return found == m_mIcons.end() ? std::string(kNoTexture) : found->second;
}

std::string ZRN_ItemCollection::getDebrisProduct(uint16_t index) const
{
    // Index 1 is the first entry: with 3 entries, 1 to 3 map to slots 0 to 2, while 0 and 4 give
    // an empty text.
    if (index == 0 || index > m_vDebrisProducts.size())
        return std::string();
    return m_vDebrisProducts[index - 1];
}

uint16_t ZRN_ItemCollection::getDefaultItemID(uint8_t type) const
{
    if (!ZRN_ItemTemplateData::hasInstance())
        return 0;
    const ZRN_ItemTemplateData* templates = ZRN_ItemTemplateData::getInstance();
    // The map walks its ids in ascending order, so the first match is the smallest; ids without a
    // template are passed over.
    for (const auto& row : m_mDefaultWays)
    {
        const ZRN_ItemTemplate* item = templates->getItemTemplate(row.first);
        if (item && item->getType() == type)
            return row.first;
    }
    return 0;
}

std::vector<const ZRN_CollectionInfo*> ZRN_ItemCollection::waysOf(const std::string& wayList) const
{
    std::vector<const ZRN_CollectionInfo*> ways;
    std::stringstream parts(wayList);
    std::string part;
    while (std::getline(parts, part, ','))
    {
        // A list such as "3,,7" yields the parts 3, nothing and 7; the empty part is skipped.
        if (part.empty())
            continue;
        const long id = std::strtol(part.c_str(), nullptr, 10);
        // The range test keeps a value such as 65537 from wrapping to way 1 in the cast below.
        if (id < 0 || id > 0xffff)
            continue;
        if (const ZRN_CollectionInfo* way = findWay(static_cast<uint16_t>(id)))
            ways.push_back(way);
    }
    return ways;
}

engine::Node* ZRN_ItemCollection::createCollectionListPanel(uint16_t itemId, int, bool useDefault) const
{
    engine::Node* panel = engine::Node::create();
    std::vector<ZRN_ItemNodeCollect*> rows;
    for (const ZRN_CollectionInfo* way : waysOf(useDefault ? getDefaultProduct(itemId) : getItemProduct(itemId)))
    {
        // The row is given the shared pointer, while waysOf hands out plain ones, so the owning
        // entry is found again by its address.
        const auto shared = std::find_if(m_vWays.begin(), m_vWays.end(),
                                         [way](const std::shared_ptr<ZRN_CollectionInfo>& entry) { return entry.get() == way; });
        ZRN_ItemNodeCollect* row = ZRN_ItemNodeCollect::create(0);
        if (!row || shared == m_vWays.end())
            continue;
        row->setTargetCollectPlace(*shared);
        panel->addChild(row);
        rows.push_back(row);
    }
    if (rows.empty())
        return panel;
    const engine::Size size = ZRN_ItemNodeCollect::getNodeSize(0);
    const float count = static_cast<float>(rows.size());
    panel->setAnchorPoint(engine::Vec2(0, 0));
    panel->setContentSize(engine::Size(size.width, count * size.height));
    // The y axis points up, so the first row gets the highest place: with 3 rows of height 100 the
    // centres lie at 250, 150 and 50.
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k]->setPosition(
            engine::Vec2(size.width / 2, (count - 1 - static_cast<float>(k)) * size.height + size.height / 2));
    return panel;
}

ZRN_ItemData* ZRN_ItemCollection::getItemData()
{
    if (!m_bMemoItem)
        return nullptr;
    ZRN_ItemData* item = ZRN_ItemDataCenter::hasInstance()
                             ? ZRN_ItemDataCenter::getInstance()->queryItemByUid(m_nMemoUid)
                             : nullptr;
    // The template id is compared as well, so an item that now carries the uid but is of another
    // kind does not count as the remembered one.
    if (!item || item->getTypeID() != m_nMemoTemplate)
    {
        setItemData(nullptr);
        m_nMemoFunction = 0;
        return nullptr;
    }
    return item;
}

void ZRN_ItemCollection::setItemData(ZRN_ItemData* item)
{
    m_bMemoItem = item != nullptr;
    m_nMemoUid = item ? item->getUid() : 0;
    m_nMemoTemplate = item ? item->getTypeID() : 0;
}
