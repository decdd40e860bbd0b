#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class ScrollView;
} // namespace engine

// The difficulty list of the daily challenges: one row per difficulty of the mode in a
// vertical scroll view, the first row highest, each named "difficulty_<n>"; a row's button
// sends the fight request with its 1-based position n. The list is as high as its rows, at
// least four. Any fight reply, of either mode, closes it.
//
// Layout "res/challenge_layer_list.ccbi" (full-screen touch blocker):
//   m_pNodeContainer  node  the scroll view's area
// Menu item: onCloseClicked.
class ZRN_BattleCoinSelectModeLayer : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/challenge_layer_list.ccbi";
    static constexpr int kMinRows = 4;
    static constexpr int kLoadingSeconds = 15;

    static ZRN_BattleCoinSelectModeLayer* create();
    ~ZRN_BattleCoinSelectModeLayer() override;

    // Keeps the mode (1 gold challenge, other values the second one) and builds its list.
    void setBattleType(uint8_t mode);
    uint8_t getBattleType() const { return m_nMode; }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onCloseClicked(engine::Ref* sender);

protected:
    ZRN_BattleCoinSelectModeLayer();

private:
    uint8_t m_nMode = 0;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
};
