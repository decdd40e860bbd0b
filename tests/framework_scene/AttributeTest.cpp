/*
 * Checks how attributes are weighted, formatted, named, read from XML and summed. Much of the
 * behaviour depends on the numeric type, so the tests run tables of type and value pairs through
 * the static functions and, for power, through an object too. Names and icons come from tables
 * that ZRN_Attribute::load() fills, so those tests use the table fixture and load first. The sum
 * test pushes attributes one after another into the same object, and its expected values build on
 * the earlier pushes.
 */
#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_AttributeAddtion.h"
#include "framework/tables/ZRN_XmlNode.h"

TEST(Attribute, PowerWeightsByType)
{
    struct Case
    {
        uint8_t type;
        float value;
        int power;
    };
    // The power is the value times a weight chosen by type, cut toward zero. A weight of 0.58 fits
    // the type 1 rows: 100 gives 58, and 31 gives 17.98, stored as 17. Types such as 3, 5 and 255
    // give 0 even for 1000. Results outside the int range stop at INT_MAX or INT_MIN, because
    // converting such a float directly would be undefined.
    const Case cases[] = {
        {1, 100.f, 58},  {1, 31.f, 17},   {1, -100.f, -58}, {2, 50.f, 9},        {2, 1000.f, 180},
        {4, 123.9f, 123}, {6, 10.f, 10},  {7, 100.f, 60},   {8, 5.f, 3},         {9, 1.f, 0},
        {10, 99.f, 59},  {3, 1000.f, 0}, {5, 1000.f, 0},   {11, 1000.f, 0},     {0, 1000.f, 0},
        {255, 1000.f, 0}, {4, 1e30f, INT_MAX}, {4, -1e30f, INT_MIN},
    };
    for (const Case& c : cases)
    {
        // The static function and the object's own method must agree on each row.
        EXPECT_EQ(ZRN_Attribute::getPower(c.type, c.value), c.power) << int(c.type) << " " << c.value;
        const engine::RefPtr<ZRN_Attribute> attribute =
            engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(c.type, c.value, false));
        EXPECT_EQ(attribute->getPower(), c.power) << int(c.type) << " " << c.value;
    }
}

TEST(Attribute, ValueStringsByType)
{
    struct Case
    {
        uint8_t type;
        float value;
        const char* text;
    };
    // Types 13, 14, 20 and 21 print hundredths of a percent, so 1250 becomes 12.50%. The other
    // types here print a rounded whole number: 99.4 gives 99 and 99.6 gives 100, unlike the power,
    // which is truncated.
    const Case cases[] = {
        {14, 5.f, "0.05%"},    {13, 1250.f, "12.50%"}, {20, 0.f, "0.00%"},  {21, 10000.f, "100.00%"},
        {2, 99.4f, "99"},      {1, 99.6f, "100"},      {12, 1250.f, "1250"}, {15, 7.f, "7"},
        {0, 0.f, "0"},         {200, 3.f, "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZRN_Attribute::getValueString(c.type, c.value), c.text) << int(c.type) << " " << c.value;

    // Far longer than the 32 bytes a fixed buffer would hold.
    const std::string huge = ZRN_Attribute::getValueString(1, 3e38f);
    // 3e38 has 39 digits before the point. Only the first three are compared, since the later ones
    // come from the nearest float rather than from the literal.
    EXPECT_EQ(huge.size(), 39u);
    EXPECT_EQ(huge.substr(0, 3), "300");
}

using AttributeTableTest = TableFixture;

TEST_F(AttributeTableTest, NamesAndIconsByTypeWithOutOfRangeTypesAsType1)
{
    // Names and icons are looked up in what this call reads, so it must precede the lookups.
    ZRN_Attribute::load();
    EXPECT_EQ(ZRN_Attribute::getAttributeName(1), "攻击");
    EXPECT_EQ(ZRN_Attribute::getIconByType(2), "icon_hp.png");
    // Type 24 is still in range and simply has no name. Type 25 is the first one out of range and
    // is treated as type 1.
    EXPECT_EQ(ZRN_Attribute::getAttributeName(24), "");
    EXPECT_EQ(ZRN_Attribute::getAttributeName(25), "攻击");
    EXPECT_EQ(ZRN_Attribute::getIconByType(255), "icon_atk.png");

    const engine::RefPtr<ZRN_Attribute> hp = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(14, 250.f, true));
    EXPECT_EQ(hp->getName(), "生命加成");
    EXPECT_EQ(hp->getIcon(), "icon_hp_pct.png");
    // The text joins name, colon and formatted value; 250 of type 14 reads 2.50%.
    EXPECT_EQ(hp->getPropertyString(), "生命加成:2.50%");

    // Loading again without tables must drop the earlier names instead of keeping them.
    useNoTables();
    ZRN_Attribute::load();
    EXPECT_EQ(ZRN_Attribute::getAttributeName(1), "");
    EXPECT_EQ(ZRN_Attribute::getIconByType(14), "");
}

TEST_F(AttributeTableTest, ReadersOfTheNodeTreeAndOfParsedElements)
{
    tinyxml2::XMLDocument document;
    // The type keeps its low 8 bits, so 270 is read as 270 - 256 = 14. Here percent is the word
    // true, while the element further down uses the digit 0.
    ASSERT_EQ(document.Parse("<Attribute Type=\"270\" Value=\"12.75\" percent=\"true\"/>"), tinyxml2::XML_SUCCESS);
    const engine::RefPtr<engine::RefArray> nodes = engine::RefArray::create();
    // Converts the parsed element into the node form that readXmlNode takes and appends it to the
    // array, which is why the cast below is valid.
    ASSERT_TRUE(ZRN_XmlNode::appendConverted(document.RootElement(), nodes.get()));

    const engine::RefPtr<ZRN_Attribute> fromNode = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute());
    EXPECT_FALSE(fromNode->readXmlNode(nullptr));
    ASSERT_TRUE(fromNode->readXmlNode(static_cast<const ZRN_XmlNode*>(nodes->objectAtIndex(0))));
    EXPECT_EQ(fromNode->getType(), 14);
    EXPECT_FLOAT_EQ(fromNode->getValue(), 12.75f);
    EXPECT_TRUE(fromNode->getPercent());

    tinyxml2::XMLDocument integers;
    ASSERT_EQ(integers.Parse("<attr Type=\"2\" Value=\"40\" percent=\"0\"/>"), tinyxml2::XML_SUCCESS);
    const engine::RefPtr<ZRN_Attribute> fromElement = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute());
    EXPECT_FALSE(fromElement->readXmlData(nullptr));
    ASSERT_TRUE(fromElement->readXmlData(integers.RootElement()));
    EXPECT_EQ(fromElement->getType(), 2);
    EXPECT_FLOAT_EQ(fromElement->getValue(), 40.f);
    EXPECT_FALSE(fromElement->getPercent());
}

TEST(AttributeAddtion, SumsFlatValuesAndPercentsOfItsOwnType)
{
    ZRN_AttributeAddtion sum(1);
    const engine::RefPtr<ZRN_Attribute> percent = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(1, 500.f, true));
    const engine::RefPtr<ZRN_Attribute> flat = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(1, 12.7f, false));
    const engine::RefPtr<ZRN_Attribute> other = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(2, 99.f, false));

    EXPECT_TRUE(sum.pushAttribute(percent.get()));
    // Percent attributes count in ten-thousandths: 500 / 10000 = 0.05. They go to a separate sum
    // and leave the flat value at 0.
    EXPECT_FLOAT_EQ(sum.getPercent(), 0.05f);
    EXPECT_EQ(sum.getValue(), 0u);

    EXPECT_TRUE(sum.pushAttribute(flat.get()));
    EXPECT_TRUE(sum.pushAttribute(flat.get()));
    // Each sum is truncated when stored: 12.7 gives 12, then 24.7 gives 24.
    EXPECT_EQ(sum.getValue(), 24u);

    // An attribute of another type and a null pointer are both refused, and the sum must stay as
    // it was.
    EXPECT_FALSE(sum.pushAttribute(other.get()));
    EXPECT_FALSE(sum.pushAttribute(nullptr));
    EXPECT_EQ(sum.getValue(), 24u);
    EXPECT_EQ(sum.getType(), 1);

    const engine::RefPtr<ZRN_Attribute> minus = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(1, -100.f, false));
    // 24 - 100 would be negative, but the sum is unsigned, so it stops at 0. The push still counts
    // as accepted.
    EXPECT_TRUE(sum.pushAttribute(minus.get()));
    EXPECT_EQ(sum.getValue(), 0u);
}
