/*
 * Checks the local configuration tables and the records read from them. ZRN_LocalConfig::load()
 * fills one list per table index, and queryConfigItemByKey() searches a list for a key and returns
 * the record as the requested type. Unknown indexes give an empty list, and a missing key or a
 * wrong type gives null, so callers must test the result. The last test skips the tables and reads
 * a single mail record from an XML node.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "framework/tables/ZRN_EmailContent.h"
#include "framework/tables/ZRN_EmailTemplete.h"
#include "framework/tables/ZRN_RoleLevelExp.h"
#include "framework/tables/ZRN_XmlNode.h"

using LocalConfigTest = TableFixture;

TEST_F(LocalConfigTest, LoadingTwiceKeepsOneRecordPerElement)
{
    ZRN_LocalConfig* table = ZRN_LocalConfig::getInstance();
    ASSERT_TRUE(table->load());
    // The second load must not append to the first, or the lists would hold six records instead of
    // three.
    ASSERT_TRUE(table->load());
    EXPECT_EQ(table->getTable(ZRN_LocalConfig::kEmailDescription).size(), 3u);
    // No email_system.xml among the fixtures.
    EXPECT_TRUE(table->getTable(ZRN_LocalConfig::kEmailSystem).empty());
    EXPECT_EQ(table->getTable(ZRN_LocalConfig::kRoleLevelUp).size(), 3u);
    // An index just past the last table and a negative one both give an empty list rather than
    // reading outside the tables.
    EXPECT_TRUE(table->getTable(3).empty());
    EXPECT_TRUE(table->getTable(-1).empty());
}

TEST_F(LocalConfigTest, LookupByKeyFindsTheFirstRowOfTheTable)
{
    ZRN_LocalConfig* table = ZRN_LocalConfig::getInstance();
    ASSERT_TRUE(table->load());

    // The record type and the table index are passed separately and must match.
    const auto* text = table->queryConfigItemByKey<ZRN_EmailContent>(16, ZRN_LocalConfig::kEmailDescription);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTid(), 16);
    EXPECT_EQ(text->getDesc(), "%s挑战了你");

    const auto* level = table->queryConfigItemByKey<ZRN_RoleLevelExp>(2, ZRN_LocalConfig::kRoleLevelUp);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevel(), 2);
    EXPECT_EQ(level->getExp(), 250u);

    // Key 17 is absent from a valid table, and index 3 names no table; both give null.
    EXPECT_EQ(table->queryConfigItemByKey<ZRN_EmailContent>(17, ZRN_LocalConfig::kEmailDescription), nullptr);
    EXPECT_EQ(table->queryConfigItemByKey<ZRN_EmailContent>(16, 3), nullptr);
    // A level row asked for as a mail text.
    EXPECT_EQ(table->queryConfigItemByKey<ZRN_EmailContent>(2, ZRN_LocalConfig::kRoleLevelUp), nullptr);

    // Records found earlier should not be used after this call, which empties the tables.
    table->destroy();
    EXPECT_TRUE(table->getTable(ZRN_LocalConfig::kRoleLevelUp).empty());
}

TEST_F(LocalConfigTest, MailTemplateTakesTitleAndContentFromTheDescription)
{
    const engine::RefPtr<engine::RefArray> nodes = engine::RefArray::create();
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<content tid=\"70000\" des=\"标题\"/>"), tinyxml2::XML_SUCCESS);
    ASSERT_TRUE(ZRN_XmlNode::appendConverted(document.RootElement(), nodes.get()));
    // The pointer is taken from the array, so nodes must stay alive while it is used.
    const auto* node = static_cast<const ZRN_XmlNode*>(nodes->objectAtIndex(0));

    const engine::RefPtr<ZRN_EmailTemplete> mail = engine::RefPtr<ZRN_EmailTemplete>::adopt(new ZRN_EmailTemplete());
    EXPECT_FALSE(mail->readXmlNode(nullptr));
    ASSERT_TRUE(mail->readXmlNode(node));
    // The id keeps its low 16 bits: 70000 - 65536 = 4464. The key follows the shortened id, so a
    // lookup with 70000 would not match.
    EXPECT_EQ(mail->getTid(), 4464);
    EXPECT_EQ(mail->getKey(), 4464);
    // The element has only one text attribute, des, and it fills both title and content.
    EXPECT_EQ(mail->getTitle(), "标题");
    EXPECT_EQ(mail->getContent(), "标题");
}
