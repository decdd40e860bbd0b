#pragma once

#include <string>

#include "base/RefPtr.h"
#include "account/ZRN_PayVipLine.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/windows/ZRN_TableViewSmartPointDataSource.h"

namespace engine
{
class Label;
class ProgressTimer;
class Sprite;
class TableView;
} // namespace engine
class ZRN_FunctionRechargeShop;
class ZRN_PayNodeMain;
class ZRN_PayTemplate;

// The recharge window: the two month cards, the VIP progress and the list of recharge tiers.
// A card not owned is bought, an owned card's gold of the day is drawn; a tier's pay button
// hands its order to the channel SDK object.
//
// Layout "res/shop_layer_paylist.ccbi": m_pNodeVipLabel, m_pNodeRichText, m_pSpVipProgress,
// m_pLabelTitle25Card, m_pLabelTitle50Card, m_pLabelDesc25Card, m_pLabelDesc50Card,
// m_pNodeContainer (the tier list), scale9sprite; handlers "onMonthCardClicked25",
// "onMonthCardClicked50", "onCloseClicked" (menu items), "onVipDescriptionClicked" (button).
//
// Messages: 11918 (a card drawn) redraws the cards; 10111 (gold) reloads the tier list.
class ZRN_PayLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/shop_layer_paylist.ccbi";

    static ZRN_PayLayerMain* create(ZRN_FunctionRechargeShop* function);
    ~ZRN_PayLayerMain() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void resetMonthCard();
    void resetVipInfo();
    void resetPayList();

    engine::Node* createPayNode(ZRN_PayTemplate* tier, int index);
    void resetPayNode(engine::Node* node, ZRN_PayTemplate* tier, int index);
    // Starts the tier's payment on the next frame.
    void onPayCallBack(ZRN_PayTemplate* tier);

    void onMonthCardClicked25(engine::Ref* sender);
    void onMonthCardClicked50(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    void onVipDescriptionClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Label* getTitle25() const { return m_pLabelTitle25Card.get(); }
    engine::Label* getTitle50() const { return m_pLabelTitle50Card.get(); }
    engine::Label* getDesc25() const { return m_pLabelDesc25Card.get(); }
    engine::Label* getDesc50() const { return m_pLabelDesc50Card.get(); }
    const ZRN_PayVipLine& getVipLine() const { return m_vipLine; }
    engine::TableView* getTableView() const { return m_pTableView.get(); }

private:
    ZRN_PayLayerMain();
    ZRN_FunctionRechargeShop* recharge() const;
    // A card's click: buy it when not owned, else draw today's gold unless drawn already.
    void clickCard(int8_t card);

    engine::RefPtr<engine::Node> m_pNodeVipLabel;
    engine::RefPtr<engine::Node> m_pNodeRichText;
    engine::RefPtr<engine::Sprite> m_pSpVipProgress;
    engine::RefPtr<engine::Label> m_pLabelTitle25Card;
    engine::RefPtr<engine::Label> m_pLabelTitle50Card;
    engine::RefPtr<engine::Label> m_pLabelDesc25Card;
    engine::RefPtr<engine::Label> m_pLabelDesc50Card;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> scale9sprite;

    ZRN_PayVipLine m_vipLine;
    ZRN_TableViewSmartPointDataSource<ZRN_PayTemplate*> m_dataSource;
    engine::RefPtr<engine::TableView> m_pTableView;
};
