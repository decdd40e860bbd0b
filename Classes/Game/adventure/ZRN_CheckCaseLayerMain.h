#pragma once

#include "adventure/ZRN_FishingUpdate.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "ui/ControlEvent.h"
#include "ui/TableViewDataSource.h"

class ZRN_FunctionCheckCase;

namespace engine
{
class ControlButton;
class Label;
} // namespace engine

// The explore window (function 501): stamina left and the count-down to its next recovery,
// one explore with its animated gains, and the one-key explore for VIP players with its
// result list (this window is the list's data source, newest round first).
//
// Layout "res/fishing_layer_main.ccbi":
//   m_pNodeEnableVip      node            holds the one-key VIP level digits
//   m_pNodeLand           node            holds an attempt's gains while they play
//   m_pTextRecover        label           "%02d:%02d" to the next stamina; empty before the
//                                         server clock is known
//   m_pTextDiscoveryTimes label           "%d/%d" stamina and its maximum
//   m_pBtnAotuFishing     control button  one-key explore
//   m_pNodeSelect         node
// Menu items: onCloseClick, onMenuAddClick. Control buttons: onAotuFishingClicked,
// onCheckCaseClicked.
//
// Messages: 10502 one attempt, 10533 the one-key rounds.
class ZRN_CheckCaseLayerMain : public ZRN_FunctionWindow, public engine::TableViewDataSource
{
public:
    static constexpr const char* kLayout = "res/fishing_layer_main.ccbi";
    static constexpr const char* kEnterTimeline = "peiyangxianhua-ruchang";
    static constexpr const char* kIdleTimeline = "adventure04";
    static constexpr int kHomeFunction = 101;
    static constexpr int kLoadingSeconds = 15;
    static constexpr int kExploreSound = 18;
    static constexpr int kRowTag = 1;

    // Bound to the controller and initialised; null when either fails.
    static ZRN_CheckCaseLayerMain* createFor(ZRN_Function* function);
    ~ZRN_CheckCaseLayerMain() override;

    // Only a ZRN_FunctionCheckCase is kept.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // The one-key result list: as many rows as rounds, the newest first.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    const engine::RefVector<ZRN_FishingUpdate>& getUpdates() const { return m_vUpdates; }
    engine::Label* getTextRecover() const { return m_pTextRecover.get(); }
    engine::Label* getTextDiscoveryTimes() const { return m_pTextDiscoveryTimes.get(); }
    engine::Node* getNodeLand() const { return m_pNodeLand.get(); }
    engine::Node* getNodeEnableVip() const { return m_pNodeEnableVip.get(); }

    // One second of the count-down.
    void updateTime(float dt);
    void resetAutoJump() {}
    void onCloseClick(engine::Ref* sender);
    void onMenuAddClick(engine::Ref* sender);
    void onAotuFishingClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCheckCaseClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_CheckCaseLayerMain();

private:
    void recvExplore(ZRN_MsgBuffer& body);
    void recvOnekey(ZRN_MsgBuffer& body);
    // The stamina supplement.
    void addStamina();
    uint16_t stamina() const;

    ZRN_FunctionCheckCase* m_pCheckCase = nullptr;
    engine::RefVector<ZRN_FishingUpdate> m_vUpdates;
    engine::RefPtr<engine::Node> m_pNodeEnableVip;
    engine::RefPtr<engine::Node> m_pNodeLand;
    engine::RefPtr<engine::Label> m_pTextRecover;
    engine::RefPtr<engine::Label> m_pTextDiscoveryTimes;
    engine::RefPtr<engine::ControlButton> m_pBtnAotuFishing;
    engine::RefPtr<engine::Node> m_pNodeSelect;
};
