#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Menu;
class MenuItem;
class Sprite;
class TableView;
} // namespace engine
class ZRN_FunctionMerryOpenService;
class ZRN_MerryFuliDataSource;
class ZRN_MerryOpenServiceDiscount;

// The carnival's window (function 319), pushed over the window the player is on: seven day
// buttons (days after the current one cannot be chosen), four page tabs of the chosen day
// (welfare, main tasks, daily tasks, limited discount) with their red dots, the list of the
// first three pages or the discount pane, the time left, the icon partner's card and help.
// The list keeps the table's bottom-up order: its first row is at the bottom.
//
// Layout "res/merry_layer_openservice.ccbi" (blocks all but the bottom strip):
//   m_pBtnDay1..7        control buttons (tag = day), handler onDayClicked
//   m_pSprFlag1..7       sprites, the days' red dots
//   m_pMenuHelp          menu holding the help item (handler onHelpClicked)
//   m_pLabelLeftTime     label
//   m_pNodeContainer     node holding the list
//   m_pLabelPage1..4     labels, the tab titles
//   m_pMenupPage1..4     menu items (tag = page), handler onPageClicked
//   m_pSprMenuFlag1..4   sprites, the tabs' red dots
//   m_pNodeDisCount      node holding the discount pane
//   m_pSprRole           sprite, the icon partner's card
//   m_pLabelHDJSSJ       label beside the time left
//
// Messages (after the controller, which has applied each): 20402 redraw; 20408 result 1
// shows the discount page; 20410 and 20412/20415 refresh and tell their result; 20412 shows
// its rewards; 20415 shows the claimed draw's rewards; 20413, 20419 refresh; 20421 help.
class ZRN_MerryOpenServiceLayer : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/merry_layer_openservice.ccbi";
    static constexpr int kDays = 7;
    static constexpr int kPages = 4;
    static constexpr uint8_t kDiscountPage = 4;

    static ZRN_MerryOpenServiceLayer* create(ZRN_FunctionMerryOpenService* function);
    ~ZRN_MerryOpenServiceLayer() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onHelpClicked(engine::Ref* sender);
    void onPageClicked(engine::Ref* sender);
    void onDayClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSwitchDay(uint8_t day);
    void onSwitchPage(uint8_t page);
    void updateTime(float dt);

    uint8_t getSelectedDay() const { return m_nSelectDay; }
    uint8_t getCurrentPage() const { return m_nCurPage; }
    engine::TableView* getTableView() const { return m_pTableView.get(); }
    ZRN_MerryFuliDataSource* getDataSource() const { return m_pDataSource.get(); }
    ZRN_MerryOpenServiceDiscount* getDiscountPane() const { return m_pDiscount.get(); }
    engine::ControlButton* getDayButton(int day) const;
    engine::Sprite* getDayFlag(int day) const;
    engine::MenuItem* getPageItem(int page) const;
    engine::Sprite* getPageFlag(int page) const;
    engine::Label* getLeftTimeLabel() const { return m_pLabelLeftTime.get(); }

    // 20410 and the claims' result texts, by code 1-7; other codes show nothing.
    static const char* purchaseText(uint8_t code);
    static const char* claimText(uint8_t code);

protected:
    ZRN_MerryOpenServiceLayer();

private:
    void recvTaskReward(ZRN_MsgBuffer* body);
    void recvRevelryDraw(ZRN_MsgBuffer* body);
    // Refreshes the page shown, keeping its scroll position.
    void refreshPage() { onSwitchPage(m_nCurPage); }

    ZRN_FunctionMerryOpenService* m_pFunction = nullptr;
    std::array<engine::RefPtr<engine::ControlButton>, kDays> m_pBtnDay;
    std::array<engine::RefPtr<engine::Sprite>, kDays> m_pSprFlag;
    engine::RefPtr<engine::Menu> m_pMenuHelp;
    engine::RefPtr<engine::Label> m_pLabelLeftTime;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    std::array<engine::RefPtr<engine::Label>, kPages> m_pLabelPage;
    std::array<engine::RefPtr<engine::MenuItem>, kPages> m_pMenupPage;
    std::array<engine::RefPtr<engine::Sprite>, kPages> m_pSprMenuFlag;
    engine::RefPtr<engine::Node> m_pNodeDisCount;
    engine::RefPtr<engine::Sprite> m_pSprRole;
    engine::RefPtr<engine::Label> m_pLabelHDJSSJ;
    engine::RefPtr<engine::TableView> m_pTableView;
    std::unique_ptr<ZRN_MerryFuliDataSource> m_pDataSource;
    engine::RefPtr<ZRN_MerryOpenServiceDiscount> m_pDiscount;
    uint8_t m_nSelectDay = 0;
    uint8_t m_nCurPage = 0;
};
