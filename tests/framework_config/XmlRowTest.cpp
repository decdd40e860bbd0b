#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tables/ZRN_XmlRow.h"
#include "framework/tables/ZRN_XmlValue.h"

namespace
{
// Texts the tables hold and texts they might: plain numbers, signs, hex, spaces, fractions,
// exponents, words, empty, and values at and past each type's range.
const char* const kTexts[] = {
    "", "0", "7", "-7", "007", "-007", "+7", " 7", "\t7", "7 ", "7abc", "abc", "-", ".", "-.", "1,2",
    "0x1F", "0X1f", " 0x10", "-0x10", "0x", "0xFFFFFFFF", "0x100000000", "2147483647", "2147483648",
    "-2147483648", "-2147483649", "4294967295", "4294967296", "-1", "-5", "99999999999999999999",
    "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
    "18446744073709551615", "18446744073709551616", "1.5", "-1.5", ".5", "-.5", "5.", "0.1", "100.25",
    "0.333333333333333333333333", "16777217", "3.4028235e38", "340282366920938463463374607431768211456",
    "1e3", "1.5e-3", "1E3", "inf", "-inf", "nan", "1.2.3", "--1", "true", "True", "TRUE", "false",
    "False", "FALSE", "yes", "0.0000000000000000000000000000000000000000000001"};

template <class T>
bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

// The row gives what the element's own tinyxml2 calls give, for every type, with a default that
// is kept when the text holds no number.
TEST(XmlRow, NumbersMatchTinyxml2ForEveryText)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("row");
    document.InsertEndChild(element);
    for (const char* text : kTexts)
    {
        element->SetAttribute("v", text);
        const ZRN_XmlRow row(element);
        EXPECT_EQ(row.IntAttribute("v", 77), element->IntAttribute("v", 77)) << '"' << text << '"';
        EXPECT_EQ(row.UnsignedAttribute("v", 77), element->UnsignedAttribute("v", 77)) << '"' << text << '"';
        EXPECT_EQ(row.Int64Attribute("v", 77), element->Int64Attribute("v", 77)) << '"' << text << '"';
        EXPECT_EQ(row.Unsigned64Attribute("v", 77), element->Unsigned64Attribute("v", 77)) << '"' << text << '"';
        EXPECT_EQ(row.BoolAttribute("v", true), element->BoolAttribute("v", true)) << '"' << text << '"';
        EXPECT_EQ(row.BoolAttribute("v", false), element->BoolAttribute("v", false)) << '"' << text << '"';
        EXPECT_TRUE(sameBits(row.FloatAttribute("v", 77.f), element->FloatAttribute("v", 77.f))) << '"' << text << '"';
        EXPECT_TRUE(sameBits(row.DoubleAttribute("v", 77.), element->DoubleAttribute("v", 77.))) << '"' << text << '"';
        EXPECT_STREQ(row.Attribute("v"), element->Attribute("v"));
    }
}

// The results the tables rely on, pinned so that a change of the parser library shows too.
TEST(XmlRow, ConversionsKeepTheirKnownResults)
{
    struct Case
    {
        const char* text;
        bool intRead;
        int intValue;
        bool unsignedRead;
        unsigned unsignedValue;
    };
    const Case cases[] = {
        {"42", true, 42, true, 42u},
        {"-5", true, -5, true, 4294967291u},
        {"0x1F", true, 31, true, 31u},
        {"7abc", true, 7, true, 7u},
        {" 12", true, 12, true, 12u},
        {"", false, 0, false, 0u},
        {"abc", false, 0, false, 0u},
    };
    for (const Case& c : cases)
    {
        int i = 0;
        unsigned u = 0;
        EXPECT_EQ(ZRN_XmlValue::toInt(c.text, &i), c.intRead) << c.text;
        EXPECT_EQ(i, c.intValue) << c.text;
        EXPECT_EQ(ZRN_XmlValue::toUnsigned(c.text, &u), c.unsignedRead) << c.text;
        EXPECT_EQ(u, c.unsignedValue) << c.text;
    }
    float f = 0;
    EXPECT_TRUE(ZRN_XmlValue::toFloat("-1.25", &f));
    EXPECT_EQ(f, -1.25f);
    bool b = false;
    EXPECT_TRUE(ZRN_XmlValue::toBool("True", &b));
    EXPECT_TRUE(b);
    int untouched = 9;
    EXPECT_FALSE(ZRN_XmlValue::toInt(nullptr, &untouched));
    EXPECT_EQ(untouched, 9);
}

// Whatever order a reader asks in, with repeats and missing names between, each answer is the
// element's own; a missing attribute or a null element gives the default.
TEST(XmlRow, LookupsInAnyOrderFindTheElementsAttributes)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<row id=\"3\" name=\"剑\" icon=\"a.png\" lv=\"-2\" idx=\"9\"/>"), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* element = document.RootElement();
    const std::vector<std::vector<const char*>> orders = {
        {"id", "name", "icon", "lv", "idx"},
        {"idx", "lv", "icon", "name", "id"},
        {"lv", "id", "missing", "idx", "name", "name", "icon", "i", ""},
        {"missing", "id", "id", "idx", "id", "lv", "nam", "icon"},
    };
    for (const std::vector<const char*>& order : orders)
    {
        const ZRN_XmlRow row(element);
        for (const char* name : order)
        {
            EXPECT_EQ(row.FindAttribute(name), element->FindAttribute(name)) << name;
            EXPECT_EQ(row.IntAttribute(name, -99), element->IntAttribute(name, -99)) << name;
            const char* text = element->Attribute(name);
            EXPECT_EQ(row.TextAttribute(name), text ? text : "") << name;
        }
    }
    const ZRN_XmlRow empty(nullptr);
    EXPECT_EQ(empty.Attribute("id"), nullptr);
    EXPECT_EQ(empty.UnsignedAttribute("id", 5), 5u);
    EXPECT_FLOAT_EQ(empty.FloatAttribute("id", 1.5f), 1.5f);
}

// Numbers at the start of a list's text read as strtoul reads them.
TEST(XmlRow, LeadingNumbersMatchStrtoul)
{
    std::vector<const char*> texts(std::begin(kTexts), std::end(kTexts));
    for (const char* list : {"100,80", ",5", "5,", " 7,3", "-3,4", "18446744073709551616,1", "12 34,5"})
        texts.push_back(list);
    for (const char* text : texts)
        EXPECT_EQ(ZRN_XmlValue::leadingUnsigned(text), std::strtoul(text, nullptr, 10)) << '"' << text << '"';
}
