#pragma once

#include <cstdint>
#include <vector>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class ScrollView;
} // namespace engine
class ZRN_AcitivityData;
class ZRN_ActivityCallBackProcess;
class ZRN_ActivityDraw;
class ZRN_ActivityNodeEntranceNew;
class ZRN_FuliNodeEntrance;
class ZRN_FunctionActivity;

// The welfare window (function 302): a horizontal strip of one tab per welfare activity (the
// festival's and the points draw's exchange activities have their own panes), and the open
// activity's detail pane below it. It sends the claims its pane's rows ask for and reports
// their results.
//
// Layout "res/fuli_layer_main.ccbi":
//   m_pNodeActivatyContainer  node, holds the open pane
//   m_pNodeNaveigation        node, holds the tab strip (its size is the view's)
//   handler "onCloseClick"    back to the home screen
//
// Messages (after the controller has applied them; each first removes the loading overlay):
//   11902 the list: the tabs are rebuilt and the first is opened again
//   11921 a claim: u8 result; 1: u16 activity id, u16 draw id -> the row's rewards;
//         2-8 the texts of the claim results
class ZRN_ActivityLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/fuli_layer_main.ccbi";

    static ZRN_ActivityLayerMain* create(ZRN_FunctionActivity* function);
    // The floating text of a failed claim or exchange (results 2 to 8), or null.
    static const char* drawResultText(uint8_t result);
    // Reports a claim reply (11921) on the window: the claimed row's rewards in the reward
    // pop-up pushed on it, or the text of a failed claim.
    static void reportDraw(ZRN_Window* window, ZRN_MsgBuffer* body);

    ~ZRN_ActivityLayerMain() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The held welfare activities without the two exchange activities of other panes.
    std::vector<ZRN_AcitivityData*> getShowActivityList() const;
    void initNaveigation();
    // Opens the pane of the activity (asking for its detail first when it has none); false
    // when the controller does not hold it.
    bool direct(uint16_t id);
    void ActivityClicked(ZRN_ActivityNodeEntranceNew* tab);
    void ActivityDrawClicked(ZRN_ActivityDraw* draw);
    void RemoveActivity(ZRN_AcitivityData* activity);
    // Scrolls the strip so the tab of the id shows, within the strip's range.
    void movetoShow(int id);

    void onCloseClick(engine::Ref* sender);

    uint16_t getOpenId() const { return m_nOpenId; }
    const engine::RefVector<ZRN_FuliNodeEntrance>& getTabs() const { return m_vTabs; }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    engine::Node* getPaneHolder() const { return m_pNodeActivatyContainer.get(); }

protected:
    ZRN_ActivityLayerMain();

private:
    // The bound controller while the function manager still holds it.
    ZRN_FunctionActivity* welfare() const;
    void recvDraw(ZRN_MsgBuffer* body);

    ZRN_FunctionActivity* m_pActivity = nullptr;
    engine::RefPtr<engine::Node> m_pNodeActivatyContainer;
    engine::RefPtr<engine::Node> m_pNodeNaveigation;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pStrip;
    engine::RefVector<ZRN_FuliNodeEntrance> m_vTabs;
    engine::RefPtr<ZRN_ActivityCallBackProcess> m_pCallBack;
    uint16_t m_nOpenId = 0;
};
