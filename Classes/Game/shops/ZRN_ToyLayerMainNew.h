#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class ScrollView;
} // namespace engine
class ZRN_FunctionToy;
class ZRN_RewardData;
#include "shops/ZRN_ToyNodeMainNew.h"

// The recruit window: a list of draw boxes, one per way of drawing, with the partner-draw
// event's two draws on top while they run. Gold draws ask first; a draw shows the loading
// overlay and its reply opens the result window of its number of partners, whose once-more
// button draws the same way again and whose close forgets it.
//
// Layout "res/toy_layer_main.ccbi": m_pNodeContainer (the list's area); menu handler
// onCloseClick. The touch blocker leaves the bottom strip free.
// Messages: 12004 (draw reply) and 12014 (free draws) redraw it.
class ZRN_ToyLayerMainNew : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/toy_layer_main.ccbi";
    static constexpr int kWaitSeconds = 15;
    static constexpr int kDrawSound = 8;
    static constexpr int kActivityCentre = 307;
    static constexpr uint32_t kLimitedActivity = 10012;
    static constexpr uint32_t kPointsActivity = 10013;
    // Event boxes show above this role level.
    static constexpr uint16_t kEventBoxLevel = 5;
    static constexpr const char* kNoToken = "您当前没有招募令牌";

    static ZRN_ToyLayerMainNew* create(ZRN_FunctionToy* controller);
    ~ZRN_ToyLayerMainNew() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // A box's click by its show type.
    void onExcuteClicked(int type);
    // A result window's once-more: the last kind of draw again, that window pending.
    void onOnceMoreClicked(ZRN_ResWindow* result);
    void onCloseClick(engine::Ref* sender);
    void updateDetail(float dt);

    const engine::RefVector<ZRN_ToyNodeMainNew>& getCells() const { return m_vCells; }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    ZRN_ResWindow* getPendingResult() const { return m_pPendingResult.get(); }
    int getLastKind() const { return m_nLastKind; }

    // The text of a draw reply code; "" for codes without one.
    static const char* resultText(uint8_t code);
    // The result window of `count` partners: one card for 1, ten for 2 to 10, twenty above;
    // null for none.
    static ZRN_ResWindow* createResultWindow(size_t count);

protected:
    ZRN_ToyLayerMainNew();

private:
    // The controller while it is the live one; null after logout.
    ZRN_FunctionToy* controller() const;
    void drawToken();
    // A gold draw: asks first unless `free`.
    void drawGold(int8_t kind, bool free, const std::string& text);
    void send(int8_t kind, bool closePending);
    void closePending();
    void onDrawReply(ZRN_MsgBuffer& body);
    void showResults(const engine::RefVector<ZRN_RewardData>& rewards);

    ZRN_FunctionToy* m_pToy;
    int8_t m_nLastKind;
    // The activity id handed to the activity centre.
    uint32_t m_nActivityParam;
    engine::RefPtr<ZRN_ResWindow> m_pPendingResult;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefVector<ZRN_ToyNodeMainNew> m_vCells;
    // Callbacks handed to result windows and dialogs hold it weakly: they do nothing once
    // this window is gone.
    std::shared_ptr<ZRN_ToyLayerMainNew*> m_pAlive;
};
