#pragma once

#include "activities/ZRN_ActivityExchangeOpener.h"
#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Label;
class ScrollView;
class Sprite;
} // namespace engine
class ZRN_FunctionFestival;

// The festival pane of the activity centre: the festival's picture and text, the time left
// (every second), the tokens held and where they are found (one way row each, the first at
// the top), and the button that opens the exchange of the festival's welfare activity, asking
// for its detail first when it has none.
//
// Layout "res/activity_layer_festival.ccbi":
//   m_pSprIconRole (sprite), m_pNodeContent (node, the text), m_pTimeCount (label),
//   m_pNodeContainer (node, the way rows), m_pLabelName (label), m_pSprItem (sprite),
//   m_pLabelNum (label); control "onExchangeClicked"
//
// Messages (each first removes the loading overlay): 20431 redraws; 11911 opens the exchange
// when it answers the pane's own request for the exchange activity.
class ZRN_ActivityLayerFestival : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kTimeKey = "key";

    static ZRN_ActivityLayerFestival* create(ZRN_FunctionFestival* festival);
    ~ZRN_ActivityLayerFestival() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void updateTime(float dt);
    void createPanel();
    bool IsOpenActivity();
    void onExchangeClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Label* getTimeLabel() const { return m_pTimeCount.get(); }
    engine::Label* getCountLabel() const { return m_pLabelNum.get(); }
    engine::Node* getWayContainer() const { return m_pContainer.get(); }
    bool isWaitingForExchange() const { return m_exchange.isWaiting(); }

protected:
    ZRN_ActivityLayerFestival();

private:
    // The bound controller while the function manager still holds it.
    ZRN_FunctionFestival* festival() const;

    ZRN_FunctionFestival* m_pFestival = nullptr;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pContainer;
    ZRN_ActivityExchangeOpener m_exchange;
    engine::RefPtr<engine::Sprite> m_pSprIconRole;
    engine::RefPtr<engine::Node> m_pNodeContent;
    engine::RefPtr<engine::Label> m_pTimeCount;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Sprite> m_pSprItem;
    engine::RefPtr<engine::Label> m_pLabelNum;
};
