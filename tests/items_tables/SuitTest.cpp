#include "TablesFixture.h"

#include "items/ZRN_SuitActivateData.h"
#include "items/ZRN_SuitAttribute.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "items/ZRN_SuitTemplate.h"

#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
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
    for (const Count& c : {Count{0, 0, false}, Count{1, 0, false}, Count{2, 1, true}, Count{3, 1, true}, Count{4, 2, true}})
    {
        std::vector<const ZRN_SuitActivateData*> options;
        suit.getActivateOptionsByPartCount(options, static_cast<int>(c.worn));
        EXPECT_EQ(options.size(), c.active) << c.worn << " worn";
        EXPECT_EQ(suit.isActivated(c.worn), c.activated) << c.worn << " worn";
    }
    EXPECT_EQ(suit.QueryActivateOptionByPartCount(3), nullptr);
    EXPECT_EQ(suit.QueryActivateOptionByPartCount(4)->getAllSuitAttributeString(), "生命+20  吸血+5%  ");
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

class SuitTable : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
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
}
} // namespace
