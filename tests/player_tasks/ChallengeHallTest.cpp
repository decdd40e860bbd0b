#include "TasksFixture.h"

#include "TestFunction.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionEntrance.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_FunctionBannerEntrance.h"
#include "player/ZRN_FunctionWorld.h"
#include "player/ZRN_FunctionsLayerMain.h"
#include "player/ZRN_NodeListSource.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
class ChallengeHall : public TasksFixture
{
protected:
    void SetUp() override
    {
        TasksFixture::SetUp();
        pushRoleLevel(99);
        m_pHall = dynamic_cast<ZRN_FunctionWorld*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionWorld::kFunctionType));
        ASSERT_NE(m_pHall, nullptr);
        // The daily gold challenge (505) has no controller here.
        ZRN_FunctionManager::getInstance()->deleteFunction(505);
        for (int type : {503, 502, 507, 506})
            addFunction(type, Kind::None);
    }

    ZRN_FunctionsLayerMain* enterHall(engine::Ref* sender)
    {
        if (!m_pHall->enter(sender, nullptr, nullptr, true))
            return nullptr;
        return dynamic_cast<ZRN_FunctionsLayerMain*>(m_pScene->getCurrentFunctionWindow());
    }

    static std::vector<int> types(const std::vector<ZRN_Function*>& functions)
    {
        std::vector<int> out;
        for (const ZRN_Function* function : functions)
            out.push_back(function->getFunctionType());
        return out;
    }

    ZRN_FunctionWorld* m_pHall = nullptr;
};

TEST_F(ChallengeHall, ListsTheRegisteredChallengesByOpenLevelLowestAtTheTop)
{
    ZRN_FunctionsLayerMain* hall = enterHall(nullptr);
    ASSERT_NE(hall, nullptr);
    // Levels 14, 16, 20, 22; no gap where 505 would stand.
    EXPECT_EQ(types(hall->getFunctions()), (std::vector<int>{503, 507, 502, 506}));

    engine::TableView* table = hall->getTableView();
    ASSERT_NE(table, nullptr);
    std::map<ssize_t, int> shown;
    for (ssize_t row = 0; row < 4; ++row)
        if (engine::TableViewCell* cell = table->cellAtIndex(row))
            if (auto* banner = dynamic_cast<ZRN_FunctionBannerEntrance*>(cell->getChildByTag(9)))
                shown[row] = banner->getTargetFunction()->getFunctionType();
    // Row 0 is drawn at the bottom: the last of the list.
    EXPECT_EQ(shown, (std::map<ssize_t, int>{{0, 506}, {1, 502}, {2, 507}, {3, 503}}));
}

TEST_F(ChallengeHall, ComingBackRestoresTheOffsetSavedAtTheClickButTheBarButtonStartsAfresh)
{
    // From the bottom-bar button: the top of the list.
    engine::RefPtr<ZRN_FunctionEntrance> button = ZRN_FunctionEntrance::create(m_pHall);
    ZRN_FunctionsLayerMain* hall = enterHall(button.get());
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(m_pHall->getRememberPos());
    const engine::Vec2 start = hall->getTableView()->getContentOffset();
    EXPECT_LT(start.y, 0.f);
    const engine::Vec2 scrolled(start.x, start.y + 37);
    hall->getTableView()->setContentOffset(scrolled);
    // A banner's click saves the offset before it enters its function.
    engine::Node* banner = hall->getTableView()->cellAtIndex(2)->getChildByTag(9);
    static_cast<ZRN_FunctionBannerEntrance*>(banner)->onEnterClicked(nullptr);
    EXPECT_EQ(m_pHall->getOffset(), scrolled);

    // Back from the challenge: another sender.
    hall = enterHall(nullptr);
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(m_pHall->getRememberPos());
    EXPECT_EQ(hall->getTableView()->getContentOffset(), scrolled);

    // The button again: the top, whatever was saved.
    hall = enterHall(button.get());
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(m_pHall->getRememberPos());
    EXPECT_EQ(hall->getTableView()->getContentOffset(), start);

    // A guide index scrolls that many banners on, at most to offset 0; 0 does nothing.
    hall->scrollToClickIndex(0);
    EXPECT_EQ(hall->getTableView()->getContentOffset(), start);
    hall->scrollToClickIndex(100);
    EXPECT_EQ(hall->getTableView()->getContentOffset().y, 0.f);
}

// The guide names a banner by its place in the list: on the reversed list the index handed to
// the banner's callbacks is the item's, whichever row shows it.
TEST_F(ChallengeHall, TheReversedListHandsItsCallbacksTheItemIndex)
{
    std::vector<ZRN_Function*> items;
    for (int type : {503, 507, 502, 506})
        items.push_back(ZRN_FunctionManager::getInstance()->queryFunctionByType(type));
    ZRN_NodeListSource<ZRN_Function> source;
    source.setItems([&items]() -> const std::vector<ZRN_Function*>& { return items; });
    source.setCellSize(engine::Size(300.f, 100.f));
    source.setReverse(true);
    std::map<int, int> created;
    std::map<int, int> reset;
    source.setCreate([&created](ZRN_Function* function, int index) {
        created[index] = function->getFunctionType();
        return engine::Node::create();
    });
    engine::RefPtr<engine::TableView> table(engine::TableView::create(&source, engine::Size(300.f, 400.f)));
    table->reloadData();
    const std::map<int, int> expected = {{0, 503}, {1, 507}, {2, 502}, {3, 506}};
    EXPECT_EQ(created, expected);
    source.setReset([&reset](engine::Node*, ZRN_Function* function, int index) { reset[index] = function->getFunctionType(); });
    table->reloadData();
    EXPECT_EQ(reset, expected);
    table->setDataSource(nullptr);
}
} // namespace
