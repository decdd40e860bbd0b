#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "ui/Control.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine
class ZRN_OpenServiceFuli;
class ZRN_OpenServiceGold;

// One tier of the open-server fund's window: a fund tier (claimable from a role level once the
// fund is bought) or a welfare tier (claimable once that many players bought the fund), with
// its icon, name, condition, claim button and marks. The claim goes through the window's
// callback: page 2 and the id for a fund tier, page 1 and the id for a welfare tier.
//
// Layout "res/activity_node_kaifujijin.ccbi":
//   m_pNodeSize (the row's size), m_pNodeIcon, m_pNodeComplate (claimed) nodes
//   m_pLabelName, m_pLabelDes1, m_pLabelDes2, m_pLabelDes3 labels
//   m_pBtGet control button, handler "onGetClicked"; m_pSprImComplete (not reached) sprite
class ZRN_NodeKaifujijin : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/activity_node_kaifujijin.ccbi";
    using ClaimCallback = std::function<void(uint8_t page, uint8_t tierId)>;

    static ZRN_NodeKaifujijin* create();
    ~ZRN_NodeKaifujijin() override;
    // The size of "m_pNodeSize", measured once on a row built for it.
    static engine::Size getUnitSize();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    // Each keeps the tier when there is one, forgets the other kind, and redraws.
    void setOpenServiceGoldData(const std::shared_ptr<ZRN_OpenServiceGold>& tier);
    void setOpenServiceFuliData(const std::shared_ptr<ZRN_OpenServiceFuli>& tier);
    void setClaimCallback(const ClaimCallback& callback) { m_claimCallback = callback; }

    void onGetClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getButton() const { return m_pBtGet.get(); }
    engine::Node* getCompleteNode() const { return m_pNodeComplate.get(); }
    engine::Node* getNotReachedNode() const { return m_pSprImComplete.get(); }
    engine::Label* getConditionLabel(int index) const;

private:
    ZRN_NodeKaifujijin();
    // The tier's item icon in m_pNodeIcon, its name, and the three condition texts in a row.
    void showTier(int res, const std::string& name, const char* before, int value, const char* after);

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::ControlButton> m_pBtGet;
    engine::RefPtr<engine::Label> m_pLabelDes1;
    engine::RefPtr<engine::Label> m_pLabelDes2;
    engine::RefPtr<engine::Label> m_pLabelDes3;
    engine::RefPtr<engine::Node> m_pNodeComplate;
    engine::RefPtr<engine::Node> m_pSprImComplete;
    std::shared_ptr<ZRN_OpenServiceGold> m_pGold;
    std::shared_ptr<ZRN_OpenServiceFuli> m_pFuli;
    ClaimCallback m_claimCallback;
};
