#pragma once

#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
} // namespace engine

// The inspire cell of the world boss's main window (layout "res/boss_node_buff.ccbi"): the
// bonus once inspired ("add" timeline), else the call to inspire ("nobuf" timeline). Its
// button (onAddBuffClicked) calls the click callback with the cell.
class ZRN_WorldBossNodeBuffer : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/boss_node_buff.ccbi";
    using ClickCallback = std::function<void(ZRN_WorldBossNodeBuffer*)>;

    ENGINE_CREATE_FUNC(ZRN_WorldBossNodeBuffer)
    ZRN_WorldBossNodeBuffer();
    ~ZRN_WorldBossNodeBuffer() override;

    void onFinishedInitialize() override;
    void onResetWnd() override {}
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    void setClickedBufferCallBack(const ClickCallback& callback) { m_clickCallback = callback; }
    void setNoBuff();
    void setValue(const std::string& text);
    void onAddBuffClicked(engine::Ref* sender);

    engine::Label* getLabelTitle() const { return m_pLabelTitle.get(); }
    engine::Label* getLabelValue() const { return m_pLabelValue.get(); }
    engine::Node* getNodeBuff() const { return m_pNodeBuff.get(); }
    engine::Node* getNodeRefresh() const { return m_pNodeRefresh.get(); }

private:
    ClickCallback m_clickCallback;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelValue;
    engine::RefPtr<engine::Menu> m_pBuffMenu;
    engine::RefPtr<engine::MenuItemImage> m_pMenuBuffer;
    engine::RefPtr<engine::Node> m_pNodeBuff;
    engine::RefPtr<engine::Node> m_pNodeRefresh;
    engine::RefPtr<engine::Label> m_pLabelGuwu;
};
