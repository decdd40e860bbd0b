#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Layer;
class ScrollView;
} // namespace engine
class ZRN_ActivityNodeEntranceNew;

// The activity centre's window (function 307): the resource strip on top, a horizontal strip
// of one banner per activity that has one, and the pane of the chosen activity below it. It
// opens at the activity given at construction (0: the first of the list), and a new list
// rebuilds the strip and opens that activity again.
//
// Layout "res/activity_layer_main.ccbi":
//   m_pNodeContainer  node, holds the strip's scroll view (its size is the view's)
//   m_pNodeFunction   node, holds the open pane
//
// Messages (after the controller of 307, which applies 10332 first):
//   10332 activity list   -> reset
//   11012 gift claimed     u8 gift type, u32 need value, u8 result (0 claimed, 1 already
//                          claimed, 2 not reached, 3 no such gift)
class ZRN_ActivityLayerMainNew : public ZRN_FunctionWindow
{
public:
    static constexpr int kActivityListPush = 10332;
    static constexpr int kGiftClaimReply = 11012;

    explicit ZRN_ActivityLayerMainNew(int openId);
    ~ZRN_ActivityLayerMainNew() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Rebuilds the strip, shows it from its start and opens the activity of construction.
    void reset();
    // One banner per activity that gives one, in the centre's order, laid out left to right.
    void createActivityBanner();
    // Clicks the first banner of the id (0: the list's first id); nothing without one.
    void direct(int id);
    // Deselects every banner, then opens the pane of the banner's activity and selects it.
    void onActivityOpen(ZRN_ActivityNodeEntranceNew* banner);

    int getOpenId() const { return m_nOpenId; }
    engine::Layer* getStrip() const { return m_pLayerBanner.get(); }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    engine::Node* getPaneHolder() const { return m_pNodeFunction.get(); }
    // The strip's banners, in order.
    std::vector<ZRN_ActivityNodeEntranceNew*> getBanners() const;

private:
    void recvGiftClaim(ZRN_MsgBuffer* body);

    int m_nOpenId;
    engine::RefPtr<engine::Layer> m_pLayerBanner;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> m_pNodeFunction;
};
