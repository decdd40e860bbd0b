/*
 * Tests the handbook from its arithmetic up to its window: first the static grid and title
 * functions, then the book of partners and equipment, then the pages that draw it. Set-up gives
 * the test server its handbook answers, and a test then starts the exchange with onLoading or
 * delivers a push itself. The collected state lives in the book's entries, where status 2 means
 * collected, and the window test compares what the cells show with that same status. The status
 * helpers go through the function manager, so they need the fixture's set-up to have run.
 */
#include "FormationFixture.h"
#include "HandbookMessages.h"

#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "partners/ZRN_BookItemData.h"
#include "partners/ZRN_BookPartnerData.h"
#include "partners/ZRN_FunctionHandBook.h"
#include "partners/ZRN_HandBookLayerMain.h"
#include "partners/ZRN_HandBookNodeIcon.h"
#include "partners/ZRN_HandBookNodeTitle.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

namespace Book = zrntest::HandbookMessages;

namespace
{
TEST(HandBookGrid, ColumnsAndCellCentres)
{
    // The quotient is rounded down and held at one or more: 449 / 150 gives 2, while 100 / 150
    // would give 0 and becomes 1. A cell width of zero or less also gives one column instead of a
    // division by zero.
    const struct
    {
        float width, cell;
        int columns;
    } cases[] = {{600, 150, 4}, {450, 150, 3}, {449, 150, 2}, {100, 150, 1}, {600, 0, 1}, {600, -1, 1}, {0, 150, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ZRN_HandBookLayerMain::columnsFor(c.width, c.cell), c.columns) << c.width << " / " << c.cell;

    // Seven cells in three columns: three rows, the last one holding one cell at the left.
    const engine::Size cell(150, 170);
    // The height of the whole grid, 510, is needed because y grows upwards while rows are counted
    // from the top. Row 0 is centred at 510 - 85 = 425, and index 6 falls in row 2 at 510 - 340 -
    // 85 = 85. Column 2 is centred at 2.5 * 150 = 375.
    const float height = 3 * cell.height;
    EXPECT_EQ(ZRN_HandBookLayerMain::cellPosition(0, 3, 450, cell, height), engine::Vec2(75, 425));
    EXPECT_EQ(ZRN_HandBookLayerMain::cellPosition(2, 3, 450, cell, height), engine::Vec2(375, 425));
    EXPECT_EQ(ZRN_HandBookLayerMain::cellPosition(6, 3, 450, cell, height), engine::Vec2(75, 85));
}

TEST(HandBookTitle, ColourNameAndKind)
{
    // The first argument is the kind, where 3 gives equipment and both 1 and 2 give partners. The
    // second is the star, which picks the colour. Star 7 has no colour, and then the whole title
    // is empty, not just its first half.
    EXPECT_EQ(ZRN_HandBookNodeTitle::titleOf(3, 4), "紫色装备");
    EXPECT_EQ(ZRN_HandBookNodeTitle::titleOf(1, 6), "红色伙伴");
    EXPECT_EQ(ZRN_HandBookNodeTitle::titleOf(2, 1), "白色伙伴");
    EXPECT_EQ(ZRN_HandBookNodeTitle::titleOf(1, 7), "");
}

class HandBook : public FormationFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the server and the roster used on the next line
        // belong to the fixture. The answers must be in place before a test calls onLoading, which
        // sends the requests.
        FormationFixture::SetUp();
        Book::answerHandbook(server, roster);
    }

    // Yields null when nothing, or an object of another class, is registered under the type. The
    // tests assert on it before they use the helpers below, which dereference it unchecked.
    static ZRN_FunctionHandBook* book()
    {
        return dynamic_cast<ZRN_FunctionHandBook*>(
            ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionHandBook::kFunctionType));
    }

    // 255 stands for "no such entry". It differs from the 0 of an uncollected partner, so a
    // missing entry cannot pass for an uncollected one.
    static uint8_t partnerStatus(uint16_t tid)
    {
        for (ZRN_BookPartnerData* entry : book()->getPartners())
            if (entry->getTid() == tid)
                return entry->getStatus();
        return 255;
    }

    static uint8_t equipStatus(uint16_t tid)
    {
        for (ZRN_BookItemData* entry : book()->getEquips())
            if (entry->getTid() == tid)
                return entry->getStatus();
        return 255;
    }

    // Keeps the order of the list, so a comparison with the result checks the order of the entries
    // as well as their ids.
    template <class Entry> static std::vector<uint16_t> tids(const engine::RefVector<Entry>& entries)
    {
        std::vector<uint16_t> out;
        for (Entry* entry : entries)
            out.push_back(entry->getTid());
        return out;
    }
};

TEST_F(HandBook, ReadsTheBookInFileOrderByStar)
{
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(book()->getPartners().size(), 13u);
    EXPECT_EQ(book()->getEquips().size(), 7u);
    engine::RefVector<ZRN_BookPartnerData> fives;
    book()->getPartnerByStar(fives, 5);
    EXPECT_EQ(tids(fives), (std::vector<uint16_t>{1001, 1010}));
    engine::RefVector<ZRN_BookItemData> threes;
    book()->getEquipByStar(threes, 3);
    EXPECT_EQ(tids(threes), (std::vector<uint16_t>{105, 106}));
    engine::RefVector<ZRN_BookItemData> none;
    book()->getEquipByStar(none, 7);
    EXPECT_TRUE(none.empty());
    // Collected in the file itself, before any reply.
    EXPECT_EQ(book()->getCollectedPartnerIds(), (std::vector<uint32_t>{1002}));
    EXPECT_EQ(book()->getBackgrounds().size(), 2u);
}

TEST_F(HandBook, LoginRepliesAndPushesMarkTheCollectedEntries)
{
    ASSERT_NE(book(), nullptr);
    book()->onLoading();
    // Waits for one partner and one equipment entry, since the two kinds are asked for in separate
    // requests and a single status would not show that both replies have been handled.
    ASSERT_TRUE(pumpUntil([] { return partnerStatus(1001) == 2 && equipStatus(102) == 2; }));
    const auto sent = server.framesOf(Book::kGatherList);
    ASSERT_EQ(sent.size(), 2u);
    // The body is the kind alone: equipment (3) is requested before partners (1).
    EXPECT_EQ(sent[0].body, zrntest::Bytes{3});
    EXPECT_EQ(sent[1].body, zrntest::Bytes{1});
    for (uint16_t tid : {1001, 1005, 1012, 1007, 1002, 1004, 1011})
        EXPECT_EQ(partnerStatus(tid), 2) << tid;
    EXPECT_EQ(partnerStatus(1010), 0);
    EXPECT_EQ(equipStatus(101), 2);
    EXPECT_EQ(equipStatus(107), 2);

    // Kind 2 names nothing; an unknown id and a short body change nothing.
    deliver(book(), Book::gatherList(2, {1010, 1003}, Book::kGatherNew));
    deliver(book(), Book::gatherList(3, {999}, Book::kGatherNew));
    // Kind 1 with a count of 3 but bytes for one id: 0x03F2 = 3 * 256 + 242 = 1010. Ids are
    // applied as they are read, so 1010 is marked although the list then breaks off.
    deliver(book(), Book::kGatherNew, zrntest::Bytes{1, 0, 3, 0x03, 0xF2});
    EXPECT_EQ(partnerStatus(1010), 2) << "the first id of a short list still counts";
    EXPECT_EQ(partnerStatus(1003), 0);
    EXPECT_EQ(equipStatus(999), 255);

    const struct
    {
        uint8_t kind;
        uint16_t tid;
    } pushes[] = {{1, 1003}, {3, 1003}, {4, 1006}};
    for (const auto& push : pushes)
        deliver(book(), Book::gatherList(push.kind, {push.tid}, Book::kGatherNew));
    EXPECT_EQ(partnerStatus(1003), 2) << "kind 1 is the partners";
    EXPECT_EQ(partnerStatus(1006), 0) << "kind 4 names nothing";
    // Seven partners from the login replies plus 1010 and 1003 from the pushes.
    EXPECT_EQ(book()->getCollectedPartnerIds().size(), 9u);
}

TEST_F(HandBook, PagesShowTheStarsFromTheTopAndHideWhatTheBookHides)
{
    ASSERT_NE(book(), nullptr);
    book()->activat(0, 1001);
    auto* window = static_cast<ZRN_HandBookLayerMain*>(book()->createMainWindow(nullptr));
    ASSERT_NE(window, nullptr);
    director()->getRunningScene()->addChild(window);
    EXPECT_EQ(window->getPage(), ZRN_HandBookLayerMain::kPagePartner);
    engine::Node* page = window->getPageContainer(ZRN_HandBookLayerMain::kPagePartner);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->getScrollView()->getContainer(), page);

    std::vector<std::string> titles;
    std::vector<ZRN_HandBookNodeIcon*> cells;
    float lastTitleY = 1e9f;
    // Titles are direct children of the page, while the icons sit one level deeper in the other
    // children. Titles must come in falling y, so the start value lies above any real position.
    for (engine::Node* child : page->getChildren())
    {
        if (auto* title = dynamic_cast<ZRN_HandBookNodeTitle*>(child))
        {
            auto* label = dynamic_cast<engine::Label*>(findNode(title, "title"));
            titles.push_back(label ? label->getString() : "");
            EXPECT_LT(title->getPositionY(), lastTitleY);
            lastTitleY = title->getPositionY();
        }
        else
            for (engine::Node* cell : child->getChildren())
                if (auto* icon = dynamic_cast<ZRN_HandBookNodeIcon*>(cell))
                    cells.push_back(icon);
    }
    // 1020, the only six-star partner besides 1011, is hidden by the book.
    EXPECT_EQ(titles, (std::vector<std::string>{"红色伙伴", "橙色伙伴", "紫色伙伴", "蓝色伙伴", "绿色伙伴", "白色伙伴"}));
    EXPECT_EQ(cells.size(), 12u);
    for (ZRN_HandBookNodeIcon* icon : cells)
    {
        ASSERT_NE(icon->getPartnerTemplate(), nullptr);
        // The expectation is taken from the book's status, so the shade is checked in both
        // directions without a second list of collected ids.
        const bool collected = partnerStatus(icon->getPartnerTemplate()->getTypeID()) == 2;
        EXPECT_EQ(findNode(icon, "shade")->isVisible(), !collected) << icon->getPartnerTemplate()->getTypeID();
        EXPECT_EQ(findNode(icon, "new")->isVisible(), icon->getPartnerTemplate()->getTypeID() == 1011);
    }
    const float titleTop = page->getContentSize().height;
    EXPECT_GT(titleTop, 0.f);

    // Switching swaps the container of the one scroll view and disables the tab of the page being
    // shown, so that tab cannot be clicked again.
    window->onEquipClicked(nullptr);
    EXPECT_EQ(window->getPage(), ZRN_HandBookLayerMain::kPageEquip);
    ASSERT_NE(window->getPageContainer(ZRN_HandBookLayerMain::kPageEquip), nullptr);
    EXPECT_EQ(window->getScrollView()->getContainer(), window->getPageContainer(ZRN_HandBookLayerMain::kPageEquip));
    EXPECT_FALSE(dynamic_cast<engine::MenuItemImage*>(findNode(window, "tab_equip"))->isEnabled());
    EXPECT_TRUE(dynamic_cast<engine::MenuItemImage*>(findNode(window, "tab_partner"))->isEnabled());
    // The partner page is kept, not built again.
    window->onPetClicked(nullptr);
    EXPECT_EQ(window->getPageContainer(ZRN_HandBookLayerMain::kPagePartner), page);
}
} // namespace
