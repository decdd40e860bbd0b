/*
 * Runs two attribute helpers, which take the name and element in opposite orders, through the same
 * cases and expects the same result and text from both.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/tables/ZRN_XmlData.h"

TEST(XmlData, AttributeHelpersCopyTheValueOrLeaveTheTextUnchanged)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<function id=\"101\" name=\"\" title=\"首页\"/>"), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* function = document.RootElement();
    struct Case
    {
        const tinyxml2::XMLElement* element;
        const char* name;
        bool found;
        const char* text;
    };
    // An empty attribute counts as found and empties the text; a missing attribute or a null
    // element counts as not found and leaves the text alone.
    const Case cases[] = {
        {function, "title", true, "首页"},
        {function, "name", true, ""},
        {function, "level", false, "unchanged"},
        {nullptr, "title", false, "unchanged"},
    };
    for (const Case& c : cases)
    {
        std::string text = "unchanged";
        EXPECT_EQ(ZRN_XmlData::queryStringAttribute(c.element, c.name, text), c.found) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        // Reset, so that the second helper is not judged by what the first one wrote.
        text = "unchanged";
        EXPECT_EQ(ZRN_XmlData::queryTextAttribute(c.name, c.element, text), c.found) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}
