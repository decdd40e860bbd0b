/*
 * Loads the partner tables from four XML files and answers lookups and bonus calculations from
 * them. load() runs the card, fate, experience and talent loaders, which fill ref-counted rows
 * held in a map or in vectors. The lookups hand out plain pointers to those rows, null when
 * nothing matches. The bonus methods collect talent or fate attributes into a caller's list
 * holding one addition per attribute type, so several sources can be summed into the same list.
 * The object also registers itself as the reward name source for partners for as long as it lives.
 */
#include "partners/ZRN_PartnerTemplateData.h"

#include "framework/tables/ZRN_AttributeAddtion.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

namespace
{
using Addtions = ZRN_PartnerTemplateData::Addtions;

// The addition of the type in the list, appended when there is none.
ZRN_AttributeAddtion& addtionOfType(Addtions& addtions, uint8_t type)
{
    // The list holds shared pointers, so the returned reference stays valid when a later push_back
    // moves the vector's storage.
    for (const auto& addtion : addtions)
        if (addtion->getType() == type)
            return *addtion;
    addtions.push_back(std::make_shared<ZRN_AttributeAddtion>(type));
    return *addtions.back();
}

const tinyxml2::XMLElement* rootOf(const std::shared_ptr<tinyxml2::XMLDocument>& document)
{
    // Null stands both for a file that could not be read and for a document without a root
    // element, so the loaders need one test.
    return document ? document->RootElement() : nullptr;
}

// Reads every child element of that name into a new row and appends it.
template <class Row> void readRows(const tinyxml2::XMLElement* root, const char* name, engine::RefVector<Row>& rows)
{
    // Rows are added behind those already there, so the room is counted on top of the current
    // size; a loader that wants a fresh table clears it first.
    rows.reserve(rows.size() + ZRN_XmlFile::countChildElements(root, name));
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(name); element;
         element = element->NextSiblingElement(name))
    {
        // The RefPtr takes over the reference that new created, so a row whose reader returns
        // false is let go at the end of the turn and not leaked.
        auto row = engine::RefPtr<Row>::adopt(new Row());
        if (row->readXmlData(element))
            rows.pushBack(row.get());
    }
}

// Walks the rows in file order and compares the getter's result with the key, so of two rows with
// the same key only the first is found. The row still belongs to the vector: a caller that keeps
// the pointer across a reload needs its own reference.
template <class Row, class Key, class Get>
Row* findRow(const engine::RefVector<Row>& rows, Key key, Get get)
{
    for (Row* row : rows)
        if ((row->*get)() == key)
            return row;
    return nullptr;
}

// The constructor and the destructor must pass the same kind, or the registration would outlive
// the object.
constexpr uint8_t kPartnerReward = 2;
} // namespace

ZRN_PartnerTemplateData::ZRN_PartnerTemplateData() : m_nMaxFateLevel(0), m_nMaxLevel(0), m_nFateCostID(0)
{
    // Registration happens before any table is loaded; until then the template map is empty and
    // queryRewardName answers false.
    ZRN_RewardTemplateSource::install(kPartnerReward, this);
}

ZRN_PartnerTemplateData::~ZRN_PartnerTemplateData()
{
    // Passes this object along with the kind, so the entry being withdrawn is the one made by the
    // constructor.
    ZRN_RewardTemplateSource::uninstall(kPartnerReward, this);
}

bool ZRN_PartnerTemplateData::load()
{
    // The card result is kept while the other three loaders run regardless. Their results are
    // dropped: without a fate file load() can still return true, and fate lookups then give null.
    const bool cards = loadCardData();
    loadFateData();
    loadExpData();
    loadTalents();
    return cards;
}

void ZRN_PartnerTemplateData::destroy()
{
    // Template, fate and level pointers handed out earlier must not be used after this unless
    // their holder took a reference.
    m_mTemplates.clear();
    m_vFates.clear();
    m_vLevels.clear();
    m_vCostItems.clear();
}

std::string ZRN_PartnerTemplateData::getPartnerMustKillName(uint16_t typeId) const
{
    const ZRN_PartnerTemplate* partner = getPartnerTemplate(typeId);
    return partner ? partner->getMustKillName() : std::string();
}

ZRN_PartnerTemplate* ZRN_PartnerTemplateData::getPartnerTemplate(uint16_t typeId) const
{
    auto found = m_mTemplates.find(typeId);
    return found == m_mTemplates.end() ? nullptr : found->second.get();
}

ZRN_PartnerExp* ZRN_PartnerTemplateData::getPartnerExpByLevel(uint16_t level) const
{
    return findRow(m_vLevels, level, &ZRN_PartnerExp::getLevel);
}

ZRN_PartnerFate* ZRN_PartnerTemplateData::getPartnerFateByFateLevel(uint16_t fateLevel) const
{
    return findRow(m_vFates, fateLevel, &ZRN_PartnerFate::getLevel);
}

ZRN_PartnerTalent* ZRN_PartnerTemplateData::getPartnerTalentById(uint16_t talentId) const
{
    return findRow(m_vTalents, talentId, &ZRN_PartnerTalent::getTalentId);
}

uint64_t ZRN_PartnerTemplateData::getExpUntilLevel(uint16_t level, uint8_t star) const
{
    uint64_t sum = 0;
    // Tests every row, so the file order does not matter. With rows 1, 2 and 3 costing 100, 200
    // and 300 at the star, level 3 gives 100 + 200 = 300 and level 1 gives 0.
    for (const ZRN_PartnerExp* row : m_vLevels)
        if (row->getLevel() < level)
            sum += row->getExpByStar(star);
    return sum;
}

std::string ZRN_PartnerTemplateData::getPartnerTypeRes(uint8_t type) const
{
    auto found = m_mPartnerTypes.find(type);
    return found == m_mPartnerTypes.end() ? std::string() : found->second->getRes();
}

std::string ZRN_PartnerTemplateData::getPartnerTypeName(uint8_t type) const
{
    auto found = m_mPartnerTypes.find(type);
    return found == m_mPartnerTypes.end() ? std::string() : found->second->getName();
}

bool ZRN_PartnerTemplateData::getAttributeAddtionWithRank(const ZRN_PartnerTemplate* partner, Addtions& addtions,
                                                          uint16_t rank) const
{
    if (!partner || !partner->hasTalents())
        return false;
    const std::vector<uint16_t>& talents = partner->getTalentIDs();
    // Stops at the rank or at the end of the ids, whichever comes first: rank 2 with ids 11, 12,
    // 13 takes 11 and 12, and rank 9 takes all three. Rank 0 adds nothing, yet the result is still
    // true.
    for (size_t n = 0; n < rank && n < talents.size(); ++n)
    {
        // An id without a talent row is skipped but still uses up one of the rank's places.
        const ZRN_PartnerTalent* talent = getPartnerTalentById(talents[n]);
        if (!talent)
            continue;
        // Attributes of the same type from different talents end up in one addition, as they do
        // with entries the caller's list already had.
        for (const ZRN_Attribute* attribute : talent->getAttributes())
            addtionOfType(addtions, attribute->getType()).pushAttribute(attribute);
    }
    return true;
}

bool ZRN_PartnerTemplateData::getAttributeAddtionWithRank(uint16_t typeId, Addtions& addtions, uint16_t rank) const
{
    // An unknown type id becomes a null template, which the other overload answers with false.
    return getAttributeAddtionWithRank(getPartnerTemplate(typeId), addtions, rank);
}

bool ZRN_PartnerTemplateData::getAttributeAddtionWithFate(const ZRN_PartnerTemplate* partner, Addtions& addtions,
                                                          uint16_t fateLevel) const
{
    // The template only has to exist; the values depend on the fate level alone. Folding both
    // checks into one pointer leaves the list untouched on failure.
    const ZRN_PartnerFate* fate = partner ? getPartnerFateByFateLevel(fateLevel) : nullptr;
    if (!fate)
        return false;
    // The one defence value is used twice: a row with 10, 20 and 5 gives 10 to type 1, 20 to type
    // 2, and 5 each to types 4 and 6.
    const std::pair<uint8_t, uint32_t> fractions[] = {
        {1, fate->getAtk()}, {2, fate->getHp()}, {4, fate->getDefAdd()}, {6, fate->getDefAdd()}};
    for (const auto& fraction : fractions)
    {
        // The share lives for one turn of the loop, so pushAttribute has to take what it needs
        // before it returns.
        const ZRN_Attribute share(fraction.first, static_cast<float>(fraction.second), true);
        addtionOfType(addtions, fraction.first).pushAttribute(&share);
    }
    return true;
}

bool ZRN_PartnerTemplateData::getAttributeAddtionWithFate(uint16_t typeId, Addtions& addtions, uint16_t fateLevel) const
{
    return getAttributeAddtionWithFate(getPartnerTemplate(typeId), addtions, fateLevel);
}

bool ZRN_PartnerTemplateData::queryRewardName(uint16_t typeId, std::string& name) const
{
    const ZRN_PartnerTemplate* partner = getPartnerTemplate(typeId);
    if (partner == nullptr)
        return false;
    // The name is written only on success; an unknown type id leaves the caller's string as it
    // was.
    name = partner->getPartnerName(1);
    return true;
}

bool ZRN_PartnerTemplateData::isEquipOrPartner(uint16_t typeId) const
{
    return getPartnerTemplate(typeId) != nullptr;
}

// Only "general" elements are templates: the "description" element beside them is not.
bool ZRN_PartnerTemplateData::loadCardData()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kCardFile);
    const tinyxml2::XMLElement* root = rootOf(document);
    if (!root)
        return false;
    m_mTemplates.reserve(m_mTemplates.size() + ZRN_XmlFile::countChildElements(root, "general"));
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("general"); element;
         element = element->NextSiblingElement("general"))
    {
        auto partner = engine::RefPtr<ZRN_PartnerTemplate>::adopt(new ZRN_PartnerTemplate());
        partner->readTiXmlElement(element);
        // The key comes from the element, so the template must be read first. emplace keeps an
        // existing entry: the first of two elements with one type id wins, and templates from an
        // earlier load stay unless destroy() ran in between.
        m_mTemplates.emplace(partner->getTypeID(), partner);
    }
    // The types are rebuilt from description, partnertype and item elements. If one of these
    // levels is missing the map stays empty, and the load still counts as successful.
    m_mPartnerTypes.clear();
    if (const tinyxml2::XMLElement* description = root->FirstChildElement("description"))
        if (const tinyxml2::XMLElement* types = description->FirstChildElement("partnertype"))
            for (const tinyxml2::XMLElement* item = types->FirstChildElement("item"); item;
                 item = item->NextSiblingElement("item"))
            {
                auto entry = engine::RefPtr<ZRN_CardDescriptionItem>::adopt(new ZRN_CardDescriptionItem());
                entry->readXmlData(item);
                m_mPartnerTypes.emplace(entry->getType(), entry);
            }
    return true;
}

bool ZRN_PartnerTemplateData::loadFateData()
{
    // Cleared before the file is read, so a failed read leaves no fate rows; loadExpData clears
    // only once it has a root and keeps its old rows on failure.
    m_vFates.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFateFile);
    const tinyxml2::XMLElement* root = rootOf(document);
    if (!root)
        return false;
    readRows(root, "fate", m_vFates);
    // The level limit and the stone id are attributes of the root, not of a row, and read 0 when
    // absent.
    m_nMaxFateLevel = static_cast<uint16_t>(ZRN_XmlRow(root).UnsignedAttribute("fate_lv_max", 0));
    m_nFateCostID = static_cast<uint16_t>(ZRN_XmlRow(root).UnsignedAttribute("item_id", 0));
    return true;
}

bool ZRN_PartnerTemplateData::loadExpData()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kExpFile);
    const tinyxml2::XMLElement* root = rootOf(document);
    if (!root)
        return false;
    m_vLevels.clear();
    m_vCostItems.clear();
    readRows(root, "lv_cost", m_vLevels);
    // The container and its entries share the name "item_cost": the outer element is looked up
    // once, the inner ones are the items.
    if (const tinyxml2::XMLElement* items = root->FirstChildElement("item_cost"))
    {
        m_vCostItems.reserve(ZRN_XmlFile::countChildElements(items, "item_cost"));
        for (const tinyxml2::XMLElement* item = items->FirstChildElement("item_cost"); item;
             item = item->NextSiblingElement("item_cost"))
            m_vCostItems.push_back(ZRN_XmlRow(item).UnsignedAttribute("id", 0));
    }
    m_nMaxLevel = static_cast<uint16_t>(ZRN_XmlRow(root).UnsignedAttribute("max_lv", 0));
    return true;
}

bool ZRN_PartnerTemplateData::loadTalents()
{
    m_vTalents.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTalentFile);
    const tinyxml2::XMLElement* root = rootOf(document);
    if (!root)
        return false;
    readRows(root, "talent", m_vTalents);
    return true;
}
