/*
 * Checks which rows a table shows, how it recycles cells, and how a scroll view answers offsets,
 * drags and glides. One recording object serves as data source and delegate, so the tests compare
 * the rows asked for, touched and highlighted with what is in view. Offsets are those of the
 * content's lower left corner inside the view, with y pointing up. Content taller than the view
 * therefore has a negative offset when its top shows, and reaches zero at its bottom.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

using namespace engine;

namespace {

// Rows of a fixed height; records which rows it was asked for and whether a cell was reused.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(200, rowHeight); }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        // A recycled cell must be asked for first; null means none is free and a new one is made.
        // The table sets the index, as nothing here does, and the tests read it back through
        // getIdx.
        TableViewCell* cell = table->dequeueCell();
        if (cell) ++reused;
        else cell = TableViewCell::create();
        asked.push_back(idx);
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    // Goes up with each reported change of offset, so tests that count from zero reset it after
    // their setup.
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { events.push_back("on " + std::to_string(cell->getIdx())); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { events.push_back("off " + std::to_string(cell->getIdx())); }

    ssize_t count = 12;
    float rowHeight = 100;
    // Grows across reloads and scrolls until a test clears it; its order is the order in which the
    // table asked.
    std::vector<ssize_t> asked;
    std::vector<ssize_t> touched;
    std::vector<std::string> events;
    int reused = 0;
    int scrolled = 0;
};

// Lists the indexes of the cells in use. The expected lists are ascending even after scrolling
// towards lower rows, so the table must keep its cells sorted by index.
std::vector<ssize_t> shown(TableView* t) {
    std::vector<ssize_t> idx;
    for (TableViewCell* c : t->getCellsInUse()) idx.push_back(c->getIdx());
    return idx;
}

}  // namespace

class Tables : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        runScene();
        // A height of 400 with rows of 100 holds exactly four rows when the offset falls on a row
        // edge. The table gets the address of rows, which therefore lives in the fixture beside
        // it.
        table = TableView::create(&rows, Size(200, 400));
        table->setDelegate(&rows);
        director()->getRunningScene()->addChild(table);
    }
    Rows rows;
    TableView* table = nullptr;
};

TEST_F(Tables, RowZeroIsAtTheBottomAndReloadShowsTheTop) {
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(200, 1200));
    // Twelve rows make 1200 points, and 400 - 1200 = -800 lines the content's top up with the
    // view's. What shows is 800 to 1200, rows 8 to 11.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -800));
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{8, 9, 10, 11}));
    EXPECT_EQ(table->cellAtIndex(8)->getPosition(), Vec2(0, 800));
    EXPECT_EQ(table->offsetFromIndex(0), Vec2(0, 0));

    table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    table->reloadData();
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{0, 1, 2, 3}));
    // With the top-down order row 0 takes the highest slot, 1200 - 100 = 1100. The reload after
    // the change is what lays the rows out again.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 1100));
}

TEST_F(Tables, ScrollingRecyclesCellsOutOfView) {
    table->reloadData();
    // The first reload already asked for rows 8 to 11; clearing leaves only the requests made by
    // scrolling.
    rows.asked.clear();
    float offset = -800;
    int ticks = 0;
    while (offset < 0) {  // one row a tick, as a show does
        offset += 100;
        table->setContentOffset(Vec2(0, offset));
        ++ticks;
    }
    // From -800 to 0 in steps of 100 takes eight ticks, each bringing in one lower row.
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{0, 1, 2, 3}));
    EXPECT_EQ(rows.asked, (std::vector<ssize_t>{7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(rows.reused, 8);  // every new row took the cell that just left
    // Each cell that leaves is used again within the same step, so none is left waiting.
    EXPECT_EQ(table->getFreeCellCount(), 0u);

    table->setContentOffset(Vec2(0, -50));  // half rows at both edges
    // The view now spans 50 to 450 of the content, which cuts rows 0 and 4 in half; both still
    // need a cell, making five.
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{0, 1, 2, 3, 4}));
}

TEST_F(Tables, ReloadFollowsTheDataAndShortContentStaysAtTheTop) {
    rows.count = 2;
    table->reloadData();
    // Two rows are only 200 high, so the offset turns positive: 400 - 200 = 200 pushes them up
    // against the top edge.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 200));
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{0, 1}));
    rows.count = 5;
    table->reloadData();
    // 400 - 500 = -100, which leaves row 0 just below the view.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -100));
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{1, 2, 3, 4}));
    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(shown(table).empty());
}

TEST_F(Tables, ATapTouchesACellAndADragDoesNot) {
    // The view now covers x 100 to 300 and y 100 to 500, so touch points have to be shifted by 100
    // to find the row.
    table->setPosition(Vec2(100, 100));
    table->reloadData();  // rows 8..11 in view, row 11 at the top
    tap(Vec2(150, 450));  // 350 up the view: row 11
    EXPECT_EQ(rows.touched, std::vector<ssize_t>{11});
    EXPECT_EQ(rows.events, (std::vector<std::string>{"on 11", "off 11"}));

    rows.events.clear();
    // 50 points up the view plus the 800 hidden below is 850, which is row 8. It lights up on the
    // press and goes dark once the drag takes over, with no touch reported.
    touchBegan(Vec2(150, 150));
    touchMoved(Vec2(150, 140));
    touchMoved(Vec2(150, 120));
    touchEnded(Vec2(150, 120));
    // Still the one entry from the tap above, as the list of touches was not cleared.
    EXPECT_EQ(rows.touched.size(), 1u);
    EXPECT_EQ(rows.events, (std::vector<std::string>{"on 8", "off 8"}));
    tap(Vec2(50, 150));  // outside the view
    EXPECT_EQ(rows.touched.size(), 1u);
}

class Scrolls : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        runScene();
        content = Node::create();
        content->setContentSize(Size(200, 1000));
        view = ScrollView::create(Size(200, 400), content);
        view->setDirection(ScrollView::Direction::Vertical);
        view->setDelegate(&rows);
        director()->getRunningScene()->addChild(view);
        // Starts with the top of the content in view: 400 - 1000 = -600, the lowest offset in
        // range.
        view->setContentOffset(Vec2(0, -600));
        // The offset change above is itself reported to the delegate, so the count restarts here.
        rows.scrolled = 0;
    }
    Rows rows;
    Node* content = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(Scrolls, OffsetsAreSetAtOnceOrOverTime) {
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
    view->setContentOffset(Vec2(0, -300));
    EXPECT_EQ(rows.scrolled, 1);
    view->setContentOffsetInDuration(Vec2(0, 0), 0.5f);
    // The timed change moves nothing by itself; the offset only starts to move as frames run.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    runFor(0.25f);
    // Half the time covers half of the 300 points, leaving -150; the tolerance allows for frame
    // steps.
    EXPECT_TRUE(view->getContentOffset().fuzzyEquals(Vec2(0, -150), 0.5f));
    EXPECT_TRUE(view->isScrolling());
    runFor(0.25f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isScrolling());
    // One report came from the direct change and the rest arrive while the animation runs, not
    // just at its end.
    EXPECT_GE(rows.scrolled, 30);
}

TEST_F(Scrolls, DraggingMovesAlongItsDirectionAndInertiaCanBeStopped) {
    touchBegan(Vec2(100, 100));
    EXPECT_TRUE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    touchMoved(Vec2(103, 104));  // within the slop
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    touchMoved(Vec2(110, 120));
    touchMoved(Vec2(120, 150));
    EXPECT_TRUE(view->isTouchMoved());
    // The 4 points moved within the slop are not caught up: movement counts from y 104, so -600 +
    // 16 + 30 = -554.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -554));  // 16 then 30 points up; x stays
    touchEnded(Vec2(120, 150));
    EXPECT_FALSE(view->isDragging());
    // Two frames are enough for the glide to carry the content further after release.
    runFrames(2);
    const Vec2 gliding = view->getContentOffset();
    EXPECT_GT(gliding.y, -554);
    // The glide runs as a scheduled callback of the view, so dropping the callbacks freezes the
    // offset where it is.
    view->unscheduleAllCallbacks();  // stops the inertia at once
    runFrames(10);
    EXPECT_EQ(view->getContentOffset(), gliding);
}

TEST_F(Scrolls, AGlidePastTheEndSettlesInRange) {
    // Only 20 points remain before the end of the range, while the finger travels 100, so the drag
    // and glide overshoot and must come back to 0.
    view->setContentOffset(Vec2(0, -20));
    touchBegan(Vec2(100, 100));
    for (int y = 110; y <= 200; y += 10) touchMoved(Vec2(100, static_cast<float>(y)));
    touchEnded(Vec2(100, 200));
    runFor(1.0f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(Scrolls, TouchOffOrHiddenTakesNoTouch) {
    view->setTouchEnabled(false);
    touchBegan(Vec2(100, 100));
    EXPECT_FALSE(view->isDragging());
    // Each press is ended even when it was refused, so the next one starts a new touch.
    touchEnded(Vec2(100, 100));
    view->setTouchEnabled(true);
    view->setVisible(false);
    touchBegan(Vec2(100, 100));
    EXPECT_FALSE(view->isDragging());
    touchEnded(Vec2(100, 100));
    view->setVisible(true);
    touchBegan(Vec2(100, 500));  // above the view
    EXPECT_FALSE(view->isDragging());
    touchEnded(Vec2(100, 500));
}

TEST_F(Scrolls, ANewContainerReplacesTheOldOne) {
    Node* other = Node::create();
    other->setContentSize(Size(200, 100));
    view->setContainer(other);
    EXPECT_EQ(view->getContainer(), other);
    // The fixture holds a plain pointer that keeps nothing alive, so the old container is checked
    // right after the swap, before a frame runs.
    EXPECT_EQ(content->getParent(), nullptr);
    EXPECT_EQ(view->getContentSize(), Size(200, 100));
    // Content shorter than the view is set against the top by hand: 400 - 100 = 300.
    view->setContentOffset(Vec2(0, view->getViewSize().height - other->getContentSize().height));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 300));
}
