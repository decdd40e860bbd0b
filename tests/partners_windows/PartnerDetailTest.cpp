/*
 * Exercises the partner detail window in a running scene: it is built from a partner, a uid, a
 * group or a template, and the resulting panels, texts, colours and scroll offsets are checked. A
 * test typically passes the new window through show, fetches a panel by tag with panelOf, and
 * compares its labels with values read from the same partner or template. Server traffic is
 * simulated by delivering frames; partner changes reach the store first and the window second, so
 * the window reacts to a store that has already changed. Some list and attribute panels are also
 * bound on their own, without a window around them.
 */
#include "PartnerWindowsFixture.h"

#include "PartnerMessages.h"

#include "battle/ZRN_PartnerSkill.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "partners/ZRN_CardLayerDetail.h"
#include "partners/ZRN_CardLayerDetailNew.h"
#include "partners/ZRN_CardLayerDetailProperty.h"
#include "partners/ZRN_CardNodeDetailBasic.h"
#include "partners/ZRN_CardNodeDetailContainer.h"
#include "partners/ZRN_CardNodeDetailJiban.h"
#include "partners/ZRN_CardNodeDetailSkill.h"
#include "partners/ZRN_CardNodeDetailTalents.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerIconSource.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "audio/AudioEngine.h"
#include "audio/HeadlessAudioBackend.h"
#include "scene/Layer.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

using namespace engine;

namespace
{
// Reads the panel tags in child order, so one comparison covers both which panels exist and how
// they follow each other. The stack must not be null, which it is for a window bound to nobody.
std::vector<int> tagsOf(Node* stack)
{
    std::vector<int> tags;
    for (Node* panel : stack->getChildren())
        tags.push_back(panel->getTag());
    return tags;
}

// Gets the expected colour by running a scratch label through the helper for texts on a light
// background, so no colour values are written into the tests. The tests below use quality 4 for
// active entries and 1 for inactive ones.
Color4B textColour(uint8_t quality)
{
    RefPtr<Label> label = Label::create();
    NSGameHelper::setLabelColor(label.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, quality);
    return label->getTextColor();
}

// The colour of the first label of a list item.
Color4B itemColour(Node* item)
{
    // The item must not be null, and getItemByTag gives null for an id that has no item. An item
    // without a label yields a default colour.
    for (Node* child : item->getChildren())
        if (auto* label = dynamic_cast<Label*>(child))
            return label->getTextColor();
    return Color4B();
}

// Gives null both when no panel has the tag and when the panel is of another type. The window must
// already be bound, since an unbound one has no panel stack to search.
template <class Panel>
Panel* panelOf(ZRN_CardLayerDetailNew* window, int tag)
{
    return dynamic_cast<Panel*>(window->getPanelStack()->getChildByTag(tag));
}

} // namespace

// Adds the helpers that are specific to the detail window; partners, the store, frame delivery and
// running time come from the base fixture.
class PartnerDetailTest : public PartnerWindowsFixture
{
protected:
    ZRN_CardLayerDetailNew* show(ZRN_CardLayerDetailNew* window)
    {
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns one. A null window is recorded as a failure and handed back to the
        // caller.
        EXPECT_NE(window, nullptr);
        if (window)
            director()->getRunningScene()->addChild(window);
        return window;
    }
    // The order matters: group index 0 is 880001, 1 is 880002 and 2 is 880003.
    std::vector<ZRN_PartnerData*> three() { return {partner(880001), partner(880002), partner(880003)}; }
    // The floating messages on the running scene.
    std::vector<std::string> messages()
    {
        // Messages are looked for among the scene's direct children, not inside the detail window,
        // and earlier ones count as long as they are still attached.
        std::vector<std::string> out;
        for (Node* child : director()->getRunningScene()->getChildren())
            if (auto* message = dynamic_cast<ZRN_ShowMessageWindow*>(child))
                out.push_back(text(message->getTextLabel()));
        return out;
    }
    static zrntest::GameFrame putOnReply(uint8_t result)
    {
        // The body is a single result byte. The tests send 1 for success and 4 for a refusal
        // because the same partner already stands.
        zrntest::GameFrame frame;
        frame.number = 10408;
        frame.body = {result};
        return frame;
    }
};

// The panels follow what is bound: fate only for a partner with a fate level, each panel
// right below the one before, the first at the top of the list.
TEST_F(PartnerDetailTest, ThePanelsStackAsThePartnerHasThem)
{
    ZRN_CardLayerDetailNew* window = show(ZRN_CardLayerDetail::createByPartnerData(partner(880001)));
    ASSERT_NE(window->getPanelStack(), nullptr);
    // Tag 3 is the fate panel; it is the one absent from the list further down for a partner
    // without a fate level.
    EXPECT_EQ(tagsOf(window->getPanelStack()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(textOf(window, "name"), "柳寒川+3");
    EXPECT_EQ(textOf(window, "quality"), "橙将");
    EXPECT_EQ(textOf(window, "aptitude"), "14");

    Node* stack = window->getPanelStack();
    // Walks down from the upper edge: a panel's y is its top and its x its middle. With heights
    // 200 and 150 in a list of 350, the panels stand at 350 and 150, and the remainder ends at 0,
    // which proves that there is neither gap nor overlap.
    float top = stack->getContentSize().height;
    for (Node* panel : stack->getChildren())
    {
        EXPECT_FLOAT_EQ(panel->getPosition().y, top) << panel->getTag();
        EXPECT_FLOAT_EQ(panel->getPosition().x, panel->getContentSize().width / 2);
        top -= panel->getContentSize().height;
    }
    EXPECT_FLOAT_EQ(top, 0.f);
    ScrollView* view = window->getScrollView();
    // The list opens at its top. For a view 400 high and a list 1000 high the offset is 400 - 1000
    // = -600; offset 0 would show the bottom end.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - stack->getContentSize().height);

    ZRN_CardLayerDetailNew* noFate = show(ZRN_CardLayerDetail::createByUid(880006));
    EXPECT_EQ(tagsOf(noFate->getPanelStack()), (std::vector<int>{1, 2, 4, 5, 6}));
    const Vec2 before = noFate->getScrollView()->getContentOffset();
    noFate->showType(ZRN_CardLayerDetailNew::kDetailFate);
    EXPECT_EQ(noFate->getScrollView()->getContentOffset(), before) << "no fate panel: the list stays";

    // A uid without a partner still yields a window, so show succeeds, but no panel stack is
    // built.
    ZRN_CardLayerDetailNew* nobody = show(ZRN_CardLayerDetail::createByUid(42));
    EXPECT_EQ(nobody->getPanelStack(), nullptr) << "an unknown uid shows only the layout";
}

TEST_F(PartnerDetailTest, ShowTypeScrollsAPanelToTheTopButNeverPastTheEnd)
{
    ZRN_CardLayerDetailNew* window = show(ZRN_CardLayerDetail::createByPartnerData(partner(880001)));
    Node* stack = window->getPanelStack();
    ScrollView* view = window->getScrollView();
    const float viewHeight = view->getViewSize().height;
    float above = 0.f;
    for (Node* panel : stack->getChildren())
    {
        window->showType(static_cast<ZRN_CardLayerDetailNew::CardDetailType>(panel->getTag()));
        // Scrolling to a panel raises the opening offset by the height above it, capped at 0 where
        // the list's end meets the view's bottom. With a view of 400 and a list of 1000, 300 above
        // gives -600 + 300 = -300, while 700 above would give 100 and is held at 0.
        const float expected = std::min(0.f, viewHeight - stack->getContentSize().height + above);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, expected) << panel->getTag();
        above += panel->getContentSize().height;
    }
}

// A template seen at level 30 and rank 2: grown attributes, no fight power, no buttons.
TEST_F(PartnerDetailTest, TheBasicPanelOfATemplateShowsItsGrownAttributes)
{
    ZRN_PartnerTemplate* xiao = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1001);
    ZRN_CardLayerDetailNew* window = show(ZRN_CardLayerDetail::craeteByPartnerTemplate(xiao, 30, 2));
    auto* basic = panelOf<ZRN_CardNodeDetailBasic>(window, ZRN_CardLayerDetailNew::kDetailBasic);
    ASSERT_NE(basic, nullptr);
    // Computes the expected text from the template's base value at the same level and rank as the
    // window, rounded to a whole number by the format.
    auto grown = [&](uint8_t type) {
        const float value = ZRN_PartnerTemplate::calcAttribute(xiao->getBasicAttributeByType(type), 30, 2);
        return std::string(ZRN_ResWindow::formatString("%.f", value));
    };
    // The first number is the level passed in. The second is 23 here and for the owned partner
    // below, so it does not follow that level.
    EXPECT_EQ(textOf(basic, "level"), "30/23");
    EXPECT_EQ(textOf(basic, "attack"), grown(1));
    EXPECT_EQ(textOf(basic, "hp"), grown(2));
    EXPECT_EQ(textOf(basic, "def"), grown(4));
    EXPECT_EQ(textOf(basic, "magic_def"), grown(6));
    EXPECT_EQ(textOf(basic, "fight"), "");
    EXPECT_FALSE(findNode(basic, "btn_update")->isVisible());
    EXPECT_EQ(tagsOf(window->getPanelStack()), (std::vector<int>{1, 2, 4, 5, 6})) << "no fate without a partner";

    ZRN_CardLayerDetailNew* owned = show(ZRN_CardLayerDetail::createByPartnerData(partner(880001)));
    auto* ownedBasic = panelOf<ZRN_CardNodeDetailBasic>(owned, ZRN_CardLayerDetailNew::kDetailBasic);
    EXPECT_EQ(textOf(ownedBasic, "level"), "23/23");
    EXPECT_EQ(textOf(ownedBasic, "fight"), std::to_string(partner(880001)->getFightPower()));
    EXPECT_TRUE(findNode(ownedBasic, "btn_update")->isVisible());
}

// Nobody stands in the formation: every bond is inactive, the skills active, and the
// talents active up to the partner's rank, numbered in their texts.
TEST_F(PartnerDetailTest, ListPanelsColourWhatIsActive)
{
    ZRN_PartnerData* xiao = partner(880001); // rank 3
    ZRN_CardLayerDetailNew* window = show(ZRN_CardLayerDetail::createByPartnerData(xiao));
    auto* skills = panelOf<ZRN_CardNodeDetailSkill>(window, ZRN_CardLayerDetailNew::kDetailSkill);
    auto* bonds = panelOf<ZRN_CardNodeDetailJiban>(window, ZRN_CardLayerDetailNew::kDetailJiban);
    auto* talents = panelOf<ZRN_CardNodeDetailTalents>(window, ZRN_CardLayerDetailNew::kDetailTalents);
    // A missing panel or one of the wrong type stops the test here, before the pointers are used.
    ASSERT_TRUE(skills && bonds && talents);

    // 10013 is a combined skill of 1001, 1008 and 1011, and no formation stands.
    ASSERT_EQ(skills->getItemsCount(), 3u);
    EXPECT_TRUE(skills->getMenuRule()->isVisible());
    // These two need no companions and are active at once, unlike the combined skill, which stays
    // inactive while its partners are not in the formation.
    for (uint16_t id : {10011, 10012})
        EXPECT_EQ(itemColour(skills->getItemByTag(id)), textColour(4)) << id;
    EXPECT_EQ(itemColour(skills->getItemByTag(10013)), textColour(1));
    // The second child of a skill item holds the description, and its text depends on the fate
    // level, which is 2 for this partner.
    auto* special = dynamic_cast<Label*>(skills->getItemByTag(10012)->getChildren().at(1));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->getString(), ZRN_PartnerSkillData::getInstance()->getSkillByID(10012)->getDescription(2))
        << "read at the partner's fate level";

    ASSERT_EQ(bonds->getItemsCount(), 2u);
    for (uint16_t id : {1, 8})
        EXPECT_EQ(itemColour(bonds->getItemByTag(id)), textColour(1)) << id;

    const std::vector<uint16_t>& ids = xiao->getPartnerTemplate()->getTalentIDs();
    ASSERT_EQ(talents->getItemsCount(), ids.size());
    // Talent number n opens at rank n, so rank 3 lights indexes 0, 1 and 2, and the rest keep the
    // inactive colour.
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(itemColour(talents->getItemByTag(ids[i])), textColour(i < 3 ? 4 : 1)) << i;
    auto* first = dynamic_cast<Label*>(talents->getItemByTag(ids[0])->getChildren().at(0));
    ASSERT_NE(first, nullptr);
    // rfind with position 0 can match only at the very start, so this tests for a prefix; the find
    // below accepts the activation note anywhere in the text.
    EXPECT_EQ(first->getString().rfind("[天赋1] ", 0), 0u) << first->getString();
    EXPECT_NE(first->getString().find("(进阶+1 激活)"), std::string::npos) << first->getString();
}

TEST_F(PartnerDetailTest, AListPanelGrowsWithItsItemsAndShrinksWhenCleared)
{
    // No parent node holds this panel, so the RefPtr keeps it alive for the test.
    RefPtr<ZRN_CardNodeDetailContainer> panel = ZRN_CardNodeDetailContainer::create();
    const Size layout = panel->getContentSize();
    std::vector<Node*> items;
    for (float h : {40.f, 60.f, 50.f})
    {
        Node* item = Layer::create();
        item->setContentSize(Size(100.f, h));
        panel->pushItem(item);
        items.push_back(item);
    }
    panel->setLineDistance(10.f);
    // The order is reversed before adjust lays the items out, and the first item pushed ends up
    // highest.
    panel->reverseNodes();
    panel->adjust();
    // Three items and two gaps make 40 + 60 + 50 + 2 * 10 = 170. Counted from the bottom, the
    // third item stands at 0, the second at 50 + 10 = 60 and the first at 60 + 60 + 10 = 130.
    EXPECT_FLOAT_EQ(panel->getContainerSize().height, 170.f);
    EXPECT_FLOAT_EQ(items[0]->getPosition().y, 130.f);
    EXPECT_FLOAT_EQ(items[1]->getPosition().y, 60.f);
    EXPECT_FLOAT_EQ(items[2]->getPosition().y, 0.f);
    // The panel gains only what the list needs beyond 40, here 130, on top of its layout height.
    // Clearing has to return exactly to the size noted before the first item.
    EXPECT_FLOAT_EQ(panel->getContentSize().height, layout.height + 170.f - 40.f);

    panel->clear();
    EXPECT_EQ(panel->getItemsCount(), 0u);
    EXPECT_EQ(panel->getContentSize(), layout);
}

TEST_F(PartnerDetailTest, TheArrowsBrowseTheGroup)
{
    ZRN_CardLayerDetailNew* window = show(ZRN_CardLayerDetail::createWithGroupPartnerData(three(), 0));
    auto* left = dynamic_cast<MenuItem*>(findNode(window, "left"));
    auto* right = dynamic_cast<MenuItem*>(findNode(window, "right"));
    EXPECT_FALSE(left->isVisible());
    EXPECT_TRUE(right->isVisible());
    // Two steps lead from index 0 to 2, the end of the group, where the right arrow disappears and
    // the left one is available.
    right->activate();
    right->activate();
    EXPECT_EQ(window->getCurrentIndex(), 2);
    EXPECT_EQ(window->getPartnerData(), partner(880003));
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    // The values just beyond either end of the range 0 to 2 must be ignored, neither wrapped round
    // nor clamped to the other end: index and partner stay as they were.
    for (int outside : {3, -1})
    {
        window->showPartnerDataWithIndex(outside);
        EXPECT_EQ(window->getCurrentIndex(), 2);
        EXPECT_EQ(window->getPartnerData(), partner(880003));
    }
    left->activate();
    EXPECT_EQ(textOf(window, "name"), "苏晚晴+2");
}

TEST_F(PartnerDetailTest, TheVoiceLinePlaysOncePerThreeSeconds)
{
    // The voice table has to be loaded before the card is tapped, and the recorded calls are
    // cleared so that only sounds from this test are counted.
    ASSERT_TRUE(ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->load());
    auto* sounds = static_cast<HeadlessAudioBackend*>(AudioEngine::getInstance()->getBackend());
    sounds->clearCalls();
    auto voices = [sounds] {
        int n = 0;
        for (const HeadlessAudioBackend::Call& call : sounds->calls())
            n += call.op == "playEffect" && call.path.find("voice_1001") != std::string::npos;
        return n;
    };
    // The count looks for the voice file of template 1001, so other effects, such as a click
    // sound, would not disturb it.
    ZRN_CardLayerDetailNew* window = show(ZRN_CardLayerDetail::createByPartnerData(partner(880001)));
    auto* card = dynamic_cast<MenuItem*>(findNode(window, "card_touch"));
    ASSERT_NE(card, nullptr);
    card->activate();
    EXPECT_EQ(voices(), 1);
    // At 2.5 s the first line still blocks a new one, so the second tap leaves the count at 1.
    // Waiting on isVoicePlaying then avoids depending on the exact frame in which the block ends.
    runFor(2.5f);
    card->activate();
    EXPECT_EQ(voices(), 1) << "a tap within 3 s plays nothing";
    ASSERT_TRUE(runUntil([&] { return !window->isVoicePlaying(); }, 60)) << "cleared 3 s after the first tap";
    card->activate();
    EXPECT_EQ(voices(), 2);
}

TEST_F(PartnerDetailTest, TheAttributeWindowOfATemplateShowsZeroForWhatItLacks)
{
    ZRN_PartnerTemplate* xiao = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1001);
    RefPtr<ZRN_CardLayerDetailProperty> property = ZRN_CardLayerDetailProperty::create();
    // Bound at level 1 and rank 0, where the attribute of type 1 is 320; the expected texts below
    // are formatted from that value.
    property->setPartnerTemplate(xiao, 1, 0);
    EXPECT_EQ(text(property->getLabelProperty(4)), "0") << "no attribute of type 9";
    EXPECT_EQ(text(property->getLabelPower(4)), "+0");
    EXPECT_EQ(text(property->getLabelProperty(1)), ZRN_Attribute::getValueString(1, 320.f));
    EXPECT_EQ(text(property->getLabelPower(1)), ZRN_ResWindow::formatString("+%d", ZRN_Attribute::getPower(1, 320.f)));
    // The percentage-free cases are called directly with fixed inputs: type 20 gets its amount in
    // the third argument, type 21 in the fourth.
    EXPECT_EQ(ZRN_CardLayerDetailProperty::powerText(20, 5000.f, 100.f, 0.f), "+29");
    EXPECT_EQ(ZRN_CardLayerDetailProperty::powerText(21, 5000.f, 0.f, 60.f), "+30");

    ZRN_CardLayerDetailNew* window = show(ZRN_CardLayerDetail::craeteByPartnerTemplate(xiao, 5, 0));
    press(panelOf<ZRN_CardNodeDetailBasic>(window, ZRN_CardLayerDetailNew::kDetailBasic), "btn_attribute");
    // The newest child is expected last in the list, so back() is the window the button has just
    // opened.
    auto* opened = dynamic_cast<ZRN_CardLayerDetailProperty*>(window->getChildren().back());
    ASSERT_NE(opened, nullptr) << "the attribute window is a child window";
    // The detail window was made for level 5, yet the attribute window opened from a template is
    // bound at level 1.
    EXPECT_EQ(opened->getBoundLevel(), 1);
}

TEST_F(PartnerDetailTest, TheCultureButtonsAreGatedByThePlayersLevel)
{
    // Set before the window is built and the buttons are pressed. At 5 the first button passes its
    // gate without a message, while the second is refused with a text naming level 10.
    m_level.level = 5; // level-up opens at 1, rank-up at 10
    ZRN_CardLayerDetailNew* window = show(ZRN_CardLayerDetail::createByPartnerData(partner(880001)));
    auto* basic = panelOf<ZRN_CardNodeDetailBasic>(window, ZRN_CardLayerDetailNew::kDetailBasic);
    press(basic, "btn_update");
    EXPECT_TRUE(messages().empty());
    press(basic, "btn_enhance");
    EXPECT_EQ(messages(), (std::vector<std::string>{"10级开启伙伴进阶，大侠快去提升等级吧！"}));
}

// The put-on reply always closes the picker; only success closes the window.
TEST_F(PartnerDetailTest, APutOnReplyClosesThePickerAndOnSuccessTheWindow)
{
    // The RefPtr keeps the window alive after it leaves the scene, so that its parent can still be
    // read once the successful reply has closed it.
    RefPtr<ZRN_CardLayerDetailNew> window = show(ZRN_CardLayerDetail::createByPartnerData(partner(880001)));
    // A plain window under the picker's tag is enough, because the reply removes whatever child
    // carries that tag. It is pushed again below, since the first reply has already taken it away.
    window->pushWindow(ZRN_Window::create(), 0, ZRN_CardLayerDetailNew::kPickerTag);
    deliver(window.get(), putOnReply(4));
    EXPECT_EQ(window->getChildByTag(ZRN_CardLayerDetailNew::kPickerTag), nullptr);
    EXPECT_NE(window->getParent(), nullptr);
    EXPECT_EQ(messages(), (std::vector<std::string>{"无法上阵相同的伙伴"}));

    window->pushWindow(ZRN_Window::create(), 0, ZRN_CardLayerDetailNew::kPickerTag);
    deliver(window.get(), putOnReply(1));
    EXPECT_EQ(window->getChildByTag(ZRN_CardLayerDetailNew::kPickerTag), nullptr);
    EXPECT_EQ(window->getParent(), nullptr);
}

// The store removes partners while the window shows them (ASan watches the reads): a
// removed member leaves the group, the removal of the shown partner closes the window, and a
// new list binds the window to the store's new record.
TEST_F(PartnerDetailTest, RemovalsWhileTheWindowIsOpenCloseOrRefreshIt)
{
    // Opened on the middle partner, so that a later member can be removed without touching the
    // shown one.
    RefPtr<ZRN_CardLayerDetailNew> window = show(ZRN_CardLayerDetail::createWithGroupPartnerData(three(), 1));
    ZRN_CardNodeDetailBasic* basic = panelOf<ZRN_CardNodeDetailBasic>(window.get(), 1);

    // The store drops the record before the window hears of it. Resetting the panel in between
    // makes it read its partner at the moment when the group still lists the removed one.
    deliver(store(), zrntest::PartnerMessages::partnersRemoved({880003}));
    basic->onResetWnd(); // the shown partner is still there
    deliver(window.get(), zrntest::PartnerMessages::partnersRemoved({880003}));
    // Index 1 still names 880002, but in a group of two it is now the last, so the right arrow
    // goes.
    EXPECT_EQ(window->getGroup().size(), 2u);
    EXPECT_EQ(window->getCurrentIndex(), 1);
    EXPECT_FALSE(findNode(window.get(), "right")->isVisible());
    EXPECT_NE(window->getParent(), nullptr);

    // The store replaces its records first; the window then has to find its partner again by uid
    // instead of keeping the old pointer.
    deliverToStoreThen(window.get(), zrntest::PartnerMessages::partnerList(zrntest::SamplePlayer::first()));
    EXPECT_EQ(window->getPartnerData(), partner(880002)) << "bound to the new record";

    // Taken before the removal because the store cannot look the partner up afterwards. The record
    // is read below after the store has dropped it, so it must stay alive for as long as the
    // window shows it.
    ZRN_PartnerData* shown = window->getPartnerData();
    deliver(store(), zrntest::PartnerMessages::partnersRemoved({880002}));
    // The panel is fetched again, since the earlier pointer dates from before the new list rebound
    // the window.
    EXPECT_EQ(textOf(panelOf<ZRN_CardNodeDetailBasic>(window.get(), 1), "fight"),
              std::to_string(shown->getFightPower()));
    deliver(window.get(), zrntest::PartnerMessages::partnersRemoved({880002}));
    EXPECT_EQ(window->getParent(), nullptr) << "the shown partner is gone";
    // Lets one more frame pass with the window detached, so that work left over from the close
    // runs within the test.
    runFrames(1);
}

// A talent id without a row is skipped and does not take a number; a partner of rank 1 has
// only the first talent active.
TEST_F(PartnerDetailTest, TalentsWithoutARowAreSkippedAndNotNumbered)
{
    // Id 99 stands between two ids that have rows, so a number wrongly spent on it would show up
    // as 3 on the talent after it.
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<general pettypeid='1001' gestar='5' petname='x'>"
                        "<talents><talent talentID='5'/><talent talentID='99'/><talent talentID='7'/></talents>"
                        "</general>"),
              tinyxml2::XML_SUCCESS);
    RefPtr<ZRN_PartnerTemplate> partnerTemplate = RefPtr<ZRN_PartnerTemplate>::adopt(new ZRN_PartnerTemplate());
    ASSERT_TRUE(partnerTemplate->readTiXmlElement(doc.RootElement()));
    RefPtr<ZRN_CardNodeDetailTalents> talents = ZRN_CardNodeDetailTalents::create();
    // Level 1 and rank 0: with no rank reached, even the first talent stays inactive.
    talents->setPartnerTemplate(partnerTemplate.get(), 1, 0);
    ASSERT_EQ(talents->getItemsCount(), 2u);
    EXPECT_EQ(talents->getItemByTag(99), nullptr);
    auto textOfItem = [&](int tag) {
        return dynamic_cast<Label*>(talents->getItemByTag(tag)->getChildren().at(0))->getString();
    };
    EXPECT_EQ(textOfItem(5).rfind("[天赋1] ", 0), 0u) << textOfItem(5);
    EXPECT_EQ(textOfItem(7).rfind("[天赋2] ", 0), 0u) << textOfItem(7);
    // The rank in the text follows the number given, not the place in the XML: talent 7 is third
    // there but second here, so it asks for +2.
    EXPECT_NE(textOfItem(7).find("(进阶+2 激活)"), std::string::npos);
    EXPECT_EQ(itemColour(talents->getItemByTag(5)), textColour(1)) << "a template alone activates none";

    ZRN_PartnerData* rankOne = partner(880003); // 1012, rank 1
    // The same panel is bound again, now to a partner. Rank 1 meets the +1 of the first talent but
    // not the +2 of the second.
    talents->setPartnerData(rankOne);
    const std::vector<uint16_t>& ids = rankOne->getPartnerTemplate()->getTalentIDs();
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(itemColour(talents->getItemByTag(ids[0])), textColour(4));
    EXPECT_EQ(itemColour(talents->getItemByTag(ids[1])), textColour(1));
}

TEST_F(PartnerDetailTest, PartnerIconsOpenTheDetailWindowOfTheirTemplateOrPartner)
{
    const ZRN_PartnerIconSource source;
    ZRN_PartnerTemplate* xiao = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1001);
    EXPECT_NE(dynamic_cast<ZRN_CardLayerDetailNew*>(source.createDetailWindow(xiao, 30, 2)), nullptr);
    EXPECT_NE(dynamic_cast<ZRN_CardLayerDetailNew*>(source.createDetailWindow(partner(880001))), nullptr);
    // The casts give the null pointer the type of one overload each, template or partner; both
    // must answer with null instead of an empty window.
    EXPECT_EQ(source.createDetailWindow(static_cast<ZRN_PartnerTemplate*>(nullptr), 1, 0), nullptr);
    EXPECT_EQ(source.createDetailWindow(static_cast<ZRN_PartnerData*>(nullptr)), nullptr);
}
