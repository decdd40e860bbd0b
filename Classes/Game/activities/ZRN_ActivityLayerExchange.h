#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class Label;
class Sprite;
class TableView;
} // namespace engine
class ZRN_AcitivityData;
class ZRN_ActivityDraw;

// The exchange pop-up of one welfare activity of the exchange type (the festival's, the
// points draw's): one exchange row per draw, the first lowest, and a header with the
// currency of the first row's cost and how much of it the player holds. It keeps the
// activity retained.
//
// Layout "res/activity_layer_exchange.ccbi":
//   m_pNodeContainer (node holding the table), m_pLabelName, m_pLabelCount (labels),
//   m_pSprType (sprite); handler "onCloseClick"
//
// Message 11921 (after the welfare controller): the rows and header anew, then the claimed
// row's rewards or the failure's text.
class ZRN_ActivityLayerExchange : public ZRN_MsgWindow, public engine::TableViewDataSource
{
public:
    static constexpr int kRowTag = 99;

    static ZRN_ActivityLayerExchange* create(uint16_t activityId);
    ~ZRN_ActivityLayerExchange() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void ExchangeClicked(ZRN_ActivityDraw* draw);
    void onCloseClick(engine::Ref* sender);

    uint16_t getActivityId() const { return m_nActivityID; }
    ZRN_AcitivityData* getActivity() const { return m_pActivity.get(); }
    engine::TableView* getTableView() const { return m_pTableView.get(); }
    engine::Label* getCountLabel() const { return m_pLabelCount.get(); }
    engine::Label* getNameLabel() const { return m_pLabelName.get(); }

protected:
    explicit ZRN_ActivityLayerExchange(uint16_t activityId);

private:
    uint16_t m_nActivityID;
    engine::RefPtr<ZRN_AcitivityData> m_pActivity;
    engine::Size m_unitSize;
    engine::RefPtr<engine::TableView> m_pTableView;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Sprite> m_pSprType;
};
