/*
 * Feeds layout XML to the parser as text and checks the description it produces, with no nodes or
 * scene involved. One test reads a fixture with many node kinds and checks members, sheets and
 * timelines; the other runs a table of broken layouts and compares the error messages. The helpers
 * fix the reported path and the wrapping element, so that file and line in a message can be
 * predicted.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "layout/LayoutParser.h"

using engine::LayoutDocument;
using engine::LayoutParser;

namespace {

// Reads in binary mode so the bytes reach the parser unchanged. A file that cannot be opened gives
// an empty string, which the parser refuses, so a missing fixture shows up as a failed parse.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(ZRN_TESTS_DIR) + "/engine_widgets/fixtures/layouts/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The path serves as the prefix of error messages; the XML itself comes from memory. The length is
// passed along, so an empty string is a valid call with size 0.
bool parse(const std::string& xml, LayoutDocument& doc, std::string& error) {
    return LayoutParser::parse(xml.data(), xml.size(), "res/test.ccbi", doc, error);
}

std::string wrap(const std::string& body) { return "<layout version=\"1\">\n" + body + "\n</layout>"; }

}  // namespace

TEST(LayoutParser, ReadsEveryKindIntoTheDescriptionTree) {
    LayoutDocument doc;
    std::string error;
    ASSERT_TRUE(parse(fixture("all_kinds.ccbi"), doc, error)) << error;
    EXPECT_EQ(doc.sheets, std::vector<std::string>{"sheets/ui.plist"});
    EXPECT_EQ(doc.root.kind, "layer");
    std::vector<std::string> members;
    // Collects the names in the order of the walk, so the comparison below checks the reading
    // order as well as the names. Nodes without a member attribute are skipped.
    doc.forEachNode([&](const engine::LayoutNodeDesc& n) {
        if (n.has("member")) members.push_back(n.get("member"));
    });
    const std::vector<std::string> expected = {"m_pRoot", "m_pNodeContainer", "m_pSprIcon", "m_pScaleBk",
                                               "m_pLabelTitle", "m_pLabelVip", "m_pMenu", "m_pMenuClose",
                                               "m_pBtnOk", "m_pProgress", "m_pParticle", "m_pScroll",
                                               "m_pTable", "m_pEditBox", "m_pTextField", "t"};
    EXPECT_EQ(members, expected);
    // The count is asserted first because both timelines are indexed below; for the inner lists,
    // at() throws on a short list instead of reading past its end.
    ASSERT_EQ(doc.timelines.size(), 2u);
    EXPECT_EQ(doc.timelines[0].name, "Default Timeline");
    EXPECT_TRUE(doc.timelines[0].autoplay);
    EXPECT_FLOAT_EQ(doc.timelines[0].duration, 1.0f);
    ASSERT_EQ(doc.timelines[0].tracks.size(), 2u);
    EXPECT_EQ(doc.timelines[0].callbacks.at(0).handler, "onShown");
    // Easing belongs to a single key: this is the second key of the first track in the second
    // timeline.
    EXPECT_EQ(doc.timelines[1].tracks.at(0).keys.at(1).easing, engine::LayoutEasing::In);
}

TEST(LayoutParser, RefusesMistakesWithFileAndLine) {
    const struct {
        std::string xml;
        std::string error;
    } cases[] = {
        {wrap("<node>\n<button/>\n</node>"), "res/test.ccbi:3: unknown node kind <button>"},
        {wrap("<sprite frame=\"a.png\" colour=\"#ffffff\"/>"), "res/test.ccbi:2: unknown property \"colour\" of <sprite>"},
        {wrap("<node position=\"1;2\"/>"), "res/test.ccbi:2: property \"position\" of <node> must be two numbers"},
        {wrap("<label opacity=\"300\"/>"), "must be an integer from 0 to 255"},
        {wrap("<node tag=\"x\"/>"), "property \"tag\" of <node> must be an integer"},
        {wrap("<sprite size=\"1,2\"/>"), "unknown property \"size\" of <sprite>"},
        {wrap("<label-ttf text=\"a\"/>"), "<label-ttf> needs the property \"font\""},
        {wrap("<menu><menu-item-image handler=\"a\"/></menu>"), "needs \"normal\" or \"normal-file\""},
        {wrap("<node><menu-item-label text=\"a\"/></node>"), "must be a child of a <menu>"},
        {wrap("<menu><sprite/></menu>"), "a <menu> holds only menu items"},
        {wrap("<table-view size=\"1,1\"><node/></table-view>"), "<table-view> takes no child nodes"},
        {wrap("<node><stencil><node/></stencil></node>"), "<stencil> belongs only in a <clipping-node>"},
        {wrap("<node><dot pos=\"1,1\" radius=\"1\" color=\"#000000\"/></node>"), "belongs in a <draw-node>"},
        {wrap("<node name=\"a\"><node name=\"a\"/></node>"), "the node name \"a\" is used twice"},
        {wrap("<node/><node/>"), "exactly one root node"},
        {wrap(""), "the layout has no root node"},
        {"<layout version=\"2\"><node/></layout>", "unsupported layout version"},
        {"<scene><node/></scene>", "must be <layout>"},
        {"<layout><node>", "not well-formed XML"},
        {"", "res/test.ccbi:0: the layout is empty"},
        {wrap("<node/>\n<timeline name=\"t\" duration=\"1\"><track node=\"x\" property=\"opacity\"><key time=\"0\" value=\"1\"/></track></timeline>"),
         "res/test.ccbi:3: the track names no node called \"x\""},
        {wrap("<node/><timeline name=\"t\" duration=\"1\"><track property=\"frame\"><key time=\"0\" value=\"a\"/></track></timeline>"),
         "unknown property \"frame\" for a track of <node>"},
        {wrap("<node/><timeline name=\"t\" duration=\"1\"><track property=\"opacity\"><key time=\"2\" value=\"1\"/></track></timeline>"),
         "after the end of the timeline"},
        {wrap("<node/><timeline name=\"t\" duration=\"1\"><track property=\"opacity\"><key time=\"0.5\" value=\"1\"/><key time=\"0.2\" value=\"2\"/></track></timeline>"),
         "keys must be in time order"},
        {wrap("<node/><timeline name=\"t\" duration=\"1\"><track property=\"opacity\"><key time=\"0\" value=\"x\"/></track></timeline>"),
         "a key of \"opacity\" must be"},
        {wrap("<node/><timeline name=\"t\" duration=\"1\" autoplay=\"true\"/><timeline name=\"u\" duration=\"1\" autoplay=\"true\"/>"),
         "only one timeline may play on load"},
        {wrap("<node/><timeline name=\"t\" duration=\"1\"/><timeline name=\"t\" duration=\"2\"/>"), "defined twice"},
        {wrap("<node/><timeline name=\"t\"/>"), "needs the property \"duration\""},
        {wrap("<node/><timeline name=\"t\" duration=\"1\"><callback time=\"0\"/></timeline>"), "needs a \"handler\""},
        {wrap("<node/><timeline name=\"t\" duration=\"1\"><tween/></timeline>"), "holds <track> and <callback>"},
    };
    for (const auto& c : cases) {
        // A fresh document and error for each row, so nothing left by one failure can satisfy the
        // next.
        LayoutDocument doc;
        std::string error;
        EXPECT_FALSE(parse(c.xml, doc, error)) << c.xml;
        // A substring search, so a row may leave out the path and line. The output shows both
        // texts, since the row itself has no name.
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nwanted: " << c.error;
    }
}
