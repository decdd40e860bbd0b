#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "framework/windows/ZRN_SelectUnitDataSource.h"

namespace engine
{
class Label;
class TableView;
} // namespace engine
class ZRN_FightRole;
class ZRN_PartnerDetail;
class ZRN_Window;

// The team comparison after a battle: the attacker's and the defender's partners side by side
// under each side's name, level and fight power, and who won. A click on a partner asks for
// that side's team (10442); the reply (10443) opens it as a guest formation window on top.
// The static readers turn a 10443 body into that guest window for any caller.
//
// Layout "res/formation_layer_compare.ccbi": m_pNodeAtkWin, m_pNodeAtkLose,
// m_pLabelLeftLevel/Name/Power, m_pLabelRightLevel/Name/Power, m_pNodeLeftContainer,
// m_pNodeRightContainer, m_pNodeButton; control handler "onCloseClick". Messages: 10443.
class ZRN_TeamLayerCompare : public ZRN_MsgWindow
{
public:
    using CloseCallback = std::function<void(ZRN_TeamLayerCompare*)>;
    using Source = ZRN_SelectUnitDataSource<ZRN_PartnerDetail>;

    static ZRN_TeamLayerCompare* create();
    // Installs the comparison as the result windows' team comparison (ZRN_TeamCompareMaker).
    static void installShared();
    ~ZRN_TeamLayerCompare() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual void setDetail(const ZRN_FightRole& atk, const ZRN_FightRole& def);
    void setAtkPartners(const engine::RefVector<ZRN_PartnerDetail>& partners);
    void setDefPartners(const engine::RefVector<ZRN_PartnerDetail>& partners);
    void setRecordDetail(bool attackerWon);
    void reload();
    // Called by the close button in place of removing the window.
    void setCloseCallBack(const CloseCallback& callback) { m_closeCallback = callback; }
    uint16_t getShowPartner() const { return m_nShowTypeId; }
    void clearAllTeamPartners() {}

    void onAtkPartnerClicked(uint16_t typeId);
    void onDefPartnerClicked(uint16_t typeId);
    void onCloseClick(engine::Ref* sender, engine::ControlEvent event);

    engine::TableView* getAtkTable() const { return m_pAtkTable.get(); }
    engine::TableView* getDefTable() const { return m_pDefTable.get(); }

    // 10443 (u32 role id, string name, u16 role level, u64, u16 n, n slot records) as a guest
    // formation window on the parent showing that stand index; false when nothing was shown.
    static bool recv_team_view(ZRN_MsgBuffer& buffer, uint8_t standIndex, ZRN_Window* parent);
    // The same, showing the last slot whose partner has that type id (stand index 1 when none).
    static bool recv_team_view_byTid(ZRN_MsgBuffer& buffer, uint16_t typeId, ZRN_Window* parent);
    void recv_team_view_detail(ZRN_MsgBuffer& buffer);

protected:
    ZRN_TeamLayerCompare();

private:
    struct Side
    {
        uint64_t roleId = 0;
        std::string name;
        uint16_t level = 0;
        uint32_t fightPower = 0;
    };

    void showSide(const Side& side, engine::Label* name, engine::Label* power, engine::Label* level);
    engine::Node* createUnit(ZRN_PartnerDetail* detail, bool attacker);
    void askTeam(const Side& side, uint16_t typeId);
    engine::TableView* makeTable(Source& source, engine::Node* container);

    engine::RefPtr<engine::Node> m_pNodeAtkWin;
    engine::RefPtr<engine::Node> m_pNodeAtkLose;
    engine::RefPtr<engine::Label> m_pLabelLeftLevel;
    engine::RefPtr<engine::Label> m_pLabelLeftName;
    engine::RefPtr<engine::Label> m_pLabelLeftPower;
    engine::RefPtr<engine::Label> m_pLabelRightLevel;
    engine::RefPtr<engine::Label> m_pLabelRightName;
    engine::RefPtr<engine::Label> m_pLabelRightPower;
    engine::RefPtr<engine::Node> m_pNodeLeftContainer;
    engine::RefPtr<engine::Node> m_pNodeRightContainer;
    engine::RefPtr<engine::Node> m_pNodeButton;

    Source m_atkSource;
    Source m_defSource;
    CloseCallback m_closeCallback;
    Side m_atk;
    Side m_def;
    engine::Size m_rowSize;
    engine::RefVector<ZRN_PartnerDetail> m_vAtkPartners;
    engine::RefVector<ZRN_PartnerDetail> m_vDefPartners;
    uint16_t m_nShowTypeId;
    engine::RefPtr<engine::TableView> m_pAtkTable;
    engine::RefPtr<engine::TableView> m_pDefTable;
};
