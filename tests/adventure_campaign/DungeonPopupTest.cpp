#include "CampaignFixture.h"

#include "BodyWriter.h"
#include "PopUps.h"
#include "adventure/ZRN_AbsolvedLayerDungeon.h"
#include "adventure/ZRN_AbsolvedLayerPerfectRewad.h"
#include "adventure/ZRN_AbsolvedLayerSweep.h"
#include "adventure/ZRN_ChapterReward.h"
#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_AdventureLayerChapter.h"
#include "adventure/ZRN_AdventureNoderDungeon.h"
#include "adventure/ZRN_BattleChpterInfo.h"
#include "adventure/ZRN_ChapterXmlData.h"
#include "adventure/ZRN_Dungeon.h"
#include "adventure/ZRN_DungeonData.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "adventure/ZRN_OnekeyNodeSaodang.h"
#include "adventure/ZRN_OnekeyNodeSaodangReward.h"
#include "adventure/ZRN_OnekeySweepData.h"
#include "adventure/ZRN_SupplentmentLayerReset.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "adventure/ZRN_SupplementSystem.h"
#include "adventure/ZRN_SupplentmentLayerMain.h"
#include "player/ZRN_RoleData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "scene/Director.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <optional>

using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace
{
// Walks the tree depth first and adds a node before its children, so the result runs from outer to
// inner and from earlier to later siblings. The root itself counts as a candidate. Matches are
// appended to out, which is not cleared first.
template <class T>
void collect(engine::Node* root, std::vector<T*>& out)
{
    // A null root gives an empty result, so a lookup below a widget that was not found ends as
    // "none" instead of a crash.
    if (!root)
        return;
    // The cast also accepts derived classes: a search for ZRN_OnekeyNodeSaodang finds a
    // ZRN_OnekeyNodeSaodangReward too.
    if (auto* found = dynamic_cast<T*>(root))
        out.push_back(found);
    for (engine::Node* child : root->getChildren())
        collect(child, out);
}

// Returns the first match in the order of collect, or null without one. The pointer holds no
// reference, so a test that still needs the node after removing it from its parent wraps it in a
// RefPtr.
template <class T>
T* firstOf(engine::Node* root)
{
    std::vector<T*> all;
    collect(root, all);
    return all.empty() ? nullptr : all.front();
}

// A null node and a node of another class both end in the marker text, because a dynamic_cast of
// null is null. A missing label therefore fails the comparison with a readable message and does
// not stop the test run.
std::string labelText(engine::Node* node)
{
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : std::string("<no label>");
}

// Compares whole strings, so "5" does not match a label showing "15". Visibility is not looked at:
// a hidden label with the text counts as well.
bool showsText(engine::Node* root, const std::string& text)
{
    std::vector<engine::Label*> labels;
    collect(root, labels);
    return std::any_of(labels.begin(), labels.end(), [&](engine::Label* l) { return l->getString() == text; });
}

// Reads the title of the normal state whatever state the button is in, which is why the chest test
// can check the title of a disabled button.
std::string buttonTitle(engine::Node* node)
{
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    return button ? button->getTitleForState(engine::ControlState::Normal) : std::string("<no button>");
}

// A battle-reward block with coins, experience and one item view per item id.
void round(BodyWriter& body, uint32_t coin, uint32_t exp, const std::vector<uint16_t>& items = {})
{
    // The item count goes ahead of the entries and must equal the number written after it, or the
    // reader would take later fields for items. An entry is the id, a zero and the amount 2, six
    // bytes in all.
    body.u32(coin).u32(exp).u16(0).u32(0).u16(static_cast<uint16_t>(items.size()));
    for (uint16_t item : items)
        body.u16(item).u16(0).u16(2);
    // The tail is written for a round without items as well. Rounds follow each other with no
    // length in front, so a reader finds the next one only by consuming exactly these fields: 22
    // bytes without items, 28 with one.
    body.u16(0).u32(0);
}

// A bonus list of one item.
void bonus(BodyWriter& body, uint16_t item, uint16_t amount)
{
    body.u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(item).u16(0).u16(amount).u16(0);
}

// A successful sweep reply of n rounds (coins 100 + round, one item every third round) and
// the bonus lists of the given items.
GameFrame sweepReply(uint16_t n, const std::vector<uint16_t>& bonusItems = {})
{
    // The round count is written twice, first cut to a byte and then as 16 bits. For 300 rounds
    // the byte holds 300 - 256 = 44, so a reader that took the byte would miss the 300 rounds the
    // tests expect.
    BodyWriter body;
    body.u8(1).u8(static_cast<uint8_t>(n)).u16(n);
    // Rounds count from 0 here: for n = 10 the coins run from 100 to 109, and the items fall on i
    // = 2, 5 and 8, the third, sixth and ninth round shown to the player.
    for (uint16_t i = 0; i < n; ++i)
        round(body, 100u + i, 10, i % 3 == 2 ? std::vector<uint16_t>{1101} : std::vector<uint16_t>{});
    // The number of bonus lists is part of the body even when it is 0, so a reply without bonuses
    // still ends in a readable count.
    body.u16(static_cast<uint16_t>(bonusItems.size()));
    for (uint16_t item : bonusItems)
        bonus(body, item, 1);
    return body.frame(ZRN_FunctionAbsolved::kSweepReply);
}

// The body as a buffer read from its first byte.
struct Body
{
    // Encodes the frame as it goes over the wire and then steps over the header, so the next read
    // gives the first body byte. For a sweep reply that is the status, which the tests read off
    // before they hand the buffer to a parser that starts behind it.
    explicit Body(const GameFrame& frame)
    {
        const zrntest::Bytes wire = frame.encode();
        buffer.setReceivedFrame(wire.data(), wire.size());
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    }
    ZRN_MsgBuffer buffer;
};

class DungeonPopup : public CampaignFixture
{
protected:
    void SetUp() override
    {
        CampaignFixture::SetUp();
        loadSamplePlayer();
    }

    void destroyExtraSingletons() override
    {
        // Singletons live across tests in one process. Without this, templates loaded by one test
        // would still be there for the next and its result would depend on the order of the tests.
        CampaignFixture::destroyExtraSingletons();
        ZRN_ItemTemplateData::destroyInstance();
        ZRN_ShopTemplateData::destroyInstance();
        ZRN_SupplementSystem::destroyInstance();
        ZRN_ItemDataCenter::destroyInstance();
    }

    void TearDown() override
    {
        // Drops the fixture's reference to the record before the base class takes down the rest of
        // the campaign.
        m_record.reset();
        CampaignFixture::TearDown();
    }

    // The sample account as it is: its first dungeon won with three stars.
    zrntest::SamplePlayer campaignPlayer() const override { return zrntest::SamplePlayer::first(); }

    // The chapter id is computed from the dungeon id: for 100104, 100104 / 100000 * 100 gives 100
    // and (100104 / 100) % 1000 gives 1, so the chapter is 101. The id must belong to a configured
    // chapter, since the chapter is used without a check.
    static std::shared_ptr<ZRN_DungeonData> row(uint32_t id)
    {
        return ZRN_AdvantureConfigure::getInstance()->getChapterDataById(id / 100000 * 100 + (id / 100) % 1000)
            ->getDungeonById(id);
    }

    // Sends the value as a frame to the role data instead of writing the field, so the energy
    // changes the way it does when the server reports it. The amount is limited to 16 bits.
    static void setEnergy(uint16_t energy)
    {
        deliver(ZRN_RoleData::getInstance(), BodyWriter().u16(energy).u32(0).frame(10114));
    }

    // The level stays until the next call. The reset test therefore sets VIP 3 again after its
    // table, whose last case leaves VIP 12 behind.
    static void setVip(uint8_t level)
    {
        deliver(ZRN_RoleData::getInstance(), BodyWriter().u8(level).frame(10113));
    }

    // A popup on the main scene over the row, with a record when stars is set; the sweeps
    // its button asks for are kept in m_sweeps.
    ZRN_AbsolvedLayerDungeon* openPopup(const std::shared_ptr<ZRN_DungeonData>& data, std::optional<uint8_t> stars,
                                        uint16_t left = 10, uint8_t resets = 2)
    {
        ZRN_AbsolvedLayerDungeon* popup = ZRN_AbsolvedLayerDungeon::create();
        if (!popup)
            return nullptr;
        popup->setData(data);
        // No stars means no record at all, a dungeon never won, which differs from a record with a
        // low score. left and resets are then unused and the popup falls back on the row's
        // attempts per day.
        if (stars)
        {
            m_record = ZRN_Dungeon::create();
            m_record->setDungeonID(data->getId());
            m_record->setBestScore(*stars);
            m_record->setLeftTimes(left);
            m_record->setDungeonResetTimes(resets);
            popup->setDungeonInfo(m_record.get());
        }
        popup->m_sweepCallback = [this](const ZRN_AbsolvedLayerDungeon::Row&, uint8_t count) { m_sweeps.push_back(count); };
        m_pScene->addChild(popup);
        return popup;
    }

    // The list is searched below the popup, while reset popups and message boxes are searched from
    // the scene. It is null until a successful sweep reply has arrived; a refused sweep leaves it
    // null.
    ZRN_RewardLayerShow* resultList(ZRN_AbsolvedLayerDungeon* popup) const
    {
        return firstOf<ZRN_RewardLayerShow>(popup);
    }

    // The first chapter's map through the stand-in server, with the won dungeon's record.
    ZRN_AdventureLayerChapter* openSampleMap()
    {
        // The steps depend on each other: the battle progress must have arrived before the
        // campaign is entered, and the campaign must be open before its chapter can be. If one of
        // them fails or times out the result is null, so callers assert on it.
        m_pCampaign->onLoading();
        if (!waitUntil([&] { return m_pCampaign->getBattleProgress(1) != nullptr; }) || !enterCampaign())
            return nullptr;
        ZRN_AdventureLayerChapter* map = openChapter(101);
        // The map can exist before its chapter data does. Waiting for the record of dungeon 100101
        // as well makes sure that a click on the node afterwards finds the attempts and stars the
        // tests count on.
        if (!map || !waitUntil([&] { return map->getChapterInfo() && map->getChapterInfo()->queryDungeon(100101); }))
            return nullptr;
        return map;
    }

    ZRN_SupplentmentLayerReset* resetPopup() const { return firstOf<ZRN_SupplentmentLayerReset>(m_pScene); }

    ZRN_LayerDialogMessage* topBox() const
    {
        // Takes the last box and not the first, since later siblings come later in the walk and
        // the newest box is the one a test wants to press.
        std::vector<ZRN_LayerDialogMessage*> boxes;
        collect(m_pScene, boxes);
        return boxes.empty() ? nullptr : boxes.back();
    }

    // Looks through the whole list for an exact match and does not tell which step added the text.
    // The tables of refusals therefore use a different text in each row.
    static bool hasFloating(const std::string& text)
    {
        const std::vector<std::string> messages = PopUps::floatingMessages();
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }

    // Holds the record of the popup opened last with stars, so it outlives openPopup; the next
    // such call replaces it.
    engine::RefPtr<ZRN_Dungeon> m_record;
    // One entry per sweep asked for, in order. Tests that reuse the fixture clear it before a
    // click, so an empty list proves that nothing was requested.
    std::vector<int> m_sweeps;
};

// The count is the smallest of ten, the attempts left and energy / cost in whole rounds: 30 / 6
// gives 5, 11 / 6 gives 1. The energy bound falls away when the cost is 0, which also avoids a
// division by zero, and when the energy does not pay for one round: energy 3 at cost 6 with 4
// attempts still gives 4. Short energy therefore has to be caught before the count is used, as the
// button test below checks.
TEST(SweepCount, EnergyAttemptsAndTenBoundTheRounds)
{
    struct Case
    {
        const char* name;
        // Wider than the other numbers, so that the row with energy 70000 at cost 1 can be
        // written; its 70000 affordable rounds would not fit into 16 bits.
        uint32_t energy;
        uint16_t cost;
        uint16_t left;
        uint16_t count;
    } cases[] = {
        {"ten at most", 86, 6, 10, 10},
        {"by energy", 30, 6, 10, 5},
        {"energy for one round", 11, 6, 10, 1},
        {"by attempts", 86, 6, 3, 3},
        {"energy below the cost leaves the attempts", 3, 6, 4, 4},
        {"energy below the cost, ten at most", 3, 6, 30, 10},
        {"cost 0: the attempts left", 50, 0, 7, 7},
        {"cost 0: ten at most", 50, 0, 30, 10},
        {"cost 0 without attempts", 50, 0, 0, 0},
        {"energy over 16 bits of rounds", 70000, 1, 30, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZRN_AbsolvedLayerDungeon::sweepCount(c.energy, c.cost, c.left), c.count);
    }
}

TEST_F(DungeonPopup, ShowsEnemiesDropsAndRecord)
{
    // The reference keeps the popup alive after it is taken off the scene further down, where its
    // layout is still read as the yardstick for the popup without drops.
    engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(openPopup(row(100104), 3, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(labelText(findByName(popup.get(), "name")), "山贼头目");
    EXPECT_EQ(labelText(findByName(popup.get(), "power")), "2000");
    // Monsters 1 to 4 (1005, 1003, 1004, 1002): the first three in the front slots 3 to 5.
    for (const char* filled : {"enemy3", "enemy4", "enemy5", "enemy0"})
        EXPECT_EQ(findByName(popup.get(), filled)->getChildrenCount(), 1u) << filled;
    // With three monsters in front, the fourth takes slot 0, so these two stay empty.
    for (const char* empty : {"enemy1", "enemy2"})
        EXPECT_EQ(findByName(popup.get(), empty)->getChildrenCount(), 0u) << empty;
    EXPECT_TRUE(findByName(popup.get(), "drops")->isVisible());
    EXPECT_EQ(findByName(popup.get(), "drop1")->getChildrenCount(), 1u);
    EXPECT_EQ(findByName(popup.get(), "drop2")->getChildrenCount(), 0u);
    // The attempts come from the record and the maximum from the row. At 0 attempts the same
    // button that otherwise sweeps turns into the reset button.
    EXPECT_EQ(labelText(findByName(popup.get(), "times")), "0");
    EXPECT_EQ(labelText(findByName(popup.get(), "max_times")), "/3");
    EXPECT_EQ(buttonTitle(findByName(popup.get(), "sweep")), "重置") << "no attempts left";
    for (const char* star : {"star1", "star2", "star3"})
        EXPECT_TRUE(findByName(popup.get(), star)->isVisible()) << star;
    popup->removeFromParent();

    // Without drops the button row rises by the panel's height and the background shrinks.
    const engine::Vec2 buttons = findByName(popup.get(), "buttons")->getPosition();
    // Positions are relative to the parent node, so these values still hold although the popup has
    // already left the scene.
    const engine::Size back = findByName(popup.get(), "back")->getContentSize();
    engine::RefPtr<ZRN_AbsolvedLayerDungeon> bare(openPopup(row(100103), std::nullopt));
    ASSERT_NE(bare, nullptr);
    engine::Node* drops = findByName(bare.get(), "drops");
    EXPECT_FALSE(drops->isVisible());
    // Both values move by the height of the hidden panel: the buttons go up by it and the
    // background loses it, which closes the gap the panel would leave.
    EXPECT_FLOAT_EQ(findByName(bare.get(), "buttons")->getPosition().y, buttons.y + drops->getContentSize().height);
    EXPECT_FLOAT_EQ(findByName(bare.get(), "back")->getContentSize().height,
                    back.height - drops->getContentSize().height);
    EXPECT_EQ(labelText(findByName(bare.get(), "times")), "10") << "without a record: the attempts per day";
    EXPECT_FALSE(findByName(bare.get(), "star1")->isVisible());
}

TEST_F(DungeonPopup, SweepButtonGatesAndCounts)
{
    // Built by hand to get a row with an energy cost of 0. Its maxtimes of 10 matches the "/10"
    // that the box text is expected to show for all cases.
    tinyxml2::XMLDocument doc;
    doc.Parse("<Dungeon ID=\"100105\" Name=\"免费\" costenergy=\"0\" maxtimes=\"10\" dropitems=\"\"/>");
    auto free = std::make_shared<ZRN_DungeonData>();
    ASSERT_TRUE(free->readXmlData(doc.RootElement()));

    struct Case
    {
        const char* name;
        std::shared_ptr<ZRN_DungeonData> data;
        std::optional<uint8_t> stars;
        uint16_t left;
        uint16_t energy;
        const char* floating;     // the refusal, or null
        const char* manyButton;   // the box's first button, or null for no box
        std::vector<int> sweeps;  // the rounds asked for (through the box's first button)
    };
    // A refusal case passes the other gates, so only the named one can stop it: without a record
    // or with two stars there is still 86 energy and 10 attempts. A count of 1 is swept at once
    // without a box; from 2 on the box asks, for example 30 / 6 = 5 rounds. Energy 5 at cost 6
    // gives neither text nor box here, because the energy supplement opens instead.
    const std::vector<Case> cases = {
        {"no record", row(100101), std::nullopt, 10, 86, "该关卡尚未通关", nullptr, {}},
        {"two stars", row(100101), 2, 10, 86, "三星通关才能扫荡", nullptr, {}},
        {"energy below the cost", row(100101), 3, 10, 5, nullptr, nullptr, {}},
        {"energy for exactly one round", row(100101), 3, 10, 11, nullptr, nullptr, {1}},
        {"one attempt left", row(100101), 3, 1, 86, nullptr, nullptr, {1}},
        {"by energy: the box offers what it sends", row(100101), 3, 10, 30, nullptr, "扫荡5次", {5}},
        {"ten at most", row(100101), 3, 10, 86, nullptr, "扫荡10次", {10}},
        {"cost 0: the attempts left", free, 3, 7, 0, nullptr, "扫荡7次", {7}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sweeps.clear();
        setEnergy(c.energy);
        engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(openPopup(c.data, c.stars, c.left));
        ASSERT_NE(popup, nullptr);
        popup->onSweepClicked(nullptr, engine::ControlEvent::TouchUpInside);
        if (c.floating)
        {
            EXPECT_TRUE(hasFloating(c.floating));
        }
        ZRN_LayerDialogMessage* box = topBox();
        if (c.manyButton)
        {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(labelText(box->getTitleLabel()), "扫荡");
            EXPECT_EQ(PopUps::messageBoxes().back().text,
                      std::string("今日剩余挑战次数: ") + std::to_string(c.left) + "/10, 请选择扫荡次数");
            EXPECT_EQ(buttonTitle(box->getLeftButton()), c.manyButton);
            EXPECT_EQ(buttonTitle(box->getRightButton()), "扫荡1次");
            // Confirming stands for the left button, the one with the larger count. The sweep is
            // recorded only now, which is why m_sweeps is compared after this step.
            box->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
        }
        else
            EXPECT_EQ(box, nullptr);
        EXPECT_EQ(m_sweeps, c.sweeps);
        popup->removeFromParent();
        runFrames(2);
        // Each pass removes one box until none is left. A box that stayed on the scene would be
        // found by topBox in the next case, which may expect none.
        while (ZRN_LayerDialogMessage* left = topBox())
            left->removeFromParent();
    }
}

// Short of energy for one round or one fight: the energy supplement opens, nothing is sent.
TEST_F(DungeonPopup, EnergyShortOpensTheEnergySupplement)
{
    ZRN_ShopTemplateData::getInstance()->load();
    // One round or fight of this dungeon costs 6, so 5 is just too little for both.
    setEnergy(5);
    engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(openPopup(row(100101), 3, 10));
    ASSERT_NE(popup, nullptr);
    popup->onSweepClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_NE(firstOf<ZRN_SupplentmentLayerMain>(popup.get()), nullptr) << "from the sweep";
    EXPECT_TRUE(m_sweeps.empty());
    // The supplement was opened below the popup and leaves the scene together with it.
    popup->removeFromParent();

    ZRN_AdventureLayerChapter* map = openSampleMap();
    ASSERT_NE(map, nullptr);
    map->onDungeonChanllenge(row(100101));
    EXPECT_NE(firstOf<ZRN_SupplentmentLayerMain>(map), nullptr) << "from the challenge";
    EXPECT_FALSE(PopUps::hasLoading()) << "no fight requested";

    // The server refusing a fight for energy (result 3) opens it as well, with no text.
    while (ZRN_SupplentmentLayerMain* open = firstOf<ZRN_SupplentmentLayerMain>(map))
        open->removeFromParent();
    // With enough energy the map's own check passes, so only the reply can open the supplement
    // now. The ones opened before had to go first, or the search would find an old one and prove
    // nothing.
    setEnergy(100);
    // Counted before the refusal, so that an additional floating text would show up as a
    // difference.
    const size_t texts = PopUps::floatingMessages().size();
    map->onDungeonChanllenge(row(100101));
    deliver(map, BodyWriter().u8(3).frame(ZRN_FunctionAbsolved::kFightReply));
    EXPECT_NE(firstOf<ZRN_SupplentmentLayerMain>(map), nullptr) << "from the fight reply";
    EXPECT_EQ(PopUps::floatingMessages().size(), texts);
}

// The price index is the number of resets already used, that is the allowed ones minus those left.
// At VIP 3 with 2 left it is 0 and costs 20, with 1 left it is 1 and costs 50. At VIP 12 it is 8 -
// 1 = 7, past the three prices, so the last one, 100, applies. Level 13 has no row and allows 0,
// and the price stays at the first.
TEST_F(DungeonPopup, ResetAsksThePriceOfTheNextResetByVipLevel)
{
    // Prices 20, 50, 100; VIP 3 allows 2 resets a day, VIP 12 8, level 13 has no row.
    deliver(m_pCampaign, zrntest::SampleCampaign::resetCosts());
    struct Case
    {
        const char* name;
        uint8_t vip;
        uint8_t resetsLeft;
        // When both this and box are null, the reset popup is still expected, but with a button
        // that leads to recharging instead of a price.
        const char* price;  // the reset popup's cost text, or null
        const char* box;    // the box's title instead, or null
    };
    const Case cases[] = {
        {"first reset", 3, 2, "20重置副本?", nullptr},
        {"second reset", 3, 1, "50重置副本?", nullptr},
        {"beyond the price list: its last price", 12, 1, "100重置副本?", nullptr},
        {"no VIP row allows none: the first price", 13, 1, "20重置副本?", nullptr},
        {"none left, a higher VIP allows more", 3, 0, nullptr, nullptr},
        {"none left at the top VIP", 12, 0, nullptr, "次数不足"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        setVip(c.vip);
        // Zero attempts left is what makes the sweep button ask for a reset; with attempts left
        // the same click would start a sweep.
        engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(openPopup(row(100101), 3, 0, c.resetsLeft));
        ASSERT_NE(popup, nullptr);
        popup->onSweepClicked(nullptr, engine::ControlEvent::TouchUpInside);
        ZRN_SupplentmentLayerReset* reset = resetPopup();
        if (c.box)
        {
            EXPECT_EQ(reset, nullptr);
            ASSERT_FALSE(PopUps::messageBoxes().empty());
            EXPECT_EQ(PopUps::messageBoxes().back().title, c.box);
            EXPECT_EQ(PopUps::messageBoxes().back().text, "您的重置次数已不足明天再来看看吧");
            topBox()->removeFromParent();
        }
        else
        {
            ASSERT_NE(reset, nullptr);
            EXPECT_EQ(labelText(findByName(reset, "title")), "副本重置");
            // These are the resets left for the day, not the attempts of the dungeon, which are 0
            // in all these cases.
            EXPECT_EQ(reset->getLeftTimes(), c.resetsLeft);
            if (c.price)
            {
                EXPECT_EQ(labelText(findByName(reset, "des1")), "是否花费");
                EXPECT_EQ(labelText(findByName(reset, "des2")), c.price);
                EXPECT_EQ(buttonTitle(findByName(reset, "sure")), "确定");
            }
            else
                EXPECT_EQ(buttonTitle(findByName(reset, "cancel")), "去充值");
            // resetPopup returns the first match in the scene, so a popup left here would be read
            // again in the next case.
            reset->removeFromParent();
        }
        popup->removeFromParent();
    }

    // Confirmed: the request for the dungeon, which the stand-in refuses while attempts are left.
    setVip(3);
    engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(openPopup(row(100101), 3, 0, 2));
    popup->onSweepClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_NE(resetPopup(), nullptr);
    resetPopup()->onSureClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(PopUps::hasLoading());
    const std::optional<GameFrame> sent = m_server.waitForFrame(ZRN_FunctionAbsolved::kResetRequest, std::chrono::seconds(10));
    ASSERT_TRUE(sent.has_value());
    // Only the bodies are compared, so the message number of the expected frame does not matter
    // and is left at 0. The request holds nothing but the dungeon id.
    EXPECT_EQ(sent->body, BodyWriter().u32(100101).frame(0).body);
    EXPECT_TRUE(waitUntil([&] { return hasFloating("关卡次数还没用完"); }));
    EXPECT_FALSE(PopUps::hasLoading());
}

TEST_F(DungeonPopup, SweepRepliesListTheirRoundsNewestFirst)
{
    setEnergy(86);
    struct Case
    {
        const char* name;
        uint16_t rounds;
        uint16_t leftAfter;
        const char* complete;  // the single button, or null for the two buttons
    };
    // The attempts left decide the buttons at the end: none offers the reset, one offers a single
    // sweep, more offer two buttons. The record already holds the number after the sweep, because
    // a reply delivered by hand does not lower it.
    const Case cases[] = {
        {"one round", 1, 9, nullptr},
        {"ten rounds", 10, 0, "重置"},
        {"300 rounds: the count is 16 bits", 300, 1, "扫荡1次"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(openPopup(row(100101), 3, c.leftAfter));
        ASSERT_NE(popup, nullptr);
        deliver(popup.get(), sweepReply(c.rounds, {1201, 1201, 1101}));
        ASSERT_EQ(popup->getSweepRounds().size(), c.rounds);
        ZRN_RewardLayerShow* list = resultList(popup.get());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(buttonTitle(list->getBtnComplate()), "扫荡中");
        EXPECT_EQ(popup->numberOfCellsInTableView(nullptr), c.rounds);
        // Cell 0 is the last round.
        engine::RefPtr<engine::TableViewCell> cell(popup->tableCellAtIndex(list->getTableView(), 0));
        // The search works for both kinds of row. Among these cases only the 300th round carries
        // an item, since 299 % 3 is 2. Its title counts from 1 while its coins count from 0, so it
        // shows round 300 with 100 + 299 = 399 coins.
        auto* newest = firstOf<ZRN_OnekeyNodeSaodang>(cell.get());
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(labelText(findByName(newest, "title")), "扫荡第" + std::to_string(c.rounds) + "次");
        EXPECT_EQ(labelText(findByName(newest, "money")), std::to_string(100 + c.rounds - 1));

        // Ends the running display at once, so the test need not wait for the rounds. The button
        // shows that the sweep is running until then, and the final text and buttons appear only
        // afterwards.
        list->finish();
        EXPECT_TRUE(list->getLabelContent()->isVisible());
        EXPECT_EQ(list->getLabelContent()->getString(), "扫荡已完成");
        if (c.complete)
            EXPECT_EQ(buttonTitle(list->getBtnComplate()), c.complete);
        else
        {
            // 86 energy / 6 = 14 rounds, 9 attempts left.
            EXPECT_EQ(buttonTitle(findByName(list, "btn_left")), "扫荡9次");
            EXPECT_EQ(buttonTitle(findByName(list, "btn_right")), "扫荡1次");
            // Emptied right before the click, so the comparison below sees this one request and
            // nothing from an earlier case.
            m_sweeps.clear();
            list->onLeftClicked(nullptr, engine::ControlEvent::TouchUpInside);
            EXPECT_EQ(m_sweeps, std::vector<int>{9}) << "the left button sends the count it shows";
        }
        // The merged bonus rewards after the rounds.
        auto* more = firstOf<ZRN_LayerIconRewardMore>(m_pScene);
        ASSERT_NE(more, nullptr);
        EXPECT_TRUE(showsText(more, "天降奇遇"));
        // The window hangs on the scene and not on the popup, so removing the popup alone would
        // leave it for the next case to find.
        more->removeFromParent();
        popup->removeFromParent();
    }
}

TEST_F(DungeonPopup, SweepAndResetRefusalsShowTheirTexts)
{
    struct Case
    {
        int number;
        uint8_t status;
        const char* text;
    };
    // The same status means different things in the two replies: 2 is short energy for a sweep but
    // used-up resets for a reset. The row therefore needs the message number as well as the
    // status.
    const Case cases[] = {
        {ZRN_FunctionAbsolved::kSweepReply, 2, "体力不足"},
        {ZRN_FunctionAbsolved::kSweepReply, 3, "扫荡次数不足"},
        {ZRN_FunctionAbsolved::kSweepReply, 4, "该关卡没完成3星通关"},
        {ZRN_FunctionAbsolved::kSweepReply, 5, "该关卡未解锁"},
        {ZRN_FunctionAbsolved::kSweepReply, 6, "等级不足"},
        {ZRN_FunctionAbsolved::kSweepReply, 7, "VIP等级不足"},
        {ZRN_FunctionAbsolved::kResetReply, 2, "重置次数已使用完"},
        {ZRN_FunctionAbsolved::kResetReply, 3, "关卡次数还没用完"},
        {ZRN_FunctionAbsolved::kResetReply, 4, "关卡未开放"},
        {ZRN_FunctionAbsolved::kResetReply, 5, "此类型副本未开启"},
    };
    engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(openPopup(row(100101), 3, 0));
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A refusal consists of the status byte alone, so the popup must not read any rounds after
        // it.
        deliver(popup.get(), BodyWriter().u8(c.status).frame(static_cast<uint16_t>(c.number)));
        EXPECT_TRUE(hasFloating(c.text));
        EXPECT_EQ(resultList(popup.get()), nullptr) << "no result list";
    }

    // Gold short: the box leads to the pay shop.
    deliver(popup.get(), BodyWriter().u8(6).frame(ZRN_FunctionAbsolved::kResetReply));
    ASSERT_FALSE(PopUps::messageBoxes().empty());
    EXPECT_EQ(PopUps::messageBoxes().back().title, "元宝不足");
    EXPECT_EQ(PopUps::messageBoxes().back().text, "重置元宝不足，是否进行重置?");
    // Here the left button cancels, unlike in the sweep box, where the left one starts the larger
    // sweep.
    EXPECT_EQ(buttonTitle(topBox()->getLeftButton()), "取消");
    EXPECT_EQ(buttonTitle(topBox()->getRightButton()), "确定");
}

// The sample account sweeps its three-star dungeon through the stand-in server to the end of
// its attempts, then resets it.
TEST_F(DungeonPopup, SweepsAClearedDungeonAndResetsItThroughTheServer)
{
    ZRN_AdventureLayerChapter* map = openSampleMap();
    ASSERT_NE(map, nullptr);
    // Tag 0 is the node of the chapter's first dungeon; the request checked below confirms it by
    // carrying id 100101.
    auto* node = dynamic_cast<ZRN_AdventureNoderDungeon*>(map->getMapContainer()->getChildByTag(0));
    ASSERT_NE(node, nullptr);
    node->onDungeonClicked(nullptr);
    engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(firstOf<ZRN_AbsolvedLayerDungeon>(map));
    ASSERT_NE(popup, nullptr);

    // 86 energy, 6 a round, 10 attempts: the box offers ten rounds.
    popup->onSweepClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_NE(topBox(), nullptr);
    // 86 / 6 allows 14 rounds, so the ten attempts and the limit of ten decide.
    EXPECT_EQ(buttonTitle(topBox()->getLeftButton()), "扫荡10次");
    topBox()->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
    const std::optional<GameFrame> sent = m_server.waitForFrame(ZRN_FunctionAbsolved::kSweepRequest, std::chrono::seconds(10));
    ASSERT_TRUE(sent.has_value());
    // Dungeon id and then the number of rounds in 16 bits, although the popup's callback passes
    // the count as a byte.
    EXPECT_EQ(sent->body, BodyWriter().u32(100101).u16(10).frame(0).body);
    ASSERT_TRUE(waitUntil([&] { return resultList(popup.get()) != nullptr; }));
    EXPECT_EQ(popup->getSweepRounds().size(), 10u);
    EXPECT_EQ(map->getChapterInfo()->queryDungeon(100101)->getLeftTimes(), 0u);
    EXPECT_EQ(m_campaign->dungeon(100101)->leftTimes, 0u);
    EXPECT_EQ(m_campaign->energySpent(), 60u);
    EXPECT_EQ(m_campaign->coinGained(), 3000u) << "ten rounds of 300 coins";
    EXPECT_EQ(m_campaign->expGained(), 600u);
    // The new energy, 86 - 60 = 26, comes in a message of its own and may arrive after the sweep
    // reply, so it is waited for separately.
    EXPECT_TRUE(waitUntil([] { return ZRN_RoleData::getInstance()->getEnergy() == 26; })) << "the energy push";
    EXPECT_EQ(labelText(findByName(popup.get(), "times")), "0");

    // The result list's "重置": the first reset of VIP 3 costs 20 gold.
    ZRN_RewardLayerShow* list = resultList(popup.get());
    list->finish();
    ASSERT_EQ(buttonTitle(list->getBtnComplate()), "重置");
    list->onOkClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return resetPopup() != nullptr; }));
    EXPECT_EQ(labelText(findByName(resetPopup(), "des2")), "20重置副本?");
    resetPopup()->onSureClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // Waits twice because the server changes first: its attempts go back to 10 before the client
    // has read the reply and updated the label. Checking the label right after the first wait
    // could still find "0".
    ASSERT_TRUE(waitUntil([&] { return m_campaign->dungeon(100101)->leftTimes == 10; }));
    ASSERT_TRUE(waitUntil([&] { return labelText(findByName(popup.get(), "times")) == "10"; }));
    // VIP 3 allows 2 resets a day and one is now used.
    EXPECT_EQ(map->getChapterInfo()->queryDungeon(100101)->getDungeonResetTimes(), 1u);
    EXPECT_EQ(m_campaign->goldSpent(), 20u);
    EXPECT_EQ(buttonTitle(findByName(popup.get(), "sweep")), "扫荡");
}

TEST_F(DungeonPopup, SweepDataReadsEveryRoundAndMergesTheBonusLists)
{
    {
        SCOPED_TRACE("no bonus lists");
        ZRN_OnekeySweepData data;
        Body body(sweepReply(3));
        uint8_t status = 0;
        // The status is not part of what readMsgBuffer reads. Left in the buffer, it would shift
        // the fields behind it by one byte.
        ASSERT_TRUE(body.buffer.readU8(status));
        EXPECT_TRUE(data.readMsgBuffer(body.buffer));
        EXPECT_EQ(data.getRewardLength(), 3u);
        EXPECT_EQ(data.getRounds().size(), 3u);
        EXPECT_TRUE(data.getBonus().empty());
    }
    {
        SCOPED_TRACE("300 rounds and the same item in two lists");
        ZRN_OnekeySweepData data;
        Body body(sweepReply(300, {1201, 1101, 1201}));
        uint8_t status = 0;
        ASSERT_TRUE(body.buffer.readU8(status));
        EXPECT_TRUE(data.readMsgBuffer(body.buffer));
        EXPECT_EQ(data.getRounds().size(), 300u);
        // Each list holds coins, experience, gold, reputation (all 0) and its item.
        std::map<uint16_t, uint32_t> items;
        // The sums of coins, experience, gold and reputation are entries too, but with count 0.
        // Skipping them leaves just the items, keyed by id: two lists with one 1201 each give 2.
        for (const ZRN_RewardData* reward : data.getBonus())
            if (reward->getCount() > 0)
                items[reward->getValue()] = reward->getCount();
        EXPECT_EQ(items, (std::map<uint16_t, uint32_t>{{1101, 1}, {1201, 2}}));
        // Four sums and two different items make 6. Unmerged, three lists of five entries would
        // make 15.
        EXPECT_EQ(data.getBonus().size(), 6u) << "one entry per reward, the same item merged";
        engine::RefVector<ZRN_RewardInfo> rounds;
        data.getRewardData(rounds);
        EXPECT_EQ(rounds.size(), 300u);
        // Index 2 is the first round that sweepReply gives an item; index 0 has only coins and
        // experience.
        EXPECT_TRUE(rounds.at(2)->getHasIconReward());
        EXPECT_FALSE(rounds.at(0)->getHasIconReward());
    }
    {
        SCOPED_TRACE("cut inside the rounds");
        BodyWriter body;
        // The count announces two rounds but only one follows, so the data runs out while the
        // second is being read. The call reports failure, yet the second round already stands in
        // the list.
        body.u8(1).u8(2).u16(2);
        round(body, 1, 1);
        ZRN_OnekeySweepData data;
        Body buffer(body.frame(ZRN_FunctionAbsolved::kSweepReply));
        uint8_t status = 0;
        ASSERT_TRUE(buffer.buffer.readU8(status));
        EXPECT_FALSE(data.readMsgBuffer(buffer.buffer));
        EXPECT_EQ(data.getRounds().size(), 2u) << "the cut round is kept with what it had";
    }
}

TEST_F(DungeonPopup, RoundRowsShowCoinsExperienceAndFourIcons)
{
    BodyWriter body;
    // Five items for a row with four slots: the first four get an icon each and the fifth has no
    // place. The coins are 0 here and the experience is 0 in the next round, so each row has one
    // label it must leave alone.
    round(body, 0, 40, {1101, 1201, 1301, 1401, 1501});
    round(body, 250, 0);
    Body buffer(body.frame(0));
    engine::RefPtr<ZRN_RewardInfo> icons(ZRN_RewardInfo::create());
    engine::RefPtr<ZRN_RewardInfo> plain(ZRN_RewardInfo::create());
    // Both rounds come from the same buffer, so the second read is right only if the first
    // consumed its round completely, including the item that is not shown and the tail.
    ASSERT_TRUE(icons->readMsgBufferReward(buffer.buffer));
    ASSERT_TRUE(plain->readMsgBufferReward(buffer.buffer));

    // A label a round has nothing for keeps the text it had (marked here to tell it from "0").
    auto mark = [](engine::Node* row, const char* name) {
        if (auto* label = dynamic_cast<engine::Label*>(findByName(row, name)))
            label->setString("layout");
    };
    // Held through the base class, as a caller that treats both kinds of row alike would do. The
    // round number for the title is passed to setData and is not part of the reward data.
    engine::RefPtr<ZRN_OnekeyNodeSaodang> many(ZRN_OnekeyNodeSaodangReward::create());
    mark(many.get(), "money");
    many->setData(icons.get(), 3);
    EXPECT_EQ(labelText(findByName(many.get(), "title")), "扫荡第3次");
    EXPECT_EQ(labelText(findByName(many.get(), "money")), "layout") << "no coins: the layout's text";
    EXPECT_EQ(labelText(findByName(many.get(), "exp")), "40");
    for (const char* slot : {"reward1", "reward2", "reward3", "reward4"})
        EXPECT_EQ(findByName(many.get(), slot)->getChildrenCount(), 1u) << slot;

    engine::RefPtr<ZRN_OnekeyNodeSaodang> row(ZRN_OnekeyNodeSaodang::create());
    EXPECT_EQ(labelText(findByName(row.get(), "exp")), "0") << "the layout's own text";
    mark(row.get(), "exp");
    row->setData(plain.get(), 1);
    EXPECT_EQ(labelText(findByName(row.get(), "money")), "250");
    EXPECT_EQ(labelText(findByName(row.get(), "exp")), "layout");
    EXPECT_EQ(findByName(row.get(), "reward1")->getChildrenCount(), 0u);
    EXPECT_GT(ZRN_OnekeyNodeSaodangReward::getNodeSize().height, ZRN_OnekeyNodeSaodang::getNodeSize().height);
}

// Reads a chest from a piece of XML whose root is the rewards element. The document is destroyed
// on return, so the reward may rely only on what readXmlData has taken from it by then.
std::shared_ptr<ZRN_ChapterReward> chest(const char* xml)
{
    tinyxml2::XMLDocument doc;
    doc.Parse(xml);
    auto reward = makeSharedXmlData<ZRN_ChapterReward>();
    reward->readXmlData(doc.RootElement());
    return reward;
}

TEST_F(DungeonPopup, StarChestNamesItsThresholdAndClaimsOnlyWhenClaimable)
{
    struct Case
    {
        const char* name;
        uint16_t stars;
        uint8_t state;
        const char* title;
        const char* description;
        const char* button;
    };
    // The threshold picks the name: up to 10 copper, 11 to 20 silver, 21 to 30 gold, and beyond
    // that the layout's name with a full sentence as description. The button depends on the state
    // alone: 1 is not reached, 2 can be claimed, and other values such as 3 or 7 count as claimed.
    // Only state 2 enables it.
    const Case cases[] = {
        {"not reached, copper up to 10", 10, 1, "铜宝箱", "10", "不可领取"},
        {"claimable, silver from 11", 11, 2, "银宝箱", "11", "领取奖励"},
        {"silver up to 20", 20, 2, "银宝箱", "20", "领取奖励"},
        {"claimed, gold up to 30", 30, 3, "金宝箱", "30", "已领取"},
        {"any other state is claimed", 21, 7, "金宝箱", "21", "已领取"},
        {"above 30: the layout's name and the sentence", 31, 2, "宝箱", "达到31星可领取", "领取奖励"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string xml = "<rewards stars=\"" + std::to_string(c.stars) + "\"><reward id=\"1101\" type=\"1\" value=\"2\"/></rewards>";
        engine::RefPtr<ZRN_AbsolvedLayerPerfectRewad> popup(ZRN_AbsolvedLayerPerfectRewad::create());
        ASSERT_NE(popup, nullptr);
        popup->setChapterData(chest(xml.c_str()), c.state);
        EXPECT_EQ(labelText(findByName(popup.get(), "title")), c.title);
        EXPECT_EQ(labelText(findByName(popup.get(), "description")), c.description);
        auto* give = dynamic_cast<engine::ControlButton*>(findByName(popup.get(), "give"));
        ASSERT_NE(give, nullptr);
        EXPECT_EQ(buttonTitle(give), c.button);
        EXPECT_EQ(give->isEnabled(), c.state == 2);
    }

    // Rewards in a row, equipment without an amount; an empty chest leaves the row empty.
    ZRN_ItemTemplateData::getInstance()->load();
    engine::RefPtr<ZRN_AbsolvedLayerPerfectRewad> two(ZRN_AbsolvedLayerPerfectRewad::create());
    two->setChapterData(chest("<rewards stars=\"3\"><reward id=\"1101\" type=\"1\" value=\"5\"/>"
                              "<reward id=\"101\" type=\"1\" value=\"1\"/></rewards>"),
                        2);
    ASSERT_NE(two->getScrollView()->getContainer(), nullptr);
    EXPECT_EQ(two->getScrollView()->getContainer()->getChildrenCount(), 2u);
    EXPECT_TRUE(showsText(two->getScrollView()->getContainer(), "5"));
    // This reward has the value 1, so a missing "1" below its node shows that the amount was left
    // out on purpose. Only the second child is searched, as the first one does show its amount.
    EXPECT_FALSE(showsText(two->getScrollView()->getContainer()->getChildren().at(1), "1")) << "equipment";
    engine::RefPtr<ZRN_AbsolvedLayerPerfectRewad> empty(ZRN_AbsolvedLayerPerfectRewad::create());
    // Remembered before the data is set, to show that an empty chest does not swap the container.
    // It may be null, which the child count below allows for.
    engine::Node* before = empty->getScrollView()->getContainer();
    empty->setChapterData(chest("<rewards stars=\"3\"/>"), 2);
    EXPECT_EQ(empty->getScrollView()->getContainer(), before);
    EXPECT_EQ(before ? before->getChildrenCount() : 0u, 0u);
}

// The sample account's first chest (3 stars) from the map: the popup slides out of the chest,
// the claim goes to the stand-in server and the chest counts as claimed there.
TEST_F(DungeonPopup, StarChestSlidesOutOfTheChestAndClaimsThroughTheServer)
{
    ZRN_AdventureLayerChapter* map = openSampleMap();
    ASSERT_NE(map, nullptr);
    engine::Node* box = findByName(map, "chest1");
    ASSERT_NE(box, nullptr);
    // The chest's position is relative to its own parent and the popup's to another node, so both
    // are compared in world coordinates.
    const engine::Vec2 at = box->getParent()->convertToWorldSpace(box->getPosition());

    // Closed: back to the chest, then gone.
    map->onRewardBoxClicked(box);
    // Closing removes the popup from the map, and the reference keeps it alive so that its parent
    // and last position can still be read.
    engine::RefPtr<ZRN_AbsolvedLayerPerfectRewad> popup(firstOf<ZRN_AbsolvedLayerPerfectRewad>(map));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getState(), 2);
    // Checked before another frame has run, while the slide still stands at its starting point.
    EXPECT_EQ(popup->getParent()->convertToWorldSpace(popup->getPosition()), at) << "opens on the chest";
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 middle(screen.width / 2, screen.height / 2);
    ASSERT_TRUE(waitUntil([&] { return popup->getParent()->convertToWorldSpace(popup->getPosition()) == middle; }));
    popup->onCloseClick(nullptr);
    // Closing first plays the slide back and only then removes the popup, so the missing parent
    // marks the end of the movement.
    ASSERT_TRUE(waitUntil([&] { return popup->getParent() == nullptr; }));
    EXPECT_EQ(popup->getPosition(), map->convertToNodeSpace(at)) << "slid back to the chest";

    map->onRewardBoxClicked(box);
    // The closed popup is no longer below the map, so the search finds the one just opened.
    popup = firstOf<ZRN_AbsolvedLayerPerfectRewad>(map);
    ASSERT_NE(popup, nullptr);
    popup->onCommitClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(popup->getParent(), nullptr) << "closes at once";
    const std::optional<GameFrame> sent = m_server.waitForFrame(ZRN_FunctionAbsolved::kChestRequest, std::chrono::seconds(10));
    ASSERT_TRUE(sent.has_value());
    // The chest is named by its chapter, 101, and its star threshold, 3, not by its position on
    // the map.
    EXPECT_EQ(sent->body, BodyWriter().u32(101).u8(3).frame(0).body);
    // The claim of the first chest sets the lowest bit on the server. The client's text and its
    // own mark follow with the reply, hence the separate wait before the map is checked.
    ASSERT_TRUE(waitUntil([&] { return m_campaign->chestBits(101) == 1; }));
    ASSERT_TRUE(waitUntil([&] { return hasFloating("成功"); }));
    EXPECT_EQ(map->getChapterInfo()->getbPerfectRewarded(), 1) << "the map marks the chest claimed";
}

// The round-by-round sweep window: a round a second, sums, merged icons, and the end's reason.
TEST_F(DungeonPopup, SweepWindowShowsARoundASecondAndWhyItStopped)
{
    struct Case
    {
        const char* name;
        uint16_t leftTimes;
        uint16_t energy;
        const char* over;
    };
    // Used-up attempts are the reason with 86 energy to spare. With attempts left, energy 5
    // against a cost of 6 is the reason. When neither applies, the general text is shown.
    const Case cases[] = {
        {"no attempts left", 0, 86, "此关卡已达到今日挑战上限"},
        {"energy short before ten rounds", 4, 5, "体力不足，扫荡结束"},
        {"stopped for no reason known", 4, 86, "扫荡完成"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        setEnergy(c.energy);
        engine::RefPtr<ZRN_AbsolvedLayerSweep> window(ZRN_AbsolvedLayerSweep::create());
        ASSERT_NE(window, nullptr);
        m_pScene->addChild(window.get());
        window->setDungeonData(row(100101), c.leftTimes);
        EXPECT_EQ(labelText(findByName(window.get(), "name")), "山门");
        // Rounds of 100, 101 and 102 coins; the third brings item 1101 twice.
        Body body(sweepReply(3, {1201}));
        uint8_t status = 0;
        ASSERT_TRUE(body.buffer.readU8(status));
        window->RecvBattleDungeonRaids(&body.buffer);
        // The reply only stores the rounds; they are added one by one as time passes, and no frame
        // has run since the call.
        EXPECT_EQ(labelText(findByName(window.get(), "process")), "0/0") << "nothing before the first second";
        ASSERT_TRUE(waitUntil([&] { return labelText(findByName(window.get(), "process")) == "3/3"; }));
        // The sums cover all rounds shown so far: 100 + 101 + 102 coins and 3 * 10 experience.
        EXPECT_EQ(labelText(findByName(window.get(), "coin")), "303");
        EXPECT_EQ(labelText(findByName(window.get(), "exp")), "30");
        ASSERT_EQ(window->getShownRewards().size(), 1u);
        EXPECT_EQ(window->getShownRewards().at(0)->getCount(), 2u);
        // The end panel may appear later than the last round, so it gets its own wait before the
        // reason is read.
        ASSERT_TRUE(waitUntil([&] { return findByName(window.get(), "end")->isVisible(); }));
        EXPECT_EQ(labelText(findByName(window.get(), "over")), c.over);
        auto* more = firstOf<ZRN_LayerIconRewardMore>(m_pScene);
        ASSERT_NE(more, nullptr) << "the bonus rewards";
        EXPECT_TRUE(showsText(more, "天降奇遇"));
        more->removeFromParent();
        window->onOverClick(nullptr);
        EXPECT_EQ(window->getParent(), nullptr);
    }
}
} // namespace
