/*
 * Opens the shop window in the main scene and checks its pages, goods cells and purchases against
 * the fixture's server. The helpers form a chain: enterShop gives the window, itemPage finds the
 * item page in it, and cellOf finds one goods cell on that page. The two lookups pass null
 * through, so a test can assert on the end of the chain. Purchases run from a cell through the
 * number picker and the gold question to a 10704 frame, and the reply changes the cell's texts.
 */
#include "ShopFixture.h"

#include "framework/app/ZRN_SceneMain.h"
#include "shops/ZRN_ItemShopLayer.h"
#include "shops/ZRN_NodeItemShopUnit.h"
#include "shops/ZRN_ShopLayerMain.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"

namespace
{
using namespace shoptest;

class ShopWindow : public ShopFixture
{
protected:
    // Gives null both when the function manager refuses the entry and when the window it opened is
    // of another class.
    ZRN_ShopLayerMain* enterShop(int type)
    {
        if (!ZRN_FunctionManager::getInstance()->enterFunction(type, nullptr, nullptr, nullptr, true))
            return nullptr;
        return dynamic_cast<ZRN_ShopLayerMain*>(m_pScene->getCurrentFunctionWindow());
    }

    // Null also means that the window shows a different page, which the page switching test relies
    // on.
    static ZRN_ItemShopLayer* itemPage(ZRN_ShopLayerMain* window)
    {
        return window ? childOf<ZRN_ItemShopLayer>(window->getPageRoot()) : nullptr;
    }

    // The cell of the goods in the page's table, or null.
    static ZRN_NodeItemShopUnit* cellOf(ZRN_ItemShopLayer* page, uint16_t goodsId)
    {
        if (!page || !page->getTableView())
            return nullptr;
        // Searches only the cells that hang in the container now. The goods unit sits under its
        // cell with tag 99, and children of other types are skipped.
        for (engine::Node* child : page->getTableView()->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<engine::TableViewCell*>(child))
                if (auto* unit = dynamic_cast<ZRN_NodeItemShopUnit*>(cell->getChildByTag(99)))
                    if (unit->getGoodsTemplate() && unit->getGoodsTemplate()->getGoodsID() == goodsId)
                        return unit;
        return nullptr;
    }

    // A picker opened from a cell is looked for on the scene's detail layer. The scene is a
    // parameter because a static helper cannot reach m_pScene.
    static ZRN_LayerBuyNumberInput* pickerOnDetailLayer(ZRN_SceneMain* scene)
    {
        return childOf<ZRN_LayerBuyNumberInput>(detailLayer(scene));
    }
};

TEST_F(ShopWindow, TheShopOpensOnTheItemPageWithTodaysGoods)
{
    ZRN_ShopLayerMain* window = enterShop(202);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentPage(), 1);
    ZRN_ItemShopLayer* page = itemPage(window);
    ASSERT_NE(page, nullptr);
    // The count comes from the data source, so it does not depend on how many cells the table has
    // built.
    EXPECT_EQ(page->getTableView()->getDataSource()->numberOfCellsInTableView(page->getTableView()), 5);
    EXPECT_FALSE(enabled(window, "page_item")) << "the current page's button";
    EXPECT_TRUE(enabled(window, "page_badge"));

    // Energy supplements: 5 a day at VIP 3, one bought; the next at 20 gold.
    ZRN_NodeItemShopUnit* energy = cellOf(page, 1);
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(text(energy, "name"), "体力丹");
    EXPECT_EQ(text(energy, "can_buy"), "4");
    EXPECT_EQ(text(energy, "price"), "20");
    EXPECT_TRUE(findByName(energy, "buy_desc")->isVisible());
    EXPECT_TRUE(static_cast<engine::ControlButton*>(findByName(energy, "buy"))->isEnabled());
    EXPECT_NE(findByName(energy, "icon")->getChildByTag(ZRN_NodeItemShopUnit::kItemIconTag), nullptr);
    // A fixed price shows no count and is always for sale.
    ZRN_NodeItemShopUnit* hammer = cellOf(page, 3);
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(text(hammer, "price"), "20");
    EXPECT_EQ(text(hammer, "can_buy"), "");
    EXPECT_FALSE(findByName(hammer, "buy_desc")->isVisible());
    EXPECT_TRUE(static_cast<engine::ControlButton*>(findByName(hammer, "buy"))->isEnabled());
}

TEST_F(ShopWindow, PagesOpenFromTheirLevelAndTheSubShopsSwitchTheOpenWindow)
{
    ZRN_ShopLayerMain* window = enterShop(202);
    ASSERT_NE(window, nullptr);
    // The sample player is level 23; the black market opens at 25.
    window->openShop(2);
    EXPECT_EQ(floatingMessages().back(), "25级开启黑市商店，大侠快去提升等级吧！");
    EXPECT_EQ(window->getCurrentPage(), 1);
    EXPECT_NE(itemPage(window), nullptr);
    // The button stays enabled although the page is still locked: the level is checked in
    // openShop, which answers with the floating text.
    EXPECT_TRUE(enabled(window, "page_market"));
    // The reputation shop opens at 15; entering it switches the open window.
    EXPECT_TRUE(ZRN_FunctionManager::getInstance()->enterFunction(1207, nullptr, nullptr, nullptr, true));
    // The same pointer as before shows that the open window was reused and not replaced by a new
    // one.
    EXPECT_EQ(m_pScene->getCurrentFunctionWindow(), window);
    EXPECT_EQ(window->getCurrentPage(), 3);
    EXPECT_EQ(itemPage(window), nullptr);
    EXPECT_FALSE(enabled(window, "page_badge"));
    EXPECT_TRUE(ZRN_FunctionManager::getInstance()->enterFunction(1202, nullptr, nullptr, nullptr, true));
    EXPECT_EQ(window->getCurrentPage(), 1);
    ZRN_ItemShopLayer* page = itemPage(window);
    ASSERT_NE(page, nullptr);
    // The current page's button does nothing.
    window->openShop(1);
    EXPECT_EQ(itemPage(window), page);
}

TEST_F(ShopWindow, ClosingReturnsHomeOrWhereTheWindowWasOpenedFrom)
{
    ZRN_FunctionShop::EnterParameter parameter;
    parameter.page = 3;
    parameter.returnFunction = 106;
    // This window is made directly and never put on the scene, so the RefPtr is what holds it
    // during the checks.
    engine::RefPtr<ZRN_Window> made(ZRN_FunctionShop::getInstance()->createMainWindow(&parameter));
    auto* opened = dynamic_cast<ZRN_ShopLayerMain*>(made.get());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getCurrentPage(), 3);
    EXPECT_EQ(opened->getReturnFunID(), 106);

    ZRN_ShopLayerMain* window = enterShop(202);
    ASSERT_NE(window, nullptr);
    window->onCloseClicked(nullptr);
    // The window was entered with null parameters, so no return function was given and closing
    // leads to 101.
    EXPECT_EQ(currentFunction(), 101);
}

TEST_F(ShopWindow, BuyingFromACellGoesThroughThePickerAndTheGoldGate)
{
    ZRN_ShopLayerMain* window = enterShop(202);
    ZRN_ItemShopLayer* page = itemPage(window);
    ZRN_NodeItemShopUnit* energy = cellOf(page, 1);
    ASSERT_NE(energy, nullptr);
    energy->onBuyOneClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_LayerBuyNumberInput* input = pickerOnDetailLayer(m_pScene);
    ASSERT_NE(input, nullptr);
    // The picker starts at 1, so two steps make 3. With one already bought, the next three cost 20
    // + 40 + 40 = 100.
    input->onPlusClicked(nullptr);
    input->onPlusClicked(nullptr);
    input->onExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes().back().text, "您是否需要花费 100 元宝，购买 体力丹 * 3");
    press(onScene<ZRN_LayerDialogMessage>()->getRightButton());
    // The cell is looked up anew on each poll, so the check does not depend on the table keeping
    // the old one. Four of five are then bought: one is left, at 40.
    ASSERT_TRUE(waitUntil([&] { return text(cellOf(page, 1), "can_buy") == "1"; }));
    EXPECT_EQ(floatingMessages().back(), "成功");
    EXPECT_EQ(text(cellOf(page, 1), "price"), "40");
    const auto buy = m_server.framesOf(10704);
    ASSERT_EQ(buy.size(), 1u);
    // Shop id 10001 (0x2711), goods id 1 and the count 3, high byte first.
    EXPECT_EQ(buy.front().body, (zrntest::Bytes{0x27, 0x11, 0x00, 0x01, 0x03}));
}

TEST_F(ShopWindow, OtherCurrenciesAreSentAtOnceAndOtherShopsResultsAreNotTold)
{
    ZRN_ShopLayerMain* window = enterShop(202);
    ZRN_ItemShopLayer* page = itemPage(window);
    ASSERT_NE(page, nullptr);
    ZRN_ShopGoodsTemplate* souls = ZRN_ShopTemplateData::getInstance()->getShopGoodsTemplate(201);
    // Called directly, without cell or picker. Goods 201 are not paid in gold, so no question
    // comes up and the frame leaves behind the loading overlay.
    ZRN_ItemShopLayer::BuyItem2(10001, souls, 2);
    EXPECT_TRUE(PopUps::messageBoxes().empty());
    EXPECT_TRUE(PopUps::hasLoading());
    const auto sent = m_server.waitForFrame(10704, 3000ms);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->body, (zrntest::Bytes{0x27, 0x11, 0x00, 0xc9, 0x02}));
    ASSERT_TRUE(waitUntil([] { return !PopUps::hasLoading(); }));
    // Taken after the overlay is gone, so that the texts counted from here on come from the
    // hand-made replies below.
    const size_t before = floatingMessages().size();
    // The body is a result code followed by the shop id. Code 8 for shop 10004 adds no text on
    // this page, while the same code for 10001 does.
    deliver(page, BodyWriter().u8(8).u16(10004).frame(10705));
    EXPECT_EQ(floatingMessages().size(), before);
    deliver(page, BodyWriter().u8(8).u16(10001).frame(10705));
    EXPECT_EQ(floatingMessages().back(), "购买次数超过上限");
    deliver(page, BodyWriter().u8(12).u16(10001).frame(10705));
    EXPECT_EQ(floatingMessages().size(), before + 1) << "no text above 9";
}

TEST_F(ShopWindow, CellsCountTheBestLimitAtOrBelowThePlayersVip)
{
    engine::RefPtr<ZRN_ShopGoodsTemplate> goods(
        engine::RefPtr<ZRN_ShopGoodsTemplate>::adopt(ZRN_ShopTemplateData::getInstance()->getShopGoodsTemplate(1)->clone()));
    // Limits are 2 from VIP 0 and 6 from VIP 5. With two bought, VIP 3 falls back to the first and
    // has 0 left, while VIP 5 has 6 - 2 = 4.
    goods->addVipLimit(0, 2);
    goods->addVipLimit(5, 6);
    goods->addPriceStep(9999, 10);
    goods->setRealBuyNum(2);
    struct Case
    {
        uint8_t vip;
        const char* left;
        bool buy;
    };
    for (const Case& c : {Case{3, "0", false}, Case{5, "4", true}})
    {
        // The level is pushed before the cell is created, so the cell is built with the VIP of its
        // own case.
        pushRoleVip(c.vip);
        engine::RefPtr<ZRN_NodeItemShopUnit> unit(ZRN_NodeItemShopUnit::create(goods.get()));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(text(unit.get(), "can_buy"), c.left) << int(c.vip);
        EXPECT_EQ(static_cast<engine::ControlButton*>(findByName(unit.get(), "buy"))->isEnabled(), c.buy) << int(c.vip);
    }
}
} // namespace
