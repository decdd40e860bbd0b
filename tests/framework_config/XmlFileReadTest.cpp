/*
 * Checks how XML tables are found and read: a scrambled ".cb" file beside the requested name wins
 * over the plain one, and a missing or malformed table gives an empty result. Shipped-style cases
 * use the fixture tables, while cases that need special bytes write scratch files and read them by
 * absolute path. Most results are compared through functionAttributes, which reduces a document to
 * a list of strings.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "base/LogCapture.h"
#include "framework/tables/ZRN_CbCodec.h"
#include "framework/tables/ZRN_XmlFile.h"

namespace
{
// The "name" (or "source") attributes of the function elements under the root, in order.
std::vector<std::string> functionAttributes(const std::shared_ptr<tinyxml2::XMLDocument>& document,
                                            const char* attribute)
{
    std::vector<std::string> values;
    // A null document gives an empty list, so a failed read shows up as a failed comparison and
    // not as a crash.
    if (!document)
        return values;
    ZRN_XmlFile::readNodes4Tinyxml2Data(document.get(), "page|function", [&](const tinyxml2::XMLElement* e) {
        const char* value = e->Attribute(attribute);
        values.push_back(value ? value : "");
        // Returning true lets the walk go on to the next matching element.
        return true;
    });
    return values;
}

// Binary mode matters for scrambled data: a text stream may change bytes that look like line ends
// on some platforms.
void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}
} // namespace

using XmlFileRead = ConfigFixture;

TEST_F(XmlFileRead, ScrambledVariantIsPreferredOverThePlainFile)
{
    const auto document = ZRN_XmlFile::readXml("config/prefer.xml");
    ASSERT_TRUE(document);
    // The "source" attribute tells which of the two files was read, as both answer to the same
    // name.
    EXPECT_EQ(functionAttributes(document, "source"), (std::vector<std::string>{"scrambled", "scrambled"}));
    EXPECT_EQ(functionAttributes(document, "name"), (std::vector<std::string>{"严师", ""}));
}

TEST_F(XmlFileRead, PlainFileWithoutVariantIsParsedAsItIs)
{
    const auto document = ZRN_XmlFile::readXml("config/plain_only.xml");
    ASSERT_TRUE(document);
    ASSERT_FALSE(document->Error());
    EXPECT_EQ(functionAttributes(document, "name"), std::vector<std::string>{"严师出高徒"});
    const tinyxml2::XMLElement* function = document->RootElement()->FirstChildElement("function");
    ASSERT_NE(function, nullptr);
    EXPECT_STREQ(function->GetText(), "text & more");
}

TEST_F(XmlFileRead, VariantAloneIsReadUnderThePlainName)
{
    const auto document = ZRN_XmlFile::readXml("config/scrambled_only.xml");
    ASSERT_TRUE(document);
    EXPECT_EQ(functionAttributes(document, "name"), std::vector<std::string>{"以武会友"});
}

TEST_F(XmlFileRead, NameWithoutExtensionIsAPlainFile)
{
    const auto document = ZRN_XmlFile::readXml("config/nodot");
    ASSERT_TRUE(document);
    EXPECT_EQ(functionAttributes(document, "id"), std::vector<std::string>{"8"});
}

TEST_F(XmlFileRead, AbsolutePathsAreReadWithoutLookup)
{
    // Each file carries its own id: 4 in the plain text and 6 in the variant. "plain.xml" stands
    // alone and gives 4; "both.xml" has "both.cb" beside it and gives 6, so the variant is
    // preferred for absolute paths too.
    const std::string text = "<page><function id=\"4\"/></page>";
    writeBytes(scratch("plain.xml"), text);
    std::string scrambled;
    ASSERT_TRUE(ZRN_CbCodec::encode("<page><function id=\"6\"/></page>", scrambled));
    writeBytes(scratch("both.xml"), text);
    writeBytes(scratch("both.cb"), scrambled);

    EXPECT_EQ(functionAttributes(ZRN_XmlFile::readXml(scratch("plain.xml").string()), "id"),
              std::vector<std::string>{"4"});
    EXPECT_EQ(functionAttributes(ZRN_XmlFile::readXml(scratch("both.xml").string()), "id"),
              std::vector<std::string>{"6"});
}

TEST_F(XmlFileRead, VariantWithoutTheEndMarkerStillReads)
{
    std::string scrambled;
    ASSERT_TRUE(ZRN_CbCodec::encode("<page><function id=\"9\"/></page>", scrambled));
    // Removes the marker that encode() appended, so decoding has to end at the last byte of the
    // file.
    scrambled.pop_back();
    writeBytes(scratch("cut.cb"), scrambled);

    const auto document = ZRN_XmlFile::readXml(scratch("cut.xml").string());
    ASSERT_TRUE(document);
    EXPECT_FALSE(document->Error());
    EXPECT_EQ(functionAttributes(document, "id"), std::vector<std::string>{"9"});
}

// Each way of reading reports a missing file in its own form: a null pointer from readXml and
// create, false from the other two, with the result array left empty.
TEST_F(XmlFileRead, MissingFileGivesNothingEverywhere)
{
    EXPECT_EQ(ZRN_XmlFile::readXml("config/missing.xml"), nullptr);
    EXPECT_EQ(ZRN_XmlFile::create("config/missing.xml"), nullptr);
    ZRN_XmlFile file;
    EXPECT_FALSE(file.readXmlData("config/missing.xml"));
    engine::RefArray* found = engine::RefArray::create();
    EXPECT_FALSE(ZRN_XmlFile::readNodesFromFile("config/missing.xml", "page|function", found));
    EXPECT_EQ(found->count(), 0u);
}

TEST_F(XmlFileRead, MalformedTableIsLoggedAndReadsAsEmpty)
{
    // The function element is never closed, so the parse fails. The caller still gets a document,
    // but walking it finds no elements.
    writeBytes(scratch("broken.xml"), "<page><function id=\"1\"></page>");
    // Captures from here on, so it has to exist before the read that logs.
    engine::LogCapture log;
    const auto document = ZRN_XmlFile::readXml(scratch("broken.xml").string());

    ASSERT_TRUE(document);
    EXPECT_TRUE(functionAttributes(document, "id").empty());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    // With the total above, this means that the single error names the file.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "broken.xml"), 1u);
}

TEST(XmlFileName, VariantNameReplacesTheLastExtension)
{
    // Only a dot in the last path part starts an extension: "config.d/functions" has none and
    // stays as it is, "a.b.xml" loses just ".xml", and a trailing dot counts as an empty
    // extension, giving "functions.cb".
    const std::pair<const char*, const char*> cases[] = {
        {"config/functions.xml", "config/functions.cb"},
        {"config/a.b.xml", "config/a.b.cb"},
        {"config/functions", "config/functions"},
        {"config.d/functions", "config.d/functions"},
        {"functions.", "functions.cb"},
    };
    for (const auto& [name, variant] : cases)
    {
        std::string out;
        ZRN_XmlFile::parseFileName(name, out);
        EXPECT_EQ(out, variant) << name;
    }
}
