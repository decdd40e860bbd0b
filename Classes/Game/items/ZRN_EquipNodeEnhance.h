#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "items/ZRN_EquipOperatAblity.h"
#include "items/ZRN_OnekeyEnhanceUpdateStep.h"
#include "ui/TableViewDataSource.h"

class ZRN_EquipLayerUpdate;
class ZRN_RewardLayerShow;

namespace engine
{
class ControlButton;
class Label;
class MenuItem;
class Sprite;
} // namespace engine

// The refine panel of the equipment upgrade window: the piece, the three refine modes with
// their costs, and the table of refine attributes with their maxima, or with the changes of a
// refine not yet accepted. Refine (10642) fills the pending values, replace (10646) accepts
// them, keeping them needs no request; the one-key refine (10648) repeats refining over the
// ticked attributes and its steps are replayed in a result list, for which the panel is the
// table's data source. Current, pending and maximum values pair by attribute type.
//
// Layout "res/item_node_enhance_new.ccbi":
//   m_pNodeContainer, m_pNodeProperty (the table)            nodes
//   m_pLabelName, m_pLabelLevel, m_pLabelHave                labels
//   m_pSpEquip                                               sprite
//   m_pMenuSelect1..3   menu items (tags 1..3)  handler onSelectClicked
//   m_pSprGou1..3       sprites                 the marks of the modes
//   m_pLabel1Need1, m_pLabel2Need1, m_pLabel2Need2, m_pLabel3Need1, m_pLabel3Need2   costs
//   m_pMenuAuto         menu item               handler onAutoClicked
//   m_pSprGouAuto       sprite
//   m_pBtnEnhance       control button          handler onEnhanceClicked
//   m_pBtnReplace       control button          handler onReplaceClicked
//   m_pBtnAutoEnhance   control button          handler onAutoEnhanceClicked
class ZRN_EquipNodeEnhance : public ZRN_MsgWindow, public ZRN_EquipOperatAblity, public engine::TableViewDataSource
{
public:
    static constexpr const char* kLayout = "res/item_node_enhance_new.ccbi";
    static constexpr int kModes = 3;
    static constexpr int kRowTag = 99;
    static constexpr int kReplaceSound = 13;

    using Step = std::shared_ptr<ZRN_OnekeyEnhanceUpdateStep>;

    ~ZRN_EquipNodeEnhance() override;

    // Registers 10647, 10645 and 10649; null when the layout cannot be loaded.
    static ZRN_EquipNodeEnhance* create();

    void setHost(ZRN_EquipLayerUpdate* host) { m_pHost = host; }
    void onRefresh() override;
    void onResetWnd() override;
    void onFinishedInitialize() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onSelectClicked(engine::Ref* sender);
    void onAutoClicked(engine::Ref* sender);
    void onEnhanceClicked(engine::Ref* sender, engine::ControlEvent event);
    void onReplaceClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAutoEnhanceClicked(engine::Ref* sender, engine::ControlEvent event);
    // The one-key chooser's OK: sends 10648 from the item's present refine attributes.
    void onOnekeyEnhanceChosen(uint8_t mode, uint16_t count, uint8_t mask);
    void onOnekeyEnhanceComplate(ZRN_RewardLayerShow* show);

    // The result list's rows: newest first.
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Failure texts of 10645 and of a 10649 without steps; empty where a code has none.
    static std::string refineText(uint8_t code);
    static std::string onekeyText(uint8_t code);

    uint8_t getMode() const { return m_nMode; }
    bool isAllAtMaximum() const { return m_bAllMax; }
    const std::vector<Step>& getSteps() const { return m_vSteps; }

protected:
    ZRN_EquipNodeEnhance();

private:
    void showBasicDetail();
    void showModeMarks();
    void showAttributeTable();
    uint32_t stonesOwned() const;
    // False when the stones are short (opening where to obtain them on the upgrade window) or,
    // with the message, when every attribute is at its maximum.
    bool canRefine();
    void sendReplace();
    void recvRefine(ZRN_MsgBuffer* body);
    void recvReplace(ZRN_MsgBuffer* body);
    void recvOnekey(ZRN_MsgBuffer* body);

    uint8_t m_nMode;
    uint16_t m_nCostItemId;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> m_pNodeProperty;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Sprite> m_pSpEquip;
    engine::RefPtr<engine::MenuItem> m_pMenuSelect[kModes];
    engine::RefPtr<engine::Label> m_pLabel1Need1;
    engine::RefPtr<engine::Label> m_pLabel2Need2;
    engine::RefPtr<engine::Label> m_pLabel2Need1;
    engine::RefPtr<engine::Label> m_pLabel3Need2;
    engine::RefPtr<engine::Label> m_pLabel3Need1;
    engine::RefPtr<engine::Label> m_pLabelHave;
    engine::RefPtr<engine::ControlButton> m_pBtnEnhance;
    engine::RefPtr<engine::ControlButton> m_pBtnReplace;
    engine::RefPtr<engine::Sprite> m_pSprGou[kModes];
    engine::RefPtr<engine::MenuItem> m_pMenuAuto;
    engine::RefPtr<engine::Sprite> m_pSprGouAuto;
    engine::RefPtr<engine::ControlButton> m_pBtnAutoEnhance;
    bool m_bAllMax;
    ZRN_EquipLayerUpdate* m_pHost;
    std::vector<Step> m_vSteps;
    uint8_t m_nOnekeyMask;
    uint16_t m_nOnekeyCount;
    // The refine attributes when the last one-key refine was sent; its reply replays from them.
    ZRN_OnekeyEnhanceUpdateStep::Values m_vStart;
};
