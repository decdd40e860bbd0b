#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "shops/ZRN_ShopProcess.h"

class ZRN_FunctionItemShop;
class ZRN_ItemShopDataSource;
class ZRN_ShopGoodsTemplate;
class ZRN_ShopTemplate;

namespace engine
{
class TableView;
}

// Page 1 of the shop window: the goods of the item shop, top down. A cell's buy button opens
// the quantity picker; gold purchases go through the gold gate, others are sent at once.
//
// Layout "res/shop_layer_friends.ccbi": m_pShoppropPanel (node that holds the table).
// Messages: 10702 and 10705 redraw the table where it stands; 10705 of the item shop also
// tells its result.
class ZRN_ItemShopLayer : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/shop_layer_friends.ccbi";
    static constexpr uint16_t kBuyNumReply = 10702;
    static constexpr uint16_t kBuyReply = 10705;

    ~ZRN_ItemShopLayer() override;

    // The page of the controller; null when it cannot be built.
    static ZRN_ItemShopLayer* create(ZRN_FunctionItemShop* controller);

    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // A cell's buy: the quantity picker of the goods on the detail layer.
    void BuyItem(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count);
    // The picker's OK: gold goods through the gold gate, others at once.
    static void BuyItem2(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count);
    void ViewDetail(ZRN_ShopGoodsTemplate* goods);

    // The text of a purchase result; "" for a code without one.
    static const char* resultText(uint8_t code);

    engine::TableView* getTableView() const { return m_pTableView.get(); }

protected:
    ZRN_ItemShopLayer();

private:
    ZRN_FunctionItemShop* m_pController = nullptr;
    ZRN_ShopTemplate* m_pShop = nullptr;
    std::shared_ptr<ZRN_ShopProcess> m_pProcess;
    std::unique_ptr<ZRN_ItemShopDataSource> m_pDataSource;
    engine::RefPtr<engine::TableView> m_pTableView;
    engine::RefPtr<engine::Node> m_pShoppropPanel;
};
