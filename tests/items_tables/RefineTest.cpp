/*
 * Tests equipment refining through its windows, its replies and the table of its repeat counts. A
 * single refine leaves pending changes on the item, which take effect when the player replaces the
 * values; a run of refines applies its kept steps directly and is then replayed in a list. Some
 * tests deliver message bodies by hand to the store and the panel, while those that call connect()
 * go through the game server and pump until the reply has arrived. Attribute values are sorted by
 * type before they are compared, so the order of a list doesn't matter.
 */
#include "ItemMessages.h"
#include "TablesFixture.h"
#include "UpgradeFixture.h"

#include "BodyReader.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/ZRN_LayerTipsMessage.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "items/ZRN_EnhanceSwitchConfigure.h"
#include "items/ZRN_EquipLayerEnhanceSelect.h"
#include "items/ZRN_EquipLayerUpdate.h"
#include "items/ZRN_EquipNodeEnhance.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_OnekeyEnhanceData.h"
#include "items/ZRN_OnekeyNodeEnhance.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "layout/AnimationManager.h"
#include "PopUps.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/ControlButton.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace Msg = zrntest::ItemMessages;
using Values = ZRN_OnekeyEnhanceUpdateStep::Values;

// The sample's worn sword: star 5, type 1, level 12, refine attributes 1: 60 and 7: 12, maxima
// 150 and 40.
constexpr uint64_t kSword = 990001;

class Refine : public UpgradeFixture
{
protected:
    // Gives null when the window's current panel is of another kind.
    static ZRN_EquipNodeEnhance* refinePanel(ZRN_EquipLayerUpdate* window)
    {
        return dynamic_cast<ZRN_EquipNodeEnhance*>(window->getCurrentPanel());
    }

    // The texts of the attribute table, row by row from the bottom (y 12, 42, ...).
    static std::vector<std::string> rows(ZRN_EquipNodeEnhance* panel)
    {
        // The sort key packs a position into one number, y x 1000 + x, so labels order by row from
        // the bottom and from left to right within one. A label at x 150, y 42 gets 42150, and
        // floor(42150 / 1000) gives the 42 back. This needs x to stay from 0 to 999.
        std::vector<std::pair<float, std::string>> cells;
        for (engine::Node* child : findNode(panel, "property")->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                cells.emplace_back(label->getPositionY() * 1000 + label->getPositionX(), label->getString());
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> out;
        // No row lies at -1, so the first label opens a row; later ones do when their y changes.
        float row = -1;
        for (const auto& [key, text] : cells)
        {
            const float y = std::floor(key / 1000);
            if (y != row)
                out.emplace_back();
            row = y;
            out.back() += (out.back().empty() ? "" : " ") + text;
        }
        return out;
    }

    // The list is copied before sorting, so the result outlives a later change to the list; the
    // tests keep such copies across replies.
    static Values values(engine::RefArray* list) { return ZRN_OnekeyEnhanceUpdateStep::sortedByType(ZRN_OnekeyEnhanceUpdateStep::copyOf(list)); }

    // A bag record of an armour piece (star 4, type 2, maxima 2: 800 and 4: 60) with these
    // refine attributes.
    void addArmour(uint64_t uid, const Attributes& attributes)
    {
        zrntest::BodyWriter bag;
        bag.u16(1);
        bagRecord(bag, uid, 104, 8, 1, attributes);
        deliverStore(10613, bag);
    }

    static void deliverPending(ZRN_EquipNodeEnhance* panel, uint64_t uid, const Attributes& pending)
    {
        // The body is a result byte, the item's uid and a counted list of type and change. Store
        // and panel are given the same bytes, the store first so that the item holds the changes
        // before the panel handles them.
        zrntest::BodyWriter body;
        body.u8(1).u64(uid).u16(static_cast<uint16_t>(pending.size()));
        for (const auto& [type, value] : pending)
            body.u8(type).u32(static_cast<uint32_t>(value));
        deliver(store(), 10645, body.bytes());
        deliver(panel, 10645, body.bytes());
    }

    // The question box is a direct child of the running scene, unlike the result list below, which
    // hangs on the window. Null means no box is open.
    static ZRN_LayerTipsMessage* tips()
    {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* box = dynamic_cast<ZRN_LayerTipsMessage*>(child))
                return box;
        return nullptr;
    }

    static ZRN_RewardLayerShow* resultList(ZRN_EquipLayerUpdate* window)
    {
        for (engine::Node* child : window->getChildren())
            if (auto* show = dynamic_cast<ZRN_RewardLayerShow*>(child))
                return show;
        return nullptr;
    }
};

TEST_F(Refine, RowsShowTheirMaximaUntilARefineThenItsChanges)
{
    deliverPlayer();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 2);
    ZRN_EquipNodeEnhance* panel = refinePanel(window);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "have"), "25");
    EXPECT_EQ(text(panel, "need1_1"), "1");
    EXPECT_EQ(text(panel, "need2_2"), "10000");
    EXPECT_EQ(text(panel, "need3_2"), "20");
    const std::string life = ZRN_Attribute::getAttributeName(1), seven = ZRN_Attribute::getAttributeName(7);
    // Sorted by type, the highest at the bottom.
    EXPECT_EQ(rows(panel), (std::vector<std::string>{seven + ": 12 最大40", life + ": 60 最大150"}));
    EXPECT_FALSE(enabled(panel, "btn_replace"));
    EXPECT_TRUE(enabled(panel, "btn_refine"));

    // The changes take the place of the maxima in the same rows: 12 with a maximum of 40 becomes
    // 12 with -3. Replacing is possible once there are changes to take.
    deliverPending(panel, kSword, {{1, 5}, {7, -3}});
    EXPECT_EQ(rows(panel), (std::vector<std::string>{seven + ": 12 -3", life + ": 60 +5"}));
    EXPECT_TRUE(enabled(panel, "btn_replace"));

    // Mode marks follow the chosen mode.
    auto* modeTwo = dynamic_cast<engine::Node*>(findNode(panel, "mode2"));
    panel->onSelectClicked(modeTwo);
    EXPECT_EQ(panel->getMode(), 2);
    EXPECT_FALSE(enabled(panel, "mode2"));
    EXPECT_TRUE(shown(panel, "mark2"));
    EXPECT_FALSE(shown(panel, "mark1"));
}

TEST_F(Refine, ListsPairByTypeAndAnAttributeWithoutMaximumIsNeverAtIt)
{
    deliverPlayer();
    const std::string armour = ZRN_Attribute::getAttributeName(2), eight = ZRN_Attribute::getAttributeName(8);
    struct Case
    {
        const char* what;
        Attributes attributes;
        Attributes pending;
        std::vector<std::string> rows;
        bool allAtMaximum;
    };
    // Being at the maximum means at or above it, so 900 of 800 counts. Type 8 has no maximum and
    // keeps the first case false although 800 of 800 is reached. With no attributes there is
    // nothing left to raise, and the answer is true. A change of 0, or one for type 6, which the
    // item lacks, adds nothing to the rows, yet the maximum is hidden while changes are pending.
    const Case cases[] = {
        {"one at its maximum, one without a maximum", {{2, 800}, {8, 5}}, {}, {eight + ": 5", armour + ": 800 最大800"}, false},
        {"every one at its maximum", {{2, 900}}, {}, {armour + ": 900 最大800"}, true},
        {"no refine attribute", {}, {}, {}, true},
        {"a pending list without the row's type", {{2, 300}, {8, 5}}, {{2, 4}}, {eight + ": 5", armour + ": 300 +4"}, false},
        {"a pending change of 0 and one of an absent type", {{2, 300}}, {{2, 0}, {6, 9}}, {armour + ": 300"}, false},
    };
    // Counting up before use gives the cases uids 7001 to 7005, so they don't share an item. The
    // second, 7002, is at its maximum and is opened again after the loop.
    uint64_t uid = 7000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        addArmour(++uid, c.attributes);
        ZRN_EquipLayerUpdate* window = openWindow(item(uid), 2);
        ZRN_EquipNodeEnhance* panel = refinePanel(window);
        if (!c.pending.empty())
            deliverPending(panel, uid, c.pending);
        EXPECT_EQ(rows(panel), c.rows);
        EXPECT_EQ(panel->isAllAtMaximum(), c.allAtMaximum);
        EXPECT_EQ(enabled(panel, "btn_refine"), !c.allAtMaximum);
    }
    // All at maximum: refining asks nothing of the server.
    ZRN_EquipLayerUpdate* window = openWindow(item(7002), 2);
    press(refinePanel(window), "btn_refine");
    EXPECT_EQ(PopUps::floatingMessages().back(), "当前精炼属性已达最大值");
    // A request would put up the loading mark, so its absence shows that nothing was sent.
    EXPECT_FALSE(PopUps::hasLoading());
}

TEST_F(Refine, FailedRefinesShowTheirTexts)
{
    // Codes without a text give an empty string, from 0 up to unknown ones such as 200. The two
    // lists don't share their numbers: 7 asks for level 30 here and has no text for a run of
    // refines.
    const std::pair<uint8_t, const char*> refine[] = {{2, "装备星级不符"}, {6, "精炼石不足"}, {7, "请先强化装备到30级"},
                                                      {9, "无法找到该装备"}, {10, ""}, {0, ""}, {200, ""}};
    for (const auto& [code, text] : refine)
        EXPECT_EQ(ZRN_EquipNodeEnhance::refineText(code), text) << int(code);
    const std::pair<uint8_t, const char*> onekey[] = {{1, "已达当前精炼上限"}, {7, ""}, {8, "装备错误"},
                                                      {9, "请先强化装备到30级"}, {10, "没有对应的精炼方式"},
                                                      {11, "请先强化装备到30级"}, {12, ""}};
    for (const auto& [code, text] : onekey)
        EXPECT_EQ(ZRN_EquipNodeEnhance::onekeyText(code), text) << int(code);
}

// One step of a 10649 body: u64, u16 m, m x (u8 type, s32 change).
struct WireStep
{
    std::vector<std::pair<uint8_t, int32_t>> changes;
};

// Builds the reply to a run of refines for one item. The flags that say which steps were kept and
// the steps themselves have separate counts, so a test can let them disagree. declaredSteps
// overrides the written step count; a negative value, such as the default, writes the true one.
zrntest::Bytes onekeyReply(uint64_t uid, const std::vector<uint8_t>& flags, const std::vector<WireStep>& steps,
                           int declaredSteps = -1)
{
    zrntest::BodyWriter body;
    body.u8(1).u64(uid).u64(0).u16(1).u8(1).u32(1);
    body.u16(static_cast<uint16_t>(flags.size()));
    for (uint8_t flag : flags)
        body.u8(flag);
    body.u16(static_cast<uint16_t>(declaredSteps < 0 ? steps.size() : declaredSteps));
    for (const WireStep& step : steps)
    {
        // A change is signed but written through u32: -3 goes out as 4294967293 and keeps its bits
        // for the reader to turn back.
        body.u64(0).u16(static_cast<uint16_t>(step.changes.size()));
        for (const auto& [type, change] : step.changes)
            body.u8(type).u32(static_cast<uint32_t>(change));
    }
    return body.bytes();
}

TEST_F(Refine, OnekeyRepliesReplayFromTheLastKeptValuesWhateverTheirShape)
{
    deliverPlayer();
    const Values start = {{1, 60}, {7, 12}};
    struct Case
    {
        const char* what;
        uint64_t uid;
        std::vector<uint8_t> flags;
        std::vector<WireStep> steps;
        int declared;
        // Per step: kept, and the values before it (type order).
        std::vector<std::pair<bool, std::vector<float>>> expected;
    };
    // In the first case step 1 is rejected, so step 2 still starts from 60 and 12. It is kept with
    // +3 and +2, and step 3 starts from 63 and 14; that one is rejected, and step 4 starts from
    // the same values. A change of type 9, which the item lacks, is ignored. A missing flag counts
    // as not kept, and a body that ends early gives the steps it holds.
    const Case cases[] = {
        {"rejected and kept steps alternate", kSword, {0, 1, 0, 1},
         {{{{1, 5}, {7, 1}}}, {{{1, 3}, {7, 2}}}, {{{1, -1}, {7, 4}}}, {{{1, 2}, {7, -2}}}}, -1,
         {{false, {60, 12}}, {true, {60, 12}}, {false, {63, 14}}, {true, {63, 14}}}},
        {"fewer flags than steps: the rest were not kept", kSword, {1},
         {{{{1, 5}}}, {{{1, 3}}}}, -1, {{true, {60, 12}}, {false, {65, 12}}}},
        {"a change list without an attribute leaves it", kSword, {1, 1},
         {{{{7, 4}}}, {{{1, 1}, {7, 1}}}}, -1, {{true, {60, 12}}, {true, {60, 16}}}},
        {"changes of another order pair by type", kSword, {1, 1},
         {{{{7, 4}, {1, 10}}}, {{{9, 50}, {1, 1}}}}, -1, {{true, {60, 12}}, {true, {70, 16}}}},
        {"more steps announced than sent", kSword, {1, 1, 1}, {{{{1, 5}}}}, 3, {{true, {60, 12}}}},
        {"an item the store does not hold", 424242, {1}, {{{{1, 5}}}}, -1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZRN_MsgBuffer body;
        for (uint8_t byte : onekeyReply(c.uid, c.flags, c.steps, c.declared))
            body.writeU8(byte);
        auto data = engine::RefPtr<ZRN_OnekeyEnhanceData>::adopt(new ZRN_OnekeyEnhanceData());
        // Reading fails when the store lacks the item, and no steps come out, yet the result byte
        // is still available.
        EXPECT_EQ(data->readMsgBuffer(&body, start), !c.expected.empty());
        EXPECT_EQ(data->getResult(), 1);
        std::vector<ZRN_OnekeyEnhanceData::Step> steps;
        data->getData(steps);
        ASSERT_EQ(steps.size(), c.expected.size());
        for (size_t i = 0; i < steps.size(); ++i)
        {
            EXPECT_EQ(steps[i]->m_nNumber, static_cast<int>(i) + 1);
            EXPECT_EQ(steps[i]->m_bAccepted, c.expected[i].first) << "step " << i + 1;
            std::vector<float> before;
            for (const auto& v : ZRN_OnekeyEnhanceUpdateStep::sortedByType(steps[i]->m_vBefore))
                before.push_back(v.value);
            EXPECT_EQ(before, c.expected[i].second) << "step " << i + 1;
        }
    }

    // A row shows its step's number, mark, values before and changes by type.
    ZRN_MsgBuffer body;
    // The second step lists type 7 before type 1 on purpose: the row has to put +2 beside type 1
    // and -3 beside type 7.
    for (uint8_t byte : onekeyReply(kSword, {0, 1}, {{{{1, 5}, {7, 0}}}, {{{7, -3}, {1, 2}}}}))
        body.writeU8(byte);
    auto data = engine::RefPtr<ZRN_OnekeyEnhanceData>::adopt(new ZRN_OnekeyEnhanceData());
    data->readMsgBuffer(&body, start);
    std::vector<ZRN_OnekeyEnhanceData::Step> steps;
    data->getData(steps);
    ZRN_OnekeyNodeEnhance* row = ZRN_OnekeyNodeEnhance::create();
    row->setData(steps[1]);
    EXPECT_EQ(text(row, "title"), "第2次");
    EXPECT_TRUE(shown(row, "kept"));
    EXPECT_FALSE(shown(row, "dropped"));
    EXPECT_EQ(text(row, "name1"), ZRN_Attribute::getAttributeName(1));
    EXPECT_EQ(text(row, "att1"), ZRN_Attribute::getValueString(1, 60));
    EXPECT_EQ(text(row, "change1"), "+2");
    EXPECT_EQ(text(row, "change2"), "-3");
    EXPECT_EQ(text(row, "name3"), "");
    // The same row takes a second step, as happens when a table reuses its cells. The -3 left from
    // before has to disappear, because a change of 0 shows as nothing, and the mark has to switch.
    row->setData(steps[0]);
    EXPECT_EQ(text(row, "change2"), "") << "no change shows nothing";
    EXPECT_TRUE(shown(row, "dropped"));
}

TEST_F(Refine, PendingValuesStayUntilReplacedAndAFallIsAskedAbout)
{
    connect();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 2);
    ZRN_EquipNodeEnhance* panel = refinePanel(window);
    ASSERT_NE(panel, nullptr);
    // Refine until the pending values hold a fall (the stand-in's changes are seeded).
    Values pending;
    // A fall depends on the server's changes, so up to ten refines are tried. Clearing the local
    // list after a copy is taken makes the next wait for two entries see the new reply and not the
    // old one.
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        press(panel, "btn_refine");
        ASSERT_TRUE(pumpUntil([] { return item(kSword)->getPendingAttributes()->count() == 2; }));
        ASSERT_TRUE(pumpUntil([] { return !PopUps::hasLoading(); }));
        pending = values(item(kSword)->getPendingAttributes());
        item(kSword)->getPendingAttributes()->removeAllObjects();
        if (std::any_of(pending.begin(), pending.end(), [](const auto& v) { return v.value < 0; }))
            break;
    }
    ASSERT_TRUE(std::any_of(pending.begin(), pending.end(), [](const auto& v) { return v.value < 0; }));
    // The last refine's values, as the server keeps them.
    const uint32_t stones = store()->getItemCountByTid(19, 1901);
    EXPECT_LT(stones, 25u);
    // The loop cleared the local pending list, so one more refine fills it again for the rest of
    // the test. It needn't contain a fall, which is why the question box is checked only when one
    // is there.
    press(panel, "btn_refine");
    ASSERT_TRUE(pumpUntil([] { return item(kSword)->getPendingAttributes()->count() == 2 && !PopUps::hasLoading(); }));
    EXPECT_EQ(store()->getItemCountByTid(19, 1901), stones - 1);
    pending = values(item(kSword)->getPendingAttributes());
    const Values before = values(item(kSword)->getAttributes());

    // Leaving the window keeps them.
    window->onBackClicked(nullptr);
    window = openWindow(item(kSword), 2);
    panel = refinePanel(window);
    EXPECT_TRUE(enabled(panel, "btn_replace"));
    const bool falls = std::any_of(pending.begin(), pending.end(), [](const auto& v) { return v.value < 0; });
    press(panel, "btn_replace");
    if (falls)
    {
        ZRN_LayerTipsMessage* box = tips();
        ASSERT_NE(box, nullptr) << "a fall is asked about";
        // Closing the box declines: the two changes stay on the item, replacing stays possible and
        // nothing is sent. The second press asks again, and confirming goes through with it.
        box->onCloseClick(nullptr);
        EXPECT_EQ(values(item(kSword)->getPendingAttributes()).size(), 2u);
        EXPECT_TRUE(enabled(panel, "btn_replace"));
        EXPECT_FALSE(PopUps::hasLoading());
        press(panel, "btn_replace");
        ASSERT_NE(tips(), nullptr);
        tips()->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
    }
    ASSERT_TRUE(pumpUntil([] { return item(kSword)->getPendingAttributes()->count() == 0; }));
    ASSERT_TRUE(pumpUntil([] { return !PopUps::hasLoading(); }));
    const Values after = values(item(kSword)->getAttributes());
    ASSERT_EQ(after.size(), 2u);
    // A value doesn't go below 0: 12 with a change of -20 would end at 0.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, std::max(0.f, before[i].value + pending[i].value)) << "type " << int(after[i].type);
    EXPECT_FALSE(enabled(panel, "btn_replace"));
    bool celebrated = false;
    for (engine::Node* child : panel->getChildren())
        if (auto* effect = dynamic_cast<ZRN_StrengthEquipDone*>(child))
            celebrated = effect->getAnimationManager()->getRunningSequenceName() == "Hecheng-JLCG";
    EXPECT_TRUE(celebrated);
}

TEST_F(Refine, TheChooserChecksMaskCountAndCosts)
{
    deliverPlayer();
    ZRN_EquipLayerEnhanceSelect* chooser = ZRN_EquipLayerEnhanceSelect::create();
    ASSERT_NE(chooser, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(chooser);
    int called = 0;
    // Runs at the very end, once the choice is affordable: mode 1, ten times, and the mask the
    // ticks left. The counter shows that the refused choices before it didn't get here.
    chooser->setOkCallback([&called](uint8_t mode, uint16_t count, uint8_t mask) {
        ++called;
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(count, 10);
        EXPECT_EQ(mask, 8 | 1);
    });
    chooser->setItemData(item(kSword));
    EXPECT_EQ(text(chooser, "att1"), ZRN_Attribute::getAttributeName(1) + "提高");
    EXPECT_EQ(text(chooser, "att2"), ZRN_Attribute::getAttributeName(7) + "提高");
    EXPECT_EQ(chooser->getCount(), 5) << "the first entry of the switch table";
    EXPECT_FALSE(enabled(chooser, "btn_ok"));

    // Ticks: each single attribute, then the "all" mark clears every one.
    const auto tick = [&](int tag) { chooser->onSelectClicked(findNode(chooser, "tick" + std::to_string(tag))); };
    // Ticks 2 to 5 together give 15, and the mark for all of them turns on by itself. Clearing
    // ticks 3 and 4 later leaves 8 + 1 = 9 and turns that mark off.
    for (int tag = 2; tag <= 5; ++tag)
        tick(tag);
    EXPECT_EQ(chooser->getMask(), 15);
    EXPECT_TRUE(shown(chooser, "gou1"));
    tick(1);
    EXPECT_EQ(chooser->getMask(), 0);
    EXPECT_FALSE(shown(chooser, "gou2"));
    tick(1);
    EXPECT_EQ(chooser->getMask(), 15);
    tick(3);
    tick(4);
    EXPECT_EQ(chooser->getMask(), 8 | 1);
    EXPECT_FALSE(shown(chooser, "gou1"));
    EXPECT_TRUE(enabled(chooser, "btn_ok"));

    // Counts 5, 10, 20, 50: the arrows stop at both ends; a count no entry holds is kept out.
    chooser->onLeftClicked2(nullptr);
    EXPECT_EQ(chooser->getCount(), 5);
    EXPECT_FALSE(enabled(chooser, "count_left"));
    for (int i = 0; i < 4; ++i)
        chooser->onRightClicked2(nullptr);
    EXPECT_EQ(chooser->getCount(), 50);
    EXPECT_EQ(text(chooser, "count"), "50次");
    EXPECT_FALSE(enabled(chooser, "count_right"));
    chooser->setCount(7);
    EXPECT_EQ(chooser->getCount(), 50);
    chooser->setCount(10);
    EXPECT_EQ(chooser->getIndex(), 2);

    // Mode 3 of five refines: 15 stones of 25 and 100 gold against 360 + 40; of fifty: 150
    // stones and 1000 gold.
    chooser->setCount(5);
    chooser->onRightClicked1(nullptr);
    chooser->onRightClicked1(nullptr);
    chooser->onRightClicked1(nullptr);
    EXPECT_EQ(chooser->getMode(), 3);
    EXPECT_EQ(text(chooser, "mode"), "宗师精炼");
    EXPECT_FALSE(enabled(chooser, "mode_right"));
    EXPECT_EQ(chooser->getStatus(), ZRN_EquipLayerEnhanceSelect::kAffordable);
    EXPECT_TRUE(shown(chooser, "gold"));
    EXPECT_FALSE(shown(chooser, "coin"));
    chooser->setCount(50);
    EXPECT_EQ(text(chooser, "cost_money_value"), "1000");
    // 150 stones are short before the gold: the later shortage stands.
    EXPECT_EQ(chooser->getStatus(), ZRN_EquipLayerEnhanceSelect::kGoldShort);
    chooser->onOkClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(PopUps::floatingMessages().back(), "元宝不足");
    chooser->setEnhanceType(2);
    EXPECT_EQ(chooser->getStatus(), ZRN_EquipLayerEnhanceSelect::kCoinsShort);
    chooser->onOkClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(PopUps::floatingMessages().back(), "金币不足");
    chooser->setEnhanceType(1);
    // Mode 1 costs stones alone, one a time: 50 are wanted of 25, and with no money shortage after
    // it the stone shortage shows. The money line is hidden.
    EXPECT_EQ(chooser->getStatus(), ZRN_EquipLayerEnhanceSelect::kStonesShort);
    EXPECT_FALSE(shown(chooser, "cost_money"));
    chooser->onOkClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(PopUps::floatingMessages().back(), "精炼石不足");
    EXPECT_EQ(called, 0);
    EXPECT_NE(chooser->getParent(), nullptr) << "an unaffordable choice keeps the chooser";

    chooser->setCount(10);
    // Ten stones of 25 are enough, so this press reaches the callback and the chooser leaves the
    // scene.
    chooser->onOkClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(chooser->getParent(), nullptr);
}

TEST_F(Refine, AOnekeyRefineIsReplayedNewestFirstAndEndsWhereTheServerSays)
{
    connect();
    ZRN_EquipLayerUpdate* window = openWindow(item(kSword), 2);
    ZRN_EquipNodeEnhance* panel = refinePanel(window);
    const Values start = values(item(kSword)->getAttributes());
    panel->onOnekeyEnhanceChosen(1, 5, 15);
    EXPECT_TRUE(PopUps::hasLoading());
    ASSERT_TRUE(pumpUntil([&] { return resultList(window) != nullptr; }));
    const auto request = server.waitForFrame(Msg::kOnekeyRefine, kDeadline);
    ASSERT_TRUE(request);
    zrntest::BodyReader sent(request->body);
    EXPECT_EQ(sent.u64(), kSword);
    EXPECT_EQ(sent.u64(), 880001u);
    EXPECT_EQ(sent.u8(), 1);
    EXPECT_EQ(sent.u16(), 5);
    EXPECT_EQ(sent.u8(), 15);
    EXPECT_EQ(store()->getItemCountByTid(19, 1901), 20u);

    // The replay from the starting values ends at the values the server applied.
    const std::vector<ZRN_EquipNodeEnhance::Step>& steps = panel->getSteps();
    ASSERT_EQ(steps.size(), 5u);
    // Rejected steps are skipped. A kept step sets a value to the one before it plus its change,
    // and a type without a change keeps its value. The floor of 0 is applied once, at the
    // comparison below.
    Values end = start;
    for (const auto& step : steps)
        if (step->m_bAccepted)
            for (auto& v : end)
                if (const auto* change = ZRN_OnekeyEnhanceUpdateStep::findByType(step->m_vChanges, v.type))
                    v.value = ZRN_OnekeyEnhanceUpdateStep::findByType(step->m_vBefore, v.type)->value + change->value;
    const Values applied = values(item(kSword)->getAttributes());
    ASSERT_EQ(applied.size(), end.size());
    for (size_t i = 0; i < end.size(); ++i)
        EXPECT_EQ(applied[i].value, std::max(0.f, end[i].value));
    // A run applies its kept steps itself, so nothing is left to replace.
    EXPECT_EQ(item(kSword)->getPendingAttributes()->count(), 0u);

    // Newest first: row 0 is the fifth step.
    EXPECT_EQ(panel->numberOfCellsInTableView(nullptr), 5);
    ZRN_RewardLayerShow* show = resultList(window);
    show->finish();
    engine::TableViewCell* cell = show->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(cell, "title"), "第5次");
    EXPECT_EQ(show->getBtnComplate()->getTitleForState(engine::ControlState::Normal), "精炼完成");
    EXPECT_EQ(show->getLabelContent()->getString(), "") << "a run that made every refine has no result text";

    // Refused for its stones: the text, and the values stay.
    show->onOkClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // The first list has to be gone, or the later check that no list appears would find it.
    ASSERT_TRUE(pumpUntil([&] { return resultList(window) == nullptr; }));
    panel->onOnekeyEnhanceChosen(1, 50, 15);
    ASSERT_TRUE(pumpUntil([] { return !PopUps::hasLoading(); }));
    EXPECT_EQ(PopUps::floatingMessages().back(), "精炼石不足");
    EXPECT_EQ(resultList(window), nullptr);
    const Values kept = values(item(kSword)->getAttributes());
    ASSERT_EQ(kept.size(), applied.size());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].value, applied[i].value);
}

// Adds the switch table to the shared instances the fixture destroys, so loaded entries don't
// carry over.
class SwitchTable : public TablesFixture
{
protected:
    void destroyExtraSingletons() override
    {
        TablesFixture::destroyExtraSingletons();
        ZRN_EnhanceSwitchConfigure::destroyInstance();
    }
};

TEST_F(SwitchTable, IndexesWrapAtAByteAndTheFirstEntryOfAnIndexStays)
{
    ZRN_EnhanceSwitchConfigure* table = ZRN_EnhanceSwitchConfigure::getInstance();
    ASSERT_TRUE(table->load());
    // Counts are cut to 16 bits, so 70000 becomes 70000 - 65536 = 4464. The map compares in key
    // order, whatever the order of the file.
    const std::map<uint8_t, uint16_t> expected = {{1, 5}, {2, 70000 % 65536}, {3, 0}};
    EXPECT_EQ(table->getSwitches(), expected);
    ASSERT_TRUE(table->load()) << "a second load starts empty";
    EXPECT_EQ(table->size(), 3u);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_TESTS_DIR "/items_tables/none/");
    // A failed load also drops what the earlier one had read, so the table is empty and not stale.
    EXPECT_FALSE(table->load());
    EXPECT_EQ(table->size(), 0u);
}
} // namespace
