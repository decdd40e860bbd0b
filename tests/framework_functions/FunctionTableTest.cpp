/*
 * These tests load a small function table and its rules into the ZRN_FunctionConfigure singleton
 * and check what it answers: rows, level limits, rule nodes and the rule window. SetUp puts the
 * fixture folder first in the search paths, each test that needs the table calls
 * loadFunctionTable, and the queries then go through table(). The configure object, the role data
 * and the search paths are process-wide, so a test sees whatever was loaded or pushed before its
 * query. The last test leaves the table alone and checks one activation restriction parsed from
 * inline XML.
 */
#include "FunctionsFixture.h"

#include <string>

#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_QixiaInfo.h"
#include "base/RefArray.h"
#include "framework/functions/ZRN_ActivatyRestrict.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/windows/ZRN_RichText.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "platform/FileUtils.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <tinyxml2.h>

namespace
{
// Joins the text runs in element order and skips elements of other kinds. A null node, or one that
// is not rich text, also gives an empty string, so a test expecting "" has to check the node's
// type separately.
std::string richTextOf(const engine::Node* node)
{
    std::string text;
    if (auto* rich = dynamic_cast<const ZRN_RichText*>(node))
        for (engine::RichElement* element : rich->getElements())
            if (auto* run = dynamic_cast<engine::RichElementText*>(element))
                text += run->getText();
    return text;
}

class FunctionTableTest : public FunctionsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it sets the resource root; the fixture search paths
        // are then laid over it.
        FunctionsFixture::SetUp();
        useFixtureTables();
    }

    // Asked for afresh on each call, because one test destroys the instance midway and a stored
    // pointer would dangle.
    ZRN_FunctionConfigure* table() const { return ZRN_FunctionConfigure::getInstance(); }

    // The partner-draw controller with the partner of each sub-event set.
    void featurePartners(uint16_t limited, uint16_t points)
    {
        // The static_cast is unchecked: it relies on the manager returning a ZRN_FunctionQixia for
        // that class's own type constant.
        auto* qixia = static_cast<ZRN_FunctionQixia*>(
            ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionQixia::kFunctionType));
        qixia->getInfoQXLX()->setFullCardID(limited);
        qixia->getInfoQXJF()->setFullCardID(points);
        // The templates turn a partner id into the name shown in the rule text. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
    }
};

TEST_F(FunctionTableTest, ReadsRowsInFileOrderWithMissingFieldsEmpty)
{
    loadFunctionTable();
    const auto& rows = table()->getFunctionItems();
    // Stops the test on a wrong count, since at(0) and at(5) below need all six rows.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.at(0)->getFunctionType(), 9001);
    EXPECT_EQ(rows.at(5)->getFunctionName(), "后来的演武场");

    const ZRN_FunctionItem* arena = table()->queryFunctionItemByType(9001);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getNeedLevel(), 20);
    EXPECT_EQ(arena->getFunctionName(), "演武场");
    EXPECT_EQ(arena->getEnableFile(), "entrance_9001_on.png");
    EXPECT_EQ(arena->getDisableFile(), "entrance_9001_off.png");
    EXPECT_EQ(arena->getNameEnable(), "name_9001_on.png");
    EXPECT_EQ(arena->getNameDisable(), "name_9001_off.png");
    // Attributes absent from the row read as empty strings, and the flag below as false, so
    // callers need no separate test for presence.
    EXPECT_EQ(arena->getActivateCcbi(), "");
    EXPECT_EQ(arena->getDes(), "");
    EXPECT_FALSE(arena->getUseDisableImage());

    const ZRN_FunctionItem* library = table()->queryFunctionItemByType(9002);
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->getUseDisableImage());
    EXPECT_EQ(library->getDisableFile(), "");
    EXPECT_EQ(table()->queryFunctionItemByType(4242), nullptr);
}

TEST_F(FunctionTableTest, SecondLoadDoublesTheRowsAndLookupsKeepTheFirst)
{
    loadFunctionTable();
    loadFunctionTable();
    // A load appends its rows and clears nothing: 6 + 6 = 12.
    EXPECT_EQ(table()->getFunctionItems().size(), 12u);
    EXPECT_EQ(table()->queryFunctionItemByType(9001)->getNeedLevel(), 20);

    // Unlike destroyInstance(), this empties the rows but leaves the object usable, as the queries
    // after it show.
    table()->destroy();
    EXPECT_TRUE(table()->getFunctionItems().empty());
    EXPECT_EQ(table()->queryFunctionItemByType(9001), nullptr);
    // The rules are kept until the next rule load replaces them.
    EXPECT_NE(table()->queryRuleData(9001), nullptr);
}

// The second load of the same bytes reuses what the first one parsed; bytes that changed in
// between are read afresh, rows and rules alike.
TEST_F(FunctionTableTest, SecondLoadReadsTheFilesAgainWhenTheirBytesChanged)
{
    loadFunctionTable();
    const ZRN_RuleData* firstRule = table()->queryRuleData(9001);
    loadFunctionTable();
    // Compares addresses, not contents: a reload of unchanged rules keeps the same objects, so a
    // pointer taken earlier stays good across it.
    EXPECT_EQ(table()->queryRuleData(9001), firstRule) << "unchanged rules are kept as read";
    EXPECT_EQ(table()->getRules().size(), 5u);

    // The changed files go to a folder of their own, leaving the fixtures untouched for the other
    // tests.
    const std::string patch = writablePath() + "patch/";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(patch + "config"));
    ASSERT_TRUE(files->writeStringToFile("<root><page><function type=\"9001\" level=\"33\" name=\"patched\"/></page>"
                                         "<restricts><shop equip=\"44\"/></restricts></root>",
                                         patch + "config/functions.xml"));
    ASSERT_TRUE(files->writeStringToFile("<Rules><Rule functionType=\"9001\" content=\"patched rule\"/></Rules>",
                                         patch + "config/rules.xml"));
    // The second argument puts the patch folder ahead of the fixtures, so its two files are the
    // ones found from here on.
    files->addSearchPath(patch, true);
    loadFunctionTable();
    const auto& rows = table()->getFunctionItems();
    // Rows still accumulate: 6 + 6 from the fixture and 1 from the patch give 13, with the patched
    // row last at index 12.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows.at(12)->getFunctionName(), "patched");
    EXPECT_EQ(rows.at(12)->getNeedLevel(), 33);
    // Single levels are overwritten by the latest load, here from 26 to 44, while rows are
    // appended.
    EXPECT_EQ(table()->getEquipShopLevel(), 44);
    // Rules are replaced as a set: the five fixture rules give way to the single patched one.
    EXPECT_EQ(table()->getRules().size(), 1u);
    EXPECT_EQ(table()->queryRuleData(9001)->getContent(), "patched rule");
}

// A function type and the level expected to open it; 0 stands for no limit.
struct LimitCase
{
    int type;
    uint16_t level;
};

// Takes its parameter through WithParamInterface because FunctionTableTest already derives from
// the test base; TestWithParam would bring in a second one.
class FunctionLimitLevel : public FunctionTableTest, public ::testing::WithParamInterface<LimitCase>
{
};

TEST_P(FunctionLimitLevel, ShopsTakeTheShopLevels)
{
    loadFunctionTable();
    EXPECT_EQ(table()->getFunctionLimitLevel(GetParam().type), GetParam().level);
}

// 1202 and 1207 also have rows (level 40): the shop levels win. 1209 has none.
INSTANTIATE_TEST_SUITE_P(Types, FunctionLimitLevel,
                         ::testing::Values(LimitCase{1202, 6}, LimitCase{1207, 16}, LimitCase{1209, 26},
                                           LimitCase{9001, 20}, LimitCase{9003, 10}, LimitCase{4242, 0}));

TEST_F(FunctionTableTest, ReadsTheSubFeatureLevels)
{
    loadFunctionTable();
    EXPECT_EQ(table()->getPartnerUpdateLevel(), 2);
    EXPECT_EQ(table()->getPartnerEnhanceLevel(), 11);
    EXPECT_EQ(table()->getPartnerFateLevel(), 21);
    EXPECT_EQ(table()->getEquipUpdateLevel(), 5);
    EXPECT_EQ(table()->getEquipEnhanceLevel(), 22);
    EXPECT_EQ(table()->getItemShopLevel(), 6);
    EXPECT_EQ(table()->getEquipShopLevel(), 26);
    EXPECT_EQ(table()->getRepuShopLevel(), 16);
}

TEST_F(FunctionTableTest, MissingFilesLeaveEverythingOpenAndRulesAsTheyWere)
{
    loadFunctionTable();
    useNoFiles();
    // The rows of the first load would survive a failed one, so the instance is dropped and
    // table() builds an empty one.
    ZRN_FunctionConfigure::destroyInstance();
    EXPECT_FALSE(table()->load());
    EXPECT_TRUE(table()->getFunctionItems().empty());
    // Without a row the limit is 0, the same answer as for an unknown type.
    EXPECT_EQ(table()->getFunctionLimitLevel(9001), 0);
    EXPECT_EQ(table()->getEquipShopLevel(), 0);
    EXPECT_EQ(table()->createRuleNode(9001, engine::Size(400, 300)), nullptr);
    // A function without a row is open at any level.
    EXPECT_TRUE(ZRN_FunctionManager::getInstance()->getFunctionByType(502)->getIsOpened());

    useFixtureTables();
    ASSERT_TRUE(table()->loadRule());
    useNoFiles();
    // A rule load that finds no file fails before touching the rules, so those read just above are
    // still there.
    EXPECT_FALSE(table()->loadRule());
    EXPECT_NE(table()->queryRuleData(9001), nullptr);
}

TEST_F(FunctionTableTest, OutOfRestrictFollowsTheNeedLevel)
{
    loadFunctionTable();
    pushRoleLevel(19);
    // True means the player has reached the level. At 19 type 9001 (level 20) is still restricted
    // and 9003 (level 10) is not; the bound is inclusive, so 20 is enough for 9001.
    EXPECT_FALSE(table()->getIsRoleOutOfRestrict(9001));
    EXPECT_TRUE(table()->getIsRoleOutOfRestrict(9003));
    // A type without a row answers false here, although its limit level is 0.
    EXPECT_FALSE(table()->getIsRoleOutOfRestrict(4242));
    pushRoleLevel(20);
    EXPECT_TRUE(table()->getIsRoleOutOfRestrict(9001));
}

TEST_F(FunctionTableTest, PlainRuleIsASystemLabelWrappedAtTheWidth)
{
    loadFunctionTable();
    engine::Node* node = table()->createRuleNode(9001, engine::Size(120, 300));
    auto* label = dynamic_cast<engine::Label*>(node);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "演武场每日开放，挑战胜利可获得声望。");
    EXPECT_EQ(label->getSystemFontSize(), 24.f);
    EXPECT_EQ(label->getMaxLineWidth(), 120.f);
    // At font size 24 roughly five full-width characters fit into 120, so this sentence must break
    // into several lines.
    EXPECT_GT(label->getStringNumLines(), 1);
    EXPECT_EQ(table()->createRuleNode(4242, engine::Size(120, 300)), nullptr);
}

TEST_F(FunctionTableTest, RichRuleIsMarkUpLaidOutToTheSize)
{
    loadFunctionTable();
    engine::Node* node = table()->createRuleNode(9002, engine::Size(400, 300));
    ASSERT_NE(dynamic_cast<ZRN_RichText*>(node), nullptr);
    // Only the text of the runs is left; the mark-up itself must not show up in it.
    EXPECT_EQ(richTextOf(node), "红字普通");
    EXPECT_EQ(node->getContentSize().width, 400.f);
}

TEST_F(FunctionTableTest, PartnerDrawRulesNameTheFeaturedPartnerLiterally)
{
    loadFunctionTable();
    // Set before the nodes are built, because the name goes into the text on creation: 1001 is for
    // rule 314 and 1002 for rule 315.
    featurePartners(1001, 1002);
    // The first template of a type id wins; the rest of the text is not a format.
    EXPECT_EQ(richTextOf(table()->createRuleNode(314, engine::Size(400, 300))),
              "限时招募慕云秋，100%出现；%d与%n照原样显示。");
    // 315 is rich text whatever its flag says, filled with the points draw's partner.
    EXPECT_EQ(richTextOf(table()->createRuleNode(315, engine::Size(400, 300))), "积分招募可兑换百晓生");
}

TEST_F(FunctionTableTest, PartnerDrawRuleStaysEmptyWithoutTheTemplate)
{
    loadFunctionTable();
    featurePartners(4242, 0);
    engine::Node* node = table()->createRuleNode(314, engine::Size(400, 300));
    // Checked first because richTextOf also returns "" for a null or plain node.
    ASSERT_NE(dynamic_cast<ZRN_RichText*>(node), nullptr);
    EXPECT_EQ(richTextOf(node), "");
}
TEST_F(FunctionTableTest, RuleWindowShowsTheRuleBuiltToItsView)
{
    loadFunctionTable();
    // No rule means no window, so callers have to expect null.
    EXPECT_EQ(ZRN_LayerFunctionRule::create(4242), nullptr);
    ZRN_LayerFunctionRule* window = ZRN_LayerFunctionRule::create(9001);
    ASSERT_NE(window, nullptr);
    // The rule node itself is the scroll view's container, not a child of it.
    auto* label = dynamic_cast<engine::Label*>(window->getScrollView()->getContainer());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "演武场每日开放，挑战胜利可获得声望。");
    EXPECT_EQ(label->getMaxLineWidth(), window->getViewSize().width);
    // Without this, two widths of zero would satisfy the comparison above.
    EXPECT_GT(window->getViewSize().width, 0.f);
}
TEST_F(FunctionTableTest, RestrictionNeedsBothTheLevelAndTheVipLevel)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(R"(<restrict type="5" level="10" vip="2"/>)"), tinyxml2::XML_SUCCESS);
    engine::RefArray* nodes = engine::RefArray::create();
    ASSERT_TRUE(ZRN_XmlNode::appendConverted(document.RootElement(), nodes));
    ZRN_ActivatyRestrict* restrict = ZRN_ActivatyRestrict::create(static_cast<ZRN_XmlNode*>(nodes->objectAtIndex(0)));
    ASSERT_NE(restrict, nullptr);
    EXPECT_EQ(restrict->getType(), 5);
    EXPECT_EQ(restrict->getRestrictRoleLevel(), 10);
    EXPECT_EQ(restrict->getRestrictVipLevel(), 2);
    // A null node yields no restriction instead of a crash.
    EXPECT_EQ(ZRN_ActivatyRestrict::create(nullptr), nullptr);

    struct Player
    {
        uint16_t level;
        uint8_t vip;
        bool activated;
    };
    // Both bounds are inclusive and both must hold: 10/1 fails on VIP, 9/2 fails on level, 10/2
    // just passes.
    for (const Player& player : {Player{10, 1, false}, Player{9, 2, false}, Player{10, 2, true}, Player{30, 5, true}})
    {
        pushRoleLevel(player.level);
        pushRoleVip(player.vip);
        // The cast prints the VIP level as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(restrict->isActivated(), player.activated) << player.level << "/" << int(player.vip);
    }
}
} // namespace
