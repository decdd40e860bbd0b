#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
} // namespace engine
class ZRN_PartnerData;

// One seat of the formation window's icon strip: the partner's icon, the selection frame, the
// lock with its level while the seat is closed, and the mark that a partner could fill it.
//
// Layout "res/formation_node_select.ccbi":
//   m_pNodeSize      node   its content size is the seat's size
//   m_pNodeLimit     node   the lock overlay, holds the level digits
//   m_pNodeLimitLv   node
//   m_pPartnerIcon   node   holder of the partner icon
//   m_pMenuAdd       menu   the seat button, handler "onNodeClicked"
//   m_pNodeSelect    node   the selection frame
//   m_pNodeEmpty     node   a partner could take the empty seat
class ZRN_FormationNodeSelect : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/formation_node_select.ccbi";
    using ClickCallback = std::function<void(ZRN_FormationNodeSelect*)>;

    static ZRN_FormationNodeSelect* create();
    ~ZRN_FormationNodeSelect() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}

    // The seat's size, measured once from a throwaway seat; (-1, -1) while it cannot be.
    static engine::Size getNodeSize();

    // The partner is looked up again by uid when it is used, so a removed partner is never
    // touched; null clears the seat.
    void setPartnerData(ZRN_PartnerData* partner);
    ZRN_PartnerData* getPartnerData() const;
    uint16_t getPartnerTypeID() const;
    void setEnable(bool enabled);
    bool getEnable() const { return m_bEnabled; }
    void activat(bool on);
    void setActivated(bool on);
    void setTitle(const std::string& text);
    void setClickCallback(const ClickCallback& callback) { m_clickCallback = callback; }
    void onNodeClicked(engine::Ref* sender);

    engine::Node* getNodeSelect() const { return m_pNodeSelect.get(); }
    engine::Node* getNodeEmpty() const { return m_pNodeEmpty.get(); }
    engine::Node* getNodeLimit() const { return m_pNodeLimit.get(); }

private:
    ZRN_FormationNodeSelect();

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeLimit;
    engine::RefPtr<engine::Node> m_pNodeLimitLv;
    engine::RefPtr<engine::Node> m_pPartnerIcon;
    engine::RefPtr<engine::Menu> m_pMenuAdd;
    engine::RefPtr<engine::Node> m_pNodeSelect;
    engine::RefPtr<engine::Node> m_pNodeEmpty;
    engine::RefPtr<engine::Label> m_pLimitLabel;
    // The shown partner's uid and type; the record itself is looked up on use.
    uint64_t m_nPartnerUid;
    uint16_t m_nPartnerType;
    bool m_bHasPartner;
    bool m_bEnabled;
    ClickCallback m_clickCallback;
};
