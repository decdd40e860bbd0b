#pragma once

#include <functional>

#include "framework/windows/ZRN_ResWindow.h"
#include "partners/ZRN_PartnerData.h"

namespace engine
{
class ControlButton;
class Label;
}

// One row of a partner list: name, attack and hit points, the partner's icon, type, fate
// level, aptitude and fight power, and the buttons of its usage. The partner is retained.
//
// Usage bits: 2 the normal group and the drawer button, 4 the select group, 8 the stand-up
// button; an element is hidden when its bit is clear.
//
// Layout "res/card_node_unit.ccbi":
//   m_pNodeSize          node     its size is the cell size
//   m_pLabelName         label    name with rank
//   m_pLabelAttack, m_pLabelHp    labels
//   m_pNodeIcon          node     holder of the partner icon (tag 1)
//   m_pNodeBattle        node     mark of a team member
//   m_pNodeNomal, m_pNodeSelect   nodes  groups of the normal and the select usage
//   m_pBtnSelect         control  "onSelectClicked"
//   m_pNodeOperat        node     the drawer ("onEnhanceClicked", "onUpdateLvClicked" inside)
//   m_pNodeClip          node     the area the drawer is clipped to
//   m_pBtnPolish         control  "onPolishClicked"
//   m_pMenuChouTi        control  "onOperatClicked": opens and closes the drawer
//   m_pLabelPartnerType, m_pLabelFateLevel, m_pLabelZizhi, m_pLabelFight  labels
//   m_pBtnStandUp        control  "onStandUpClicked"
//   timelines "open" and "close"
class ZRN_PartnerNodeMain : public ZRN_ResWindow
{
public:
    static constexpr int kIconTag = 1;
    static constexpr int kUsageNormal = 2;
    static constexpr int kUsageSelect = 4;
    static constexpr int kUsageStandUp = 8;

    using PartnerCallback = std::function<void(engine::Node*, ZRN_PartnerData*)>;
    using DrawerCallback = std::function<void(ZRN_PartnerNodeMain*)>;

    ENGINE_CREATE_FUNC(ZRN_PartnerNodeMain)
    ~ZRN_PartnerNodeMain() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    static engine::Size getNodeSize();

    void setData(ZRN_PartnerData* partner);
    ZRN_PartnerData* getData() const { return m_pPartner.get(); }
    void setUsage(int bits);
    void enableSelectButton(bool enable);
    void setSelectLabelString(const char*) {}

    void setEnhanceCallBack(const PartnerCallback& callback) { m_enhanceCallback = callback; }
    void setUpdateLvCallBack(const PartnerCallback& callback) { m_updateLvCallback = callback; }
    void setPolishCallBack(const PartnerCallback& callback) { m_polishCallback = callback; }
    void setSelectCallBack(const PartnerCallback& callback) { m_selectCallback = callback; }
    void setChouTiCallBack(const DrawerCallback& callback) { m_drawerCallback = callback; }

    // Clears the open and busy flags and hides the drawer.
    void reset();
    // Closes the drawer when it is open.
    void resetOpenStatus();
    bool isOpen() const { return m_bOpen; }
    bool isBusy() const { return m_bBusy; }

    engine::Node* getNodeIcon() const { return m_pNodeIcon.get(); }

protected:
    ZRN_PartnerNodeMain();

private:
    void onSelectClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOperatClicked(engine::Ref* sender, engine::ControlEvent event);
    void onEnhanceClicked(engine::Ref* sender, engine::ControlEvent event);
    void onUpdateLvClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPolishClicked(engine::Ref* sender, engine::ControlEvent event);
    void onStandUpClicked(engine::Ref* sender, engine::ControlEvent event);
    void callPartner(const PartnerCallback& callback);
    // Runs the drawer's timeline; its end clears busy and retitles the drawer button.
    void runDrawer(const char* timeline);
    void onDrawerMoved();
    void buildDrawerClip();

    engine::RefPtr<ZRN_PartnerData> m_pPartner;
    bool m_bOpen;
    bool m_bBusy;
    PartnerCallback m_enhanceCallback;
    PartnerCallback m_updateLvCallback;
    PartnerCallback m_polishCallback;
    PartnerCallback m_selectCallback;
    DrawerCallback m_drawerCallback;

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelAttack;
    engine::RefPtr<engine::Label> m_pLabelHp;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Node> m_pNodeBattle;
    engine::RefPtr<engine::Node> m_pNodeNomal;
    engine::RefPtr<engine::Node> m_pNodeSelect;
    engine::RefPtr<engine::ControlButton> m_pBtnSelect;
    engine::RefPtr<engine::Node> m_pNodeOperat;
    engine::RefPtr<engine::Node> m_pNodeClip;
    engine::RefPtr<engine::ControlButton> m_pBtnPolish;
    engine::RefPtr<engine::ControlButton> m_pMenuChouTi;
    engine::RefPtr<engine::Label> m_pLabelPartnerType;
    engine::RefPtr<engine::Label> m_pLabelFateLevel;
    engine::RefPtr<engine::Label> m_pLabelZizhi;
    engine::RefPtr<engine::Label> m_pLabelFight;
    engine::RefPtr<engine::ControlButton> m_pBtnStandUp;
};
