#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_FunctionChangeCoin;

namespace engine
{
class Label;
class MenuItem;
} // namespace engine

// The batch picker of the money drawing: how many drawings to make in one request, from 1 to
// the drawings left, and their total gold. Its OK hands the count to the callback and stays
// open until the reply closes it.
//
// Layout "res/moneydrawing_layer_mulity.ccbi" (full-screen touch blocker):
//   m_pLabelLeftTimes, m_pLabelCount, m_pLabelGain   labels: drawings left, count, total gold
//   m_pMenu1, m_pMenu2 (minus ten, minus one), m_pMenu3, m_pMenu4 (plus one, plus ten)
//                     menu items, handlers onMinus10Clicked, onMinusClicked, onPlusClicked,
//                     onPlus10Clicked
//   a menu item       handler onCloseClick
//   a control button  handler onExchangeClicked
class ZRN_MoneyDrawingLayerMulity : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/moneydrawing_layer_mulity.ccbi";

    using OkCallback = std::function<void(int count)>;

    static ZRN_MoneyDrawingLayerMulity* create();
    ~ZRN_MoneyDrawingLayerMulity() override;

    // Finds function 305 and shows the drawings left today against the VIP limit.
    void onFinishedInitialize() override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // The most drawings the count may reach (at least 1).
    void setMax(int most);
    // The count moved by delta within 1..maximum, with its total gold.
    void fix(int delta);
    void setOkCallback(const OkCallback& callback) { m_okCallback = callback; }

    int getCount() const { return m_nCount; }
    int getMax() const { return m_nMax; }
    engine::Label* getLabelCount() const { return m_pLabelCount.get(); }
    engine::Label* getLabelGain() const { return m_pLabelGain.get(); }
    engine::Label* getLabelLeftTimes() const { return m_pLabelLeftTimes.get(); }
    engine::MenuItem* getMenu(int index) const;

    void onMinusClicked(engine::Ref* sender);
    void onPlusClicked(engine::Ref* sender);
    void onPlus10Clicked(engine::Ref* sender);
    void onMinus10Clicked(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onExchangeClicked(engine::Ref* sender, engine::ControlEvent event);

private:
    ZRN_MoneyDrawingLayerMulity();

    int m_nMax = 1;
    int m_nCount = 1;
    ZRN_FunctionChangeCoin* m_pFunction = nullptr;
    OkCallback m_okCallback;
    engine::RefPtr<engine::Label> m_pLabelLeftTimes;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Label> m_pLabelGain;
    engine::RefPtr<engine::MenuItem> m_pMenu1;
    engine::RefPtr<engine::MenuItem> m_pMenu2;
    engine::RefPtr<engine::MenuItem> m_pMenu3;
    engine::RefPtr<engine::MenuItem> m_pMenu4;
};
