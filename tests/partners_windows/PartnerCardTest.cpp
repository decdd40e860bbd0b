/*
 * Builds partner cards, and the units, reward cells and rows that contain them, then checks the
 * picture, texts, clicks and positions they end up with. A card is identified either by a template
 * id or by the uid of a partner in the store, and many checks switch between the two or use an id
 * that nobody has. Nodes are found by name below the widget, so renaming a node in a layout breaks
 * these tests. The larger widgets are checked through the smaller ones inside them, from unit to
 * reward cell to row.
 */
#include "PartnerWindowsFixture.h"

#include "PartnerMessages.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_UnityIconDelegate.h"
#include "partners/ZRN_NodePartnerCard.h"
#include "partners/ZRN_NodePartnerCardUnit.h"
#include "partners/ZRN_NodePartnerCardUnit2.h"
#include "partners/ZRN_LayerCardPartnerUnitContainer.h"
#include "partners/ZRN_NodeRewardPartner.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "platform/FileUtils.h"
#include "base/RefArray.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "textures/Texture.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace engine;

namespace
{
// The image a card sprite shows; "" while hidden or without picture.
std::string pictureOf(ZRN_NodePartnerCard* card)
{
    Sprite* sprite = card->getSpriteCard();
    // A hidden sprite may still hold a texture, so visibility is tested as well; callers see the
    // same empty string in each of these cases.
    if (!sprite || !sprite->isVisible() || !sprite->getTexture())
        return "";
    const std::string& path = sprite->getTexture()->getPath();
    // Keeps only the file name: "a/b/card_image_1005.png" gives "card_image_1005.png". Without a
    // slash, npos + 1 wraps to 0 and the whole path is returned.
    return path.substr(path.find_last_of('/') + 1);
}

// An icon container that records the clicks its cards pass up.
class ClickRecorder : public Node, public ZRN_UnityIconDelegate
{
public:
    ENGINE_CREATE_FUNC(ClickRecorder)
    void onPetIconClickedUid(uint64_t uid, Ref*) override { clicks.push_back("uid " + std::to_string(uid)); }
    // The prefix tells which of the two callbacks arrived, so a test can see whether the card
    // passed a uid or a template id.
    void onPetIconClickedTid(uint16_t tid, Ref*) override { clicks.push_back("tid " + std::to_string(tid)); }
    // In order of arrival, so that tests can compare the whole sequence.
    std::vector<std::string> clicks;
};

Color4B colourOf(Label* label)
{
    return label->getTextColor();
}
} // namespace

class PartnerCardTest : public PartnerWindowsFixture
{
protected:
    // Activates the card's touch target as a tap does.
    void click(ZRN_NodePartnerCard* card)
    {
        // The cast gives null both when no node has that name and when it is not a menu item. The
        // assertion that follows leaves only this helper, and the calling test goes on.
        auto* item = dynamic_cast<MenuItem*>(findNode(card, "touch"));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
};

// Every sample template has its own card picture, and the sample has every quality.
TEST_F(PartnerCardTest, EveryTemplateShowsItsCard)
{
    // Indexed directly by star, hence seven sets for stars 1 to 6; index 0 is not looked at.
    std::set<std::string> byQuality[7];
    for (uint16_t tid : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1020})
    {
        SCOPED_TRACE(tid);
        RefPtr<ZRN_NodePartnerCard> card = ZRN_NodePartnerCard::createByTid(tid, 1);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(pictureOf(card.get()), "card_image_" + std::to_string(tid) + ".png");
        EXPECT_EQ(card->getContentSize(), Size(200.f, 280.f));
        // The name alone does not prove that a picture exists, so the file behind it is read as
        // well.
        const std::string path = FileUtils::getInstance()->fullPathForFilename(pictureOf(card.get()));
        std::ifstream file(path, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. A file that cannot be opened yields an empty string, so the next
        // check covers missing and empty files alike.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(bytes.empty()) << "a shipped picture";
        byQuality[ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(tid)->getStar()].insert(bytes);
    }
    for (int star = 1; star <= 6; ++star)
        EXPECT_FALSE(byQuality[star].empty()) << "the sample has a partner of quality " << star;
}

TEST_F(PartnerCardTest, TheLastIdSetDecidesTheCard)
{
    RefPtr<ZRN_NodePartnerCard> card = ZRN_NodePartnerCard::createByUid(880002); // type 1005
    EXPECT_EQ(pictureOf(card.get()), "card_image_1005.png");
    card->setTid(1020, 1);
    // Setting one id clears the other, in both directions, so a card never answers with a stale
    // uid beside a new template id.
    EXPECT_EQ(card->getUid(), 0u);
    EXPECT_EQ(pictureOf(card.get()), "card_image_1020.png");
    card->setUid(880001);
    EXPECT_EQ(card->getTid(), 0);
    EXPECT_EQ(pictureOf(card.get()), "card_image_1001.png");
    // The card showed 1001 until now, so an empty result proves that an unknown uid removes the
    // old picture instead of leaving it.
    card->setUid(42);
    EXPECT_EQ(pictureOf(card.get()), "") << "nobody's card shows no picture";
    card->setTid(9999, 1);
    EXPECT_EQ(pictureOf(card.get()), "");
}

TEST_F(PartnerCardTest, AClickGoesToTheNearestDelegateUnlessTouchIsOff)
{
    // Builds outer > inner > plain > card. The search for a delegate has to pass over plain, which
    // is none, and stop at inner, so outer must stay without clicks.
    RefPtr<ClickRecorder> outer = ClickRecorder::create();
    RefPtr<ClickRecorder> inner = ClickRecorder::create();
    Node* plain = Node::create();
    outer->addChild(inner.get());
    inner->addChild(plain);
    ZRN_NodePartnerCard* card = ZRN_NodePartnerCard::createByUid(880003);
    plain->addChild(card);

    click(card);
    // The card keeps its place in the tree and only its identity changes, so the next click must
    // report the template id to the same delegate.
    card->setTid(1007, 1);
    click(card);
    card->setTouchEnable(false);
    click(card);
    // Three taps but two records: the one made with touch off leaves nothing.
    EXPECT_EQ(inner->clicks, (std::vector<std::string>{"uid 880003", "tid 1007"}));
    EXPECT_TRUE(outer->clicks.empty());

    // Touch is turned on again so that the missing click can only come from the uid of 0.
    card->setTouchEnable(true);
    card->setUid(0);
    click(card);
    EXPECT_EQ(inner->clicks.size(), 2u) << "a card of nobody passes nothing";
}

TEST_F(PartnerCardTest, TheCardUnitShowsACardAndTheNameInItsStarsColour)
{
    RefPtr<ZRN_NodePartnerCardUnit> unit = ZRN_NodePartnerCardUnit::createByTid(1005); // four stars
    ASSERT_NE(unit, nullptr);
    auto* card = dynamic_cast<ZRN_NodePartnerCard*>(findNode(unit.get(), "card")->getChildren().at(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getTid(), 1005);
    EXPECT_EQ(text(unit->getText()), "苏晚晴");
    // The expected colour comes from letting the helper paint a spare label for star 4, so the
    // test holds no colour value of its own and follows a changed palette.
    RefPtr<Label> expected = Label::create();
    NSGameHelper::setLabelColor(expected.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, 4);
    EXPECT_EQ(colourOf(unit->getText()), colourOf(expected.get()));
    EXPECT_NE(unit->getTemplate(), nullptr);

    unit->setUid(880001, ZRN_NodeIconUnit::kKindPartner);
    // Looked up again below the holder, so the test does not depend on whether setUid reuses the
    // card or replaces it.
    card = dynamic_cast<ZRN_NodePartnerCard*>(findNode(unit.get(), "card")->getChildren().at(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUid(), 880001u);
    EXPECT_EQ(text(unit->getText()), "柳寒川");

    unit->setUid(42, ZRN_NodeIconUnit::kKindPartner);
    // With an unknown uid the unit drops its card altogether, whereas a bare card stays and merely
    // shows no picture.
    EXPECT_EQ(findNode(unit.get(), "card")->getChildrenCount(), 0u);
    EXPECT_EQ(unit->getTemplate(), nullptr);
}

TEST_F(PartnerCardTest, TheRewardCellTakesPartnersOnly)
{
    // The item carries 1005, which is also a valid partner template, so the refusal must come from
    // the kind of reward and not from the id.
    RefPtr<ZRN_RewardData> item = ZRN_RewardData::create(ZRN_RewardData::kKindItem, 1005, 1);
    EXPECT_EQ(ZRN_NodeRewardPartner::create(item.get()), nullptr);
    EXPECT_EQ(ZRN_NodeRewardPartner::create(nullptr), nullptr);

    RefPtr<ZRN_RewardData> reward = ZRN_RewardData::create(ZRN_RewardData::kKindPartner, 1005, 3);
    RefPtr<ZRN_NodeRewardPartner> cell = ZRN_NodeRewardPartner::create(reward.get());
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getNodePartnerUnit()->getChildrenCount(), 1u);
    auto* unit = dynamic_cast<ZRN_NodePartnerCardUnit*>(cell->getNodePartnerUnit()->getChildren().at(0));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(text(unit->getText()), "苏晚晴*3");
    // An existing cell refuses an item as well, and reports it by returning false.
    EXPECT_FALSE(cell->setRewardData(item.get()));
    EXPECT_EQ(ZRN_NodeRewardPartner::getNodeSize(), Size(220.f, 340.f));
}

// Partner reward cards in a row of card-sized slots: an item reward gives no card and takes
// no slot; a wider layer centres the row; no rewards, no container.
TEST_F(PartnerCardTest, TheCardContainerLaysPartnerCardsInARow)
{
    // The item sits between the two partners, so a slot wrongly left for it would show as a gap in
    // the positions below.
    RefArray* rewards = RefArray::create();
    rewards->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, 1005, 3));
    rewards->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindItem, 1001, 2));
    rewards->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, 1001, 1));
    RefPtr<ZRN_LayerCardPartnerUnitContainer> row = ZRN_LayerCardPartnerUnitContainer::create(rewards);
    ASSERT_NE(row, nullptr);
    const Size unit = ZRN_NodeRewardPartner::getNodeSize();
    EXPECT_EQ(row->getUnitSize(), unit);
    ASSERT_EQ(row->getChildrenCount(), 2u);
    // The layer is as wide as three rewards: the two cards stand centred in it.
    EXPECT_FLOAT_EQ(row->getContentSize().width, unit.width * 3);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_NE(dynamic_cast<ZRN_NodeRewardPartner*>(row->getChildren().at(i)), nullptr) << i;
        // With a unit 220 wide the layer is 660 and two cards take 440, which leaves 110 on each
        // side. The centres are then at 110 + 110 = 220 and at 440, that is width * (i + 1).
        EXPECT_FLOAT_EQ(row->getChildren().at(i)->getPositionX(), unit.width * (static_cast<float>(i) + 1.f)) << i;
        EXPECT_FLOAT_EQ(row->getChildren().at(i)->getPositionY(), unit.height / 2);
    }
    // Resizing lays the row out again at once: 880 - 440 leaves 220 on each side, so the first
    // centre moves to 220 + 110 = 330.
    row->setContentSize(Size(unit.width * 4, unit.height));
    EXPECT_FLOAT_EQ(row->getChildren().at(0)->getPositionX(), unit.width + unit.width / 2) << "centred";

    // An empty list and a null one are treated alike.
    EXPECT_EQ(ZRN_LayerCardPartnerUnitContainer::create(RefArray::create()), nullptr);
    EXPECT_EQ(ZRN_LayerCardPartnerUnitContainer::create(nullptr), nullptr);
}

// The card with name and level keeps its partner: one the store removes still draws.
TEST_F(PartnerCardTest, TheNamedCardKeepsItsPartner)
{
    RefPtr<ZRN_NodePartnerCardUnit2> card = ZRN_NodePartnerCardUnit2::createByData(partner(880001));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->getNodeInfo()->isVisible());
    EXPECT_EQ(text(card->getLabelName()), "柳寒川+3");
    EXPECT_EQ(text(card->getLabelLevel()), "23");

    deliver(store(), zrntest::PartnerMessages::partnersRemoved({880001}));
    ASSERT_EQ(partner(880001), nullptr);
    // Forces a redraw after the store has dropped the partner; without it the label could pass
    // just by keeping its old text.
    card->onResetWnd();
    EXPECT_EQ(text(card->getLabelName()), "柳寒川+3");

    RefPtr<ZRN_NodePartnerCardUnit2> nobody = ZRN_NodePartnerCardUnit2::createByUid(42);
    EXPECT_FALSE(nobody->getNodeInfo()->isVisible()) << "an unknown uid draws nothing";
    EXPECT_EQ(text(nobody->getLabelName()), "");
}
