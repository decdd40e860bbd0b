/*
 * Turns small XML documents into trees of engine objects and checks what can be read from them.
 * Most tests start from a ZRN_XmlFile loaded through the fixture, whose child is the root element,
 * and then walk down by index or by a path of names joined with '|'. Queries append the nodes they
 * reach to an array the caller passes in, while record reading builds objects that the caller must
 * release. The last tests work on tinyxml2 documents parsed in memory, and compare the plain
 * attribute readers with the engine strings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "framework/tables/ZRN_ClientData.h"
#include "framework/tables/ZRN_XmlAttribute.h"
#include "framework/tables/ZRN_XmlFile.h"

namespace
{
using Ids = std::vector<std::string>;

// The cast is unchecked, so the array may hold nothing but ZRN_XmlNode objects. A node without an
// id adds an empty string, because a missing attribute reads as one.
Ids idsOf(engine::RefArray* nodes)
{
    Ids ids;
    for (engine::Ref* object : *nodes)
        ids.push_back(static_cast<ZRN_XmlNode*>(object)->queryAttributeByName("id")->getCString());
    return ids;
}

// A record that keeps only elements with an even id.
class EvenRecord : public ZRN_ClientData
{
public:
    // The constructor and destructor keep s_live equal to the number of existing records, which
    // lets a test see that a rejected record was destroyed and not just left out.
    EvenRecord() { ++s_live; }
    ~EvenRecord() override { --s_live; }

    // The return value decides whether the reader keeps the record: id 112 gives true and stays,
    // id 111 gives false and is dropped. A missing id reads as 0, which is even, so such an
    // element would be kept.
    bool readXmlNode(const ZRN_XmlNode* node) override
    {
        m_nId = node->queryAttributeByName("id")->intValue();
        return m_nId % 2 == 0;
    }

    int m_nId = 0;
    // Shared by the tests of the process, so a test that builds records must release them or the
    // next count starts too high.
    static int s_live;
};
int EvenRecord::s_live = 0;

// A template because the vectors hold either ZRN_ClientData or EvenRecord pointers. The downcast
// holds only while the records were built as EvenRecord.
template <class Records>
Ids recordIds(const Records& records)
{
    Ids ids;
    for (const auto* record : records)
        ids.push_back(std::to_string(static_cast<const EvenRecord*>(record)->m_nId));
    return ids;
}

// Gives up the reference the container holds on each record, then empties the container so that no
// pointer to a destroyed record stays behind.
template <class Records>
void releaseAll(Records& records)
{
    for (auto* record : records)
        record->release();
    records.clear();
}
} // namespace

using XmlTree = ConfigFixture;

TEST_F(XmlTree, FileHoldsTheConvertedDocument)
{
    ZRN_XmlFile* file = ZRN_XmlFile::create("config/page.xml");
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->getName()->getCString(), "config/page.xml");
    // The file object stands for the document, one level above the root element, so the root is
    // its child and not the file itself.
    ASSERT_EQ(file->getChilden()->count(), 1u);
    auto* page = static_cast<ZRN_XmlNode*>(file->getChilden()->objectAtIndex(0));
    EXPECT_STREQ(page->getName()->getCString(), "page");
    ASSERT_EQ(page->getChilden()->count(), 4u);

    auto* first = static_cast<ZRN_XmlNode*>(page->getChilden()->objectAtIndex(0));
    // Attributes keep their order in the text: id at index 0, name at index 1.
    ASSERT_EQ(first->getAttributes()->count(), 2u);
    auto* name = static_cast<ZRN_XmlAttribute*>(first->getAttributes()->objectAtIndex(1));
    EXPECT_STREQ(name->getName()->getCString(), "name");
    EXPECT_STREQ(name->getValue()->getCString(), "首页");
    // An attribute has no child array at all, not an empty one, so code that walks items must test
    // for null before counting. The query below has to return false on such an item.
    EXPECT_EQ(name->getChilden(), nullptr);
    engine::RefArray* below = engine::RefArray::create();
    EXPECT_FALSE(name->queryNodesByName("x", below));
}

TEST_F(XmlTree, TextAndMissingAttributes)
{
    ZRN_XmlFile* file = ZRN_XmlFile::create("config/plain_only.xml");
    ASSERT_NE(file, nullptr);
    engine::RefArray* functions = engine::RefArray::create();
    ASSERT_TRUE(file->queryNodesByName("page|function", functions));
    auto* function = static_cast<ZRN_XmlNode*>(functions->objectAtIndex(0));
    EXPECT_STREQ(function->getText()->getCString(), "text & more");

    // A missing attribute gives an empty string object and not null, which is why calls can be
    // chained on the result without a check.
    engine::RefString* missing = function->queryAttributeByName("level");
    ASSERT_NE(missing, nullptr);
    EXPECT_STREQ(missing->getCString(), "");
    EXPECT_EQ(missing->intValue(), 0);
}

TEST_F(XmlTree, QueryEntersEveryMatchOfEveryStep)
{
    ZRN_XmlFile* file = ZRN_XmlFile::create("config/tree.xml");
    ASSERT_NE(file, nullptr);
    struct Case
    {
        const char* path;
        Ids found;
    };
    // Traced for the first path: both groups are entered, then rows 11, 12 and 31, and their cells
    // come out as 111, 112, 121 and 311. A path asked of the file must begin with the root's name,
    // so "group|row" finds nothing.
    const Case cases[] = {
        {"root|group|row|cell", {"111", "112", "121", "311"}},
        {"root|group|row", {"11", "12", "31"}},
        {"root|other|row|cell", {"211"}},
        {"root|missing", {}},
        {"group|row", {}},
    };
    for (const Case& c : cases)
    {
        // A new array for each case, since nodes left from an earlier one would change both the
        // ids and the result.
        engine::RefArray* found = engine::RefArray::create();
        EXPECT_EQ(file->queryNodesByName(c.path, found), !c.found.empty()) << c.path;
        EXPECT_EQ(idsOf(found), c.found) << c.path;
    }

    // Below a node the path starts at its children; the array's earlier content counts.
    auto* root = static_cast<ZRN_XmlNode*>(file->getChilden()->objectAtIndex(0));
    // The second query matches nothing, yet returns true because 21 is already in the array. A
    // true result therefore means that the array is not empty, not that this query found
    // something.
    engine::RefArray* found = engine::RefArray::create();
    EXPECT_TRUE(root->queryNodesByName("other|row", found));
    EXPECT_TRUE(root->queryNodesByName("missing", found));
    EXPECT_EQ(idsOf(found), Ids{"21"});
}

TEST_F(XmlTree, RecordsAreBuiltForEveryNodeReachedAndKeptWhenAccepted)
{
    ZRN_XmlFile* file = ZRN_XmlFile::create("config/tree.xml");
    ASSERT_NE(file, nullptr);

    std::vector<ZRN_ClientData*> records;
    // The first type is the one built, the second the one the vector points to. Four cells are
    // reached, 111, 112, 121 and 311, and only 112 is even.
    EXPECT_TRUE((ZRN_XmlFile::readNodesByName<EvenRecord, ZRN_ClientData>(file, "root|group|row|cell", records)));
    EXPECT_EQ(recordIds(records), (Ids{"112"}));
    EXPECT_EQ(EvenRecord::s_live, 1);

    auto* root = static_cast<ZRN_XmlNode*>(file->getChilden()->objectAtIndex(0));
    std::vector<EvenRecord*> rows;
    EXPECT_TRUE((root->readNodesByName<EvenRecord, EvenRecord>("group|row", rows)));
    EXPECT_EQ(recordIds(rows), (Ids{"12"}));

    // A null file adds nothing and still returns true here, with the one earlier record left in
    // place.
    EXPECT_TRUE((ZRN_XmlFile::readNodesByName<EvenRecord, ZRN_ClientData>(nullptr, "root|group", records)));
    EXPECT_EQ(records.size(), 1u);

    // The count falls to zero only if the vectors held the last reference to each record.
    releaseAll(records);
    releaseAll(rows);
    EXPECT_EQ(EvenRecord::s_live, 0);
}

TEST_F(XmlTree, IndexOperatorNeedsAnAttributeAndAName)
{
    ZRN_XmlFile* file = ZRN_XmlFile::create("config/tree.xml");
    ASSERT_NE(file, nullptr);
    auto* root = static_cast<ZRN_XmlNode*>(file->getChilden()->objectAtIndex(0));
    auto* group = static_cast<ZRN_XmlNode*>(root->getChilden()->objectAtIndex(0));
    const ZRN_XmlNode& row = (*group)["row"];

    struct Case
    {
        ZRN_XmlNode* node;
        const char* name;
        const ZRN_XmlNode* expected;
    };
    // The operator looks at direct children only: "cell" lies two levels below the group, so the
    // group itself comes back. As a miss returns the node and not null, the loop compares
    // addresses.
    const Case cases[] = {
        {group, "row", static_cast<ZRN_XmlNode*>(group->getChilden()->objectAtIndex(0))},
        {group, "cell", group},
        {group, "", group},
        // The root has no attribute: it answers itself, even for a child's name.
        {root, "group", root},
    };
    for (const Case& c : cases)
        EXPECT_EQ(&(*c.node)[c.name], c.expected) << c.name;
    EXPECT_STREQ(row.queryAttributeByName("id")->getCString(), "11");
}

TEST_F(XmlTree, PrintWritesEachNodeOnItsOwnLine)
{
    ZRN_XmlFile* file = ZRN_XmlFile::create("config/page.xml");
    ASSERT_NE(file, nullptr);
    ::testing::internal::CaptureStdout();
    // Each parent is written before its children, without indentation or closing tags, and the
    // file object has no line of its own.
    file->print();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "<page />\n"
              "<function id=\"101\" name=\"首页\" />\n"
              "<rule id=\"9\" />\n"
              "<function id=\"102\" name=\"伙伴\" />\n"
              "<function id=\"103\" name=\"阵容\" />\n");
}

using XmlItemHelpers = ConfigFixture;

TEST_F(XmlItemHelpers, WorkOnParserNodes)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<page>首页<!-- note --></page>"), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* page = document.RootElement();
    EXPECT_TRUE(ZRN_XmlItem::isNodeNameCompare(page, "page"));
    EXPECT_FALSE(ZRN_XmlItem::isNodeNameCompare(page, "Page"));
    // The last child is the comment, which is no element and so has no element name to match.
    EXPECT_FALSE(ZRN_XmlItem::isNodeNameCompare(page->LastChild(), "page"));
    EXPECT_FALSE(ZRN_XmlItem::isNodeNameCompare(nullptr, "page"));

    engine::RefString* text = engine::RefString::create("before");
    // A failed read must leave the caller's string as it was, hence the text "before" set in
    // advance.
    EXPECT_FALSE(ZRN_XmlItem::nodeGetAttributeContent(page->LastChild(), text));
    EXPECT_STREQ(text->getCString(), "before");
    EXPECT_TRUE(ZRN_XmlItem::nodeGetAttributeContent(page, text));
    EXPECT_STREQ(text->getCString(), "首页");

    engine::RefArray* parts = engine::RefArray::create();
    // Empty parts are kept, so "1,,3" splits into "1", "" and "3" and later parts hold their
    // positions.
    ZRN_XmlItem::splitStringByChar(',', "1,,3", parts);
    ASSERT_EQ(parts->count(), 3u);
    EXPECT_STREQ(static_cast<engine::RefString*>(parts->objectAtIndex(1))->getCString(), "");
    EXPECT_STREQ(static_cast<engine::RefString*>(parts->objectAtIndex(2))->getCString(), "3");
}

// Values read without engine strings read as the engine strings of queryAttributeByName do:
// the attribute of the exact name, empty and zero when there is none.
TEST_F(XmlTree, AttributeReadingsWithoutEngineStringsMatchTheEngineStrings)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<row idx=\"9\" id=\"42\" id2=\"x\" neg=\" -7x\" half=\"3.5\" no=\"No\" off=\"FALSE\""
                             " on=\"yes\" zero=\"0\" empty=\"\" amp=\"a&amp;b\"/>"),
              tinyxml2::XML_SUCCESS);
    ZRN_XmlFile* file = new ZRN_XmlFile();
    file->autorelease();
    file->readDocument(document, "row.xml");
    ASSERT_EQ(file->getChilden()->count(), 1u);
    const auto* row = static_cast<const ZRN_XmlNode*>(file->getChilden()->objectAtIndex(0));
    // "i" begins both idx and id, and idx stands before id in the element, so a lookup by prefix
    // would answer 9 for "id" instead of 42.
    for (const char* name : {"id", "idx", "i", "id2", "neg", "half", "no", "off", "on", "zero", "empty", "amp",
                             "missing", ""})
    {
        SCOPED_TRACE(name);
        const engine::RefString* value = row->queryAttributeByName(name);
        EXPECT_EQ(row->attributeText(name), value->getString());
        EXPECT_EQ(row->intAttribute(name), value->intValue());
        EXPECT_EQ(row->uintAttribute(name), value->uintValue());
        EXPECT_EQ(row->floatAttribute(name), value->floatValue());
        EXPECT_EQ(row->boolAttribute(name), value->boolValue());
    }
    // Fixed values as well, since the comparisons above would also pass if both ways of reading
    // were wrong alike. For " -7x" the number starts after the space and ends at the x.
    EXPECT_EQ(row->attributeText("id"), "42");
    EXPECT_EQ(row->attributeText("amp"), "a&b");
    EXPECT_EQ(row->intAttribute("neg"), -7);
    EXPECT_EQ(row->attributeText("i"), "");
}
