/*
 * Walks parser documents along a path of names without first converting them, and hands each
 * element reached to a callback that can end the walk. Unlike the tree queries, this walk enters
 * just the first match of a middle step and then visits the matching siblings of the last one. The
 * later tests use readNodesFromFile, which follows the same kind of path but converts the first
 * element it reaches, with its subtree, into nodes that no longer need the parser document.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "framework/tables/ZRN_XmlFile.h"

namespace
{
using Ids = std::vector<std::string>;

// Falls back to the element's name, so a visited root without an id still shows up in the expected
// list, as "page" does.
std::string idOf(const tinyxml2::XMLElement* element)
{
    const char* id = element->Attribute("id");
    return id ? id : element->Name();
}

Ids idsOf(engine::RefArray* nodes)
{
    Ids ids;
    for (engine::Ref* object : *nodes)
        ids.push_back(static_cast<ZRN_XmlNode*>(object)->queryAttributeByName("id")->getCString());
    return ids;
}
} // namespace

using ParserWalk = ConfigFixture;

TEST_F(ParserWalk, VisitsTheElementsAlongThePath)
{
    // The visited elements belong to these documents, so both must stay alive until the last
    // callback has run.
    const auto tree = ZRN_XmlFile::readXml("config/tree.xml");
    const auto page = ZRN_XmlFile::readXml("config/page.xml");
    ASSERT_TRUE(tree && page);
    struct Case
    {
        // The base type of documents and elements, as a walk may start at either; the path then
        // begins with the root's name or with that of a first-level element.
        const tinyxml2::XMLNode* node;
        const char* path;
        Ids visited;
    };
    // Starting at the root element gives a wider result than starting at the document.
    // "group|row|cell" takes row 11 of the first group, row 21 of the element between the groups
    // and row 31 of the last group. Row 12 is never entered, so cell 121 is absent.
    const Case cases[] = {
        // Every function directly under the root, in document order, skipping other elements.
        {page.get(), "page|function", {"101", "102", "103"}},
        {page.get(), "page", {"page"}},
        // Only the first group is entered; its rows are the last step's siblings.
        {tree.get(), "root|group", {"1", "3"}},
        {tree.get(), "root|group|row", {"11", "12"}},
        {tree.get(), "root|group|row|cell", {"111", "112"}},
        // From the root element: each first-level element takes a turn, whatever its name,
        // entering only its first row.
        {tree->RootElement(), "group|row|cell", {"111", "112", "211", "311"}},
        {tree->RootElement(), "group", {"1", "3"}},
        {tree.get(), "root|missing|row", {}},
        {tree.get(), "page|function", {}},
        {tree.get(), "", {}},
    };
    for (const Case& c : cases)
    {
        Ids visited;
        // True is expected even for a path that matches nothing or is empty: the result says that
        // the walk was accepted, not that an element was visited.
        EXPECT_TRUE(ZRN_XmlFile::readNodes4Tinyxml2Data(c.node, c.path, [&](const tinyxml2::XMLElement* e) {
            visited.push_back(idOf(e));
            return true;
        }));
        EXPECT_EQ(visited, c.visited) << c.path;
    }
}

TEST_F(ParserWalk, CountsChildElementsByNameOrAll)
{
    const auto tree = ZRN_XmlFile::readXml("config/tree.xml");
    ASSERT_TRUE(tree);
    const tinyxml2::XMLElement* root = tree->RootElement();
    const tinyxml2::XMLElement* firstRow = root->FirstChildElement("group")->FirstChildElement("row");
    struct Case
    {
        const tinyxml2::XMLElement* parent;
        const char* name;
        size_t count;
    };
    // The root holds two groups and one other element, hence 2 by name and 3 without one. Rows are
    // a level deeper and count 0, and a null parent counts 0 instead of failing.
    const Case cases[] = {
        // Named children skip the others between them; no name counts every child element.
        {root, "group", 2}, {root, nullptr, 3}, {root, "row", 0},
        {firstRow, "cell", 2}, {firstRow->FirstChildElement("cell"), nullptr, 0},
        {nullptr, "group", 0}, {nullptr, nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZRN_XmlFile::countChildElements(c.parent, c.name), c.count) << (c.name ? c.name : "(all)");
}

TEST_F(ParserWalk, StopsAtOnceWhenTheCallbackSaysSo)
{
    const auto page = ZRN_XmlFile::readXml("config/page.xml");
    const auto tree = ZRN_XmlFile::readXml("config/tree.xml");
    ASSERT_TRUE(page && tree);
    Ids visited;
    EXPECT_TRUE(ZRN_XmlFile::readNodes4Tinyxml2Data(page.get(), "page|function", [&](const tinyxml2::XMLElement* e) {
        visited.push_back(idOf(e));
        // True after 101, when the size is 1, and false after 102, when it is 2, so 103 is not
        // visited. A walk ended this way still returns true.
        return visited.size() < 2;
    }));
    EXPECT_EQ(visited, (Ids{"101", "102"}));

    // A stop inside one first-level element ends the later ones' turns as well.
    visited.clear();
    ZRN_XmlFile::readNodes4Tinyxml2Data(tree->RootElement(), "group|row|cell", [&](const tinyxml2::XMLElement* e) {
        visited.push_back(idOf(e));
        return false;
    });
    EXPECT_EQ(visited, Ids{"111"});
}

TEST_F(ParserWalk, NullNodeOrMissingCallbackIsRefused)
{
    const auto page = ZRN_XmlFile::readXml("config/page.xml");
    ASSERT_TRUE(page);
    int calls = 0;
    EXPECT_FALSE(ZRN_XmlFile::readNodes4Tinyxml2Data(nullptr, "page|function", [&](const tinyxml2::XMLElement*) {
        // Would let the walk go on if it were called, so the count of 0 below shows that the
        // refusal came before the first element.
        return ++calls > 0;
    }));
    EXPECT_FALSE(ZRN_XmlFile::readNodes4Tinyxml2Data(page.get(), "page|function", nullptr));
    EXPECT_EQ(calls, 0);
}

using ReadNodesFromFile = ConfigFixture;

TEST_F(ReadNodesFromFile, AppendsTheFirstElementReached)
{
    struct Case
    {
        const char* path;
        bool found;
        Ids appended;
    };
    // Each step must be a direct child of the one before: "root|group|cell" fails because the
    // cells lie below rows. Where several elements match, only the first is appended, so
    // "root|group|row" gives 11 and not 12.
    const Case cases[] = {
        {"root|group|row", true, {"11"}},
        {"root|other|row", true, {"21"}},
        {"root|group|row|cell", true, {"111"}},
        {"root|group", true, {"1"}},
        {"root|group|cell", false, {}},
        {"page|group", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases)
    {
        engine::RefArray* found = engine::RefArray::create();
        EXPECT_EQ(ZRN_XmlFile::readNodesFromFile("config/tree.xml", c.path, found), c.found) << c.path;
        EXPECT_EQ(idsOf(found), c.appended) << c.path;
    }
}

TEST_F(ReadNodesFromFile, ConvertsTheWholeSubtree)
{
    engine::RefArray* found = engine::RefArray::create();
    // The test holds no parser document here, so the nodes read below must stand on their own.
    ASSERT_TRUE(ZRN_XmlFile::readNodesFromFile("config/tree.xml", "root|group", found));
    auto* group = static_cast<ZRN_XmlNode*>(found->objectAtIndex(0));
    ASSERT_EQ(group->getChilden()->count(), 2u);
    EXPECT_EQ(idsOf(group->getChilden()), (Ids{"11", "12"}));
    auto* row = static_cast<ZRN_XmlNode*>(group->getChilden()->objectAtIndex(0));
    EXPECT_EQ(idsOf(row->getChilden()), (Ids{"111", "112"}));
}
