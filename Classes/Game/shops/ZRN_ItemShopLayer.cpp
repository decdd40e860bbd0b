/*
 * Connects the goods table of the item shop with the purchase flow and the server's answers. The
 * constructor builds the callbacks and the data source, onFinishedInitialize makes the table once
 * the layout has given the panel, and a cell's buy call leads through BuyItem and the quantity
 * picker to BuyItem2. The reply comes back through onMsgDeliver, which redraws the table and shows
 * the result text. The page owns the data source and shares the process with the cells, so its
 * destructor has to cut both links.
 */
#include "shops/ZRN_ItemShopLayer.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_ItemShopDataSource.h"
#include "shops/ZRN_LayerBuyNumberInput.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "ui/TableView.h"

using namespace engine;

ZRN_ItemShopLayer::ZRN_ItemShopLayer()
{
    m_szResPath = kLayout;
    m_pShop = ZRN_ShopTemplateData::getInstance()->getShopTemplete(ZRN_ShopTemplateData::kItemShop);
    m_pProcess = std::make_shared<ZRN_ShopProcess>();
    // Both callbacks capture the bare page pointer and are valid only while the page lives; the
    // destructor empties them.
    m_pProcess->buyGoods = [this](uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count) {
        BuyItem(shopId, goods, count);
    };
    m_pProcess->viewGoods = [this](ZRN_ShopGoodsTemplate* goods) { ViewDetail(goods); };
    m_pDataSource = std::make_unique<ZRN_ItemShopDataSource>(m_pShop, m_pProcess);
    msgRegister(kBuyNumReply);
    msgRegister(kBuyReply);
}

ZRN_ItemShopLayer::~ZRN_ItemShopLayer()
{
    // The data source is destroyed with the page, while others may still hold the table, so the
    // table must let go of it first.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
    // Cells the table still keeps must not call back into this page.
    m_pProcess->buyGoods = nullptr;
    m_pProcess->viewGoods = nullptr;
}

ZRN_ItemShopLayer* ZRN_ItemShopLayer::create(ZRN_FunctionItemShop* controller)
{
    auto* page = new ZRN_ItemShopLayer();
    page->setFunctionInterface(controller);
    return initialised(page);
}

bool ZRN_ItemShopLayer::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    // A function of another type leaves m_pController null and makes the method return false.
    m_pController = dynamic_cast<ZRN_FunctionItemShop*>(function);
    return m_pController != nullptr;
}

void ZRN_ItemShopLayer::onFinishedInitialize()
{
    if (!m_pShoppropPanel)
        return;
    // Comes before the table is made, because the table takes its size from the panel.
    NSGameHelper::adjustScrollNode(m_pShoppropPanel.get(), 1.f);
    m_pTableView = TableView::create(m_pDataSource.get(), m_pShoppropPanel->getContentSize());
    if (!m_pTableView)
        return;
    m_pShoppropPanel->addChild(m_pTableView.get());
    m_pTableView->setDirection(ScrollView::Direction::Vertical);
    m_pTableView->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_pTableView->reloadData();
}

void ZRN_ItemShopLayer::BuyItem(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t)
{
    ZRN_LayerBuyNumberInput* input = ZRN_LayerBuyNumberInput::create(shopId);
    if (!input)
        return;
    input->setGoodsTemplate(goods);
    // BuyItem2 is static, so this callback carries no pointer to the page.
    input->m_okCallback = &ZRN_ItemShopLayer::BuyItem2;
    pushDetailWindow(input);
}

void ZRN_ItemShopLayer::BuyItem2(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count)
{
    ZRN_FunctionItemShop::buyTableGoods(shopId, goods, count);
}

void ZRN_ItemShopLayer::ViewDetail(ZRN_ShopGoodsTemplate*) {}

// The code is the index into the table, so the order of the texts must follow the server's codes:
// 3 gives the fourth text, and 10 lies past the ten entries and gives "".
const char* ZRN_ItemShopLayer::resultText(uint8_t code)
{
    static const char* const kTexts[] = {
        "", "成功", "元宝不足", "金币不足", "声望不足", "积分不足", "其他货币不足", "VIP等级不足", "购买次数超过上限",
        "你不拥有此奇遇商店",
    };
    return code < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[code] : "";
}

void ZRN_ItemShopLayer::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    if (number == kBuyNumReply)
    {
        NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
        return;
    }
    if (number != kBuyReply || !body)
        return;
    ZRN_MsgFieldReader reader(*body);
    const uint8_t result = reader.u8();
    uint16_t shopId = 0;
    // The shop id follows the result byte. A body too short for it, or a reply for another shop,
    // ends here without a text.
    if (!reader.into(shopId) || shopId != ZRN_ShopTemplateData::kItemShop)
        return;
    if (result == ZRN_FunctionShop::kResultSuccess)
        NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
    const char* text = resultText(result);
    if (*text)
        showMessage(text);
}

bool ZRN_ItemShopLayer::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pShoppropPanel);
    return false;
}
