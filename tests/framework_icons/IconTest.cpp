/*
 * Checks the icon widgets, from the decoration table behind their frames up to the unit that joins
 * an icon with a line of text. A typical test binds an icon by pointer or by id and then reads
 * back the sprites, labels and visibility that the binding set. Item ids resolve only through
 * m_items, so a test that binds items by id has to fill its maps first, while partner ids such as
 * 1001 come from the table loaded in SetUp. Clicks are sent with tapAt to icons on the scene, and
 * recorded strings show which callback or detail window was reached and in what order.
 */
#include "IconsFixture.h"

#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/windows/ZRN_NodeIcon.h"
#include "framework/windows/ZRN_NodeIconProperty.h"
#include "framework/windows/ZRN_NodePlayerIcon.h"
#include "framework/windows/ZRN_RoleHeadSource.h"
#include "framework/windows/ZRN_ItemAblity.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTemplateData.h"

#include "sprites/Sprite.h"
#include "textures/Texture.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

#include <tinyxml2.h>

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// The fake items all use this one picture, so finding it on a sprite tells where an icon put the
// item's image.
const char* const kPicture = "ui/notice_frame.png";

// Searches within the texture's path, so a directory in front of the picture does not matter. A
// sprite without a texture counts as not showing it.
bool showsPicture(Sprite* sprite)
{
    return sprite->getTexture() && sprite->getTexture()->getPath().find(kPicture) != std::string::npos;
}
} // namespace

using DecorationTest = IconsFixture;

TEST_F(DecorationTest, TheShippedTableHasOneRowPerStarAndUnknownStarsFallBackToTheFirst)
{
    ZRN_IconDecorationData* table = ZRN_IconDecorationData::getInstance();
    ASSERT_EQ(table->getCount(), 6u);
    for (uint8_t star = 1; star <= 6; ++star)
    {
        ZRN_IconDecoration* row = table->getIconDecoration(star);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getStar(), star);
        EXPECT_EQ(row->getItemIconFrame(), "icon_frame_item_" + std::to_string(star) + ".png");
        // No row has a rank frame for shape 2, and the lookup answers with an empty string.
        EXPECT_TRUE(row->getRankFrameByShape(2).empty());
    }
    // Star 9 has no row, so the row of star 1 is returned; while the table is loaded, callers get
    // a row even for a star it doesn't know.
    EXPECT_EQ(table->getIconDecoration(9)->getStar(), 1);
    EXPECT_EQ(table->getIconDecoration(5)->getcolor(), Color3B(240, 145, 35));

    // After destroy the table object can still be asked, but even the fallback row is gone. The
    // lookup then gives null and setItemIconFrame reports false.
    table->destroy();
    EXPECT_EQ(table->getIconDecoration(1), nullptr);
    Sprite* sprite = Sprite::create();
    EXPECT_FALSE(table->setItemIconFrame(sprite, 1));
}

TEST_F(DecorationTest, RowsReadMissingAttributesAsEmptyAndKeepAColourOfOtherThanThreeParts)
{
    tinyxml2::XMLDocument document;
    // The three rows cover a missing star with a two-part colour, a four-part colour, and a
    // well-formed colour.
    ASSERT_EQ(document.Parse("<r><item frameback=\"b.png\" color=\"1,2\"/><item star=\"3\" color=\"1,2,3,4\"/>"
                             "<item color=\"10,20,30\"/></r>"),
              tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("item");
    RefPtr<ZRN_IconDecoration> a = RefPtr<ZRN_IconDecoration>::adopt(new ZRN_IconDecoration());
    ASSERT_TRUE(a->readXmlData(row));
    // The first row has no star attribute, which reads as 0 and not as an error.
    EXPECT_EQ(a->getStar(), 0);
    EXPECT_EQ(a->getFrameBack(), "b.png");
    EXPECT_TRUE(a->getPartnerIconFrame().empty());
    // "1,2" has two parts, so none of it is used and the colour stays white.
    EXPECT_EQ(a->getcolor(), Color3B(255, 255, 255));

    RefPtr<ZRN_IconDecoration> b = RefPtr<ZRN_IconDecoration>::adopt(new ZRN_IconDecoration());
    ASSERT_TRUE(b->readXmlData(row->NextSiblingElement("item")));
    EXPECT_EQ(b->getcolor(), Color3B(255, 255, 255));
    RefPtr<ZRN_IconDecoration> c = RefPtr<ZRN_IconDecoration>::adopt(new ZRN_IconDecoration());
    ASSERT_TRUE(c->readXmlData(row->NextSiblingElement("item")->NextSiblingElement("item")));
    EXPECT_EQ(c->getcolor(), Color3B(10, 20, 30));
    // A null element is refused with false, so a caller can pass on a failed lookup.
    EXPECT_FALSE(a->readXmlData(nullptr));
}

TEST_F(DecorationTest, GradeWordsByStar)
{
    const struct
    {
        uint8_t star;
        const char* equip;
        // Stars 1 and 6 are the ends of the graded range; 0 and 7 lie just outside it and give
        // empty words.
        const char* card;
    } cases[] = {{0, "", ""}, {1, "白装", "白将"}, {4, "紫装", "紫将"}, {6, "红装", "红将"}, {7, "", ""}};
    for (const auto& c : cases)
    {
        // The star is cast to int because a uint8_t would be printed as a character in the failure
        // message.
        EXPECT_EQ(ZRN_IconDecorationData::getEquipTypeByStar(c.star), c.equip) << int(c.star);
        EXPECT_EQ(ZRN_IconDecorationData::getCardTypeByStar(c.star), c.card) << int(c.star);
    }
}

using ItemIconTest = IconsFixture;

TEST_F(ItemIconTest, PictureShadowTipAndCountFollowTheItemType)
{
    // The bindData column chooses the way in: true binds an owned item, which has a count, and
    // false binds a bare template with level 15 and rank 0. The remaining columns are what the
    // icon should show for that type.
    const struct
    {
        uint8_t type;
        bool equip;
        bool bindData;
        bool inEquipSprite;
        bool shadow;
        bool tipShown;
        const char* tip;
        const char* count;
    } cases[] = {
        {1, true, false, true, false, true, "15", ""},   // equipment: its level as tip
        {12, false, false, true, true, false, "", ""},   // equipment debris
        {17, false, false, false, true, false, "", ""},  // partner debris
        {5, false, true, false, false, false, "", "12万"}, // stackable item: its count
    };
    for (const auto& c : cases)
    {
        FakeItemTemplate tpl{300, c.type, 3, c.equip, "玄铁剑", kPicture};
        // The mask keeps the low 16 bits, 120000 - 65536 = 54464, so the item itself carries a
        // different count from the one expected on the label.
        FakeItem item{77, &tpl, 15, 0, 120000 & 0xFFFF};
        ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
        ASSERT_NE(icon, nullptr);
        // A new icon starts as an empty slot. Checking this first shows that the later change
        // comes from the binding.
        ASSERT_TRUE(icon->getSpriteEmpty()->isVisible());
        if (c.bindData)
        {
            icon->setItemData(FakeItemSource::cast(&item));
            // Set after the binding so that this count is the one left on the label; 120000 is
            // shown in units of ten thousand, as 12万.
            icon->setCount(120000); // counts above 65535 come from the server's u32 fields
        }
        else
            icon->setItemTemplate(FakeItemSource::cast(&tpl), 15, 0);

        SCOPED_TRACE(int(c.type));
        EXPECT_FALSE(icon->getSpriteEmpty()->isVisible());
        // The picture goes to exactly one of the two sprites. Equipment debris uses the equipment
        // sprite although its template is not flagged as equipment, so the type decides here and
        // not the flag.
        EXPECT_EQ(showsPicture(icon->getSpriteEquip()), c.inEquipSprite);
        EXPECT_EQ(showsPicture(icon->getSpriteNoEquip()), !c.inEquipSprite);
        EXPECT_EQ(icon->getNodeShadow()->isVisible(), c.shadow);
        EXPECT_EQ(icon->getNodeTip()->isVisible(), c.tipShown);
        EXPECT_EQ(icon->getLabelTip()->getString(), c.tip);
        EXPECT_EQ(icon->getLabelCount()->getString(), c.count);
        // The 3 in the fake template selects the frame, the back and, for equipment, the tip bar,
        // which is why all these names end in 3.
        EXPECT_EQ(icon->getSpriteFrame()->getSpriteFrameName(), "icon_frame_item_3.png");
        EXPECT_EQ(icon->getSpriteBack()->getSpriteFrameName(), "icon_back_3.png");
        if (c.equip)
        {
            EXPECT_EQ(icon->getSpriteTipbar()->getSpriteFrameName(), "icon_tipbar_3.png");
        }
    }
}

// The item binding on its own: an item brings its template, level and rank; a missing item
// keeps them; a template clears the item; every binding refreshes once.
TEST_F(ItemIconTest, TheItemBindingTakesTheItemsTemplateLevelAndRankAndKeepsThemForNoItem)
{
    // Uses the binding without any widget, so only the bound values and the number of refreshes
    // are under test.
    struct Binding : ZRN_ItemAblity
    {
        int refreshes = 0;
        void onRefresh() override { ++refreshes; }
    } binding;
    // An unbound icon starts at level 1 and rank 0.
    EXPECT_EQ(binding.getBoundLevel(), 1);
    EXPECT_EQ(binding.getBoundRank(), 0);

    FakeItemTemplate sword{101, 4, 1, true, "青锋剑", kPicture};
    FakeItemTemplate pill{301, 2, 2, false, "回春丹", kPicture};
    FakeItem worn{9001, &sword, 12, 3, 1};
    // Ids are looked up at the moment of binding, so the maps must be filled before setUid or
    // setTid is called.
    m_items.templates = {{101, &sword}, {301, &pill}};
    m_items.items = {{9001, &worn}};

    binding.setUid(9001);
    EXPECT_EQ(binding.getBoundData(), FakeItemSource::cast(&worn));
    EXPECT_EQ(binding.getBoundTemplate(), FakeItemSource::cast(&sword));
    EXPECT_EQ(binding.getBoundLevel(), 12);
    EXPECT_EQ(binding.getBoundRank(), 3);
    EXPECT_EQ(binding.refreshes, 1);

    // No item has this uid. The data becomes null while template, level and rank stay those of the
    // sword, and the refresh still runs.
    binding.setUid(4242);
    EXPECT_EQ(binding.getBoundData(), nullptr);
    EXPECT_EQ(binding.getBoundTemplate(), FakeItemSource::cast(&sword)) << "no item keeps the template";
    EXPECT_EQ(binding.getBoundLevel(), 12);
    EXPECT_EQ(binding.refreshes, 2);

    // Binds the item again so that setTid has something to clear; after the failed setUid the data
    // was null already.
    binding.setItemData(FakeItemSource::cast(&worn));
    binding.setTid(301, 5, 2);
    EXPECT_EQ(binding.getBoundData(), nullptr) << "a template clears the item";
    EXPECT_EQ(binding.getBoundTemplate(), FakeItemSource::cast(&pill));
    EXPECT_EQ(binding.getBoundLevel(), 5);
    EXPECT_EQ(binding.getBoundRank(), 2);
    // An unknown template id differs from an unknown uid: it replaces the bound template with
    // null.
    binding.setTid(999, 1, 0);
    EXPECT_EQ(binding.getBoundTemplate(), nullptr);
    // Five bindings so far, two setUid, one setItemData and two setTid, with one refresh for each,
    // including those whose id was unknown.
    EXPECT_EQ(binding.refreshes, 5);
}

TEST_F(ItemIconTest, BindingByIdsGoesThroughTheSourceAndUnknownIdsShowTheEmptySlot)
{
    FakeItemTemplate tpl{301, 5, 2, false, "回春丹", kPicture};
    FakeItem item{9001, &tpl, 1, 0, 7};
    m_items.templates[301] = &tpl;
    m_items.items[9001] = &item;

    ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
    icon->setUid(9001);
    EXPECT_EQ(icon->getBoundData(), FakeItemSource::cast(&item));
    EXPECT_EQ(icon->getLabelCount()->getString(), "7");
    // Binding the template drops the item, so the level is now the 4 passed here and not the
    // item's 1.
    icon->setTid(301, 4, 2);
    EXPECT_EQ(icon->getBoundData(), nullptr);
    EXPECT_EQ(icon->getBoundLevel(), 4);
    icon->setTid(999, 1, 0);
    EXPECT_TRUE(icon->getSpriteEmpty()->isVisible());

    // With no source installed an id can't be resolved, yet the icon must still be created and
    // show the empty slot.
    ZRN_IconItemSource::uninstall(&m_items);
    ZRN_ItemNodeIcon* without = ZRN_ItemNodeIcon::create();
    without->setTid(301, 1, 0);
    EXPECT_TRUE(without->getSpriteEmpty()->isVisible());
}

TEST_F(ItemIconTest, TouchesOpenTheDetailWindowOnlyWhileClicksAreEnabled)
{
    FakeItemTemplate tpl{302, 1, 4, true, "青锋剑", kPicture};
    FakeItem item{5, &tpl, 20, 1, 1};
    ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
    icon->setPosition(Vec2(200.f, 300.f));
    scene()->addChild(icon);
    icon->setItemTemplate(FakeItemSource::cast(&tpl), 10, 2);
    // Counted after the icon was added, so the one extra child later on is the detail window
    // alone.
    const std::size_t before = scene()->getChildrenCount();
    tapAt(icon);
    // The window gets the level 10 and rank 2 given at binding, since a template has neither.
    ASSERT_EQ(m_items.detailWindows, std::vector<std::string>{"template 青锋剑 10 2"});
    EXPECT_EQ(scene()->getChildrenCount(), before + 1); // no main scene: a child of the running one

    // The same tap now takes the item route, which the fake source logs by uid.
    icon->setItemData(FakeItemSource::cast(&item));
    tapAt(icon);
    EXPECT_EQ(m_items.detailWindows.back(), "item 5");

    // Besides ignoring the tap, the switched-off icon stops swallowing touches, so they can reach
    // what lies under it.
    icon->setTouchEnableEx(false);
    tapAt(icon);
    EXPECT_EQ(m_items.detailWindows.size(), 2u);
    EXPECT_FALSE(icon->getMenuRoot()->isTouchesSwallows());
}

using PartnerIconTest = IconsFixture;

TEST_F(PartnerIconTest, TemplatesDrawTheirFaceFrameAndLevelAndTheTipKeepsItsVisibility)
{
    ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create();
    icon->setTid(1001, 30, 13);
    EXPECT_FALSE(icon->getSpriteEmpty()->isVisible());
    EXPECT_EQ(icon->getSpriteFrame()->getSpriteFrameName(), "icon_frame_partner_5.png");
    EXPECT_EQ(icon->getSpriteBack()->getSpriteFrameName(), "icon_back_5.png");
    // The tip text is filled in while the tip node stays hidden; showing it is left to the caller.
    EXPECT_EQ(icon->getLabelTip()->getString(), "30");
    EXPECT_FALSE(icon->getNodeTip()->isVisible());
    // The face goes into the sprite for pictures that are not equipment. The texture is checked
    // for null first because its path is read next.
    ASSERT_NE(icon->getSpriteNoEquip()->getTexture(), nullptr);
    EXPECT_NE(icon->getSpriteNoEquip()->getTexture()->getPath().find("progress_bar.png"), std::string::npos);

    // The name is a separate label under kNameTag, placed at y -65, and the root node ends up at y
    // 10 to make room for it.
    icon->showThisName();
    auto* name = dynamic_cast<Label*>(icon->getChildByTag(ZRN_IconNodeBase::kNameTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "慕云秋");
    const float raised = icon->getRootNode()->getPositionY();
    EXPECT_FLOAT_EQ(raised, 10.f);
    EXPECT_FLOAT_EQ(name->getPositionY(), -65.f);
    // A second name must reuse the label and leave the root where it is; if each call raised it,
    // the icon would creep up by 10 every time.
    icon->setShowName("别名", 2);
    EXPECT_EQ(name->getString(), "别名");
    EXPECT_FLOAT_EQ(icon->getRootNode()->getPositionY(), raised);
    // Hiding keeps the label in the tree, so the pointer found earlier still holds.
    icon->showName(false);
    EXPECT_FALSE(name->isVisible());

    icon->setTid(4242, 1, 0);
    EXPECT_TRUE(icon->getSpriteEmpty()->isVisible());
}

TEST_F(PartnerIconTest, ATemplateTouchCallsTheTemplateCallbackThenTheFreeCallback)
{
    ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create();
    scene()->addChild(icon);
    icon->setPosition(Vec2(320.f, 500.f));
    std::vector<std::string> calls;
    // Two callbacks are given, one for templates and one for owned partners. The second records
    // "data", which would show up in the list if the wrong one ran.
    icon->setIconClicked(
        [&calls](ZRN_PartnerNodeIcon*, ZRN_PartnerTemplate* t, uint16_t level, uint16_t rank) {
            calls.push_back("template " + std::to_string(t->getTypeID()) + " " + std::to_string(level) + " " +
                            std::to_string(rank));
        },
        [&calls](ZRN_PartnerNodeIcon*, ZRN_PartnerData*) { calls.push_back("data"); });
    icon->setFreeCallBack([&calls](ZRN_PartnerNodeIcon*) { calls.push_back("free"); });
    tapAt(icon);
    EXPECT_EQ(calls, std::vector<std::string>{"free"}); // nothing bound: the free callback alone
    icon->setTid(1002, 8, 3);
    tapAt(icon);
    // The first "free" is left from the tap on the unbound icon. The second tap adds the template
    // callback and then the free one, so the free callback runs whether or not something is bound.
    EXPECT_EQ(calls, (std::vector<std::string>{"free", "template 1002 8 3", "free"}));
}

TEST_F(PartnerIconTest, ShapeEffectsReplaceEachOtherAndTheSuitEffectIsAddedOnce)
{
    ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create();
    icon->attachShapEffect(1);
    Node* first = icon->getChildByTag(ZRN_PartnerNodeIcon::kShapeEffectTag);
    ASSERT_NE(first, nullptr);
    icon->attachShapEffect(2);
    EXPECT_NE(icon->getChildByTag(ZRN_PartnerNodeIcon::kShapeEffectTag), first);
    // Both shapes used the same tag. If the second had been added next to the first, one removal
    // would leave a node that the lookup still finds.
    icon->removeShapEffect();
    EXPECT_EQ(icon->getChildByTag(ZRN_PartnerNodeIcon::kShapeEffectTag), nullptr);

    icon->enableSuitActivaty(true);
    // Enabling again must not stack a second effect. The effect hangs below the node from
    // getNodeEff and not on the icon, so children are counted there.
    icon->enableSuitActivaty(true);
    EXPECT_EQ(icon->getNodeEff()->getChildrenCount(), 1u);
    EXPECT_NE(icon->getNodeEff()->getChildByTag(ZRN_IconNodeBase::kSuitEffectTag), nullptr);
    icon->enableSuitActivaty(false);
    EXPECT_EQ(icon->getNodeEff()->getChildrenCount(), 0u);
}

using IconUnitTest = IconsFixture;

TEST_F(IconUnitTest, TheNameLineFollowsTheTextFlags)
{
    FakeItemTemplate tpl{310, 5, 2, false, "回春丹", kPicture};
    m_items.templates[310] = &tpl;
    // Bit 0x4 puts the level in front, 0x8 appends the rank modulo 10 (13 gives +3) and 0x10
    // appends the count. The value -1 has all bits set and still gives an empty line, so it has to
    // be handled before the masks are applied.
    const struct
    {
        uint8_t kind;
        uint16_t id;
        uint16_t rank;
        int flags;
        const char* text;
    } cases[] = {
        {2, 1001, 13, 0x4 | 0x8 | 0x10, "Lv.30 慕云秋+3 *2"},
        {2, 1001, 13, 2, "慕云秋"},
        {2, 1001, 13, -1, ""},
        {2, 1001, 13, 0x4, "Lv.30 慕云秋"},
        {2, 1001, 10, 0x8, "慕云秋"},          // rank 10 modulo 10 is 0
        {2, 1001, 13, 0x1 | 0x2, "慕云秋"},    // bits other than the three masks add nothing
        {1, 310, 13, 0x8 | 0x10, "回春丹*2"},  // items show no rank
        {1, 999, 13, 0x10, "*2"},             // unknown template: no name
    };
    for (const auto& c : cases)
    {
        // Each case gets a new unit, so no text can carry over from the case before.
        ZRN_NodeIconUnit* unit = ZRN_NodeIconUnit::createByTid(c.id, c.kind);
        ASSERT_NE(unit, nullptr);
        unit->setDetail(30, c.rank, 2, c.flags);
        EXPECT_EQ(unit->getText()->getString(), c.text) << int(c.kind) << " " << c.flags;
    }
}

TEST_F(IconUnitTest, TemplateIconsAreTaggedAndTheirTipFollowsEnableTip)
{
    FakeItemTemplate tpl{311, 1, 6, true, "断岳刀", kPicture};
    FakeItem item{42, &tpl, 9, 0, 1};
    m_items.templates[311] = &tpl;

    ZRN_NodeIconUnit* partner = ZRN_NodeIconUnit::createByTid(1001, ZRN_NodeIconUnit::kKindPartner);
    ZRN_IconNodeBase* partnerIcon = partner->getNodeIcon();
    ASSERT_NE(partnerIcon, nullptr);
    // Icons made from a template id carry a tag for their kind, and these are the ones whose tip
    // follows enableTip.
    EXPECT_EQ(partnerIcon->getTag(), ZRN_NodeIconUnit::kPartnerTemplateTag);
    // A partner's tip is hidden after binding, so it is switched on here. The equipment tip below
    // starts out shown and is switched off, so each call has a visible result.
    partner->enableTip(true);
    EXPECT_TRUE(partnerIcon->getNodeTip()->isVisible());

    ZRN_NodeIconUnit* equipment = ZRN_NodeIconUnit::createByTid(311, ZRN_NodeIconUnit::kKindItem);
    EXPECT_EQ(equipment->getNodeIcon()->getTag(), ZRN_NodeIconUnit::kItemTemplateTag);
    equipment->enableTip(false);
    EXPECT_FALSE(equipment->getNodeIcon()->getNodeTip()->isVisible());

    ZRN_NodeIconUnit* owned = ZRN_NodeIconUnit::create();
    owned->setItemData(FakeItemSource::cast(&item));
    ZRN_IconNodeBase* ownedIcon = owned->getNodeIcon();
    ASSERT_NE(ownedIcon, nullptr);
    // An icon made from an owned item has no tag, and enableTip(false) leaves its tip visible.
    EXPECT_EQ(ownedIcon->getTag(), Node::INVALID_TAG);
    EXPECT_TRUE(ownedIcon->getNodeTip()->isVisible());
    owned->enableTip(false);
    EXPECT_TRUE(ownedIcon->getNodeTip()->isVisible());
    // Without setDetail the line holds just the name.
    EXPECT_EQ(owned->getText()->getString(), "断岳刀");

    // The unit itself is created even when the uid is unknown, but it has no icon, so getNodeIcon
    // must be checked for null.
    ZRN_NodeIconUnit* unknown = ZRN_NodeIconUnit::createByUid(4711, ZRN_NodeIconUnit::kKindItem);
    EXPECT_EQ(unknown->getNodeIcon(), nullptr);

    // The unit is 10 higher than the bare icon; layouts have to ask the class they really place.
    EXPECT_EQ(ZRN_NodeIconUnit::getNodeSize(), Size(130.f, 160.f));
    EXPECT_EQ(ZRN_IconNodeBase::getNodeSize(), Size(130.f, 150.f));
}

TEST_F(IconUnitTest, OwnedPartnersDrawTheirTemplateAtTheirLevel)
{
    // The RefPtr keeps the partner alive for the whole test, since the unit is handed only the raw
    // pointer.
    RefPtr<ZRN_PartnerData> partner = ZRN_PartnerData::create(1001, 30, 13);
    ASSERT_NE(partner, nullptr);
    ZRN_NodeIconUnit* unit = ZRN_NodeIconUnit::create();
    unit->setPetData(partner.get());
    // getNodeIcon returns the common base; the cast also proves that a partner icon was built, and
    // getBoundData needs the concrete type.
    auto* icon = dynamic_cast<ZRN_PartnerNodeIcon*>(unit->getNodeIcon());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getBoundData(), partner.get());
    EXPECT_EQ(icon->getLabelTip()->getString(), "30");
    EXPECT_EQ(icon->getSpriteFrame()->getSpriteFrameName(), "icon_frame_partner_5.png");
    EXPECT_EQ(unit->getText()->getString(), "慕云秋");
    // As with items, an unknown partner uid gives a unit without an icon.
    EXPECT_EQ(ZRN_NodeIconUnit::createByUid(777, ZRN_NodeIconUnit::kKindPartner)->getNodeIcon(), nullptr);
}

namespace
{
// An id-bound icon that records what it was asked to draw.
class RecordingNodeIcon : public ZRN_NodeIcon
{
public:
    ENGINE_CREATE_FUNC(RecordingNodeIcon)
    void refreshByUid(uint64_t uid) override { drawn.push_back("uid " + std::to_string(uid)); }
    void refreshByTid(uint16_t tid) override { drawn.push_back("tid " + std::to_string(tid)); }
    void onShapeChanged(uint8_t shape) override { drawn.push_back("shape " + std::to_string(shape)); }
    // Resets are left out of the record, so drawn holds just ids and changed shapes.
    void onShapeReset() override {}
    std::vector<std::string> drawn;
};
} // namespace

using NodeIconTest = IconsFixture;

TEST_F(NodeIconTest, IdIconsDrawAndReportTheUniqueIdBeforeTheTemplateId)
{
    RecordingNodeIcon* icon = RecordingNodeIcon::create();
    ASSERT_NE(icon, nullptr);
    scene()->addChild(icon);
    icon->setPosition(Vec2(300.f, 300.f));
    std::vector<std::string> clicks;
    icon->setTidCallback([&clicks](uint16_t tid) { clicks.push_back("tid " + std::to_string(tid)); });
    icon->setUidCallback([&clicks](uint64_t uid) { clicks.push_back("uid " + std::to_string(uid)); });
    // The id is drawn as soon as it is set; the tap afterwards only reports it, which is why drawn
    // gets no entry from a tap.
    icon->setTid(12);
    tapAt(icon);
    // The template id 12 is still set, but from here on the unique id is drawn and reported in its
    // place.
    icon->setUid(900);
    tapAt(icon);
    // The third tap must add nothing, so the clicks stay at two.
    icon->setTouchEnable(false);
    tapAt(icon);
    EXPECT_EQ(icon->drawn, (std::vector<std::string>{"tid 12", "uid 900"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"tid 12", "uid 900"}));

    // Of the two calls only shape 2 reaches onShapeChanged: two ids and one shape make the three
    // entries, so shape 1 left no record.
    icon->showIconShap(1);
    icon->showIconShap(2);
    EXPECT_EQ(icon->drawn.back(), "shape 2");
    EXPECT_EQ(icon->drawn.size(), 3u);

    // Activating twice leaves one effect below the frame, and a single deactivation removes it.
    icon->activateSuitEffective();
    icon->activateSuitEffective();
    EXPECT_EQ(icon->getFrame()->getChildrenCount(), 1u);
    icon->unActivateSuitEffective();
    EXPECT_EQ(icon->getFrame()->getChildrenCount(), 0u);
}

TEST_F(NodeIconTest, APropertyIconShowsTheAttributesValue)
{
    ZRN_NodeIconProperty* property = ZRN_NodeIconProperty::create(2, 150.f);
    ASSERT_NE(property, nullptr);
    // Compared with the attribute's own formatter and not with a fixed text, so a change of number
    // format does not break this test.
    EXPECT_EQ(property->getAttribute()->getString(), ZRN_Attribute::getValueString(2, 150.f));
    EXPECT_EQ(ZRN_NodeIconProperty::getNodeSize(), Size(200.f, 40.f));
}

namespace
{
// A player's head icon that counts what reaches it.
class CountingPlayerIcon : public ZRN_NodePlayerIcon
{
public:
    // The helper may hand back null, so the result is checked before the head data is set. The
    // first argument is the player's uid and the third the head id, as the getters confirm in the
    // test below.
    static CountingPlayerIcon* make()
    {
        auto* icon = initialised(new CountingPlayerIcon());
        if (icon)
            icon->setIconInfo(7, false, 1001, 2);
        return icon;
    }
    void onIconClicked(engine::Ref*) override { ++clicks; }
    void resetFrame() override { ++frames; }
    int clicks = 0;
    int frames = 0;
};

// The player's own head, as the game installs it.
class SelfHead : public ZRN_RoleHeadSource
{
public:
    // Reports no face and leaves the output string untouched.
    bool getPartnerFace(uint32_t, std::string&) const override { return false; }
    std::string getDefaultHead(bool) const override { return ""; }
    // Fills all three outputs and returns true. The values differ from the male head 0 used
    // without a source, so the test can tell where they came from.
    bool getSelfHead(bool& male, uint32_t& head, uint8_t& title) const override
    {
        male = false;
        head = 1005;
        title = 3;
        return true;
    }
};
} // namespace

TEST_F(NodeIconTest, APlayerIconShowsAHeadAndPassesClicksOnlyWhileTouchable)
{
    ZRN_NodePlayerIcon* plain = ZRN_NodePlayerIcon::createSelfIcon();
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->getIsMail()) << "without a source: the default male head";
    EXPECT_EQ(plain->getHeadID(), 0u);

    SelfHead self;
    // The source is a local object, so it is uninstalled right after the icon is made and before
    // it goes out of scope. The checks that follow run without it, which shows that the icon keeps
    // its own copy of the values.
    ZRN_RoleHeadSource::install(&self);
    ZRN_NodePlayerIcon* own = ZRN_NodePlayerIcon::createSelfIcon();
    ZRN_RoleHeadSource::uninstall(&self);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getUID(), 0u);
    EXPECT_FALSE(own->getIsMail());
    EXPECT_EQ(own->getHeadID(), 1005u);
    EXPECT_EQ(own->getTitle(), 3);
    EXPECT_EQ(own->getShape(), ZRN_NodePlayerIcon::kNoShape);

    // This icon is never added to a scene, so the RefPtr is what keeps it alive.
    engine::RefPtr<CountingPlayerIcon> icon(CountingPlayerIcon::make());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getUID(), 7u);
    EXPECT_EQ(icon->getHeadID(), 1001u);
    // Asks for the handler by name and calls it directly, without a touch. The same handler is
    // used again after touches are switched off, so the check has to happen when it runs and not
    // when it is resolved.
    engine::MenuHandler handler = icon->onResolveCCBCCMenuItemSelector(icon.get(), "onIconClicked");
    ASSERT_TRUE(handler);
    handler(nullptr);
    EXPECT_EQ(icon->clicks, 1);
    icon->setTouchEnable(false);
    handler(nullptr);
    EXPECT_EQ(icon->clicks, 1) << "touches off";

    icon->showIconShap(2);
    icon->showIconShap(2);
    // The counter runs from construction, so 1 also means that setting the icon's data did not
    // reset the frame.
    EXPECT_EQ(icon->frames, 1) << "only a changed shape redraws the frame";
    EXPECT_EQ(icon->getShape(), 2);
}
