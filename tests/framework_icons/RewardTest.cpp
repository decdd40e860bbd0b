/*
 * Checks the scrolling reward show, the icon containers and the reward popup by calling their
 * methods directly and reading back offsets, sizes, positions and callback counts. The show tests
 * build a table from placeholder rows whose source and completion counter live in the fixture,
 * then advance it by ticks, taps, button handlers or the running scene. The grid and popup tests
 * feed in reward records or bare nodes and compare the layout with sums worked out by hand.
 * Colours and sounds come through small local classes installed for one test and uninstalled at
 * its end.
 */
#include "IconsFixture.h"
#include "TouchCounter.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LabelColorSource.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "framework/windows/ZRN_LayerIconUnitContainerEx.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "framework/windows/ZRN_SoundEffectSink.h"
#include "framework/windows/ZRN_TableViewDataSource.h"

#include "base/RefArray.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// A row carries no data. Its size comes from the unit size set on the source, so tests shape the
// table through makeShow alone.
class Row : public Ref
{
public:
    static Row* make()
    {
        // The creating reference is handed to the autorelease pool, so a row lives on only while
        // something else, here m_rows, holds it.
        auto* row = new Row();
        row->autorelease();
        return row;
    }
};

// Light-background text colour i is (i, i, i).
class IndexColors : public ZRN_LabelColorSource
{
public:
    Color4B getCorlorByLightBGItem(uint16_t) const override { return Color4B(0, 0, 0, 255); }
    Color4B getCorlorByDeepBGItem(uint16_t) const override { return Color4B(0, 0, 0, 255); }
    Color4B getCorlorByLightBGText(uint16_t index) const override
    {
        // The channels are one above the index, so index 2 reads back as 3. Index 0 gives 1 and
        // stays distinct from the black that the other getters return.
        const auto i = static_cast<uint8_t>(index + 1);
        return Color4B(i, i, i, 255);
    }
    Color4B getCorlorByDeepBGText(uint16_t) const override { return Color4B(0, 0, 0, 255); }
    Color4B getCorlorByOutLine(uint16_t) const override { return Color4B(0, 0, 0, 255); }
};

// Keeps the ids in playing order, repeats included, so comparing the whole vector also catches a
// sound played twice.
class RecordingSounds : public ZRN_SoundEffectSink
{
public:
    void playSound(int id) override { played.push_back(id); }
    std::vector<int> played;
};

// Owns the rows, their source and the completion count for a show under test. Call makeShow once
// per test: a second call would add to the rows already there and destroy the source given to the
// first show.
class RewardShowTest : public IconsFixture
{
protected:
    // A show of `rows` rows of `rowHeight` points over a table area of 400 points.
    ZRN_RewardLayerShow* makeShow(int rows, float rowHeight)
    {
        for (int i = 0; i < rows; ++i)
            m_rows.pushBack(Row::make());
        m_source = std::make_unique<ZRN_TableViewDataSource<Row>>(m_rows);
        m_source->setUnitSize(Size(560.f, rowHeight));
        ZRN_RewardLayerShow* show = ZRN_RewardLayerShow::create();
        // The show gets a plain pointer; m_source in the fixture keeps the ownership.
        show->setDataSource(m_source.get());
        show->setComplateCallBack([this](ZRN_RewardLayerShow*) { ++m_completions; });
        return show;
    }
    void TearDown() override
    {
        // Lets go of the rows before the base teardown runs. The source stays until the fixture
        // object itself is destroyed.
        m_rows.clear();
        IconsFixture::TearDown();
    }

    RefVector<Row> m_rows;
    // Built over m_rows and declared after it, so it is destroyed first.
    std::unique_ptr<ZRN_TableViewDataSource<Row>> m_source;
    int m_completions = 0;
};
} // namespace

// Twelve rows of 100 make 1200 points of content in a view of 400, so the offset starts at 400 -
// 1200 = -800 and eight steps of 100 bring it to 0.
TEST_F(RewardShowTest, TwelveRowsOfAHundredScrollDownARowPerTickAndCompleteAfterEight)
{
    ZRN_RewardLayerShow* show = makeShow(12, 100.f);
    ASSERT_FLOAT_EQ(show->getTableView()->getViewSize().height, 400.f);
    EXPECT_FLOAT_EQ(show->getCurrentOffset(), -800.f);
    // Seven ticks: -800 + 7 * 100 = -100, one row short of the end.
    for (int tick = 1; tick < 8; ++tick)
        show->updateTime(0.1f);
    EXPECT_FALSE(show->isFinished());
    EXPECT_FLOAT_EQ(show->getTableView()->getContentOffset().y, -100.f);
    show->updateTime(0.1f);
    EXPECT_TRUE(show->isFinished());
    EXPECT_FLOAT_EQ(show->getTableView()->getContentOffset().y, 0.f);
    EXPECT_EQ(m_completions, 1);
    // Finishing a show that has already ended must not report completion again.
    show->finish();
    EXPECT_EQ(m_completions, 1);
}

// Nothing here calls updateTime: being on the running scene has to be enough to drive the show to
// offset 0.
TEST_F(RewardShowTest, OnTheSceneTheShowRunsByItselfUntilItsEnd)
{
    ZRN_RewardLayerShow* show = makeShow(12, 100.f);
    scene()->addChild(show);
    ASSERT_TRUE(runUntil([show] { return show->isFinished(); }, 600));
    EXPECT_EQ(m_completions, 1);
    EXPECT_FLOAT_EQ(show->getTableView()->getContentOffset().y, 0.f);
}

// The content is only 200 points high, so keeping it at the top of the 400-point view takes a
// positive offset of 400 - 200 = 200, not 0.
TEST_F(RewardShowTest, ContentShorterThanTheViewCompletesAtTheFirstTickKeptAtTheTop)
{
    ZRN_RewardLayerShow* show = makeShow(2, 100.f);
    show->updateTime(0.1f);
    EXPECT_TRUE(show->isFinished());
    EXPECT_FLOAT_EQ(show->getTableView()->getContentOffset().y, 200.f);
    EXPECT_EQ(m_completions, 1);
}

// With rows of zero height a step of one row moves nothing, so the end can't be reached by
// stepping.
TEST_F(RewardShowTest, RowsWithoutHeightOrNoSourceEndTheShowAtOnce)
{
    ZRN_RewardLayerShow* flat = makeShow(12, 0.f);
    flat->finish(); // must not loop for ever
    EXPECT_TRUE(flat->isFinished());
    EXPECT_EQ(m_completions, 1);

    // This show has neither a source nor a completion callback, and a tick must cope with both
    // being absent.
    ZRN_RewardLayerShow* empty = ZRN_RewardLayerShow::create();
    empty->updateTime(0.1f);
    EXPECT_TRUE(empty->isFinished());
}

// The counter is added first and so lies under the show. The two taps are near opposite corners,
// and the second comes after the end: the finished show still swallows touches but does not
// complete again.
TEST_F(RewardShowTest, ATouchAnywhereFinishesTheShowOnceAndReachesNothingBelow)
{
    TouchCounter* below = TouchCounter::create();
    scene()->addChild(below);
    ZRN_RewardLayerShow* show = makeShow(12, 100.f);
    scene()->addChild(show);
    runFrames(1);
    tap(Vec2(30.f, 30.f));
    EXPECT_TRUE(show->isFinished());
    EXPECT_EQ(m_completions, 1);
    tap(Vec2(600.f, 1100.f));
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(below->touches, 0);
}

// The same button has two meanings in sequence: while the show runs it only finishes it, and once
// finished it confirms and removes it. The close control does nothing before the end.
TEST_F(RewardShowTest, TheCompletionButtonFirstFinishesThenClosesWithTheConfirmCallback)
{
    ZRN_RewardLayerShow* show = makeShow(12, 100.f);
    scene()->addChild(show);
    int confirmed = 0;
    show->setConfirmCallBack([&confirmed](Ref* sender) {
        EXPECT_EQ(sender, nullptr);
        ++confirmed;
    });
    show->onCloseClicked(nullptr);
    EXPECT_NE(show->getParent(), nullptr) << "the close control waits for the end";
    show->onOkClicked(nullptr, ControlEvent::TouchUpInside);
    EXPECT_TRUE(show->isFinished());
    EXPECT_NE(show->getParent(), nullptr);
    EXPECT_EQ(confirmed, 0);
    show->onOkClicked(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(show->getParent(), nullptr);
}

TEST_F(RewardShowTest, ResultTextsAndTheirColours)
{
    IndexColors colors;
    ZRN_LabelColorSource::install(&colors);
    ZRN_RewardLayerShow* show = ZRN_RewardLayerShow::create();
    Label* label = show->getLabelContent();
    // The cases run in order on one label, so an entry marked unchanged depends on the one before
    // it. Codes 0 and 9 must leave both text and colour alone, while an empty text keeps the
    // previous colour. Inserting or moving an entry can change what its neighbours should expect.
    const struct
    {
        std::function<void()> set;
        const char* text;
        uint8_t color;
    } cases[] = {
        {[show] { show->setOnekeyPolishResult(1); }, "天命等级已提升", 3},
        {[show] { show->setOnekeyPolishResult(6); }, "天命石不足", 4},
        {[show] { show->setOnekeyPolishResult(0); }, "天命石不足", 4}, // unchanged
        {[show] { show->setOnekeyPolishResult(8); }, "天命石不足", 4},
        {[show] { show->setOnekeyPolishResult(7); }, "天命等级已满级", 3},
        {[show] { show->setOnekeyFishingResult(2); }, "玩家等级已提升", 3},
        {[show] { show->setOnekeyFishingResult(9); }, "玩家等级已提升", 3},
        {[show] { show->setOnekeyFishingResult(3); }, "培养已完成", 3},
        {[show] { show->setOnekeyDrawCoinResult(5); }, "批量招财完成", 3},
        {[show] { show->setOnekeySweepResult(); }, "扫荡已完成", 3},
        {[show] { show->setOnekeyPolishResult(2); }, "伙伴ID错误", 4},
        {[show] { show->setOnekeyEnhanceResult(0); }, "", 4}, // colour unchanged
        {[show] { show->setOnekeyEnhanceResult(1); }, "已达当前精炼上限", 3},
        {[show] { show->setOnekeyStrengthenResult(); }, "", 3},
    };
    int row = 0;
    for (const auto& c : cases)
    {
        c.set();
        EXPECT_EQ(label->getString(), c.text) << row;
        EXPECT_EQ(label->getTextColor().r, c.color) << row;
        // The light plate the colours are meant for shows under a text, never as an empty band.
        ASSERT_NE(show->getContentPlate(), nullptr);
        EXPECT_EQ(show->getContentPlate()->isVisible(), *c.text != '\0') << row;
        ++row;
    }
    // The last case left the text empty, which hides the plate by itself. A text is needed again
    // before the visibility switch can be seen to work.
    show->setOnekeySweepResult();
    show->visibleContent(false);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(show->getContentPlate()->isVisible());
    show->visibleContent(true);
    EXPECT_TRUE(show->getContentPlate()->isVisible());
    ZRN_LabelColorSource::uninstall(&colors);
}

TEST_F(RewardShowTest, OneButtonOrTwo)
{
    ZRN_RewardLayerShow* show = ZRN_RewardLayerShow::create();
    show->setShowTwoButtonAndSetText("再来", "离开");
    EXPECT_FALSE(show->getBtnComplate()->isVisible());
    // Setting the single button's text also brings that button back after the two-button layout
    // hid it.
    show->setControlButtonText("扫荡中");
    EXPECT_TRUE(show->getBtnComplate()->isVisible());
    EXPECT_EQ(show->getBtnComplate()->getTitleForState(ControlState::Disabled), "扫荡中");
}

using RewardGridTest = IconsFixture;

// 500 / 120 leaves room for four icons, each in a cell of 500 / 4 = 125, so the centres run 62.5,
// 187.5, 312.5, 437.5. Two rows of 120 give 240, with the first row on top at 240 - 60 = 180.
TEST_F(RewardGridTest, SevenIconsInAWidthOf500FillTwoRowsOfFour)
{
    ZRN_LayerIconUnitContainerEx* grid = ZRN_LayerIconUnitContainerEx::create();
    grid->adjust(500.f, Size(120.f, 120.f)); // no children: nothing
    EXPECT_EQ(grid->getContentSize(), Director::getInstance()->getWinSize());
    for (int i = 0; i < 7; ++i)
        grid->addChild(Node::create());
    grid->adjust(500.f, Size(120.f, 120.f));
    EXPECT_EQ(grid->getContentSize(), Size(500.f, 240.f));
    const auto& children = grid->getChildren();
    EXPECT_EQ(children.at(0)->getPosition(), Vec2(62.5f, 180.f));
    EXPECT_EQ(children.at(3)->getPosition(), Vec2(437.5f, 180.f));
    EXPECT_EQ(children.at(4)->getPosition(), Vec2(62.5f, 60.f));
    EXPECT_EQ(children.at(6)->getPosition(), Vec2(312.5f, 60.f));
}

// Three slots of 130 make the width of 390, so the unknown kind 9 still takes a full slot, filled
// by a child that is not an icon.
TEST_F(RewardGridTest, ARowContainerCentresItsIconsAndKeepsUnknownKindsAsEmptySlots)
{
    EXPECT_EQ(ZRN_LayerIconUnitContainer::create(nullptr), nullptr);
    EXPECT_EQ(ZRN_LayerIconUnitContainer::create(RefArray::create()), nullptr);
    RefArray* rewards = RefArray::create();
    rewards->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, 1001, 1));
    rewards->addObject(ZRN_RewardData::create(9, 5, 5));
    rewards->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindItem, 301, 3));
    ZRN_LayerIconUnitContainer* row = ZRN_LayerIconUnitContainer::create(rewards);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentSize(), Size(390.f, 150.f));
    const auto& children = row->getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_NE(dynamic_cast<ZRN_PartnerNodeIcon*>(children.at(0)), nullptr);
    EXPECT_EQ(dynamic_cast<ZRN_IconNodeBase*>(children.at(1)), nullptr);
    EXPECT_NE(dynamic_cast<ZRN_ItemNodeIcon*>(children.at(2)), nullptr);
    EXPECT_EQ(children.at(0)->getPosition(), Vec2(65.f, 75.f));
    row->setContentSize(Size(500.f, 150.f));
    EXPECT_EQ(children.at(0)->getPosition(), Vec2(55.f + 65.f, 75.f)); // (500 - 390) / 2 further right
    // A width below the icons' own 390 is not accepted; the row goes back to 390.
    row->setContentSize(Size(100.f, 150.f));
    EXPECT_EQ(row->getContentSize(), Size(390.f, 150.f));
}

TEST_F(RewardGridTest, ThePopupGrowsItsBoxesByTheGridsExtraHeightUpToAFifthOfTheScreen)
{
    EXPECT_EQ(ZRN_LayerIconRewardMore::create(nullptr), nullptr);
    EXPECT_EQ(ZRN_LayerIconRewardMore::create(RefArray::create()), nullptr);
    const float cap = 0.2f * 1136.f;
    // Growth is the grid height less the 160 of the basic view. Five rewards need two rows: 300 -
    // 160 = 140. Thirteen need four: 600 - 160 = 440, cut to the cap of 227.2. A single reward
    // gives -10, so the boxes shrink a little and the view scrolls horizontally.
    const struct
    {
        int rewards;
        float growth;
        bool vertical;
    } cases[] = {{5, 300.f - 160.f, true}, {13, cap, true}, {1, 150.f - 160.f, false}}; // rows of 150, 4 per row
    for (const auto& c : cases)
    {
        RefArray* rewards = RefArray::create();
        for (int i = 0; i < c.rewards; ++i)
            rewards->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, 1002, 1));
        ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::create(rewards);
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(c.rewards);
        EXPECT_FLOAT_EQ(popup->getScaleBk()->getContentSize().height, 340.f + c.growth);
        EXPECT_FLOAT_EQ(popup->getScaleFrame()->getContentSize().height, 340.f + c.growth);
        EXPECT_FLOAT_EQ(popup->getNodeTitle()->getPositionY(), 305.f + c.growth);
        EXPECT_FLOAT_EQ(popup->getViewSize().height, 160.f + c.growth);
        EXPECT_EQ(popup->getScrollView()->getContainer()->getChildrenCount(), static_cast<std::size_t>(c.rewards));
        EXPECT_EQ(popup->getScrollView()->getDirection(),
                  c.vertical ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal);
    }
}

TEST_F(RewardGridTest, ThePopupPlaysTheRewardSoundOnEnterAndConfirmsThenCloses)
{
    RecordingSounds sounds;
    ZRN_SoundEffectSink::install(&sounds);
    RefArray* rewards = RefArray::create();
    rewards->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindItem, 301, 2));
    ZRN_LayerIconRewardMore* quiet = ZRN_LayerIconRewardMore::create(rewards);
    // Entering the scene without the sound enabled must play nothing.
    scene()->addChild(quiet);
    EXPECT_TRUE(sounds.played.empty());

    ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::create(rewards);
    // Has to come before addChild, because the sound is played on entering the scene.
    popup->enableRewardSound(true);
    int confirmed = 0;
    popup->setCallBack([&confirmed, popup](ZRN_LayerIconRewardMore* sender) {
        EXPECT_EQ(sender, popup);
        ++confirmed;
    });
    scene()->addChild(popup);
    EXPECT_EQ(sounds.played, std::vector<int>{15});
    popup->onCommitClicked(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    // The sink is a local, so it is uninstalled before it goes out of scope.
    ZRN_SoundEffectSink::uninstall(&sounds);
}
