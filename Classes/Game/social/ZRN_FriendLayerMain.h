#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "base/Size.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/windows/ZRN_SelectUnitDataSource.h"
#include "social/ZRN_FriendProcess.h"

namespace engine
{
class ControlButton;
class EditBox;
class Label;
class MenuItemImage;
class NineSliceSprite;
class TableView;
} // namespace engine
class ZRN_FriendAddData;
class ZRN_FriendData;
class ZRN_FunctionFriend;
class ZRN_StrangeFriend;

enum FriendLayerPage : int
{
    kFriendPageNone = 0,
    kFriendPageList = 1,
    kFriendPageEnergy = 2,
    kFriendPageChanllenge = 3,
    kFriendPageAdd = 4,
    kFriendPageMessage = 5,
};

// The friends window (function 105): the friend list, the energy page (draw and give), the
// challenge page, the add page (recommended strangers and a search by name) and the requests.
// Row clicks come through the callback bundle it owns and become the controller's requests;
// the controller has applied every reply before this window sees it.
//
// Layout "res/friend_layer_main.ccbi":
//   m_pMenuFriend, m_pMenuEnergy, m_pMenuChanllenge, m_pMenuAdd, m_pMenuMessage  image menu items:
//       tabs 1-5, handlers onFriendClicked, onEnergyClicked, onFightClicked, onAddListClicked,
//       onMessageClicked
//   m_pNodeFriendList, m_pNodeEnergy, m_pNodeChanllenge, m_pNodeExploreFriend  nodes: page 1-4 parts
//   m_pNodeContainer     node  the friend table (pages 1-4)
//   m_pNodeContainerMsg  node  the request table (page 5)
//   m_pSprScrollBG       nine-slice sprite
//   m_pNodeDrawEnergy, m_pNodeChanllengeDot, m_pNodeMsgCount  nodes: red dots of tabs 2, 3, 5
//   m_pLabelFriendCount, m_pLabelLeftDrawTimes, m_pLabelLeftChanllengeTimes  labels
//   m_pEditBoxRoleName   edit box
//   m_pBtnOnkeyDraw, m_pBtnOnekeyGiven  control buttons: handlers onOnkeyDrawClicked, onOnekeyGivenClicked
//   control buttons with handlers onChangeStrangerClicked, onOnekeyAddClicked
//   menu items with handlers onCloseClicked, onSearchClicked
class ZRN_FriendLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/friend_layer_main.ccbi";
    static constexpr int kFriendLimit = 100;
    static constexpr int kLoadingSeconds = 15;
    static constexpr int kTeamViewReply = 10443;
    static constexpr int kHomeFunction = 101;
    static constexpr int kFormationFunction = 102;
    static constexpr float kBattleTransitionSeconds = 0.8f;

    ZRN_FriendLayerMain();
    ~ZRN_FriendLayerMain() override;

    // A new initialised window bound to the controller, on page 1; null on failure.
    static ZRN_FriendLayerMain* createFor(ZRN_Function* function);

    // False unless the function is the friends controller.
    bool setFunctionInterface(ZRN_Function* function) override;

    void switch2Page(int page);
    int getPage() const { return m_nPage; }
    void resetStatus();
    void redirectDataSource();
    void resetDetail();
    void onResetWnd() override { resetDetail(); }
    void refresh(bool full);
    void sortFriendList();
    void sortChanllenge();
    void sortMessageList();

    // Row factories of the data sources: a row with its record and the bundle, at the cell's centre.
    engine::Node* createFriendUnit(ZRN_FriendData* data, int index);
    engine::Node* createFriendEnergyUnit(ZRN_FriendData* data, int index);
    engine::Node* createFriendChanllengeUnit(ZRN_FriendData* data, int index);
    engine::Node* createFriendExploreUnit(ZRN_StrangeFriend* data, int index);
    engine::Node* createFriendMessageUnit(ZRN_FriendAddData* data, int index);

    // Bundle targets.
    void onRemoveFriendProcess(uint32_t roleId);
    void onRoleDetailProcess(uint32_t roleId);
    void onDrawEnergyProcess(uint32_t roleId);
    void onGivenEnergyProcess(uint32_t roleId);
    void onChanllengeProcess(uint32_t roleId, const std::string& name);
    void onAgreeFriendProcess(uint32_t roleId);
    void onRefuseFriendProcess(uint32_t roleId);
    void onAddFriendProcess(uint32_t roleId);

    void onCloseClicked(engine::Ref* sender);
    void onFriendClicked(engine::Ref* sender);
    void onEnergyClicked(engine::Ref* sender);
    void onFightClicked(engine::Ref* sender);
    void onAddListClicked(engine::Ref* sender);
    void onMessageClicked(engine::Ref* sender);
    void onSearchClicked(engine::Ref* sender);
    void onChangeStrangerClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOnekeyAddClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOnkeyDrawClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOnekeyGivenClicked(engine::Ref* sender, engine::ControlEvent event);

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    ZRN_FriendProcess* getProcess() const { return m_pProcess.get(); }
    engine::TableView* getFriendTable() const { return m_pTableView.get(); }
    engine::TableView* getMessageTable() const { return m_pTableViewMsg.get(); }
    engine::EditBox* getEditBox() const { return m_pEditBoxRoleName.get(); }
    const std::string& getOpponentName() const { return m_strOpponentName; }
    engine::Node* getEnergyDot() const { return m_pNodeDrawEnergy.get(); }
    engine::Node* getChanllengeDot() const { return m_pNodeChanllengeDot.get(); }
    engine::Node* getMessageDot() const { return m_pNodeMsgCount.get(); }
    engine::Label* getFriendCountLabel() const { return m_pLabelFriendCount.get(); }
    int getEnergyCount() { return m_pEnergySource ? m_pEnergySource->getCount() : 0; }

    // The friend page's order: offline before online, offline ones by logout time, then level,
    // then fight power, all ascending.
    static bool friendListBefore(ZRN_FriendData* a, ZRN_FriendData* b);
    // Unchallenged before challenged; challenged ones by level, then fight power.
    static bool chanllengeBefore(ZRN_FriendData* a, ZRN_FriendData* b);

private:
    using EnergySource = ZRN_SelectUnitDataSource<ZRN_FriendData>;

    // The u8 result codes of 11705 (the window reads what follows the controller's byte).
    void recvChanllenge(ZRN_MsgBuffer& body);
    bool startBattle(ZRN_MsgBuffer& body, uint32_t coin, uint32_t reputation);
    void rebuildEnergyPage();
    void reloadKeeping();
    static void showLoading();
    template <class Row>
    static engine::Node* atCentre(Row* row);

    ZRN_FunctionFriend* m_pFriend = nullptr;
    int m_nPage = kFriendPageNone;
    std::unique_ptr<ZRN_FriendProcess> m_pProcess;
    std::unique_ptr<EnergySource> m_pEnergySource;
    engine::RefVector<ZRN_FriendData> m_vEnergyFriends;
    engine::Size m_unitSize;
    std::string m_strOpponentName;
    engine::RefPtr<engine::TableView> m_pTableView;
    engine::RefPtr<engine::TableView> m_pTableViewMsg;

    engine::RefPtr<engine::MenuItemImage> m_pMenuFriend;
    engine::RefPtr<engine::MenuItemImage> m_pMenuEnergy;
    engine::RefPtr<engine::MenuItemImage> m_pMenuChanllenge;
    engine::RefPtr<engine::MenuItemImage> m_pMenuAdd;
    engine::RefPtr<engine::MenuItemImage> m_pMenuMessage;
    engine::RefPtr<engine::Node> m_pNodeFriendList;
    engine::RefPtr<engine::Node> m_pNodeEnergy;
    engine::RefPtr<engine::Node> m_pNodeChanllenge;
    engine::RefPtr<engine::Node> m_pNodeExploreFriend;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> m_pNodeContainerMsg;
    engine::RefPtr<engine::NineSliceSprite> m_pSprScrollBG;
    engine::RefPtr<engine::Node> m_pNodeDrawEnergy;
    engine::RefPtr<engine::Node> m_pNodeChanllengeDot;
    engine::RefPtr<engine::Node> m_pNodeMsgCount;
    engine::RefPtr<engine::Label> m_pLabelFriendCount;
    engine::RefPtr<engine::Label> m_pLabelLeftDrawTimes;
    engine::RefPtr<engine::Label> m_pLabelLeftChanllengeTimes;
    engine::RefPtr<engine::EditBox> m_pEditBoxRoleName;
    engine::RefPtr<engine::ControlButton> m_pBtnOnkeyDraw;
    engine::RefPtr<engine::ControlButton> m_pBtnOnekeyGiven;
};
