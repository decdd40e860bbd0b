/*
 * Tests equipment suits from their XML to their display. The plain tests parse inline XML and
 * check parts, thresholds and bonus texts, and SuitPanels lays the same kind of suit out as
 * labels. SuitTable switches to the shipped resources to read the real suit table, and SuitViews
 * adds the colour table for the nodes that show a suit's name and bonuses. These last two fixtures
 * stack: SetUp runs the base first, and destroyExtraSingletons removes its own objects before the
 * base's.
 */
#include "TablesFixture.h"

#include "framework/app/ZRN_LabelColorLookup.h"
#include "framework/tables/ZRN_CorlorConfigure.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_NodeSuitName.h"
#include "items/ZRN_NodeSuitProperty.h"
#include "items/ZRN_SuitActivateData.h"
#include "items/ZRN_SuitAttribute.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "items/ZRN_SuitTemplate.h"

#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Checks with EXPECT because a fatal ASSERT cannot be used in a function that returns a value. The
// XML document dies on return, so the suit must not keep pointers into it.
ZRN_SuitTemplate suitOf(const char* xml)
{
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.Parse(xml), tinyxml2::XML_SUCCESS);
    ZRN_SuitTemplate suit;
    EXPECT_TRUE(suit.readXmlNode(document.RootElement()));
    return suit;
}

TEST(Suits, PartsOptionsAndActivationCounts)
{
    const ZRN_SuitTemplate suit = suitOf(R"(<set id="7" name="s" group="2101,2102,2103">
        <activate needAmount="2"><attr type="1" Value="10"/></activate>
        <activate needAmount="9"/>
        <activate needAmount="4"><attr type="2" Value="20"/><attr type="13" Value="550"/></activate>
    </set>)");
    EXPECT_EQ(suit.getGroupCount(), 3);
    EXPECT_TRUE(suit.isItemInThisSuit(2102));
    EXPECT_FALSE(suit.isItemInThisSuit(2104));
    // The middle option, needing 9, has no attr child, so only those needing 2 and 4 remain.
    ASSERT_EQ(suit.getActivateOptions().size(), 2u) << "an option without attributes is dropped";

    // Part indexes: 0..3 answer their part (0 past the group), any other index 0xffff.
    struct Part
    {
        int index;
        uint16_t id;
    };
    for (const Part& p : {Part{0, 2101}, Part{2, 2103}, Part{3, 0}, Part{4, 0xffff}, Part{5, 0xffff}, Part{-1, 0xffff}})
        EXPECT_EQ(suit.getPartItemIdByType(p.index), p.id) << "index " << p.index;

    struct Count
    {
        unsigned worn;
        size_t active;
        bool activated;
    };
    // The options left need 2 and 4 parts. Three worn parts reach only the first, four reach both,
    // and the suit counts as activated as soon as one option is reached.
    for (const Count& c : {Count{0, 0, false}, Count{1, 0, false}, Count{2, 1, true}, Count{3, 1, true}, Count{4, 2, true}})
    {
        std::vector<const ZRN_SuitActivateData*> options;
        suit.getActivateOptionsByPartCount(options, static_cast<int>(c.worn));
        EXPECT_EQ(options.size(), c.active) << c.worn << " worn";
        EXPECT_EQ(suit.isActivated(c.worn), c.activated) << c.worn << " worn";
    }
    // This query matches the needed count exactly: 3 finds nothing although the option for 2 is
    // already reached, and 4 finds the one that needs 4.
    EXPECT_EQ(suit.QueryActivateOptionByPartCount(3), nullptr);
    // Two spaces follow each attribute text, the last one included. The 550 of type 13 shows as
    // 5%, being divided by 100 with the fraction dropped.
    EXPECT_EQ(suit.QueryActivateOptionByPartCount(4)->getAllSuitAttributeString(), "生命+20  吸血+5%  ");
    // Every matching entry counts, duplicates too: 2101 and both 2103s make 3, and 105 is not in
    // the group.
    EXPECT_EQ(suit.countParts({2101, 105, 2103, 2103}), 3u);

    const ZRN_SuitTemplate wide = suitOf(R"(<set id="8" group="1,2,3,4,5"/>)");
    EXPECT_EQ(wide.getGroupCount(), 4) << "a group keeps its first four ids";
}

TEST(Suits, BonusTextsByType)
{
    struct Case
    {
        const char* xml;
        const char* text;
    };
    // Types 13 and 22 show Value / 100 as a whole percentage cut towards zero, so 550 gives 5 and
    // -250 gives -2, not -3. The plus sign is put in front whatever the sign of the value, hence
    // "+-2%". Type 17 reads successfully but has an empty text.
    const Case cases[] = {
        {R"(<attr type="1" Value="120"/>)", "攻击+120"},     {R"(<attr type="13" Value="550"/>)", "吸血+5%"},
        {R"(<attr type="22" Value="-250"/>)", "伤害减免+-2%"}, {R"(<attr type="12" Value="3"/>)", "怒气上限+3"},
        {R"(<attr type="17" Value="9"/>)", ""},
    };
    for (const Case& c : cases)
    {
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.xml), tinyxml2::XML_SUCCESS);
        ZRN_SuitAttribute attribute;
        ASSERT_TRUE(attribute.readXmlNode(document.RootElement()));
        EXPECT_EQ(attribute.getAttrDescribe(), c.text) << c.xml;
    }
}

// The factories read their element, and give null where reading fails.
TEST(Suits, FactoriesGiveNullWhereReadingFails)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(R"(<set id="3" group="7,8"><activate needAmount="2"><attr type="1" Value="5"/></activate>
        <activate needAmount="3"/></set>)"),
              tinyxml2::XML_SUCCESS);
    // The elements belong to the document, which has to stay alive while set and option are in
    // use.
    const tinyxml2::XMLElement* set = document.RootElement();
    const std::shared_ptr<ZRN_SuitTemplate> suit = ZRN_SuitTemplate::create(set);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->getId(), 3);
    // One of the two options is left: the one needing 3 has no attributes, for which its own
    // factory gives null below.
    EXPECT_EQ(suit->getActivateOptions().size(), 1u);
    const tinyxml2::XMLElement* option = set->FirstChildElement("activate");
    ASSERT_NE(ZRN_SuitActivateData::create(option), nullptr);
    EXPECT_EQ(ZRN_SuitActivateData::create(option->NextSiblingElement("activate")), nullptr) << "no attributes";
    ASSERT_NE(ZRN_SuitAttribute::create(option->FirstChildElement("attr")), nullptr);
    EXPECT_EQ(ZRN_SuitAttribute::create(option->FirstChildElement("attr"))->getValue(), 5);
    EXPECT_EQ(ZRN_SuitTemplate::create(nullptr), nullptr);
    EXPECT_EQ(ZRN_SuitActivateData::create(nullptr), nullptr);
    EXPECT_EQ(ZRN_SuitAttribute::create(nullptr), nullptr);
}

// Needs only the engine, since its suits come from inline XML and no table is loaded.
class SuitPanels : public EngineFixture
{
};

// An option needing 2 parts with two attributes: three lines in a node 110.4 high, centred at
// 98.4, 62.4 and 26.4 from its bottom and starting at its left edge; grey for one worn part,
// green for two.
TEST_F(SuitPanels, AnOptionsLinesStandThirtySixPointsApartInTheirColour)
{
    const ZRN_SuitTemplate suit = suitOf(R"(<set id="7" name="s" group="2101,2102">
        <activate needAmount="2"><attr type="1" Value="10"/><attr type="13" Value="550"/></activate>
        <activate needAmount="4"><attr type="2" Value="20"/></activate>
    </set>)");
    // A borrowed pointer: the suit holds the option, so it must outlive every use here.
    const ZRN_SuitActivateData* option = suit.getActivateOptions().at(0).get();
    for (unsigned worn : {1u, 2u})
    {
        SCOPED_TRACE(worn);
        engine::RefPtr<engine::Node> panel(option->createActivatePanelByCount(worn, 300.f));
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->getContentSize().width, 300.f);
        EXPECT_NEAR(panel->getContentSize().height, 110.4f, 1e-3f);
        const char* texts[] = {"   装备2件:", "攻击+10", "吸血+5%"};
        const float centres[] = {98.4f, 62.4f, 26.4f};
        ASSERT_EQ(panel->getChildrenCount(), 3u);
        const engine::Color3B colour = worn >= 2 ? engine::Color3B(0, 250, 124) : engine::Color3B(195, 200, 206);
        for (int i = 0; i < 3; ++i)
        {
            // Children are tagged by line: 0 is the heading with the needed count, and the
            // attributes follow from 1 in their XML order.
            auto* line = dynamic_cast<engine::Label*>(panel->getChildByTag(i));
            ASSERT_NE(line, nullptr) << i;
            EXPECT_EQ(line->getString(), texts[i]);
            EXPECT_NEAR(line->getPositionY(), centres[i], 1e-3f) << i;
            // The x position is the line's centre, so taking off half the width gives its left
            // edge, whatever the length of the text.
            EXPECT_NEAR(line->getPositionX() - line->getContentSize().width / 2, 0.f, 1e-3f) << i;
            EXPECT_EQ(line->getColor(), colour) << i;
        }
    }

    // The scrolling panel: the options' panels in order from the top, the container's top at
    // the view's top.
    engine::RefPtr<engine::ScrollView> view(suit.createActivateAttrPanelByCount(3, engine::Size(300.f, 400.f)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::Vertical);
    engine::Node* container = view->getContainer();
    engine::Node* first = container->getChildByTag(0);
    engine::Node* second = container->getChildByTag(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const float total = first->getContentSize().height + second->getContentSize().height;
    EXPECT_NEAR(container->getContentSize().height, total, 1e-3f);
    // With y running upwards, the first panel sits on top of the second: its bottom is at the
    // second's height, and the second stands at 0.
    EXPECT_NEAR(first->getPositionY(), total - first->getContentSize().height, 1e-3f);
    EXPECT_NEAR(second->getPositionY(), 0.f, 1e-3f);
    // The container's bottom is set so that its top meets the view's top at 400. A total of 150
    // would put it at 250, and a total above 400 would make it negative.
    EXPECT_NEAR(container->getPositionY(), 400.f - total, 1e-3f);
    EXPECT_EQ(dynamic_cast<engine::Label*>(second->getChildByTag(0))->getString(), "   装备4件:");
    EXPECT_EQ(dynamic_cast<engine::Label*>(second->getChildByTag(0))->getColor(), engine::Color3B(195, 200, 206))
        << "three worn parts do not reach four";
}

class SuitTable : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        // Has to follow the base SetUp, which points the resource root at the small fixture tables
        // and would otherwise undo this.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR "/");
    }
    void destroyExtraSingletons() override
    {
        ZRN_SuitEquipmentData::destroyInstance();
        TablesFixture::destroyExtraSingletons();
    }
};

TEST_F(SuitTable, TheShippedTableHoldsTheSampleSuit)
{
    ZRN_SuitEquipmentData* table = ZRN_SuitEquipmentData::getInstance();
    ASSERT_TRUE(table->load());
    const ZRN_SuitTemplate* suit = table->getSuitTemplateBy(1);
    ASSERT_NE(suit, nullptr);
    EXPECT_TRUE(suit->isItemInThisSuit(107));
    EXPECT_EQ(table->getSuitTemplateBy(2), nullptr);

    // Its star is that of its first part's template; a suit whose first part has none has 0.
    EXPECT_EQ(suit->getSuitStar(), 0) << "without the item table";
    ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
    const ZRN_ItemTemplate* part = ZRN_ItemTemplateData::getInstance()->getItemTemplate(suit->getParts()[0]);
    ASSERT_NE(part, nullptr);
    // Rules out that the comparison below passes merely because both stars are 0.
    EXPECT_GT(suit->getSuitStar(), 0);
    EXPECT_EQ(suit->getSuitStar(), part->getItemStar());
    EXPECT_EQ(suitOf(R"(<set id="9" group="4242,107"/>)").getSuitStar(), 0);
}
} // namespace

namespace
{
// The shipped colour table installed, as the data centre does.
class SuitViews : public SuitTable
{
protected:
    void SetUp() override
    {
        SuitTable::SetUp();
        ZRN_CorlorConfigure::getInstance()->load();
        ZRN_LabelColorSource::install(ZRN_LabelColorLookup::instance());
    }
    void destroyExtraSingletons() override
    {
        // Reverses SetUp: the colour source is uninstalled before the colour table is destroyed,
        // and the suit and item tables go last.
        ZRN_LabelColorSource::uninstall(ZRN_LabelColorLookup::instance());
        ZRN_CorlorConfigure::destroyInstance();
        SuitTable::destroyExtraSingletons();
    }
};

// Searches depth first, beginning with the node itself, and returns the first match, so with
// duplicate names the earlier branch wins. A null node comes back as null through the same return.
engine::Node* findNode(engine::Node* node, const std::string& name)
{
    if (!node || node->getName() == name)
        return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNode(child, name))
            return found;
    return nullptr;
}

// Gets the expected colour by running a throwaway label through the game's own helper, so the
// tests follow the colour table and hold no fixed values for it.
engine::Color4B textColour(NSGameHelper::LabelTextColor kind, uint8_t quality)
{
    engine::RefPtr<engine::Label> probe(engine::Label::createWithSystemFont("", "", 20));
    NSGameHelper::setLabelColor(probe.get(), kind, quality);
    return probe->getTextColor();
}

// The name line keeps a given name in the deep-background colour of the quality and takes
// its sizing node's size; a null name changes nothing.
TEST_F(SuitViews, TheNameLineShowsTheNameInTheQualitysColour)
{
    engine::RefPtr<ZRN_NodeSuitName> name(ZRN_NodeSuitName::create());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getContentSize(), engine::Size(520, 50));
    EXPECT_EQ(name->getNodeSize(), engine::Size(520, 50));
    name->setName("青霜套装", 3);
    auto* label = dynamic_cast<engine::Label*>(findNode(name.get(), "suit_name"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "青霜套装");
    EXPECT_EQ(label->getTextColor(), textColour(NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, 3));
    // Qualities 3 and 5 must differ in colour, or the last check could not tell whether the null
    // name with quality 5 had recoloured the label.
    ASSERT_NE(textColour(NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, 3), textColour(NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, 5));
    name->setName(nullptr, 5);
    EXPECT_EQ(label->getString(), "青霜套装");
    EXPECT_EQ(label->getTextColor(), textColour(NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, 3));
}

// A bonus node takes the layout of its needed count (2..6, else none); its attributes fill
// lines 1, 3, 2, 4; grey until activated, then in the quality's colour, every filled line.
TEST_F(SuitViews, ABonusNodeFillsItsLinesAndLightsThemWhenActivated)
{
    const ZRN_SuitTemplate suit = suitOf(R"(<set id="7" name="s" group="2101,2102,2103">
        <activate needAmount="3"><attr type="1" Value="10"/><attr type="2" Value="20"/><attr type="13" Value="550"/></activate>
        <activate needAmount="7"><attr type="1" Value="5"/></activate>
        <activate needAmount="1"><attr type="1" Value="5"/></activate>
    </set>)");
    // Reading keeps the options needing 7 and 1; the limit of 2 to 6 applies only when a node is
    // created for them.
    ASSERT_EQ(suit.getActivateOptions().size(), 3u);
    EXPECT_EQ(ZRN_NodeSuitProperty::create(nullptr, 3), nullptr);
    EXPECT_EQ(ZRN_NodeSuitProperty::create(suit.getActivateOptions()[1], 3), nullptr) << "seven parts";
    EXPECT_EQ(ZRN_NodeSuitProperty::create(suit.getActivateOptions()[2], 3), nullptr) << "one part";

    engine::RefPtr<ZRN_NodeSuitProperty> bonus(ZRN_NodeSuitProperty::create(suit.getActivateOptions()[0], 3));
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(findNode(bonus.get(), "title"))->getString(), "3件效果");
    EXPECT_EQ(bonus->getContentSize(), engine::Size(520, 110));
    const char* lines[] = {"攻击+10", "吸血+5%", "生命+20", nullptr};
    for (int line = 1; line <= 4; ++line)
    {
        ASSERT_NE(bonus->getProperty(line), nullptr) << line;
        const char* expected = lines[line - 1];
        EXPECT_EQ(bonus->getProperty(line)->isVisible(), expected != nullptr) << line;
        if (expected)
        {
            EXPECT_EQ(bonus->getProperty(line)->getString(), expected) << line;
        }
    }
    // Two nodes stand for the two states, and exactly one of them is visible at a time.
    auto* lit = findNode(bonus.get(), "activated");
    auto* grey = findNode(bonus.get(), "unactivated");
    const engine::Color4B off(127, 127, 127, 127);
    EXPECT_FALSE(bonus->isActivated());
    EXPECT_TRUE(grey->isVisible());
    EXPECT_FALSE(lit->isVisible());
    for (int line = 1; line <= 4; ++line)
        EXPECT_EQ(bonus->getProperty(line)->getTextColor(), off) << line;

    bonus->activate(true);
    EXPECT_FALSE(grey->isVisible());
    EXPECT_TRUE(lit->isVisible());
    // The quality is the 3 given to create. The bonus lines use the light-background colours,
    // unlike the name line with its deep-background ones.
    for (int line = 1; line <= 4; ++line)
        EXPECT_EQ(bonus->getProperty(line)->getTextColor(), textColour(NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, 3))
            << line;
    // Activation can be taken back, and the text returns to the same grey as at the start.
    bonus->activate(false);
    EXPECT_EQ(bonus->getProperty(1)->getTextColor(), off);
    EXPECT_EQ(ZRN_NodeSuitProperty::getNodeSize(), engine::Size(520, 110));
}
} // namespace
