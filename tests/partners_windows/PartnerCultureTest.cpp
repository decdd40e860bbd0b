#include "PartnerWindowsFixture.h"

#include "GateMessages.h"
#include "GameServer.h"
#include "ItemMessages.h"
#include "PartnerMessages.h"
#include "PopUps.h"
#include "RoleMessages.h"

#include "framework/functions/ZRN_GameController.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "partners/ZRN_CardEnhanceExplore.h"
#include "partners/ZRN_CardNodeEnhance.h"
#include "partners/ZRN_CardLayerCulture.h"
#include "partners/ZRN_CardNodeLevelUp.h"
#include "partners/ZRN_CardNodePolish.h"
#include "partners/ZRN_OnekeyNodePolish.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerLayerStore.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerExp.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "partners/ZRN_RankCost.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/ProgressTimer.h"

#include <gtest/gtest.h>

using namespace engine;
namespace Msg = zrntest::PartnerMessages;

namespace
{
// The first sample player with the partners the culture tests look at.
zrntest::SamplePlayer player()
{
    return zrntest::SamplePlayer::first();
}

// Every node of the class in the tree under the node, depth first.
template <class T>
std::vector<T*> onScene(Node* node)
{
    std::vector<T*> out;
    if (auto* found = dynamic_cast<T*>(node))
        out.push_back(found);
    for (Node* child : node->getChildren())
        for (T* inner : onScene<T>(child))
            out.push_back(inner);
    return out;
}

// Every label text under the node, joined.
std::string textsUnder(Node* node)
{
    std::string out;
    if (auto* label = dynamic_cast<Label*>(node))
        out += label->getString() + "|";
    for (Node* child : node->getChildren())
        out += textsUnder(child);
    return out;
}
} // namespace

class PartnerCultureTest : public PartnerWindowsFixture
{
protected:
    void SetUp() override
    {
        PartnerWindowsFixture::SetUp();
        ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
        ASSERT_TRUE(ZRN_RankCost::getInstance()->load());
        setRole(player());
        setItems(player().items);
    }
    void destroyExtraSingletons() override
    {
        ZRN_ItemTemplateData::destroyInstance();
        ZRN_RankCost::destroyInstance();
        PartnerWindowsFixture::destroyExtraSingletons();
    }

    void setRole(const zrntest::SamplePlayer& p)
    {
        m_level.level = p.level;
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(p));
    }
    void setItems(const std::vector<zrntest::SampleItem>& items)
    {
        deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList(items));
    }
    // One partner of the sample tables replacing the roster.
    void setPartner(const zrntest::SamplePartner& p) { deliver(store(), Msg::partnerList({p})); }

    // A culture window on the scene over the group, its panel built.
    ZRN_CardLayerCulture* open(const std::vector<uint64_t>& uids, int index, int panel)
    {
        ZRN_CardLayerCulture* window = ZRN_CardLayerCulture::create();
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        for (uint64_t uid : uids)
            window->pushCard(partner(uid));
        window->showCard(index);
        window->switch2Panel(panel);
        director()->getRunningScene()->addChild(window);
        return window;
    }
    static bool enabled(Node* node, const std::string& name)
    {
        auto* button = dynamic_cast<ControlButton*>(findNode(node, name));
        return button && button->isEnabled();
    }
    ZRN_CardNodeLevelUp* levelUpPanel(ZRN_CardLayerCulture* window)
    {
        return window ? dynamic_cast<ZRN_CardNodeLevelUp*>(window->getPanel()) : nullptr;
    }

    // Experience of all levels below and of the level itself, for the partner's star.
    static std::pair<uint64_t, uint32_t> expOf(uint16_t typeId, uint16_t level)
    {
        const ZRN_PartnerTemplateData* table = ZRN_PartnerTemplateData::getInstance();
        const uint8_t star = table->getPartnerTemplate(typeId)->getStar();
        return {table->getExpUntilLevel(level, star), table->getPartnerExpByLevel(level)->getExpByStar(star)};
    }
};

// Experience below the level's base clamps at 0; a level that needs nothing shows a full bar.
TEST_F(PartnerCultureTest, ExperienceWithinTheLevelClampsAndAZeroNeedIsFull)
{
    struct Case
    {
        uint64_t exp, base;
        uint32_t need;
        uint64_t have;
        float percent;
    };
    for (const Case& c : {Case{1500, 1000, 2000, 500, 25.f}, Case{800, 1000, 2000, 0, 0.f},
                          Case{1000, 1000, 0, 0, 100.f}, Case{5000, 1000, 2000, 4000, 100.f}})
    {
        SCOPED_TRACE(c.exp);
        const uint64_t have = ZRN_CardNodeLevelUp::expWithinLevel(c.exp, c.base);
        EXPECT_EQ(have, c.have);
        EXPECT_FLOAT_EQ(ZRN_CardNodeLevelUp::progressPercent(have, c.need), c.percent);
    }
}

// A quarter of the level's experience shows as such; experience below the base shows 0, not
// a wrapped figure; the cost is the level's coins.
TEST_F(PartnerCultureTest, TheLevelUpPanelShowsTheExperienceWithinTheLevel)
{
    const auto [base, need] = expOf(1004, 15);
    setPartner(zrntest::SamplePartner::of(770001, 1004, 0, 15, 0, base + need / 4));
    ZRN_CardNodeLevelUp* panel = levelUpPanel(open({770001}, 0, ZRN_CardLayerCulture::kPanelLevelUp));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel, "progress"), "获得经验: " + std::to_string(need / 4) + "/" + std::to_string(need));
    EXPECT_FLOAT_EQ(panel->getProgressBar()->getPercentage(), 25.f);
    EXPECT_EQ(textOf(panel, "target_level"), " +1");
    EXPECT_EQ(textOf(panel, "level"), "等级:15/23");
    EXPECT_TRUE(enabled(panel, "btn_update"));

    setPartner(zrntest::SamplePartner::of(770001, 1004, 0, 15, 0, base / 2));
    ZRN_CardNodeLevelUp* second = levelUpPanel(open({770001}, 0, ZRN_CardLayerCulture::kPanelLevelUp));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textOf(second, "progress"), "获得经验: 0/" + std::to_string(need));
    EXPECT_FLOAT_EQ(second->getProgressBar()->getPercentage(), 0.f);
}

// At the player's maximum level: full, "max", no cost, both buttons off even with items.
TEST_F(PartnerCultureTest, APartnerAtTheMaximumLevelCannotLevelUp)
{
    zrntest::SamplePlayer p = player();
    p.maxLevel = 23;
    setRole(p);
    ZRN_CardNodeLevelUp* panel = levelUpPanel(open({880001}, 0, ZRN_CardLayerCulture::kPanelLevelUp));
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(panel->getExpItems().size(), 0u);
    EXPECT_EQ(textOf(panel, "target_level"), " 已满级");
    EXPECT_EQ(textOf(panel, "progress"), "经验: max");
    EXPECT_EQ(textOf(panel, "cost"), "0");
    EXPECT_FLOAT_EQ(panel->getProgressBar()->getPercentage(), 100.f);
    EXPECT_FALSE(enabled(panel, "btn_update"));
    EXPECT_FALSE(enabled(panel, "btn_onekey"));
    EXPECT_EQ(textOf(panel, "hp_up"), "");
}

// The slots show the table's experience items: owned ones with their count, others as
// templates, each named by its experience; without items the buttons stay usable.
TEST_F(PartnerCultureTest, TheSlotsShowTheExperienceItemsOwnedOrNot)
{
    setItems({});
    ZRN_CardNodeLevelUp* panel = levelUpPanel(open({880004}, 0, ZRN_CardLayerCulture::kPanelLevelUp));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getExpItems().size(), 0u);
    const std::vector<std::string> names = {"500经验", "2000经验", "8000经验"};
    for (int slot = 1; slot <= 3; ++slot)
    {
        Node* holder = findNode(panel, "slot" + std::to_string(slot));
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        auto* unit = dynamic_cast<ZRN_NodeIconUnit*>(holder->getChildren().at(0));
        ASSERT_NE(unit, nullptr);
        EXPECT_NE(textsUnder(unit).find(names[slot - 1]), std::string::npos) << textsUnder(unit);
    }
    EXPECT_EQ(findNode(panel, "slot4")->getChildrenCount(), 0u);
    EXPECT_TRUE(enabled(panel, "btn_update"));

    setItems(player().items);
    panel->dirtyWindow();
    ASSERT_EQ(panel->getExpItems().size(), 2u);
    EXPECT_EQ(panel->getExpItems().at(0)->getData()->getTypeID(), 3901);
    EXPECT_EQ(panel->getExpItems().at(0)->getCount(), 10);
    EXPECT_NE(textsUnder(findNode(panel, "slot1")).find("500经验"), std::string::npos);
}

// The server's refusals, by result code.
TEST_F(PartnerCultureTest, LevelUpRefusalsShowTheirMessages)
{
    struct Case
    {
        uint8_t result;
        uint16_t maxLevel;
        const char* message;
    };
    for (const Case& c : {Case{4, 80, "升级失败，伙伴等级不能超过玩家等级"}, Case{4, 23, "升级失败，伙伴等级已达最高"},
                          Case{5, 80, "升级失败,材料不足"}, Case{7, 80, "升级失败，金币不足"}})
    {
        SCOPED_TRACE(c.message);
        zrntest::SamplePlayer p = player();
        p.maxLevel = c.maxLevel;
        setRole(p);
        ZRN_CardNodeLevelUp* panel = levelUpPanel(open({880004}, 0, ZRN_CardLayerCulture::kPanelLevelUp));
        ASSERT_NE(panel, nullptr);
        zrntest::GameFrame reply;
        reply.number = Msg::kLevelUpReply;
        reply.body = {c.result};
        deliver(panel, reply);
        ASSERT_FALSE(PopUps::floatingMessages().empty());
        EXPECT_EQ(PopUps::floatingMessages().back(), c.message);
        EXPECT_TRUE(onScene<ZRN_StrengthEquipDone>(panel).empty()) << "no success effect";
    }
}

// The tabs: the open panel's tab is off, the fate tab shows for partners with a fate level as
// it was when the panel was built, browsing keeps the panel, a gated panel is refused.
TEST_F(PartnerCultureTest, TheCultureWindowBrowsesAndGatesItsPanels)
{
    // 880001 has fate level 2, 880004 none.
    ZRN_CardLayerCulture* window = open({880001, 880004}, 0, ZRN_CardLayerCulture::kPanelLevelUp);
    ASSERT_NE(window, nullptr);
    auto* tabUpdate = dynamic_cast<MenuItem*>(findNode(window, "tab_update"));
    auto* tabPolish = dynamic_cast<MenuItem*>(findNode(window, "tab_polish"));
    auto* left = dynamic_cast<MenuItem*>(findNode(window, "left"));
    auto* right = dynamic_cast<MenuItem*>(findNode(window, "right"));
    ASSERT_TRUE(tabUpdate && tabPolish && left && right);
    EXPECT_FALSE(tabUpdate->isEnabled());
    EXPECT_TRUE(tabPolish->isVisible());
    EXPECT_FALSE(left->isVisible());
    EXPECT_TRUE(right->isVisible());
    Node* panel = window->getPanel();
    ASSERT_NE(panel, nullptr);

    window->onRightClicked(nullptr);
    EXPECT_EQ(window->getCurrentIndex(), 1);
    EXPECT_EQ(window->getPanel(), panel) << "browsing rebinds the panel";
    EXPECT_EQ(levelUpPanel(window)->getPartnerData(), partner(880004));
    EXPECT_TRUE(tabPolish->isVisible()) << "kept from when the panel was built";
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    window->showCard(5);
    EXPECT_EQ(window->getCurrentIndex(), 1);

    m_level.level = 5; // rank-up opens at 10
    window->switch2Panel(ZRN_CardLayerCulture::kPanelRankUp);
    EXPECT_EQ(PopUps::floatingMessages().back(), "10级开启伙伴进阶，大侠快去提升等级吧！");
    EXPECT_EQ(window->getPanelType(), ZRN_CardLayerCulture::kPanelLevelUp);
    EXPECT_EQ(window->getPanel(), panel);
}

namespace
{
// The culture tests against the stand-in game server, which answers from the first sample
// player's roster and inventory and changes them.
class PartnerCultureWire : public PartnerCultureTest
{
protected:
    void SetUp() override
    {
        PartnerCultureTest::SetUp();
        connectTo(server);
        roster = Msg::answerPartners(server, player());
        zrntest::ItemMessages::answerItems(server, roster);
    }
    std::vector<uint8_t> levelUpBody(uint64_t uid, uint8_t mode)
    {
        std::vector<uint8_t> body;
        for (int shift = 56; shift >= 0; shift -= 8)
            body.push_back(static_cast<uint8_t>(uid >> shift));
        body.push_back(mode);
        return body;
    }

    zrntest::GameServer server;
    std::shared_ptr<Msg::Roster> roster;
};
} // namespace

// One level from the panel: the request names the partner and mode 2; the server spends
// items and coins; the store, the inventory and the panel follow; the effect plays.
TEST_F(PartnerCultureWire, OneLevelUpSpendsItemsAndRedrawsThePanel)
{
    ZRN_CardNodeLevelUp* panel = levelUpPanel(open({880004}, 0, ZRN_CardLayerCulture::kPanelLevelUp));
    ASSERT_NE(panel, nullptr);
    press(panel, "btn_update");
    EXPECT_TRUE(PopUps::hasLoading());
    const std::optional<zrntest::GameFrame> request = server.waitForFrame(Msg::kLevelUp, kDeadline);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->body, levelUpBody(880004, 2));

    ASSERT_TRUE(pumpUntil([&] { return textOf(panel, "cur_level") == "13"; }));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(onScene<ZRN_StrengthEquipDone>(panel).size(), 1u) << "the success effect";
    {
        std::lock_guard<std::mutex> lock(roster->mutex);
        const zrntest::SamplePartner* changed = roster->player.partner(880004);
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(changed->level, 13);
        EXPECT_LT(roster->player.coin, player().coin);
    }
    // Level 12 of the 2-star 1004 needs 720: two of the 500 items go.
    ASSERT_TRUE(pumpUntil([] { return ZRN_ItemDataCenter::getInstance()->getItemCountByTid(39, 3901) == 8; }));
    // The effect removes itself once its timeline ends.
    ASSERT_TRUE(pumpUntil([&] { return onScene<ZRN_StrengthEquipDone>(panel).empty(); }));
}

// As far as the items go: mode 1 past the VIP gate (0 here); a gate above the player's VIP
// refuses without a request.
TEST_F(PartnerCultureWire, OneKeyLevelUpIsGatedByVip)
{
    ZRN_CardNodeLevelUp* panel = levelUpPanel(open({880004}, 0, ZRN_CardLayerCulture::kPanelLevelUp));
    ASSERT_NE(panel, nullptr);
    press(panel, "btn_onekey");
    const std::optional<zrntest::GameFrame> request = server.waitForFrame(Msg::kLevelUp, kDeadline);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->body, levelUpBody(880004, 1));
    ASSERT_TRUE(pumpUntil([&] { return textOf(panel, "cur_level") == "21"; }));

    zrntest::SampleGates gates = player().gates;
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(gates));
    ASSERT_GT(ZRN_GameController::getInstance()->getAutoCardUpVip(), 0);
    press(panel, "btn_onekey");
    EXPECT_EQ(PopUps::floatingMessages().back(),
              "VIP" + std::to_string(ZRN_GameController::getInstance()->getAutoCardUpVip()) + "开启一键升级");
    EXPECT_FALSE(PopUps::hasLoading());
    pumpFrames(5);
    EXPECT_EQ(server.framesOf(Msg::kLevelUp).size(), 1u);
}

namespace
{
ZRN_CardNodeEnhance* rankUpPanel(ZRN_CardLayerCulture* window)
{
    return window ? dynamic_cast<ZRN_CardNodeEnhance*>(window->getPanel()) : nullptr;
}

zrntest::SampleItem rankItems(uint16_t count)
{
    zrntest::SampleItem item;
    item.uid = 990071;
    item.templateId = 20001;
    item.count = count;
    return item;
}
} // namespace

// The next rank's costs: items owned against needed, spare partners of the kind (the partner
// itself not counted), coins; the preview of the attributes.
TEST_F(PartnerCultureTest, TheRankUpPanelShowsTheNextRanksCosts)
{
    ZRN_CardNodeEnhance* panel = rankUpPanel(open({880005}, 0, ZRN_CardLayerCulture::kPanelRankUp));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel, "count1"), "8/6");
    EXPECT_EQ(textOf(panel, "count3"), "1/1") << "880006 is the one spare 1002";
    EXPECT_EQ(textOf(panel, "cost"), "6000");
    EXPECT_EQ(textOf(panel, "cur_level"), "2");
    EXPECT_EQ(textOf(panel, "target_level"), " +1");
    EXPECT_TRUE(enabled(panel, "btn_enhance"));
    EXPECT_TRUE(findNode(panel, "cost_group")->isVisible());
    EXPECT_EQ(panel->getBeforeValues().size(), panel->getAfterValues().size());
    for (const auto& [type, before] : panel->getBeforeValues())
        EXPECT_GT(panel->getAfterValues().at(type), before) << int(type);

    // The same kind in the formation: both spares count.
    EXPECT_EQ(ZRN_CardNodeEnhance::spareCount(partner(880006)), 1);
    partner(880005)->setIsInTeam(true, false);
    EXPECT_EQ(ZRN_CardNodeEnhance::spareCount(partner(880005)), 1);
}

TEST_F(PartnerCultureTest, TheTopRankAndAShortLevelDisableRankUp)
{
    setPartner(zrntest::SamplePartner::of(770002, 1002, 3, 15, 0, 0)); // 1 star: rank 3 is the top
    ZRN_CardNodeEnhance* top = rankUpPanel(open({770002}, 0, ZRN_CardLayerCulture::kPanelRankUp));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(textOf(top, "target_level"), " 已满阶");
    EXPECT_FALSE(enabled(top, "btn_enhance"));
    EXPECT_TRUE(findNode(top, "complate")->isVisible());
    EXPECT_FALSE(findNode(top, "cost_group")->isVisible());
    EXPECT_EQ(textOf(top, "hp_up"), "");
    EXPECT_TRUE(top->getAfterValues().empty());

    setPartner(zrntest::SamplePartner::of(770003, 1004, 3, 18, 0, 0)); // rank 4 needs level 20
    ZRN_CardNodeEnhance* low = rankUpPanel(open({770003}, 0, ZRN_CardLayerCulture::kPanelRankUp));
    ASSERT_NE(low, nullptr);
    EXPECT_FALSE(enabled(low, "btn_enhance"));
    auto* button = dynamic_cast<ControlButton*>(findNode(low, "btn_enhance"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(ControlState::Disabled), "需要20级");
}

// Too few rank-up items: the where-to-obtain window with the item and the count needed, and
// no request.
TEST_F(PartnerCultureTest, MissingRankUpItemsOpenWhereToObtainThem)
{
    setItems({rankItems(3)});
    ZRN_CardLayerCulture* window = open({880005}, 0, ZRN_CardLayerCulture::kPanelRankUp);
    ZRN_CardNodeEnhance* panel = rankUpPanel(window);
    ASSERT_NE(panel, nullptr);
    panel->onEnhanceClicked(nullptr, ControlEvent::TouchUpInside);
    ZRN_DebrisLayerCollect* collect = nullptr;
    for (Node* child : window->getChildren())
        if (auto* found = dynamic_cast<ZRN_DebrisLayerCollect*>(child))
            collect = found;
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->getTid(), 20001);
    EXPECT_EQ(collect->getNeeded(), 6u);
    EXPECT_EQ(textOf(collect, "have"), "3");
    EXPECT_EQ(textOf(collect, "max"), "/6");
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_FALSE(panel->isBusy());
}

// A rank-up against the server: the request names the partner, the spare partner leaves the
// store, the result pop-up shows the values the player saw, a second click within a second
// sends nothing, and a touch closes the pop-up.
TEST_F(PartnerCultureWire, ARankUpShowsTheValuesBeforeAndAfter)
{
    ZRN_CardNodeEnhance* panel = rankUpPanel(open({880005}, 0, ZRN_CardLayerCulture::kPanelRankUp));
    ASSERT_NE(panel, nullptr);
    const ZRN_CardNodeEnhance::Values before = panel->getBeforeValues();
    const ZRN_CardNodeEnhance::Values after = panel->getAfterValues();
    press(panel, "btn_enhance");
    press(panel, "btn_enhance");
    const std::optional<zrntest::GameFrame> request = server.waitForFrame(Msg::kRankUp, kDeadline);
    ASSERT_TRUE(request.has_value());
    std::vector<uint8_t> uid = levelUpBody(880005, 0);
    uid.pop_back();
    EXPECT_EQ(request->body, uid);

    ZRN_CardEnhanceExplore* explore = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (Node* child : director()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<ZRN_CardEnhanceExplore*>(child))
                explore = found;
        return explore != nullptr;
    }));
    EXPECT_EQ(server.framesOf(Msg::kRankUp).size(), 1u) << "the second click came while busy";
    EXPECT_EQ(store()->getPartnerDataByUid(880006), nullptr);
    EXPECT_EQ(textOf(explore, "rank"), "2");
    EXPECT_EQ(textOf(explore, "rank_after"), "3");
    EXPECT_EQ(textOf(explore, "hp"), ZRN_ResWindow::formatString("%.f", before.at(2)));
    EXPECT_EQ(textOf(explore, "hp_after"), ZRN_ResWindow::formatString("%.f", after.at(2)));
    EXPECT_EQ(textOf(panel, "target_level"), " 已满阶");

    RefPtr<ZRN_CardEnhanceExplore> keep(explore);
    explore->onTouchBegan(nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return keep->getParent() == nullptr; }));
}

namespace
{
ZRN_CardNodePolish* fatePanel(ZRN_CardLayerCulture* window)
{
    return window ? dynamic_cast<ZRN_CardNodePolish*>(window->getPanel()) : nullptr;
}

zrntest::SampleItem fateStones(uint16_t count)
{
    zrntest::SampleItem item;
    item.uid = 990072;
    item.templateId = 30010;
    item.count = count;
    return item;
}

// 10478: u16 n, n x (u64 uid, u16 fate points).
zrntest::GameFrame fateList(uint64_t uid, uint16_t points)
{
    zrntest::GameFrame frame;
    frame.number = Msg::kFateList;
    frame.body = {0, 1};
    for (int shift = 56; shift >= 0; shift -= 8)
        frame.body.push_back(static_cast<uint8_t>(uid >> shift));
    frame.body.push_back(static_cast<uint8_t>(points >> 8));
    frame.body.push_back(static_cast<uint8_t>(points));
    return frame;
}

// 10483 with three steps of 40 from 30 points: u8 result, u64 uid, u32 value, u16 3, 3 x u16 40.
zrntest::GameFrame onekeyReply(uint64_t uid)
{
    zrntest::GameFrame frame;
    frame.number = Msg::kOnekeyFateReply;
    frame.body = {1};
    for (int shift = 56; shift >= 0; shift -= 8)
        frame.body.push_back(static_cast<uint8_t>(uid >> shift));
    for (uint8_t byte : {0, 0, 0, 50, 0, 3, 0, 40, 0, 40, 0, 40})
        frame.body.push_back(byte);
    return frame;
}

} // namespace

// Fate points against the row's value, 0 without a record; the bonuses of the level and the
// next; at the maximum level with a record: "max", full, both buttons off.
TEST_F(PartnerCultureTest, TheFatePanelShowsThePointsAndBonuses)
{
    // 880002 has fate level 1 (value 200).
    deliver(store(), fateList(880002, 50));
    ZRN_CardNodePolish* panel = fatePanel(open({880002}, 0, ZRN_CardLayerCulture::kPanelFate));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel, "progress"), "天命值: 50/200");
    EXPECT_FLOAT_EQ(panel->getProgressBar()->getPercentage(), 25.f);
    EXPECT_EQ(textOf(panel, "cur_level"), "1级");
    EXPECT_EQ(textOf(panel, "target_level"), " >>2级");
    EXPECT_EQ(textOf(panel, "atk"), "2%");
    EXPECT_EQ(textOf(panel, "count"), "12");
    EXPECT_TRUE(enabled(panel, "btn_onekey"));

    ZRN_CardNodePolish* none = fatePanel(open({880008}, 0, ZRN_CardLayerCulture::kPanelFate));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(textOf(none, "progress"), "天命值: 0/200");

    setPartner(zrntest::SamplePartner::of(770004, 1004, 0, 15, 10, 0));
    deliver(store(), fateList(770004, 0));
    ZRN_CardNodePolish* full = fatePanel(open({770004}, 0, ZRN_CardLayerCulture::kPanelFate));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(textOf(full, "target_level"), "已满级");
    EXPECT_EQ(textOf(full, "progress"), "天命值: max");
    EXPECT_FLOAT_EQ(full->getProgressBar()->getPercentage(), 100.f);
    EXPECT_FALSE(enabled(full, "btn_polish"));
    EXPECT_FALSE(enabled(full, "btn_onekey"));
    EXPECT_EQ(textOf(full, "atk_up"), "");
}

// Stones short of one polish: where-to-obtain; short of the level: the one-key run asks first.
TEST_F(PartnerCultureTest, OnekeyFateAsksWhenTheStonesMayNotReach)
{
    deliver(store(), fateList(880002, 50));
    setItems({});
    ZRN_CardLayerCulture* window = open({880002}, 0, ZRN_CardLayerCulture::kPanelFate);
    ZRN_CardNodePolish* panel = fatePanel(window);
    ASSERT_NE(panel, nullptr);
    panel->onAutoPolishClicked(nullptr, ControlEvent::TouchUpInside);
    ASSERT_EQ(onScene<ZRN_DebrisLayerCollect>(window).size(), 1u);
    EXPECT_EQ(onScene<ZRN_DebrisLayerCollect>(window)[0]->getTid(), 30010);

    setItems({fateStones(100)}); // 150 missing of the level
    panel->onAutoPolishClicked(nullptr, ControlEvent::TouchUpInside);
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes()[0].title, "一键天命");
    EXPECT_FALSE(PopUps::hasLoading());
}

// A second one-key reply while the first run's pop-up is open, then the panel closing under
// it: each pop-up keeps its own steps (ASan watches), numbered from 1, last step on top.
TEST_F(PartnerCultureTest, APopUpKeepsItsStepsWhenANewRunArrivesOrThePanelCloses)
{
    deliver(store(), fateList(880002, 30));
    ZRN_CardLayerCulture* window = open({880002}, 0, ZRN_CardLayerCulture::kPanelFate);
    ZRN_CardNodePolish* panel = fatePanel(window);
    ASSERT_NE(panel, nullptr);
    deliver(panel, onekeyReply(880002));
    const std::shared_ptr<ZRN_PolishStepSource> first = panel->getStepSource();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->steps().size(), 3u);
    deliver(panel, onekeyReply(880002));
    EXPECT_NE(panel->getStepSource(), first);
    std::vector<ZRN_RewardLayerShow*> popups = onScene<ZRN_RewardLayerShow>(window);
    ASSERT_EQ(popups.size(), 2u);
    // Held apart from the window, as a pop-up still running on the scene would be.
    RefPtr<ZRN_RewardLayerShow> keep(popups[0]);
    keep->removeFromParent();

    // The panel goes with its window; the first pop-up still draws its rows.
    window->popWindow();
    runFrames(2);
    director()->getRunningScene()->addChild(keep.get());
    runFrames(30);
    std::vector<ZRN_OnekeyNodePolish*> rows = onScene<ZRN_OnekeyNodePolish>(keep.get());
    ASSERT_FALSE(rows.empty());
    std::string titles;
    for (ZRN_OnekeyNodePolish* row : rows)
        titles += textOf(row, "title") + ";";
    EXPECT_NE(titles.find("天命第1次"), std::string::npos) << titles;
}

// One polish against the server: a gain shows its points; a second click within a second and
// before the reply sends nothing.
TEST_F(PartnerCultureWire, OnePolishShowsItsGainAndIsNotRepeatedWhileWaiting)
{
    ZRN_CardNodePolish* panel = fatePanel(open({880002}, 0, ZRN_CardLayerCulture::kPanelFate));
    ASSERT_NE(panel, nullptr);
    panel->onEnhanceClicked(nullptr, ControlEvent::TouchUpInside);
    EXPECT_FALSE(panel->isReady());
    panel->onEnhanceClicked(nullptr, ControlEvent::TouchUpInside);
    const std::optional<zrntest::GameFrame> request = server.waitForFrame(Msg::kFate, kDeadline);
    ASSERT_TRUE(request.has_value());
    std::vector<uint8_t> uid = levelUpBody(880002, 0);
    uid.pop_back();
    EXPECT_EQ(request->body, uid);
    ASSERT_TRUE(pumpUntil([] {
        return !PopUps::floatingMessages().empty() && PopUps::floatingMessages().back() == "天命值+40";
    }));
    EXPECT_EQ(server.framesOf(Msg::kFate).size(), 1u);
    EXPECT_EQ(textOf(panel, "progress"), "天命值: 40/200");
}

// The partner list's shortcuts open the culture window on one partner past the panel's gate.
TEST_F(PartnerCultureTest, TheStoresShortcutsOpenTheCultureWindow)
{
    ZRN_PartnerLayerStore* store = ZRN_PartnerLayerStore::create();
    ASSERT_NE(store, nullptr);
    director()->getRunningScene()->addChild(store);
    store->openCulture(partner(880004), ZRN_CardLayerCulture::kPanelLevelUp);
    std::vector<ZRN_CardLayerCulture*> cultures = onScene<ZRN_CardLayerCulture>(store);
    ASSERT_EQ(cultures.size(), 1u);
    EXPECT_EQ(cultures[0]->getCurrentPartner(), partner(880004));
    EXPECT_NE(levelUpPanel(cultures[0]), nullptr);

    m_level.level = 15; // fate opens at 20
    store->openCulture(partner(880002), ZRN_CardLayerCulture::kPanelFate);
    EXPECT_EQ(onScene<ZRN_CardLayerCulture>(store).size(), 1u);
    EXPECT_EQ(PopUps::floatingMessages().back(), "20级开启伙伴天命，大侠快去提升等级吧！");
}

// Thirty partner debris compose into a new partner of their kind: the store gains it at level
// 1, the debris leave the inventory.
TEST_F(PartnerCultureWire, PartnerDebrisComposeIntoAPartner)
{
    {
        std::lock_guard<std::mutex> lock(roster->mutex);
        for (zrntest::SampleItem& item : roster->player.items)
            if (item.templateId == 1701)
                item.count = 30;
    }
    const size_t before = store()->getPartnerArray().size();
    ZRN_ItemDataCenter::getInstance()->send_item_combine(1701);
    ASSERT_TRUE(pumpUntil([&] { return store()->getPartnerArray().size() == before + 1; }));
    ZRN_PartnerData* composed = store()->getPartnerArray().at(before);
    EXPECT_EQ(composed->getTypeId(), 1005);
    EXPECT_EQ(composed->getLevel(), 1);
    ASSERT_TRUE(pumpUntil([] { return ZRN_ItemDataCenter::getInstance()->getItemCountByTid(17, 1701) == 0; }));
}
