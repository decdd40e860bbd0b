/*
 * Drives composing of equipment and partners, from the controller's costs, rates and lucky stars
 * up to the window that fills five slots and shows the outcome. Tests deliver message bodies built
 * in code, open the window with openWindow and call its click handlers directly. Bag, partners and
 * team flags must be in place before a click, because the window counts its candidates from them.
 * Results are read back through getters, named layout nodes and the pop-ups that PopUps records.
 * One test uses a scripted server instead, to cover the way from confirm button to paid product.
 */
#include "UpgradeFixture.h"

#include "ComposeMessages.h"
#include "GateMessages.h"
#include "ItemMessages.h"
#include "PartnerMessages.h"
#include "PopUps.h"
#include "RoleMessages.h"

#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "items/ZRN_ComposeLayerMain.h"
#include "items/ZRN_ComposeLayerReward.h"
#include "items/ZRN_ComposeNodeEntrance.h"
#include "items/ZRN_FunctionCompose.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
namespace Compose = zrntest::ComposeMessages;

class ComposeTest : public UpgradeFixture
{
protected:
    // If the partner templates fail to load, the fatal assertion leaves SetUp early: gtest then
    // skips the test body but still runs TearDown, where deleting the null controller is harmless.
    void SetUp() override
    {
        UpgradeFixture::SetUp();
        ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
        controller = new ZRN_FunctionCompose();
    }
    void TearDown() override
    {
        delete controller;
        UpgradeFixture::TearDown();
    }

    // The sample's record, bag and partners; the formation's three stand in the team.
    void deliverAll()
    {
        deliverPlayer();
        deliver(ZRN_PartnerDataCenter::getInstance(), zrntest::PartnerMessages::partnerList(player));
        // The lookup result is used unchecked, so the formation's uids must all be in the partner
        // list delivered just before. The flags keep these three out of the candidates that the
        // dot and the window count.
        for (const zrntest::SampleSlot& slot : player.formation)
            ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(slot.partnerUid)->setIsInTeam(true, false);
    }

    // New unworn pieces of a template, uids from `first` on.
    void addPieces(uint64_t first, uint16_t templateId, int n)
    {
        // A u16 count, then that many records with consecutive uids: addPieces(7001, 104, 5) makes
        // 7001 to 7005. Ranges within one test must not overlap, since pieces are looked up and
        // removed by uid.
        zrntest::BodyWriter bag;
        bag.u16(static_cast<uint16_t>(n));
        for (int i = 0; i < n; ++i)
            bagRecord(bag, first + static_cast<uint64_t>(i), templateId, 1, 1);
        // This message adds to the bag and leaves what is there: the red-dot test counts the
        // sample's own 3-star together with pieces added here.
        deliverStore(10613, bag);
    }

    // A rate travels as kind, star, percent, while getComposeProb and getComposeCost take the star
    // first. So {1, 2, 60} is read back as getComposeProb(2, 1) == 60.
    void deliverRates(const std::vector<Compose::Rate>& rates)
    {
        zrntest::BodyWriter body;
        body.u16(static_cast<uint16_t>(rates.size()));
        for (const Compose::Rate& rate : rates)
            body.u8(rate.kind).u8(rate.star).u8(rate.percent);
        deliver(controller, Compose::kPropReply, body.bytes());
    }

    // Null if the controller makes no window or one of another type. Otherwise the window is on
    // the running scene, with one frame run, when the caller gets it.
    ZRN_ComposeLayerMain* openWindow()
    {
        auto* window = dynamic_cast<ZRN_ComposeLayerMain*>(controller->createMainWindow(nullptr));
        if (window)
            engine::Director::getInstance()->getRunningScene()->addChild(window);
        runFrames(1);
        return window;
    }

    void clickSlot(ZRN_ComposeLayerMain* window, int slot)
    {
        window->onSourceClicked(findNode(window, "slot" + std::to_string(slot)));
    }

    // An empty slot, a source that is no item and an item without a template give 0, which cannot
    // equal the star of a full set of slots.
    static uint8_t starOf(engine::Ref* source)
    {
        auto* item = dynamic_cast<ZRN_ItemData*>(source);
        return item && item->getItemTemplate() ? item->getItemTemplate()->getItemStar() : 0;
    }

    // Searches the running scene's direct children and returns the first match, so it finds
    // product pop-ups and dialogs but not a window nested inside another.
    template <class T> static T* onScene()
    {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }

    ZRN_FunctionCompose* controller = nullptr;
};

TEST_F(ComposeTest, CostsAndRulesComeFromTheFileAndRatesFromTheServer)
{
    EXPECT_EQ(controller->getEquipRule(), 20101);
    EXPECT_EQ(controller->getPartnerRule(), 20102);
    // Rows are star, kind, expected gold. Stars without a price for the kind (0, 5 and 6 here) and
    // the unknown kind 3 give 0.
    const struct
    {
        uint8_t star, kind;
        uint64_t cost;
    } costs[] = {{1, 1, 30}, {2, 1, 80}, {4, 1, 500}, {2, 2, 50}, {4, 2, 300}, {5, 2, 0}, {6, 1, 0}, {0, 1, 0}, {2, 3, 0}};
    for (const auto& c : costs)
        EXPECT_EQ(controller->getComposeCost(c.star, c.kind), c.cost) << int(c.star) << "/" << int(c.kind);

    // Kind 2, star 3 is sent as 150 and reads back as 100. The kind 3 entry is taken without harm,
    // and getComposeProb(1, 3) still gives 0.
    deliverRates({{1, 2, 60}, {2, 3, 150}, {3, 1, 10}, {2, 1, 90}});
    // A later entry changes a rate; a star never sent counts as sure.
    deliverRates({{2, 1, 40}});
    const struct
    {
        uint8_t star, kind, rate;
    } rates[] = {{2, 1, 60}, {3, 2, 100}, {1, 2, 40}, {4, 1, 100}, {1, 3, 0}, {1, 1, 100}};
    for (const auto& r : rates)
        EXPECT_EQ(controller->getComposeProb(r.star, r.kind), r.rate) << int(r.star) << "/" << int(r.kind);
}

TEST_F(ComposeTest, LuckyDataKeepsFiveStarsAndReadsOnPastALongerList)
{
    zrntest::BodyWriter body;
    body.u32(1800003600).u32(1800000061).str("伙伴福利").str("装备福利");
    // Seven stars are announced and five kept: 1, 2, 3, 2, 1. The last two bytes, both 4, still
    // have to be consumed, or they would be taken for the count of the equipment list that
    // follows.
    body.u16(7).u8(1).u8(2).u8(3).u8(2).u8(1).u8(4).u8(4);
    body.u16(1).u8(3);
    deliver(controller, Compose::kInfoReply, body.bytes());
    EXPECT_EQ(controller->getPartnerStopTime(), 1800003600u);
    EXPECT_EQ(controller->getEquipStopTime(), 1800000061u);
    EXPECT_EQ(controller->getPartnerContent(), "伙伴福利");
    EXPECT_EQ(controller->getEquipContent(), "装备福利");
    // No server clock yet: both events run.
    EXPECT_TRUE(controller->isLuckyPetStar(2));
    EXPECT_FALSE(controller->isLuckyPetStar(4)) << "the sixth and seventh entries are not kept";
    EXPECT_TRUE(controller->isLuckyItemStar(3)) << "the equipment list is read after the long one";
    EXPECT_FALSE(controller->isLuckyItemStar(0));

    // A larger unit takes over strictly above its own length: 61 seconds is one minute but 60
    // stays in seconds, and 3600 is still 60 minutes. The remainder is dropped, so 7300 / 3600
    // gives 2 hours, and a negative time shows as 0 seconds.
    const std::pair<long long, const char*> left[] = {{61, "1分钟"}, {3601, "1小时"}, {3600, "60分钟"}, {60, "60秒"},
                                                      {1, "1秒"},    {0, "0秒"},     {-5, "0秒"},      {7300, "2小时"}};
    for (const auto& [seconds, text] : left)
        EXPECT_EQ(ZRN_FunctionCompose::formatLeftTime(seconds), text) << seconds;
}

TEST_F(ComposeTest, RedDotsCountUnwornPiecesAndPartnersOutsideTheFormation)
{
    deliverAll();
    EXPECT_FALSE(controller->hasEquipMetrail());
    EXPECT_FALSE(controller->hasCardMetrail());
    // Five 4-star pieces never light it; five unworn 3-star pieces do.
    addPieces(7001, 104, 5);
    // Auto-pick does accept five 4-star pieces, as its own test shows, so this limit belongs to
    // the dot and the two counts cannot be swapped.
    EXPECT_FALSE(controller->hasEquipMetrail());
    addPieces(7101, 105, 3);
    EXPECT_FALSE(controller->hasEquipMetrail()) << "the sample's 106 and three 105s make four unworn 3-stars";
    addPieces(7201, 105, 1);
    EXPECT_TRUE(controller->hasEquipMetrail());

    // Partners: the sample has two 1-stars (1002) outside the team; three more make five, and
    // putting one of them into the team takes the dot away.
    std::vector<zrntest::SamplePartner> extra;
    for (uint64_t uid : {881001, 881002, 881003})
        extra.push_back(zrntest::SamplePartner::of(uid, 1003, 0, 1, 0, 0));
    // kPartnersAdded extends the list instead of replacing it, so the sample's two 1-stars still
    // count: 2 + 3 gives the five needed.
    deliver(ZRN_PartnerDataCenter::getInstance(),
            zrntest::PartnerMessages::partnerList(extra, zrntest::PartnerMessages::kPartnersAdded));
    EXPECT_TRUE(controller->hasCardMetrail());
    EXPECT_TRUE(controller->hasComposeMetrail());
    ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(881001)->setIsInTeam(true, false);
    EXPECT_FALSE(controller->hasCardMetrail());

    ZRN_ComposeLayerMain* window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(shown(window, "flag_equip"));
    EXPECT_FALSE(shown(window, "flag_partner"));
}

TEST_F(ComposeTest, AutoPickTakesTheNextStarWithFiveCandidates)
{
    deliverAll();
    // Star 1: none; star 2: the sample's two and three more; star 3: none; star 4: five.
    addPieces(7001, 101, 3);
    addPieces(7101, 104, 5);
    ZRN_ComposeLayerMain* window = openWindow();
    ASSERT_NE(window, nullptr);
    window->switch2Page(2);
    std::vector<int> stars;
    // The search goes on from the star now in the slots and wraps round: 0 leads to 2, 2 to 4, and
    // 4 back to 2, as no other star has five pieces.
    for (int press = 0; press < 3; ++press)
    {
        window->onEquipAutopickClicked(nullptr, engine::ControlEvent::TouchUpInside);
        stars.push_back(window->getStar());
        ASSERT_TRUE(window->isFull());
        for (int slot = 1; slot <= ZRN_ComposeLayerMain::kSlots; ++slot)
            EXPECT_EQ(starOf(window->getSource(slot)), window->getStar());
    }
    EXPECT_EQ(stars, (std::vector<int>{2, 4, 2}));
    EXPECT_FALSE(shown(window, "plus3"));

    // Without five of any star: the slots empty and the player is told.
    ZRN_ItemDataCenter::getInstance()->removeItemByUid(7101);
    // Star 2 had exactly five pieces, so 7001 is lying in a slot when it is removed. Both stars
    // now have four left, and the next press has to drop the old choice.
    ZRN_ItemDataCenter::getInstance()->removeItemByUid(7001);
    window->onEquipAutopickClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(window->isEmpty());
    EXPECT_EQ(window->getStar(), 0);
    EXPECT_TRUE(shown(window, "plus3"));
    EXPECT_EQ(PopUps::floatingMessages().back(), "没有更多的材料可合成");
}

TEST_F(ComposeTest, TheEquipmentListCountsFilledSlotsAndRemovesChosenPieces)
{
    deliverAll();
    ZRN_ComposeLayerMain* window = openWindow();
    window->switch2Page(2);
    // Three pieces below 5 stars (two 2-stars, one 3-star) and nothing filled: too few.
    clickSlot(window, 1);
    EXPECT_EQ(PopUps::floatingMessages().back(), "材料数量不足");
    EXPECT_EQ(window->getEquipList(), nullptr);

    addPieces(7001, 101, 2);
    clickSlot(window, 1);
    ASSERT_NE(window->getEquipList(), nullptr);
    // With no star chosen yet, pieces below 5 stars are offered together: four 2-stars and one
    // 3-star.
    EXPECT_EQ(window->getEquipList()->m_dataSource.getCount(), 5);
    // The choice goes into the slot clicked last and fixes the star for the others. The list is
    // gone afterwards, so getEquipList is asked again after the next click instead of keeping the
    // pointer.
    window->onSelectEquip(item(7001));
    EXPECT_EQ(window->getEquipList(), nullptr) << "a choice closes the list";
    EXPECT_EQ(window->getStar(), 2);
    EXPECT_EQ(window->getSource(1), item(7001));
    EXPECT_FALSE(shown(window, "plus1"));

    // Now only 2-stars are offered, without the chosen one; three filled slots plus four
    // 2-star candidates still open the list.
    clickSlot(window, 2);
    // The opening rule adds filled slots to the pieces of that star and counts the chosen one in
    // both: 1 + 4 makes five, so the list opens although it offers three.
    ASSERT_NE(window->getEquipList(), nullptr);
    EXPECT_EQ(window->getEquipList()->m_dataSource.getCount(), 3);
    window->onSelectEquip(item(7002));
    clickSlot(window, 3);
    window->onSelectEquip(item(990011));
    clickSlot(window, 4);
    ASSERT_NE(window->getEquipList(), nullptr);
    EXPECT_EQ(window->getEquipList()->m_dataSource.getCount(), 1);
}

TEST_F(ComposeTest, ThePartnerListOffersPartnersOutsideTheFormationBelowFiveStars)
{
    deliverAll();
    ZRN_ComposeLayerMain* window = openWindow();
    ASSERT_EQ(window->getPage(), 1);
    // Outside the team: 1007, two 1002s, 1004 and the 6-star 1011: four below 5 stars.
    clickSlot(window, 1);
    EXPECT_EQ(PopUps::floatingMessages().back(), "材料数量不足");
    EXPECT_EQ(window->getPartnerList(), nullptr);

    const std::vector<zrntest::SamplePartner> extra = {zrntest::SamplePartner::of(881001, 1003, 0, 1, 0, 0)};
    deliver(ZRN_PartnerDataCenter::getInstance(),
            zrntest::PartnerMessages::partnerList(extra, zrntest::PartnerMessages::kPartnersAdded));
    clickSlot(window, 1);
    ZRN_SelectLayerList<ZRN_PartnerData>* list = window->getPartnerList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTag(), ZRN_ComposeLayerMain::kPartnerListTag);
    EXPECT_EQ(list->m_dataSource.getCount(), 5);

    // The cell's select button chooses its partner.
    ZRN_PartnerData* chosen = ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(880005);
    engine::Node* cell = window->createPartnerNode(chosen, 0);
    press(cell, "btn_select");
    EXPECT_EQ(window->getPartnerList(), nullptr);
    EXPECT_EQ(window->getSource(1), chosen);
    EXPECT_EQ(window->getStar(), 1);
    EXPECT_EQ(window->getKind(), ZRN_FunctionCompose::kKindPartner);

    // One slot and three 1-stars make four.
    clickSlot(window, 2);
    // The chosen 880005 is one of those three, so it counts both as a filled slot and as a
    // candidate, and 1 + 3 is still one short of five.
    EXPECT_EQ(PopUps::floatingMessages().back(), "材料数量不足");
    EXPECT_EQ(window->getPartnerList(), nullptr);
}

TEST_F(ComposeTest, TheCostBlockFollowsTheRateAndTheGoldToggle)
{
    deliverAll();
    addPieces(7001, 101, 3);
    deliverRates({{2, 2, 60}});
    ZRN_ComposeLayerMain* window = openWindow();
    window->switch2Page(2);
    EXPECT_FALSE(shown(window, "rate"));
    window->onEquipAutopickClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(window->getStar(), 2);
    EXPECT_TRUE(shown(window, "rate"));
    EXPECT_EQ(text(window, "rate_value"), "60%");
    EXPECT_FALSE(shown(window, "gold_cost"));

    window->onGoldComposeSelectClicked(nullptr);
    EXPECT_TRUE(window->isGoldOn());
    EXPECT_TRUE(shown(window, "gold_cost"));
    // 50 is the table's price for star 2, kind 2. Paying makes the result sure, so the shown rate
    // goes from 60% to 100%.
    EXPECT_EQ(text(window, "gold_cost_value"), "50");
    EXPECT_EQ(text(window, "rate_value"), "100%");

    // Composing asks first, with the price; cancelling sends nothing.
    window->onComposeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_FALSE(PopUps::messageBoxes().empty());
    EXPECT_EQ(PopUps::messageBoxes().back().title, "装备合成");
    EXPECT_EQ(PopUps::messageBoxes().back().text, "您是否需要花费50元宝，合成一个高级装备?");
    // The loading mask goes up once a request is sent, so its absence shows that the click got no
    // further than the question.
    EXPECT_FALSE(PopUps::hasLoading());

    // A sure star never offers gold, toggle or not.
    deliverRates({{2, 2, 100}});
    // The new rate sits in the controller, and resetCost brings it into the window. The toggle is
    // still on, yet the gold block goes and the rate block moves to x 0.
    window->resetCost();
    EXPECT_EQ(text(window, "rate_value"), "100%");
    EXPECT_FALSE(shown(window, "gold_cost"));
    EXPECT_EQ(findNode(window, "rate")->getPositionX(), 0.f);

    // Another page clears the slots and the toggle.
    window->switch2Page(1);
    EXPECT_TRUE(window->isEmpty());
    EXPECT_FALSE(window->isGoldOn());
    EXPECT_FALSE(shown(window, "rate"));

    // Composing with an empty slot.
    window->onComposeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(PopUps::floatingMessages().back(), "材料不足");
}

TEST_F(ComposeTest, ResultsShowTheProductOrTheFailureAndOnlyFreshReturns)
{
    deliverAll();
    ZRN_ComposeLayerMain* window = openWindow();
    for (const auto& [code, text] : std::vector<std::pair<uint8_t, std::string>>{
             {0, "合成成功"}, {1, "合成失败,错误的配方ID"}, {2, "合成失败,材料不足"}, {3, "合成失败,系统错误"},
             {5, "合成失败,元宝不足"}, {6, "合成失败,合成所需的材料数量不对"}, {7, "合成失败,参与合成的材料星等不一致"},
             {8, "合成失败,参与合成的材料超过最大星等限制"}, {200, "合成失败,系统错误"}})
    {
        deliver(window, Compose::kComposeReply, zrntest::BodyWriter().u8(code).bytes());
        EXPECT_EQ(PopUps::floatingMessages().back(), text) << int(code);
    }

    // A failed equipment compose that gives two 101s back: the failure effect, then the returns.
    zrntest::BodyWriter failed;
    failed.u16(0).u16(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(101).u16(0).u16(2).u16(0);
    deliver(window, Compose::kEquipProducts, failed.bytes());
    EXPECT_TRUE(window->isBusy());
    // Slots are ignored while the furnace burns.
    clickSlot(window, 1);
    EXPECT_EQ(window->getEquipList(), nullptr);
    ASSERT_TRUE(pumpUntil([window] { return !window->isBusy(); }));
    // The order is fixed: the furnace ends first, then the failure effect plays inside explore,
    // and the returns are looked for after that effect has gone.
    engine::Node* effectHolder = findNode(window, "explore");
    ASSERT_EQ(effectHolder->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ZRN_StrengthEquipDone*>(effectHolder->getChildren().front()), nullptr);
    ASSERT_TRUE(pumpUntil([effectHolder] { return effectHolder->getChildrenCount() == 0; }));
    // The cast gives both return statements the same type, which a lambda with a deduced return
    // type requires. Returns open on the window itself, while the product pop-up opens on the
    // scene, hence two different searches.
    const auto returned = [window] {
        for (engine::Node* child : window->getChildren())
            if (auto* more = dynamic_cast<ZRN_LayerIconRewardMore*>(child))
                return more;
        return static_cast<ZRN_LayerIconRewardMore*>(nullptr);
    };
    ASSERT_NE(returned(), nullptr);
    EXPECT_EQ(text(returned()->getNodeTitle(), "title"), "资源返还");
    // Taken away so that the later check for no returns cannot find this one.
    returned()->removeFromParent();

    // A success without returns: the product pop-up, and no returns after it closes.
    zrntest::BodyWriter made;
    made.u16(1).u16(105).u16(1).u8(1).u8(0).u16(0);
    deliver(window, Compose::kEquipProducts, made.bytes());
    ASSERT_TRUE(pumpUntil([window] { return !window->isBusy(); }));
    auto* reward = onScene<ZRN_ComposeLayerReward>();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->getItemTemplate(), nullptr);
    EXPECT_EQ(reward->getItemTemplate()->getTypeId(), 105);
    EXPECT_EQ(text(reward, "name"), reward->getItemTemplate()->getName());
    reward->onCloseClicked(nullptr, engine::ControlEvent::TouchUpInside);
    runFrames(1);
    EXPECT_EQ(onScene<ZRN_ComposeLayerReward>(), nullptr);
    EXPECT_EQ(returned(), nullptr);

    // A partner product shows its partner.
    deliver(window, Compose::kPartnerProducts, zrntest::BodyWriter().u16(1).u16(1007).u8(1).u8(0).u16(0).bytes());
    ASSERT_TRUE(pumpUntil([window] { return !window->isBusy(); }));
    reward = onScene<ZRN_ComposeLayerReward>();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->getPartnerTemplate(), nullptr);
    EXPECT_EQ(reward->getPartnerTemplate()->getTypeID(), 1007);
}

TEST_F(ComposeTest, TheStandInComposesFiveUnwornPiecesForGold)
{
    // The answers are registered and the roster is filled before the connection is made. The item
    // and compose answers get the same roster, so pieces added to it here can be both handed out
    // and consumed.
    auto roster = zrntest::PartnerMessages::answerPartners(server, player);
    zrntest::RoleMessages::answerRoleLoading(server, player);
    zrntest::GateMessages::answerGateLoading(server, player);
    roster->player.items.push_back(zrntest::SampleItem{7001, 101, 1, 0, 1, 0, 0, 0, {}});
    // Template 103 stands among the 101s: the five need the same star, not the same template.
    roster->player.items.push_back(zrntest::SampleItem{7002, 103, 1, 0, 1, 0, 0, 0, {}});
    roster->player.items.push_back(zrntest::SampleItem{7003, 101, 1, 0, 1, 0, 0, 0, {}});
    zrntest::ItemMessages::answerItems(server, roster);
    Compose::answerCompose(server, roster);
    connectTo(server);
    ZRN_RoleData::getInstance()->onLoading();
    store()->onLoading();
    ZRN_PartnerDataCenter::getInstance()->onLoading();
    controller->onLoading();
    // An unsent rate reads 100, so 70 proves that the rates have arrived. The two pieces show that
    // the bag is there as well, without which auto-pick would find nothing.
    ASSERT_TRUE(pumpUntil([this] { return controller->getComposeProb(2, 2) == 70 && item(7003) && item(990011); }));

    ZRN_ComposeLayerMain* window = openWindow();
    window->switch2Page(2);
    window->onEquipAutopickClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(window->getStar(), 2);
    window->onGoldComposeSelectClicked(nullptr);
    window->onComposeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    auto* box = onScene<ZRN_LayerDialogMessage>();
    ASSERT_NE(box, nullptr);
    // The right button confirms. The request goes out here, so the loading mask is checked
    // straight after, and again once the product is up.
    box->getRightButton()->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(PopUps::hasLoading());
    ASSERT_TRUE(pumpUntil([] { return onScene<ZRN_ComposeLayerReward>() != nullptr; }));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(onScene<ZRN_ComposeLayerReward>()->getItemTemplate()->getTypeId(), 105);
    // The materials went, the 3-star product came, and the gold was paid from the bonus first.
    for (uint64_t uid : {7001, 7002, 7003, 990011, 990012})
        EXPECT_EQ(item(uid), nullptr) << uid;
    // The price is 50 and the gold drops by 10, so the bonus covered the other 40. The new balance
    // can come later than the product, hence another wait.
    EXPECT_TRUE(pumpUntil([this] { return ZRN_RoleData::getInstance()->getGold() == player.gold - 10; }));
    EXPECT_TRUE(window->isEmpty());
}
} // namespace

// The compose entrance's dot: only on the compose controller, while the function is open and
// five materials of one star are at hand.
TEST_F(ComposeTest, TheComposeEntranceDotsOpenComposeWithMaterials)
{
    player.level = 30;
    deliverAll();
    // The entrance is not added to a scene, so the RefPtr is what keeps it alive.
    engine::RefPtr<ZRN_ComposeNodeEntrance> entrance(ZRN_ComposeNodeEntrance::create(controller));
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(entrance->getNodeFlag(), nullptr);
    entrance->onResetWnd();
    EXPECT_FALSE(entrance->getNodeFlag()->isVisible()) << "nothing to compose";

    addPieces(7201, 105, 4);
    ASSERT_TRUE(controller->hasComposeMetrail());
    // The test calls onResetWnd after a change of stock or level, because that is where the dot is
    // worked out.
    entrance->onResetWnd();
    EXPECT_TRUE(entrance->getNodeFlag()->isVisible());

    // Below the function's level (12) the dot stays off.
    player.level = 5;
    // The level travels with the player's record, so the record has to be delivered again before
    // getIsOpened can change.
    deliverPlayer();
    ASSERT_FALSE(controller->getIsOpened());
    entrance->onResetWnd();
    EXPECT_FALSE(entrance->getNodeFlag()->isVisible());
}
