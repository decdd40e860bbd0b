/*
 * Turns an XML file of name and value pairs into a map of texts, filled in the constructor.
 * findValue() is the one lookup: the numeric getters reach it through getNumber(), and title
 * lookups pass an id as text. Values stay text in the map and are converted on each call, so names
 * and numbers can share one table.
 */
#include "framework/tables/ZRN_DataConfigure.h"

#include <cstdlib>

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

namespace
{
const char* const kFileName = "config/data_configure.xml";
} // namespace

ZRN_DataConfigure::ZRN_DataConfigure()
{
    // The document is needed only inside the constructor, because the map keeps its own copies of
    // the texts.
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFileName);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return;
    for (const tinyxml2::XMLElement* row = root->FirstChildElement(); row; row = row->NextSiblingElement())
    {
        const ZRN_XmlRow fields(row);
        const char* name = fields.Attribute("name");
        // An element without a name has no key to be stored under and is passed over; one without
        // a value is kept as empty text, which getNumber() turns into 0.
        if (!name)
            continue;
        const char* value = fields.Attribute("value");
        // emplace leaves an existing key alone, which is what makes the first element of a name
        // win.
        m_mapValues.emplace(name, value ? value : "");
    }
}

ZRN_DataConfigure::~ZRN_DataConfigure() = default;

bool ZRN_DataConfigure::load()
{
    return true;
}

void ZRN_DataConfigure::destroy()
{
    m_mapValues.clear();
}

std::string ZRN_DataConfigure::findValue(const std::string& name) const
{
    const auto found = m_mapValues.find(name);
    return found == m_mapValues.end() ? "0" : found->second;
}

std::string ZRN_DataConfigure::getUseTitleByID(int id) const
{
    // Id 12 looks up the name "12", in the same map as names such as "coin".
    return findValue(std::to_string(id));
}

// Text after the digits is ignored and text without leading digits gives 0: "12abc" gives 12,
// "abc" gives 0. A negative value wraps, so "-1" gives 65535.
uint16_t ZRN_DataConfigure::getNumber(const char* name) const
{
    // The leading decimal number of the text, kept to 16 bits as the tables expect.
    return static_cast<uint16_t>(std::strtol(findValue(name).c_str(), nullptr, 10));
}

uint16_t ZRN_DataConfigure::getItemZhaomuID() const { return getNumber("zhaomu"); }
uint16_t ZRN_DataConfigure::getItemHammerID() const { return getNumber("hammer"); }
uint16_t ZRN_DataConfigure::getItemCoinID() const { return getNumber("coin"); }
uint16_t ZRN_DataConfigure::getItemGoldID() const { return getNumber("gold"); }
uint16_t ZRN_DataConfigure::getItemReputationID() const { return getNumber("reputation"); }
uint16_t ZRN_DataConfigure::getItemIntegrateID() const { return getNumber("jifen"); }
uint16_t ZRN_DataConfigure::getRoleExpID() const { return getNumber("roleexp"); }
uint16_t ZRN_DataConfigure::getItemChangeNameID() const { return getNumber("changename"); }
uint16_t ZRN_DataConfigure::getPvpLimitCount() const { return getNumber("pvplimit"); }
uint16_t ZRN_DataConfigure::getTiliTypeID() const { return getNumber("tili"); }
uint16_t ZRN_DataConfigure::getJingliTypeID() const { return getNumber("jingli"); }
uint16_t ZRN_DataConfigure::getMaxEnergy() const { return getNumber("max_energy"); }
uint16_t ZRN_DataConfigure::getAddTiliValue() const { return getNumber("add_tili"); }
uint16_t ZRN_DataConfigure::getAddJingliValue() const { return getNumber("add_jingli"); }
uint16_t ZRN_DataConfigure::getShopShowLimit() const { return getNumber("shoplimit"); }
