#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "player/ZRN_RoleLevelItem.h"

namespace engine
{
class Label;
class Node;
} // namespace engine

// The window shown when the role level rises: the level, energy and exploration attempts
// before and after the rise, and up to three rows of the function-opening table around the
// new level, each able to enter its function.
//
// Layout "res/role_layer_level_up.ccbi":
//   m_pLabelPreLevel, m_pLabelLevel, m_pLabelPreTili, m_pLabelTili,
//   m_pLabelPreJingLi, m_pLabelJingLi   labels
//   m_pNode1, m_pNode2, m_pNode3        nodes (row holders)
//   handler "onCloseClicked"            the OK button
class ZRN_RoleLayerLevelUp : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/role_layer_level_up.ccbi";

    static ZRN_RoleLayerLevelUp* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // Run when the window is closed with its button.
    void setOkCallBack(const std::function<void()>& callback) { m_okCallBack = callback; }
    // Runs the OK callback, then closes the window unless the callback did.
    void onCloseClicked(engine::Ref* sender);
    // Enters the row's function (the campaign with the row's param as its default mode),
    // replacing the function window, then closes whether or not that succeeded.
    void onEnterCallBack(ZRN_RoleLevelItem* row);
    const engine::RefVector<ZRN_RoleLevelItem>& getShownRows() const { return m_rows; }

    ~ZRN_RoleLayerLevelUp() override;

protected:
    ZRN_RoleLayerLevelUp();

private:
    engine::RefPtr<engine::Label> m_pLabelPreLevel;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelPreTili;
    engine::RefPtr<engine::Label> m_pLabelTili;
    engine::RefPtr<engine::Label> m_pLabelPreJingLi;
    engine::RefPtr<engine::Label> m_pLabelJingLi;
    engine::RefPtr<engine::Node> m_pNode1;
    engine::RefPtr<engine::Node> m_pNode2;
    engine::RefPtr<engine::Node> m_pNode3;
    std::function<void()> m_okCallBack;
    engine::RefVector<ZRN_RoleLevelItem> m_rows;
};
