/*
 * Checks the NSGameHelper functions that build or change scene nodes: digit labels, damage
 * numbers, star rows, progress bars, sprite frames, table reloads and button titles. Sizes and
 * positions are compared with values worked out from the shipped images or from frames the tests
 * cache themselves. The sprite frame cache is shared and looked up by name, so a frame has to be
 * cached before the sprite or helper that asks for it. Several tests also pass null or missing
 * input and check that nothing changes.
 */
#include "HelperFixture.h"

#include "framework/windows/NSGameHelper.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/NineSliceSprite.h"
#include "textures/TextureCache.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Label;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace
{
class GameHelperNodeTest : public HelperFixture
{
protected:
    // A cached frame of `size` on the shipped number sheet's texture.
    static void cacheFrame(const std::string& name, const Size& size)
    {
        // Only the size of the frame matters to these tests, so any shipped texture will do.
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage("number.png");
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(texture, Rect(Vec2(0.f, 0.f), size)), name);
    }
};

// Width and height are those of a single digit, not of the whole image.
struct AtlasCase
{
    std::function<Label*()> create;
    const char* image;
    float width;
    float height;
};

TEST_F(GameHelperNodeTest, NumberAtlasesAsATable)
{
    using namespace NSGameHelper;
    const AtlasCase cases[] = {
        {creatVipLevelLabelAtlas, "fonts/vip_num.png", 18, 23},
        {creatPowerLabelAtlas, "fonts/power_num.png", 31, 32},
        {createPatnerLimitNum, "fonts/partner_limit_num.png", 16, 24},
        {creatDamageRankNum, "fonts/damage_rank_num.png", 47, 63},
        {creatPVPRankNum, "fonts/pvp_rank_num.png", 22, 30},
        {createMammonRandom, "fonts/mammon_random.png", 45, 34},
        {createLvNum, "fonts/v3_num_lv.png", 26, 31},
    };
    for (const AtlasCase& c : cases)
    {
        Label* label = c.create();
        // Ends the test on null, since the checks below dereference the label.
        ASSERT_NE(label, nullptr) << c.image;
        EXPECT_EQ(label->getLabelType(), Label::Type::CharMap) << c.image;
        EXPECT_EQ(label->getCharMapFile(), c.image);
        EXPECT_EQ(label->getString(), "0");
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0.f, 0.f)) << c.image;
        EXPECT_EQ(label->getContentSize(), Size(c.width, c.height)) << c.image;
        // The shipped image holds the ten digits.
        ASSERT_NE(label->getCharMapTexture(), nullptr);
        // A missing image would be replaced by a placeholder texture, so this shows that the real
        // file was found.
        EXPECT_FALSE(label->getCharMapTexture()->isPlaceholder()) << c.image;
        // Ten digits side by side: a digit 18 wide needs an image 180 wide.
        EXPECT_EQ(label->getCharMapTexture()->getPixelsWide(), static_cast<int>(c.width * 10)) << c.image;
        EXPECT_EQ(label->getCharMapTexture()->getPixelsHigh(), static_cast<int>(c.height)) << c.image;
        label->setString("1234");
        // Each character takes one fixed cell, so four digits of 18 give 72 whatever the digits
        // are.
        EXPECT_EQ(label->getContentSize(), Size(c.width * 4, c.height)) << c.image;
    }
}

// The frame names are listed from left to right: the sign, if there is one, then the digits.
struct DamageCase
{
    int64_t value;
    bool critical;
    std::vector<std::string> frames;
};

TEST_F(GameHelperNodeTest, DamageNumbersAsATable)
{
    // The first letter of a frame name depends on sign and critical flag: -35 gives "mm", "m3",
    // "m5", and a critical -7 gives "cm", "c7". Zero has no sign sprite and takes its digit from
    // the negative sets.
    const DamageCase cases[] = {
        {-35, false, {"mm.png", "m3.png", "m5.png"}},
        {-7, true, {"cm.png", "c7.png"}},
        {0, false, {"m0.png"}},
        {0, true, {"c0.png"}},
        {35, false, {"pp.png", "p3.png", "p5.png"}},
        // Positive and critical: the sign keeps the base "zp.png", the digits read "z<d>.png".
        {35, true, {"zp.png", "z3.png", "z5.png"}},
        {1234567890, false, {"pp.png", "p1.png", "p2.png", "p3.png", "p4.png", "p5.png", "p6.png", "p7.png",
                             "p8.png", "p9.png", "p0.png"}},
    };
    for (const DamageCase& c : cases)
    {
        Node* number = NSGameHelper::createDamageNumber(c.value, c.critical);
        ASSERT_NE(number, nullptr);
        // Must stop on a mismatch, because the loop below indexes children by the expected count.
        ASSERT_EQ(number->getChildrenCount(), c.frames.size()) << c.value;
        float x = 0.f;
        for (std::size_t i = 0; i < c.frames.size(); ++i)
        {
            auto* sprite = dynamic_cast<Sprite*>(number->getChildren().at(i));
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getSpriteFrameName(), c.frames[i]) << c.value;
            // Each sprite starts where the previous ones end, with 0.7 of a sprite's width as its
            // advance.
            EXPECT_EQ(sprite->getPosition(), Vec2(x, 0.f)) << c.frames[i];
            EXPECT_GT(sprite->getContentSize().width, 0.f);
            // The shipped sheet pads each glyph, so the drawn digits never overlap at this advance.
            EXPECT_LE(sprite->getSpriteFrame()->getRect().size.width, 0.7f * sprite->getContentSize().width)
                << c.frames[i];
            x += 0.7f * sprite->getContentSize().width;
        }
        // Centred on the node's position.
        EXPECT_FLOAT_EQ(number->getPositionX(), -x / 2.f) << c.value;
    }
    // This test never loads the sheet itself, so creating the numbers must have brought it into
    // the cache.
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("number.plist"));
}

TEST_F(GameHelperNodeTest, CenterStarsMovesTheShownAndHidesTheRest)
{
    cacheFrame("star.png", Size(20.f, 20.f));
    std::vector<Sprite*> stars;
    for (int i = 0; i < 5; ++i)
    {
        stars.push_back(Sprite::createWithSpriteFrameName("star.png"));
        // A scale other than 1 shows that the shift uses the drawn width, not the frame's width.
        stars.back()->setScaleX(1.5f);
        // The spacing of 30 equals one scaled star, so the stars stand edge to edge.
        stars.back()->setPosition(30.f * i, 7.f);
    }
    // The three shown stars go from 0, 30, 60 to 30, 60, 90, which keeps them centred on 60, the
    // middle of the full row.
    NSGameHelper::centerStars(stars.data(), 5, 3);
    // Moved by one scaled star width: 20 x 1.5 x (5 - 3) / 2.
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(stars[i]->isVisible(), i < 3) << i;
        EXPECT_FLOAT_EQ(stars[i]->getPositionX(), 30.f * i + (i < 3 ? 30.f : 0.f)) << i;
        EXPECT_FLOAT_EQ(stars[i]->getPositionY(), 7.f);
    }

    // Nothing when every star is shown, or for a single star.
    NSGameHelper::centerStars(stars.data(), 5, 5);
    // A single star stays visible even though zero are to be shown.
    NSGameHelper::centerStars(stars.data(), 1, 0);
    NSGameHelper::centerStars(nullptr, 5, 3);
    // Still the 30 from the first call: none of the three calls above moved it again.
    EXPECT_FLOAT_EQ(stars[0]->getPositionX(), 30.f);
    EXPECT_TRUE(stars[0]->isVisible());
}

TEST_F(GameHelperNodeTest, MakeProgressBarTakesTheSpritePlace)
{
    cacheFrame("bar.png", Size(200.f, 10.f));
    Node* parent = Node::create();
    Sprite* sprite = Sprite::createWithSpriteFrameName("bar.png");
    sprite->setPosition(40.f, 50.f);
    sprite->setScaleX(2.f);
    sprite->setScaleY(3.f);
    // The sprite needs a parent, because the bar is put in its place there.
    parent->addChild(sprite);

    engine::ProgressTimer* bar = NSGameHelper::makeProgressBar(sprite);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), parent);
    // The sprite leaves the parent and lives on inside the bar, so code that still holds it no
    // longer has a direct child of the parent.
    EXPECT_EQ(sprite->getParent(), nullptr);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren().at(0), bar);
    EXPECT_EQ(bar->getSprite(), sprite);
    // The bar takes over the position and the sprite goes back to the origin; otherwise the offset
    // would count twice.
    EXPECT_EQ(sprite->getPosition(), Vec2(0.f, 0.f));
    EXPECT_EQ(bar->getPosition(), Vec2(40.f, 50.f));
    EXPECT_FLOAT_EQ(bar->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 3.f);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
    // A midpoint at x = 0 and a change rate along x only make the bar grow from its left edge at
    // full height.
    EXPECT_EQ(bar->getMidpoint(), Vec2(0.f, 1.f));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(1.f, 0.f));

    // Filling from the left.
    bar->setPercentage(25.f);
    EXPECT_FLOAT_EQ(bar->getVisibleRect().origin.x, 0.f);
    // 25 percent of the frame's 200, before the bar's own scale.
    EXPECT_FLOAT_EQ(bar->getVisibleRect().size.width, 50.f);

    EXPECT_EQ(NSGameHelper::makeProgressBar(nullptr), nullptr);
    // A sprite without a parent gives null, since there is no place to take.
    EXPECT_EQ(NSGameHelper::makeProgressBar(Sprite::createWithSpriteFrameName("bar.png")), nullptr);
}

TEST_F(GameHelperNodeTest, AdjustScrollNodeGrowsWithTheScreen)
{
    // The design screen is 1136 high: 176 above 960.
    Node* node = Node::create();
    node->setContentSize(Size(300.f, 400.f));
    EXPECT_TRUE(NSGameHelper::adjustScrollNode(node, 0.5f));
    // The height grows by the given share of the extra screen height: 400 + 0.5 x 176 = 488. The
    // width stays.
    EXPECT_EQ(node->getContentSize(), Size(300.f, 488.f));
    EXPECT_FALSE(NSGameHelper::adjustScrollNode(nullptr, 1.f));
}

TEST_F(GameHelperNodeTest, SpriteFramesFromTheCacheAndFromImages)
{
    using namespace NSGameHelper;
    // setMoneyIcon builds its frame name from the number, padded to two digits, so icon 3 needs
    // exactly this name.
    cacheFrame("icon_money_03.png", Size(30.f, 30.f));
    cacheFrame("frame.png", Size(12.f, 14.f));
    Sprite* sprite = Sprite::create();

    EXPECT_NE(createSpriteFrameWithFrameCache("frame.png"), nullptr);
    EXPECT_EQ(createSpriteFrameWithFrameCache("missing.png"), nullptr);
    EXPECT_EQ(createSpriteFrameWithFrameCache(nullptr), nullptr);
    EXPECT_TRUE(setSpriteFrameWithFrameCache(sprite, "frame.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(12.f, 14.f));
    // A frame that is not cached reports false and leaves the sprite with its old one, as the
    // unchanged 12 x 14 below confirms.
    EXPECT_FALSE(setSpriteFrameWithFrameCache(sprite, "missing.png"));
    EXPECT_FALSE(setSpriteFrameWithFrameCache(nullptr, "frame.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(12.f, 14.f));

    setMoneyIcon(sprite, 3);
    // The size tells which frame was taken: 30 x 30 belongs to the money icon, 12 x 14 to the
    // other.
    EXPECT_EQ(sprite->getContentSize(), Size(30.f, 30.f));
    setMoneyIcon(nullptr, 3);

    // A whole image as one frame.
    SpriteFrame* whole = createSpriteFrameWithPvrFile("fonts/vip_num.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getRect(), Rect(0.f, 0.f, 180.f, 23.f));
    ASSERT_NE(createSpriteFrame("number.png"), nullptr);
    EXPECT_EQ(createSpriteFrame("number.png")->getRect().size, Size(396.f, 164.f));
    EXPECT_EQ(createSpriteFrameWithPvrFile("fonts/missing.png"), nullptr);
    EXPECT_EQ(createSpriteFrameWithPvrFile(nullptr), nullptr);

    EXPECT_TRUE(setSpriteFrameWithPvrFile(sprite, "fonts/power_num.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(310.f, 32.f));
    EXPECT_TRUE(setSpriteFrame(sprite, "fonts/vip_num.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(180.f, 23.f));
    EXPECT_FALSE(setSpriteFrameWithPvrFile(sprite, "fonts/missing.png"));
    EXPECT_FALSE(setSpriteFrameWithPvrFile(sprite, nullptr));
    EXPECT_FALSE(setSpriteFrame(nullptr, "fonts/vip_num.png"));
    // The failed calls above leave the last good frame in place.
    EXPECT_EQ(sprite->getContentSize(), Size(180.f, 23.f));
}
} // namespace

namespace
{
// Rows 100 high, as many as `rows` says.
class Rows : public engine::TableViewDataSource
{
public:
    ssize_t rows = 0;

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(320.f, 100.f); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t) override
    {
        // Reuses a cell that scrolled out of view; a new one is made only when none is waiting.
        engine::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : engine::TableViewCell::create();
    }
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return rows; }
};

// Offsets are those of the content's lower edge: 0 shows the last rows, and view height minus
// content height shows the first.
struct ReloadCase
{
    const char* name;
    ssize_t rowsBefore;
    float scrolledTo; // -1: where the first reload left it
    ssize_t rowsAfter;
    float expected;
};

TEST_F(GameHelperNodeTest, ReloadKeepsTheRowsInViewAsATable)
{
    // A view of 400; the reload itself shows the top: offset 400 - content height.
    const ReloadCase cases[] = {
        {"grown while scrolled", 12, -300.f, 15, -600.f},
        {"grown at the top", 12, -800.f, 13, -900.f},
        {"shrunk to fit the view", 12, -300.f, 3, 100.f},
        {"grown from a short list", 3, -1.f, 12, 0.f},
        {"old offset below the new range", 12, -800.f, 6, -200.f},
        // -201 + 1200 - 600 would leave the view empty: kept within [400 - 600, 0].
        {"shrunk while scrolled", 12, -201.f, 6, 0.f},
    };
    for (const ReloadCase& c : cases)
    {
        // The table is given the address of this local, so it must stay in scope for both reloads.
        Rows rows;
        rows.rows = c.rowsBefore;
        engine::TableView* table = engine::TableView::create(&rows, engine::Size(320.f, 400.f));
        table->setDirection(engine::ScrollView::Direction::Vertical);
        table->reloadData();
        // -1 is a marker here, not an offset, so no case can ask for a real offset of -1.
        if (c.scrolledTo != -1.f)
            table->setContentOffset(Vec2(0.f, c.scrolledTo));
        // The table learns of the new count only through the reload that follows.
        rows.rows = c.rowsAfter;
        EXPECT_TRUE(NSGameHelper::reloadTableViewNoChangePos(table));
        // Confirms that the reload really took the new count before the offset is judged.
        EXPECT_FLOAT_EQ(table->getContentSize().height, 100.f * c.rowsAfter) << c.name;
        EXPECT_FLOAT_EQ(table->getContentOffset().y, c.expected) << c.name;
    }
    EXPECT_FALSE(NSGameHelper::reloadTableViewNoChangePos(nullptr));
}

TEST_F(GameHelperNodeTest, ButtonTitleForEveryState)
{
    using engine::ControlState;
    engine::ControlButton* button = engine::ControlButton::create("old", "", 20.f);
    // One call must reach all four states, because a button keeps a title for each of them.
    NSGameHelper::setControlButtonTitleAllState(button, "确定");
    for (ControlState state :
         {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled, ControlState::Selected})
        EXPECT_EQ(button->getTitleForState(state), "确定");
    // A null title is ignored and does not clear the old one; a null button is tolerated too.
    NSGameHelper::setControlButtonTitleAllState(button, nullptr);
    NSGameHelper::setControlButtonTitleAllState(nullptr, "x");
    EXPECT_EQ(button->getTitleForState(ControlState::Normal), "确定");
}
} // namespace
