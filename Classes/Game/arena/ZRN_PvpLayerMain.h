#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/windows/ZRN_TableViewDataSource.h"

namespace engine
{
class Label;
class MenuItemImage;
class NineSliceSprite;
class TableView;
} // namespace engine
class ZRN_FunctionPvp;
class ZRN_HistData;
class ZRN_RankPvpData;

// The arena's main window (function 503): the opponents or the battle reports in one table,
// the challenges left, the player's reputation and the unread-report marker. It starts fights,
// replays and team comparisons, offers the reset of the challenge count, and opens the rank
// rewards and the reputation shop. The controller has read every reply before it arrives here.
//
// Layout "res/pvp_layer_list.ccbi", full-screen blocker: m_pNodeContainer (node, the table
// area), m_pLabelRepu, m_pLabelRestCount, m_pLabelMailNum (labels), m_pMenuFriend (the
// opponents tab), m_pMenuEnergy (the reports tab; menu image items), m_pNodeMailNum (node),
// m_pSpBackground (scale-9 sprite); menu handlers "onCloseClicked", "OnScrambleClick",
// "OnReportClick"; control handlers "onRewardViewClick", "onIngotShopClick".
//
// Messages: 10805, 11521, 11502, 11504, 10802, 11531, 10814, 10812, 10618, and 10443 while
// on screen; each first removes the loading overlay.
class ZRN_PvpLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/pvp_layer_list.ccbi";
    static constexpr int kTeamViewReply = 10443;
    static constexpr int kItemUseReply = 10618;
    static constexpr int kShowNone = 0;
    static constexpr int kShowRanks = 1;
    static constexpr int kShowReports = 2;
    static constexpr int kHomeFunction = 205;
    static constexpr int kShopPage = 3;
    static constexpr const char* kResetTitle = "武林大会重置";

    // Null arena: a window bound to no controller.
    static ZRN_PvpLayerMain* create(ZRN_FunctionPvp* arena);
    ~ZRN_PvpLayerMain() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onCloseClicked(engine::Ref* sender);
    void OnScrambleClick(engine::Ref* sender);
    void OnReportClick(engine::Ref* sender);
    void onRewardViewClick(engine::Ref* sender, engine::ControlEvent event);
    void onIngotShopClick(engine::Ref* sender, engine::ControlEvent event);

    // The rows' callbacks.
    void onRankFightClicked(ZRN_RankPvpData* row);
    void onReportClicked(ZRN_HistData* report);
    void onCompareProcess(uint32_t roleId);
    // With no challenge left: the reset popup, the no-reset box or the recharge offer; true
    // when it showed one.
    bool go4Reset();

    int getShownTable() const { return m_nShown; }
    engine::TableView* getTableView() const { return m_pTableView.get(); }
    engine::Label* getLabelRestCount() const { return m_pLabelRestCount.get(); }
    engine::Label* getLabelRepu() const { return m_pLabelRepu.get(); }
    engine::Node* getNodeMailNum() const { return m_pNodeMailNum.get(); }
    const std::string& getSavedName() const { return m_strOpponentName; }

protected:
    ZRN_PvpLayerMain();

private:
    ZRN_FunctionPvp* arena() const;
    void direct(int type);
    void refreshPvpList();
    void refreshReportList();
    void RecvPvpFight(ZRN_MsgBuffer& body);
    void RecvHistReplay(ZRN_MsgBuffer& body);
    void RecvPvpReset(ZRN_MsgBuffer& body);
    engine::Node* createRankNode(ZRN_RankPvpData* row, int index);
    engine::Node* createReportNode(ZRN_HistData* report);

    ZRN_FunctionPvp* m_pArena = nullptr;
    int m_nShown = kShowNone;
    std::string m_strOpponentName;
    uint16_t m_nOldRank = 0;
    int m_nTutorialIndex = -1;
    engine::RefVector<ZRN_RankPvpData> m_vNoRanks;
    engine::RefVector<ZRN_HistData> m_vNoReports;
    std::unique_ptr<ZRN_TableViewDataSource<ZRN_RankPvpData>> m_pRankSource;
    std::unique_ptr<ZRN_TableViewDataSource<ZRN_HistData>> m_pReportSource;
    engine::RefPtr<engine::TableView> m_pTableView;

    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelRepu;
    engine::RefPtr<engine::Label> m_pLabelRestCount;
    engine::RefPtr<engine::MenuItemImage> m_pMenuFriend;
    engine::RefPtr<engine::MenuItemImage> m_pMenuEnergy;
    engine::RefPtr<engine::Node> m_pNodeMailNum;
    engine::RefPtr<engine::Label> m_pLabelMailNum;
    engine::RefPtr<engine::NineSliceSprite> m_pSpBackground;
};
