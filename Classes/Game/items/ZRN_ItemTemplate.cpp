/*
 * Reads one item's static data from XML and turns its base attributes into grown values and
 * display text. Two readers fill the same fields, one from a tinyxml2 element and one from a
 * ZRN_XmlNode tree, and they differ in how they treat stacking and attributes. The text methods
 * take each attribute's base value, grow it by level through calcAttribute and format the result.
 * The attribute array is created in the constructor and refilled by each read, so attribute
 * pointers handed out earlier should not be kept across one.
 */
#include "items/ZRN_ItemTemplate.h"

#include <cstdio>

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "framework/tables/ZRN_XmlRow.h"
#include "items/ZRN_ItemAttribute.h"

namespace
{
constexpr int kEquipTypes[] = {1, 34, 2, 33, 36, 35};

// A percent type is shown with two decimals and a percent sign.
bool isPercentType(int type)
{
    return type == 13 || type == 14;
}
} // namespace

ZRN_ItemTemplate::ZRN_ItemTemplate()
    : m_nTypeId(0)
    , m_nType(0)
    , m_bStack(false)
    , m_nStar(0)
    , m_nMaxRank(0)
    , m_nSuitId(0)
    , m_nCost(0)
    , m_nComposeId(0)
    , m_nComposeCount(0)
    , m_nFunctionId(0)
    , m_pAttributes(engine::RefArray::create())
{
}

ZRN_ItemTemplate::~ZRN_ItemTemplate() = default;

bool ZRN_ItemTemplate::readTinyXmlElement(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // The narrowing casts drop high bits without an error: an "Id" of 65537 becomes 1.
    m_nTypeId = static_cast<uint16_t>(row.IntAttribute("Id"));
    m_nType = static_cast<uint8_t>(row.IntAttribute("Type"));
    m_strName = row.TextAttribute("Name");
    m_strDesc = row.TextAttribute("Desc");
    m_strIcon = row.TextAttribute("Icon");
    m_strCard = row.TextAttribute("Card");
    m_nStar = static_cast<uint8_t>(row.IntAttribute("Star"));
    m_nMaxRank = static_cast<uint8_t>(row.IntAttribute("Cost"));
    m_bStack = row.BoolAttribute("Stack", false);
    m_nComposeId = static_cast<uint16_t>(row.IntAttribute("ComposeItemID"));
    m_nComposeCount = static_cast<uint16_t>(row.IntAttribute("ComposeNeedNum"));
    m_nFunctionId = static_cast<uint16_t>(row.IntAttribute("Function_ID"));
    // Reading into the same object again replaces its attributes and does not add to them.
    m_pAttributes->removeAllObjects();
    for (const tinyxml2::XMLElement* child = element->FirstChildElement("Attribute"); child;
         child = child->NextSiblingElement("Attribute"))
    {
        // The type is cut to eight bits before the zero test, so 256 is skipped just like 0.
        const auto type = static_cast<uint8_t>(ZRN_XmlRow(child).IntAttribute("Type"));
        const float value = ZRN_XmlRow(child).FloatAttribute("Value");
        if (type == 0 || value == 0.f)
            continue;
        // adopt takes over the reference that came with new. The local pointer gives it up at the
        // end of the pass, and the array's own hold keeps the attribute alive.
        auto attribute = engine::RefPtr<ZRN_ItemAttribute>::adopt(new ZRN_ItemAttribute(type, value, false));
        m_pAttributes->addObject(attribute.get());
    }
    const tinyxml2::XMLElement* suit = element->FirstChildElement("Suit");
    // A suit id of 0 stands for no suit.
    m_nSuitId = suit ? static_cast<uint16_t>(ZRN_XmlRow(suit).IntAttribute("id")) : 0;
    return true;
}

bool ZRN_ItemTemplate::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    auto text = [node](const char* name) { return node->attributeText(name); };
    auto number = [node](const char* name) { return node->intAttribute(name); };
    m_nTypeId = static_cast<uint16_t>(number("Id"));
    m_nType = static_cast<uint8_t>(number("Type"));
    m_strName = text("Name");
    m_strDesc = text("Desc");
    m_strIcon = text("Icon");
    m_strCard = text("Card");
    m_nStar = static_cast<uint8_t>(number("Star"));
    m_nMaxRank = static_cast<uint8_t>(number("Cost"));
    // Only the number 1 turns stacking on in this reader.
    m_bStack = number("Stack") == 1;
    m_nComposeId = static_cast<uint16_t>(number("ComposeItemID"));
    m_nComposeCount = static_cast<uint16_t>(number("ComposeNeedNum"));
    m_pAttributes->removeAllObjects();
    m_nSuitId = 0;
    // The flag makes the first "Suit" child win even when its id is 0, which a test of m_nSuitId
    // alone could not do.
    bool suitRead = false;
    for (engine::Ref* object : *node->getChilden())
    {
        auto* child = static_cast<ZRN_XmlNode*>(object);
        // A child without a name becomes an empty string and so matches neither branch.
        const std::string name = child->getName() ? child->getName()->getString() : std::string();
        if (name == "Attribute")
        {
            auto attribute = engine::RefPtr<ZRN_ItemAttribute>::adopt(new ZRN_ItemAttribute());
            attribute->readXmlNode(child);
            m_pAttributes->addObject(attribute.get());
        }
        else if (name == "Suit" && !suitRead)
        {
            m_nSuitId = static_cast<uint16_t>(child->intAttribute("id"));
            suitRead = true;
        }
    }
    return true;
}

bool ZRN_ItemTemplate::getIsEquip(int type)
{
    for (int equipType : kEquipTypes)
        if (equipType == type)
            return true;
    return false;
}

ZRN_ItemAttribute* ZRN_ItemTemplate::getAttributeByType(int type) const
{
    for (engine::Ref* object : *m_pAttributes)
    {
        auto* attribute = static_cast<ZRN_ItemAttribute*>(object);
        if (attribute->getType() == type)
            return attribute;
    }
    return nullptr;
}

float ZRN_ItemTemplate::getAttributeValue(int type) const
{
    const ZRN_ItemAttribute* attribute = getAttributeByType(type);
    // An absent type gives 0, and since calcAttribute only multiplies, it stays 0 at each level.
    return attribute ? attribute->getValue() : 0.f;
}

// Each band above level 15 multiplies the base once more; within the band every level adds
// 5% of the band's base.
float ZRN_ItemTemplate::calcAttribute(int, uint8_t level, uint8_t, float base)
{
    struct Band
    {
        int start;
        float factor;
    };
    // Each factor equals the growth reached at its start level, so the curve has no jump: 14 steps
    // of 5% give 1.7 at level 15, 15 more give 1.75 at level 30, and 10 more give 1.5 at 40, 50
    // and 60. Changing a start level means changing its factor too.
    static const Band kBands[] = {{15, 1.7f}, {30, 1.75f}, {40, 1.5f}, {50, 1.5f}, {60, 1.5f}};
    const int L = level;
    float m = base;
    int bandStart = 1;
    for (const Band& band : kBands)
    {
        // There is no early exit because the factors of all passed bands multiply together. The
        // table must stay in ascending order, since the last band passed sets bandStart.
        if (L > band.start)
        {
            m = m * band.factor;
            bandStart = band.start;
        }
    }
    const auto k = static_cast<uint8_t>(bandStart == 1 ? L - 1 : L - bandStart);
    // With a base of 100, level 1 gives 100, level 15 gives 170, level 20 gives 170 * 1.25 =
    // 212.5, and level 35 gives 297.5 * 1.25 = 371.875.
    return m * (static_cast<float>(k) * 0.05f + 1.f);
}

float ZRN_ItemTemplate::calcAttribute(int type, uint8_t level, uint8_t rank) const
{
    return calcAttribute(type, level, rank, getAttributeValue(type));
}

void ZRN_ItemTemplate::formatAttribure(const char* name, float value, int type, std::string& out)
{
    char text[256];
    // A value of 12.5 reads "12.50%" for type 13, while 178.4 of another type is rounded to "178".
    // Text that does not fit the buffer is cut off, and a null name prints as empty.
    std::snprintf(text, sizeof text, isPercentType(type) ? "%s : %.2f%%" : "%s : %.f", name ? name : "",
                  static_cast<double>(value));
    out = text;
}

bool ZRN_ItemTemplate::getAttributeString(std::vector<std::string>& out, uint16_t level, uint8_t rank) const
{
    out.clear();
    for (engine::Ref* object : *m_pAttributes)
    {
        auto* attribute = static_cast<ZRN_ItemAttribute*>(object);
        std::string text;
        const int type = attribute->getType();
        // The level is narrowed to eight bits for calcAttribute, so callers have to stay at 255 or
        // below.
        formatAttribure(attribute->getName().c_str(),
                        calcAttribute(type, static_cast<uint8_t>(level), rank), type, text);
        out.push_back(text);
    }
    return !out.empty();
}

bool ZRN_ItemTemplate::getAttributeStringNameAndValue(std::vector<std::string>& names,
                                                      std::vector<std::string>& values, uint16_t level,
                                                      uint8_t rank) const
{
    names.clear();
    values.clear();
    for (engine::Ref* object : *m_pAttributes)
    {
        auto* attribute = static_cast<ZRN_ItemAttribute*>(object);
        // A name and a value are added in each pass, so equal indexes in the two lists belong
        // together.
        names.push_back(attribute->getName());
        char text[64];
        // Percent types get no special form here: 12.34 of type 13 becomes "12", where
        // formatAttribure would write "12.34%".
        std::snprintf(text, sizeof text, "%.f",
                      static_cast<double>(calcAttribute(attribute->getType(), static_cast<uint8_t>(level), rank)));
        values.push_back(text);
    }
    return !names.empty() || !values.empty();
}

bool ZRN_ItemTemplate::getAttributeString(std::string& out, int type, uint16_t level, uint8_t rank) const
{
    const ZRN_ItemAttribute* attribute = getAttributeByType(type);
    // When the type is absent, out keeps its earlier content.
    if (!attribute)
        return false;
    formatAttribure(attribute->getName().c_str(), calcAttribute(type, static_cast<uint8_t>(level), rank), type,
                    out);
    return true;
}

bool ZRN_ItemTemplate::getExternalAttributeString(std::string& out) const
{
    out.clear();
    for (int type : {1, 2})
    {
        std::string text;
        // Level 1 leaves the base value unchanged. A missing type adds nothing, not even the
        // spaces, so an empty result means the item has neither type.
        if (getAttributeString(text, type, 1, 0))
            out += text + "  ";
    }
    return !out.empty();
}

std::string ZRN_ItemTemplate::getNameByRank(uint8_t) const
{
    return m_strName;
}
