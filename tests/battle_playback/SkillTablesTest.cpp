/*
 * Loads the partner skill, skill animation and partner template tables and checks what their
 * getters give back. Most tests write a small XML text to the writable path, load it into the
 * skill table singleton and look records up by id, sn or index. A load has to come before its
 * lookups, and a later load replaces what an earlier one left. The last test loads the shipped
 * tables instead and follows the references from partner to skill to animation.
 */
#include "BattleFixture.h"

#include "battle/ZRN_PartnerSkill.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"

#include "base/Utf.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

class SkillTablesTest : public BattleFixture
{
protected:
    // Both tables are singletons, so rows loaded by one test would still be there for the next if
    // they were not destroyed here. The base class drops its own singletons afterwards.
    void destroyExtraSingletons() override
    {
        ZRN_PartnerSkillData::destroyInstance();
        ZRN_PartnerTemplateData::destroyInstance();
        BattleFixture::destroyExtraSingletons();
    }
    // Returns the full path, ready to pass to a load call. Using the same name again overwrites
    // the earlier text, which the description test does for each row.
    std::string file(const std::string& name, const std::string& text)
    {
        const std::string path = writablePath() + name;
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path));
        return path;
    }
    ZRN_PartnerSkillData* table() { return ZRN_PartnerSkillData::getInstance(); }
};

TEST_F(SkillTablesTest, SkillsAreReadOnceByIdWithTheirKindsTeamsAndIcons)
{
    // The root's tag name plays no part, but its icon1 to icon3 attributes supply the icons that
    // skills get by their kind.
    ASSERT_TRUE(table()->loadSkillData(file("skill.xml", R"(<?xml version="1.0"?>
<anything icon1="n.png" icon2="s.png" icon3="c.png">
  <skill skillID="1" skillName="first" skilltype="17" skillDescription="plain %d"/>
  <skill skillID="1" skillName="second"/>
  <skill skillID="2" skillName="rage" skilltype="18" sound="7" skillDescription="up %d"/>
  <skill skillID="3" skillName="together" skilltype="36" team="1005,1002" sn="4" skillDescription="%d"/>
  <skill skillID="4" skillName="odd" skilltype="3" skillDescription="as %d is"/>
  <skill skillName="no id"/>
</anything>)")));
    // Six elements give five entries, 1, 2, 3, 4 and 0: the second skill with id 1 is dropped in
    // favour of the first.
    EXPECT_EQ(table()->getSkillCount(), 5u);
    const ZRN_PartnerSkill* first = table()->getSkillByID(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "first");
    EXPECT_TRUE(first->isNormalSkill());
    EXPECT_TRUE(first->isSkillAttack());
    EXPECT_EQ(first->getIcon(), "n.png");
    EXPECT_EQ(first->getDescription(5), "[first] plain %d") << "a normal skill is not formatted";
    EXPECT_TRUE(first->getTeam().empty());

    const ZRN_PartnerSkill* rage = table()->getSkillByID(2);
    EXPECT_TRUE(rage->isSpecialSkill());
    EXPECT_EQ(rage->getSoundId(), 7);
    EXPECT_EQ(rage->getIcon(), "s.png");

    // One skilltype value answers two separate questions: 36 is both a combined skill and a
    // treatment, as 17 above is both a normal skill and an attack.
    const ZRN_PartnerSkill* together = table()->getSkillByID(3);
    EXPECT_TRUE(together->isCombineSkill());
    EXPECT_TRUE(together->isSkillTreatment());
    EXPECT_EQ(together->getTeam(), (std::vector<uint16_t>{1005, 1002}));
    EXPECT_EQ(together->getSn(), 4);
    EXPECT_EQ(together->getIcon(), "c.png");

    // A skilltype of 3 falls back to the first icon, and its description keeps the "%d" as
    // written.
    const ZRN_PartnerSkill* odd = table()->getSkillByID(4);
    EXPECT_EQ(odd->getIcon(), "n.png");
    EXPECT_EQ(odd->getDescription(3), "[odd] as %d is");
    EXPECT_NE(table()->getSkillByID(0), nullptr) << "a skill without id is kept under 0";
    EXPECT_EQ(table()->getSkillByID(9), nullptr);

    // A missing file leaves the table as it was.
    EXPECT_FALSE(table()->loadSkillData(writablePath() + "none.xml"));
    EXPECT_EQ(table()->getSkillCount(), 5u);
}

// Descriptions come from tables a patch may replace: only the first "%d" is filled in.
TEST_F(SkillTablesTest, DescriptionsFillOnlyTheFirstIntegerAndStayWithinTheirLength)
{
    struct Row
    {
        const char* description;
        uint16_t level;
        const char* shown;
    };
    // The number filled in is twice the level less one: level 3 gives 4, level 1 gives 0 and level
    // 0 gives -2, so it must be worked out signed although the level is unsigned. Other percent
    // sequences are copied as they stand.
    const Row rows[] = {
        {"伤害提升%d", 3, "[技] 伤害提升4"},
        {"%d%d%d", 2, "[技] 2%d%d"},
        {"%s and %n and %x%%", 2, "[技] %s and %n and %x%%"},
        {"%s then %d", 2, "[技] %s then 2"},
        {"%", 2, "[技] %"},
        {"at %d", 0, "[技] at -2"},
        {"", 1, "[技] "},
    };
    for (const Row& row : rows)
    {
        // Type 18 is used because a normal skill's description is not formatted. Id 1 can serve
        // every row only because each load replaces the table; otherwise the first row would win.
        std::string xml = "<s><skill skillID=\"1\" skillName=\"技\" skilltype=\"18\" skillDescription=\"";
        xml += row.description;
        xml += "\"/></s>";
        ASSERT_TRUE(table()->loadSkillData(file("skill.xml", xml)));
        EXPECT_EQ(table()->getSkillByID(1)->getDescription(row.level), row.shown) << row.description;
    }
    std::string longText;
    // Each character takes three bytes in UTF-8, so the text is 360 bytes long before the name and
    // number are added.
    for (int i = 0; i < 120; ++i)
        longText += "长";
    ASSERT_TRUE(table()->loadSkillData(file("skill.xml", "<s><skill skillID=\"1\" skillName=\"技\" skilltype=\"20\" "
                                                         "skillDescription=\"%d" + longText + "\"/></s>")));
    const std::string shown = table()->getSkillByID(1)->getDescription(1);
    EXPECT_LE(shown.size(), ZRN_PartnerSkill::kMaxDescription);
    // Backing up to a whole three-byte character gives away two bytes at most.
    EXPECT_GT(shown.size(), ZRN_PartnerSkill::kMaxDescription - 3);
    EXPECT_TRUE(engine::Utf::isValidUtf8(shown)) << "cut on a whole character";
    EXPECT_EQ(shown.rfind("[技] 0长", 0), 0u);
}

TEST_F(SkillTablesTest, AnimationsShakePointsAndTheSingleAnimationAreRead)
{
    ASSERT_TRUE(table()->loadSkillAnimation(file("combine.xml", R"(<?xml version="1.0"?>
<root singleSn="8">
  <ht>
    <item sn="1" start="a.ccbi" qs="" atkrock="0.5" atkrocktimes="6" atkrockpre="0.05" center="true" atksound="x.mp3"/>
    <item sn="1" start="b.ccbi" qs=""/>
  </ht>
  <ht><item sn="8" start="single.ccbi" qs="q.ccbi" flip="true" atkdelay="0.4" hurtrock="0.2" damagerocktimes="3" damagerockpre="0.1"/></ht>
  <rock><pt x="1" y="2"/><pt x="3"/></rock>
  <rock><pt y="-4"/></rock>
</root>)")));
    const ZRN_SkillAnimation* first = table()->getSkillAnimationBySn(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getStartAni(), "a.ccbi") << "the first of an sn";
    // The item has no atkdelay, so this is the default of 1.0, while a missing hurtrock reads as
    // 0.
    EXPECT_FLOAT_EQ(first->getAtkDelay(), 1.0f);
    EXPECT_FLOAT_EQ(first->getAtkRock(), 0.5f);
    EXPECT_FLOAT_EQ(first->getAtkRockTimes(), 6.f);
    EXPECT_FLOAT_EQ(first->getHurtRock(), 0.f);
    EXPECT_TRUE(first->getCenter());
    EXPECT_FALSE(first->getFlip());
    EXPECT_EQ(first->getAtkSound(), "x.mp3");
    EXPECT_EQ(first->getFazhenSound(), "");
    const ZRN_SkillAnimation* single = table()->getSingleAnimation();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getSN(), 8);
    EXPECT_TRUE(single->getFlip());
    EXPECT_FLOAT_EQ(single->getDamageRockPre(), 0.1f);
    EXPECT_EQ(table()->getSkillAnimationBySn(5), nullptr);

    // The points of both rock blocks form one list of three, and a missing x or y is 0.
    EXPECT_EQ(*table()->getRockPoint(0), engine::Vec2(1.f, 2.f));
    EXPECT_EQ(*table()->getRockPoint(7), engine::Vec2(3.f, 0.f)) << "7 mod 3";
    // A negative index wraps as unsigned: 4294967295 is divisible by 3, so -1 gives the first
    // point. A signed remainder would be -1, outside the list.
    EXPECT_EQ(*table()->getRockPoint(-1), *table()->getRockPoint(static_cast<int>(0xffffffffu % 3u)));
    // With no points left the lookup has to return null before it takes a remainder by zero.
    ASSERT_TRUE(table()->loadSkillAnimation(file("combine.xml", "<root/>")));
    EXPECT_EQ(table()->getRockPoint(7), nullptr);
    EXPECT_EQ(table()->getSingleAnimation(), nullptr);
}

TEST_F(SkillTablesTest, TheShippedTablesNameEveryPartnersSkillsAndMustKillSkill)
{
    ZRN_PartnerTemplateData* partners = ZRN_PartnerTemplateData::getInstance();
    ASSERT_TRUE(partners->load());
    ASSERT_TRUE(table()->load());
    const ZRN_PartnerTemplate* xiao = partners->getPartnerTemplate(1001);
    ASSERT_NE(xiao, nullptr);
    ASSERT_NE(xiao->getSkillByIndex(0), nullptr);
    EXPECT_EQ(xiao->getSkillByIndex(0)->getID(), 10011);
    EXPECT_EQ(xiao->getMustKillName(), "擒龙手");
    EXPECT_EQ(partners->getPartnerMustKillName(1001), "擒龙手");
    EXPECT_EQ(partners->getPartnerMustKillName(9999), "");
    EXPECT_EQ(xiao->getSkillByIndex(9), nullptr);
    for (uint16_t typeId : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1020})
    {
        const ZRN_PartnerTemplate* partner = partners->getPartnerTemplate(typeId);
        ASSERT_NE(partner, nullptr) << typeId;
        // Skill ids end at the first 0, so the loop needs no count.
        for (uint8_t i = 0; partner->getSkillIDByIndex(i) != 0; ++i)
        {
            const ZRN_PartnerSkill* skill = partner->getSkillByIndex(i);
            ASSERT_NE(skill, nullptr) << typeId << " skill " << int(i);
            if (skill->isCombineSkill())
            {
                // A combined skill refers to other records twice: its sn must have an animation,
                // and each team member must be a known partner.
                EXPECT_NE(table()->getSkillAnimationBySn(skill->getSn()), nullptr) << skill->getID();
                for (uint16_t member : skill->getTeam())
                    EXPECT_NE(partners->getPartnerTemplate(member), nullptr) << skill->getID();
            }
        }
        EXPECT_FALSE(partner->getMustKillName().empty()) << typeId;
    }
    EXPECT_NE(table()->getSingleAnimation(), nullptr);
}
