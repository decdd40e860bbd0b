#include "ItemMessages.h"
#include "UpgradeFixture.h"

#include "BodyReader.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayoutCache.h"
#include "items/ZRN_EquipLayerInfo.h"
#include "items/ZRN_EquipLayerUpdate.h"
#include "items/ZRN_EquipNodeEnhance.h"
#include "items/ZRN_EquipNodeStrengthen.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_OnekeyNodeStrengthen.h"
#include "items/ZRN_OnekeyStrengthenData.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "layout/AnimationManager.h"
#include "player/ZRN_RoleData.h"
#include "PopUps.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
namespace Msg = zrntest::ItemMessages;

// The sample's worn sword: star 5, type 1, level 12, worn by 880001; the next level costs
// 20 x 5 x 12 + 60 coins.
constexpr uint64_t kSword = 990001;
constexpr uint32_t kSwordCost = 1260;

// Adds the lookups that these tests share to the fixture: the strengthen panel of a window, the
// colour behind a palette index and the timeline an effect is playing.
class Upgrade : public UpgradeFixture
{
protected:
    // Gives null both when no panel is open and when another kind is shown, because the cast fails
    // in either case. Tests that cannot rely on the panel being there assert on the result before
    // using it.
    static ZRN_EquipNodeStrengthen* strengthenPanel(ZRN_EquipLayerUpdate* window)
    {
        return dynamic_cast<ZRN_EquipNodeStrengthen*>(window->getCurrentPanel());
    }

    // Lets the game's own helper colour a throwaway label and reads the colour back. Expectations
    // can then name a palette index, such as 2 for an affordable cost, and hold no colour values
    // of their own.
    static engine::Color4B colourOf(uint8_t index)
    {
        auto* probe = engine::Label::createWithSystemFont("", "", 20);
        NSGameHelper::setLabelColor(probe, NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, index);
        return probe->getTextColor();
    }

    // The cast is unchecked, so the caller must pass a node that really is a
    // ZRN_StrengthEquipDone.
    static std::string running(engine::Node* effect)
    {
        return static_cast<ZRN_StrengthEquipDone*>(effect)->getAnimationManager()->getRunningSequenceName();
    }
};

TEST_F(Upgrade, AnEffectPlaysItsTimelineThenLeavesAndCallsBackFirst)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The effect takes itself off the scene when it ends. This reference keeps the node alive, so
    // that getParent() can still be asked afterwards.
    engine::RefPtr<ZRN_StrengthEquipDone> strength(ZRN_StrengthEquipDone::create());
    scene->addChild(strength.get());
    strength->runAnimationStrength(2);
    // The dash before the digit is the full-width one, while "Hecheng-TMSJ" below has a plain
    // hyphen. The names are compared exactly, so the two must not be unified.
    EXPECT_EQ(running(strength.get()), "Hecheng－2");
    EXPECT_TRUE(runUntil([&] { return strength->getParent() == nullptr; }, 120));

    // A gain without its timeline ends at once instead of staying forever.
    engine::RefPtr<ZRN_StrengthEquipDone> unknown(ZRN_StrengthEquipDone::create());
    scene->addChild(unknown.get());
    unknown->runAnimationStrength(9);
    runFrames(1);
    EXPECT_EQ(unknown->getParent(), nullptr);

    engine::RefPtr<ZRN_StrengthEquipDone> fate(ZRN_StrengthEquipDone::create());
    scene->addChild(fate.get());
    // Starts false, so the test fails if the callback is not called at all as well as if it is
    // called after the effect has left its parent.
    bool calledWhileShown = false;
    fate->setAnimationCallBack([&] { calledWhileShown = fate->getParent() != nullptr; });
    fate->runAnimationPolish();
    EXPECT_EQ(running(fate.get()), "Hecheng-TMSJ");
    EXPECT_TRUE(runUntil([&] { return fate->getParent() == nullptr; }, 120));
    EXPECT_TRUE(calledWhileShown);
}

// Follows a start level of 10 with gains 1, 1 and 2. The shown level moves to 11, 12 and 14 after
// one, two and three seconds, and the timeline played meanwhile is that of the gain still to be
// counted.
TEST_F(Upgrade, TheOnekeyChainShowsEachLevelASecondApartAndEndsWithItsLastTimeline)
{
    deliverPlayer();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 1);
    ZRN_EquipNodeStrengthen* panel = strengthenPanel(window);
    ASSERT_NE(panel, nullptr);
    engine::RefPtr<ZRN_StrengthEquipDone> effect(ZRN_StrengthEquipDone::create());
    panel->addChild(effect.get());
    effect->runAnimationOnKeyStrength(10, {1, 1, 2});
    // The owner is the panel whose level text the chain updates. It is set after the start here
    // and before it in the next test; both orders must work, since the first level is due only a
    // second later.
    effect->setOwner(panel);
    EXPECT_EQ(running(effect.get()), "Hecheng－1");
    // The extra 0.02 seconds put each check just behind a step and not on its edge. The later
    // waits of exactly one second keep that distance.
    runFor(1.02f);
    EXPECT_EQ(text(panel, "level"), "11/23");
    EXPECT_EQ(running(effect.get()), "Hecheng－1");
    runFor(1.0f);
    EXPECT_EQ(text(panel, "level"), "12/23");
    EXPECT_EQ(running(effect.get()), "Hecheng－2");
    runFor(1.0f);
    EXPECT_EQ(text(panel, "level"), "14/23");
    // Once the last gain is counted no level is running, yet the node stays until its last
    // timeline has finished, which the next line waits for.
    EXPECT_EQ(effect->getRunningLevel(), 0);
    EXPECT_TRUE(runUntil([&] { return effect->getParent() == nullptr; }, 60));

    // No gains: nothing runs and the node stays.
    engine::RefPtr<ZRN_StrengthEquipDone> idle(ZRN_StrengthEquipDone::create());
    panel->addChild(idle.get());
    idle->runAnimationOnKeyStrength(10, {});
    runFor(2.f);
    EXPECT_EQ(idle->getParent(), panel);
}

// Timelines shorter than the chain's second: the last one still ends the effect, and the level
// it stood for is shown.
TEST_F(Upgrade, TheOnekeyChainEndsWithItsLastTimelineWhateverItsLength)
{
    // A replacement layout with just the two timelines that the gains 1, 1 and 2 need, each
    // lasting 0.3 seconds against the chain's step of one second.
    const std::string quick = R"(<?xml version="1.0" encoding="UTF-8"?>
<layout version="1">
  <node name="root" size="0,0"><label name="gain" text="+"/></node>
  <timeline name="Hecheng－1" duration="0.3"><track node="gain" property="opacity"><key time="0" value="255"/></track></timeline>
  <timeline name="Hecheng－2" duration="0.3"><track node="gain" property="opacity"><key time="0" value="255"/></track></timeline>
</layout>)";
    // Must come before create(), which takes the layout stored under this key.
    ZRN_LayoutCache::insert(ZRN_StrengthEquipDone::kLayout,
                            std::make_shared<const std::vector<unsigned char>>(quick.begin(), quick.end()));
    deliverPlayer();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 1);
    ZRN_EquipNodeStrengthen* panel = strengthenPanel(window);
    engine::RefPtr<ZRN_StrengthEquipDone> effect(ZRN_StrengthEquipDone::create());
    // The effect is built by now, so the short layout is dropped at once and cannot reach effects
    // created by later tests.
    ZRN_LayoutCache::clear();
    ASSERT_NE(effect, nullptr);
    panel->addChild(effect.get());
    effect->setOwner(panel);
    effect->runAnimationOnKeyStrength(10, {1, 1, 2});
    runFor(1.02f);
    EXPECT_EQ(text(panel, "level"), "11/23");
    EXPECT_TRUE(runUntil([&] { return effect->getParent() == nullptr; }, 90)) << "gone within the last step";
    // The last gain's timeline ends before its second is over, so the effect has to show the final
    // level, 10 + 1 + 1 + 2 = 14, before it leaves.
    EXPECT_EQ(text(panel, "level"), "14/23");
}

TEST_F(Upgrade, ArrowsStepBetweenWornPiecesAndBackReportsTheOrdinal)
{
    deliverPlayer();
    ZRN_EquipLayerUpdate* window = ZRN_EquipLayerUpdate::create();
    ASSERT_NE(window, nullptr);
    // Six positions with pieces only at indexes 1 and 4. The empty entries between them are what
    // the arrows have to skip.
    std::vector<ZRN_ItemData*> pieces(6, nullptr);
    pieces[1] = item(990011);
    pieces[4] = item(990012);
    window->setItemVector(pieces, 1);
    window->switch2Panel(1);
    EXPECT_EQ(window->getCurrentItem(), item(990011));
    EXPECT_FALSE(shown(window, "arrow_left"));
    EXPECT_TRUE(shown(window, "arrow_right"));
    // Steps from index 1 straight to index 4. That is the last piece, so the arrows swap their
    // visibility and the open panel has to follow to the new item.
    window->onRightClicked(nullptr);
    EXPECT_EQ(window->getCurrentItem(), item(990012));
    EXPECT_TRUE(shown(window, "arrow_left"));
    EXPECT_FALSE(shown(window, "arrow_right"));
    EXPECT_EQ(strengthenPanel(window)->getEquipData(), item(990012));
    // Another step right at the last piece must neither wrap around to the first nor clear the
    // current item.
    window->onRightClicked(nullptr);
    EXPECT_EQ(window->getCurrentItem(), item(990012));
    int ordinal = 0;
    window->m_backCallBack = [&ordinal](int n) { ordinal = n; };
    // The window joins the scene only now, so that the null parent after the back button shows a
    // real removal.
    engine::Director::getInstance()->getRunningScene()->addChild(window);
    window->onBackClicked(nullptr);
    EXPECT_EQ(ordinal, 2) << "the ordinal among the worn pieces, not the position";
    EXPECT_EQ(window->getParent(), nullptr);

    // One item: no arrows, and they change nothing.
    ZRN_EquipLayerUpdate* single = openWindow(item(990011), 1);
    EXPECT_FALSE(shown(single, "arrow_left"));
    EXPECT_FALSE(shown(single, "arrow_right"));
    single->onLeftClicked(nullptr);
    single->onRightClicked(nullptr);
    EXPECT_EQ(single->getCurrentItem(), item(990011));
}

// Covers both sides of the level gates. The tab of the panel on show is disabled, and a refused
// switch leaves the current panel and its tab as they were.
TEST_F(Upgrade, PanelsOpenOnlyFromTheirUnlockLevels)
{
    deliverPlayer();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 1);
    ZRN_EquipOperatAblity* first = window->getCurrentPanel();
    ASSERT_NE(dynamic_cast<ZRN_EquipNodeStrengthen*>(first), nullptr);
    EXPECT_FALSE(enabled(window, "tab_strengthen"));
    EXPECT_TRUE(enabled(window, "tab_refine"));
    window->switch2Panel(1);
    EXPECT_EQ(window->getCurrentPanel(), first) << "the panel shown is kept";
    window->switch2Panel(2);
    EXPECT_NE(dynamic_cast<ZRN_EquipNodeEnhance*>(window->getCurrentPanel()), nullptr);
    EXPECT_TRUE(enabled(window, "tab_strengthen"));
    EXPECT_FALSE(enabled(window, "tab_refine"));

    // Refine opens from level 20, strengthen from 4.
    pushLevel(19);
    // Level 19 is enough for strengthen but one short of refine, so this switch works and the next
    // is refused with a message.
    window->switch2Panel(1);
    ZRN_EquipOperatAblity* strengthen = window->getCurrentPanel();
    window->switch2Panel(2);
    EXPECT_EQ(window->getCurrentPanel(), strengthen);
    EXPECT_EQ(PopUps::floatingMessages().back(), "20级开启装备精炼，大侠快去提升等级吧！");
    // One level below the strengthen gate the window still opens, but without a panel: the type is
    // 0 and both tabs stay enabled because neither is selected.
    pushLevel(3);
    ZRN_EquipLayerUpdate* early = openWindow(item(kSword), 1);
    EXPECT_EQ(early->getCurrentPanel(), nullptr);
    EXPECT_EQ(early->getPanelType(), 0);
    EXPECT_TRUE(enabled(early, "tab_strengthen"));
    EXPECT_TRUE(enabled(early, "tab_refine"));
    EXPECT_EQ(PopUps::floatingMessages().back(), "4级开启装备强化，大侠快去提升等级吧！");
}

TEST_F(Upgrade, TheStrengthenPanelShowsCostLevelAndCentredRows)
{
    deliverPlayer();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 1);
    ZRN_EquipNodeStrengthen* panel = strengthenPanel(window);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "name"), "青霜剑");
    EXPECT_EQ(text(panel, "level"), "12/23");
    EXPECT_EQ(text(panel, "cost"), std::to_string(kSwordCost));
    EXPECT_TRUE(enabled(panel, "btn_strengthen"));
    EXPECT_TRUE(enabled(panel, "btn_onekey"));
    auto* cost = dynamic_cast<engine::Label*>(findNode(panel, "cost"));
    EXPECT_EQ(cost->getTextColor(), colourOf(2));

    // Two base attributes: two rows around the middle of the attribute node, first on top.
    const ZRN_ItemTemplate* sword = item(kSword)->getItemTemplate();
    // The two value texts are calculated from the same base and differ only in the level passed:
    // 12 for the present value and 13 for the one after the next strengthening.
    const float base = sword->getAttributeValue(1);
    EXPECT_EQ(text(panel, "value1"), ZRN_Attribute::getValueString(1, ZRN_ItemTemplate::calcAttribute(1, 12, 1, base)));
    EXPECT_EQ(text(panel, "add_value1"), ZRN_ResWindow::formatString("%.f", ZRN_ItemTemplate::calcAttribute(1, 13, 1, base)));
    EXPECT_EQ(text(panel, "type1"), ZRN_Attribute::getAttributeName(1) + ":");
    EXPECT_TRUE(shown(panel, "att2"));
    EXPECT_FALSE(shown(panel, "att3"));
    EXPECT_FALSE(shown(panel, "add3"));
    // Rows are centred as a block, with y growing upwards. In a node 100 high with rows of 30, the
    // middle is 50 and the two rows sit at 65 and 35; a single row sits at 50.
    const float middle = findNode(panel, "attributes")->getContentSize().height / 2;
    const float row = findNode(panel, "att1")->getContentSize().height;
    EXPECT_FLOAT_EQ(findNode(panel, "att1")->getPositionY(), middle + row / 2);
    EXPECT_FLOAT_EQ(findNode(panel, "add2")->getPositionY(), middle - row / 2);

    // One coin short: both buttons off and the cost in colour 4.
    pushCoins(kSwordCost - 1);
    // The explicit refresh makes the panel judge the new amount, 1259 coins against a cost of
    // 1260. The label fetched earlier stays in use, so its colour has to change in place.
    panel->onRefresh();
    EXPECT_FALSE(enabled(panel, "btn_strengthen"));
    EXPECT_FALSE(enabled(panel, "btn_onekey"));
    EXPECT_EQ(cost->getTextColor(), colourOf(4));

    // One attribute: one row in the middle. At the player's maximum level: "满级".
    ZRN_EquipLayerUpdate* plain = openWindow(item(990011), 1);
    EXPECT_FLOAT_EQ(findNode(strengthenPanel(plain), "att1")->getPositionY(), middle);
    EXPECT_FALSE(shown(strengthenPanel(plain), "att2"));
    pushLevel(80);
    // With the piece's level given as 80, equal to the maximum, there is no next value to show and
    // the text takes its place.
    strengthenPanel(plain)->resetAttrbute(80);
    EXPECT_EQ(text(strengthenPanel(plain), "add_value1"), "满级");
}

// Maps reply codes to the text shown to the player. Codes without a text of their own give an
// empty string, and code 3 has two texts, chosen by the player's level.
TEST_F(Upgrade, EveryStrengthenCodeHasItsText)
{
    deliverPlayer();
    const std::pair<uint8_t, const char*> cases[] = {
        {2, "金币不足"},           {3, "强化失败，装备等级已达到当前等级限制"}, {4, "强化失败-该装备不存在"},
        {5, "强化失败-未知错误"},  {6, "强化失败-该装备不能强化"},            {0, ""},
        {7, ""},                   {12, ""},                                 {13, ""},
        {255, ""},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(ZRN_EquipNodeStrengthen::failureText(code), text) << int(code);
    // Has to follow the loop, which expects the text for a player below the maximum. At level 80
    // the same code 3 says that the highest level is reached.
    pushLevel(80);
    EXPECT_EQ(ZRN_EquipNodeStrengthen::failureText(3), "强化失败，装备等级已达最高");

    // A failed reply shows its text and leaves the piece and the loading overlay gone.
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 1);
    // The reply is handed to both of its receivers, the store first and then the panel, the order
    // in which they get it in play. Its body is the single code byte.
    deliver(store(), 10621, zrntest::BodyWriter().u8(4).bytes());
    deliver(strengthenPanel(window), 10621, zrntest::BodyWriter().u8(4).bytes());
    EXPECT_EQ(PopUps::floatingMessages().back(), "强化失败-该装备不存在");
    EXPECT_EQ(item(kSword)->getLevel(), 12);
}

// The whole way of a strengthen against the stand-in server: the worn sword goes up one level
// for its coins, the panel celebrates and shows the next cost.
TEST_F(Upgrade, AWornPieceIsStrengthenedOnceForItsCoins)
{
    connect();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 1);
    ZRN_EquipNodeStrengthen* panel = strengthenPanel(window);
    ASSERT_NE(panel, nullptr);
    tapNamed(panel, "btn_strengthen");
    EXPECT_TRUE(PopUps::hasLoading());
    // Waits for the store's copy of the sword, which changes when the server's reply is applied,
    // so the tap alone cannot satisfy it.
    ASSERT_TRUE(pumpUntil([] { return item(kSword)->getLevel() == 13; }));
    const auto request = server.waitForFrame(Msg::kReinforce, kDeadline);
    ASSERT_TRUE(request);
    zrntest::BodyReader body(request->body);
    // The request names the piece first and its wearer second, each as a 64-bit number.
    EXPECT_EQ(body.u64(), kSword);
    EXPECT_EQ(body.u64(), 880001u);
    // No further frames are pumped before this check: when the level reads 13, the coin message
    // must already have been applied.
    EXPECT_EQ(ZRN_RoleData::getInstance()->getCoin(), player.coin - kSwordCost) << "the coins came first";
    // The panel reads the reply after the store, in a later frame.
    ASSERT_TRUE(pumpUntil([] { return !PopUps::hasLoading(); }));
    EXPECT_EQ(text(panel, "level"), "13/23");
    // The cost follows the new level: 20 x 5 x 13 + 60 = 1360 coins, 100 more than before.
    EXPECT_EQ(text(panel, "cost"), std::to_string(20 * 5 * 13 + 60));
    engine::Node* effect = nullptr;
    // The effect of a single strengthening is a direct child of the panel. The type check also
    // makes the unchecked cast in running() valid.
    for (engine::Node* child : panel->getChildren())
        if (dynamic_cast<ZRN_StrengthEquipDone*>(child))
            effect = child;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(running(effect), "Hecheng－1");
}

TEST_F(Upgrade, OnekeyStrengthenGoesAsFarAsTheCoinsAllowFromItsVipLevel)
{
    // Three levels from 12 cost 1260 + 1360 + 1460.
    player.coin = 4500;
    // Exactly the required VIP level, so the gate must let an equal level through. Coins and VIP
    // level are set before connect(), so that the sign-in already works with them.
    player.vipLevel = player.gates.autoEquipVip;
    connect();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 1);
    ZRN_EquipNodeStrengthen* panel = strengthenPanel(window);
    press(panel, "btn_onekey");
    ASSERT_TRUE(pumpUntil([] { return item(kSword)->getLevel() == 15; }));
    // One entry for each strengthening, holding the levels it gained. Three levels cost 4080 of
    // the 4500 coins; the fourth would cost 1560 and only 420 are left.
    EXPECT_EQ(store()->getEnhanceLevelList(), (std::vector<uint16_t>{1, 1, 1}));
    // The one-key effect hangs under the "explore" node, unlike the single one, so the child count
    // there tells when it starts and when it has gone.
    ASSERT_TRUE(pumpUntil([&] { return findNode(panel, "explore")->getChildrenCount() == 1; }));
    EXPECT_EQ(text(panel, "level"), "12/23") << "the effect counts up from the level before";
    ASSERT_TRUE(pumpUntil([] { return ZRN_RoleData::getInstance()->getCoin() == 420; }));
    // The effect removes itself after its last gain, and by then it has brought the level text up
    // to 15.
    EXPECT_TRUE(runUntil([&] { return findNode(panel, "explore")->getChildrenCount() == 0; }, 300));
    EXPECT_EQ(text(panel, "level"), "15/23");
}

// Uses the sample player's own VIP level, which is below the gate. The refusal must come from the
// client: a message, no loading overlay and no request.
TEST_F(Upgrade, OnekeyStrengthenBelowTheVipGateSendsNothing)
{
    connect();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 1);
    press(strengthenPanel(window), "btn_onekey");
    EXPECT_EQ(PopUps::floatingMessages().back(), "VIP9开启一键强化");
    EXPECT_FALSE(PopUps::hasLoading());
    // An ordinary request serves as a marker. Once it has reached the server, a one-key request
    // sent before it would be among the received frames too, so the loop below needs no guess at a
    // waiting time.
    press(strengthenPanel(window), "btn_strengthen");
    ASSERT_TRUE(server.waitForFrame(Msg::kReinforce, kDeadline));
    for (const zrntest::GameFrame& frame : server.frames())
        EXPECT_NE(frame.number, Msg::kMaxReinforce);
}

// Reads 10651 as the team window does.
class OnekeyReader : public ZRN_MsgDeliver
{
public:
    // Registers on construction, so the reader must exist before the request is sent or it could
    // miss the reply.
    OnekeyReader() { msgRegister(10651); }
    void onMsgDeliver(int, ZRN_MsgBuffer* body) override
    {
        // adopt() takes over the reference that new already holds. A plain RefPtr would add a
        // second one and the object would leak.
        data = engine::RefPtr<ZRN_OnekeyStrengthenData>::adopt(new ZRN_OnekeyStrengthenData());
        data->readMsgBuffer(*body);
    }
    // Null until a reply arrives. Tests set it back to null to wait for the next one.
    engine::RefPtr<ZRN_OnekeyStrengthenData> data;
};

// One request raises what a partner wears, and the reply carries one record for each piece.
// Results 1, 2 and 3 are met in turn: pieces raised, partner unknown to the server, nothing left
// to raise.
TEST_F(Upgrade, APartnersPiecesAreStrengthenedTogether)
{
    connect();
    OnekeyReader reader;
    ZRN_OnekeyStrengthenData::send_onekey_strength(880001);
    ASSERT_TRUE(pumpUntil([&] { return reader.data != nullptr; }));
    EXPECT_EQ(reader.data->getResult(), 1);
    EXPECT_TRUE(reader.data->isSuccess());
    engine::RefVector<ZRN_EquipStrengthenData> records;
    reader.data->getUpdateList(records);
    ASSERT_EQ(records.size(), 2u);
    for (ZRN_EquipStrengthenData* record : records)
    {
        // Adds the piece's id to any failure below, since the same checks run for both records.
        SCOPED_TRACE(record->getEquipUID());
        EXPECT_EQ(record->getResult(), 1) << "both reach the player's level";
        EXPECT_EQ(record->getNowLv(), 23);
        EXPECT_EQ(item(record->getEquipUID())->getLevel(), 23) << "the store applied the level";
        EXPECT_GT(record->getCostCoin(), 0u);
    }
    EXPECT_EQ(records.at(0)->getStartLv(), 12);
    ZRN_OnekeyNodeStrengthen* row = ZRN_OnekeyNodeStrengthen::create();
    // Fills the row from the sword's record, from level 12 to 23. Record result 1 is shown as the
    // text for having reached the limit.
    row->setData(records.at(0));
    EXPECT_EQ(text(row, "last"), "12");
    EXPECT_EQ(text(row, "now"), "  >>>  23");
    EXPECT_EQ(text(row, "status"), "达到上限");
    EXPECT_EQ(text(row, "money"), std::to_string(records.at(0)->getCostCoin()));
    EXPECT_EQ(findNode(row, "icon")->getChildrenCount(), 1u);
    EXPECT_GT(ZRN_OnekeyNodeStrengthen::getNodeSize().width, 0.f);

    // A partner the server does not know, then one with nothing to raise.
    reader.data = nullptr;
    ZRN_OnekeyStrengthenData::send_onekey_strength(42);
    ASSERT_TRUE(pumpUntil([&] { return reader.data != nullptr; }));
    EXPECT_EQ(reader.data->getResult(), 2);
    // Without this reset the wait below would end at once on the previous reply and read its
    // result 2.
    reader.data = nullptr;
    ZRN_OnekeyStrengthenData::send_onekey_strength(880002);
    ASSERT_TRUE(pumpUntil([&] { return reader.data != nullptr; }));
    EXPECT_EQ(reader.data->getResult(), 3);

    // Result 1 without records reads as coins short: nothing to show.
    ZRN_MsgBuffer empty;
    // The smallest body of this message: the result byte, then a 16-bit record count of zero. It
    // reads without error, so readMsgBuffer() returns true, but isSuccess() also asks for records.
    empty.writeU8(1);
    empty.writeU16(0);
    auto none = engine::RefPtr<ZRN_OnekeyStrengthenData>::adopt(new ZRN_OnekeyStrengthenData());
    EXPECT_TRUE(none->readMsgBuffer(empty));
    EXPECT_FALSE(none->isSuccess());
}
TEST_F(Upgrade, TheInfoWindowShowsButtonsByWhatThePieceAllowsAndPropertiesTwoToALine)
{
    deliverPlayer();
    // Two spaces follow each property and a line break follows each pair. An odd last property
    // therefore ends in spaces without a break.
    EXPECT_EQ(ZRN_EquipLayerInfo::joinProperties({"a", "b", "c"}), "a  b  \nc  ");
    ZRN_EquipLayerInfo* info = ZRN_EquipLayerInfo::create();
    ASSERT_NE(info, nullptr);
    info->setUid(kSword);
    EXPECT_TRUE(shown(info, "change")) << "worn";
    EXPECT_TRUE(shown(info, "refine"));
    EXPECT_TRUE(shown(info, "strengthen"));
    // Taken from the template, so the check holds whether or not the sample sword belongs to a
    // suit.
    EXPECT_EQ(shown(info, "suit"), item(kSword)->getItemTemplate()->getSuitID() != 0);
    EXPECT_EQ(text(info, "name"), "青霜剑");
    std::vector<std::string> texts;
    item(kSword)->getAttributeString(texts);
    EXPECT_EQ(text(info, "property"), ZRN_EquipLayerInfo::joinProperties(texts));
    info->setUid(990011);
    EXPECT_FALSE(shown(info, "change")) << "in the bag";
    info->setUid(990032);
    EXPECT_FALSE(shown(info, "refine")) << "not equipment";
    // Three items have been set on the same window by now; a single child shows that each new icon
    // replaces the one before.
    EXPECT_EQ(findNode(info, "equip")->getChildrenCount(), 1u);
}
} // namespace
