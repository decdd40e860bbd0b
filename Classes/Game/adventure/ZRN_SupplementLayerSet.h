#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class MenuItem;
} // namespace engine

// How many supplements to use at once: 1 up to the number held and at most 100; at the number
// one can use before the cap the warning shows and the count stops there. Its OK hands the
// count to the callback and closes.
//
// Layout "res/supplement_layer_set.ccbi" (touch blocker all but the bottom):
//   m_pLabelCount, m_pLabelLeftCount   labels: the count, the number held
//   m_pNodeWarning                     node shown at the usable limit
//   m_pMenu1 (minus ten), m_pMenu2 (minus one), m_pMenu3 (plus one), m_pMenu4 (plus ten)
//                                      menu items  handlers onMinus10Clicked, onMinusClicked,
//                                      onPlusClicked, onPlus10Clicked
//   a menu item                        handler onCloseClick
//   a control button                   handler onExchangeClicked
class ZRN_SupplementLayerSet : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/supplement_layer_set.ccbi";
    static constexpr int kMostAtOnce = 100;

    ~ZRN_SupplementLayerSet() override;

    static ZRN_SupplementLayerSet* create();

    virtual int getCount() const { return m_nCount; }
    virtual void setCount(int count) { m_nCount = count; }
    virtual int getMax() const { return m_nMax; }
    virtual void setMax(int max) { m_nMax = max; }
    virtual int getMaxCanUse() const { return m_nMaxCanUse; }
    // How many can be used before the cap; below 1, no such limit.
    void setMaxCanUse(int maxCanUse) { m_nMaxCanUse = maxCanUse; }
    // Moves the count by delta within 1..min(max, 100) and the usable limit, and redraws.
    void fix(int delta);
    void setOkCallBack(std::function<void(int)> callback) { m_okCallback = std::move(callback); }

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onCloseClick(engine::Ref* sender);
    void onMinusClicked(engine::Ref* sender);
    void onPlusClicked(engine::Ref* sender);
    void onPlus10Clicked(engine::Ref* sender);
    void onMinus10Clicked(engine::Ref* sender);
    void onExchangeClicked(engine::Ref* sender, engine::ControlEvent event);

    bool isWarningShown() const;

protected:
    ZRN_SupplementLayerSet();

private:
    void refreshButtons();

    int m_nCount = 0;
    int m_nMax = 0;
    int m_nMaxCanUse = -1;
    std::function<void(int)> m_okCallback;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Label> m_pLabelLeftCount;
    engine::RefPtr<engine::Node> m_pNodeWarning;
    engine::RefPtr<engine::MenuItem> m_pMenu1;
    engine::RefPtr<engine::MenuItem> m_pMenu2;
    engine::RefPtr<engine::MenuItem> m_pMenu3;
    engine::RefPtr<engine::MenuItem> m_pMenu4;
};
