#pragma once

#include <string>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "player/ZRN_RoleDetailBasic.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
class ProgressTimer;
class Sprite;
} // namespace engine
class ZRN_FunctionHome;
class ZRN_InputLayerEditbox;

// The town screen of the home function: the player's header, the resource strip, six
// buildings, a row of timed-event icons, side entrances, a folding drawer and the notice
// board button. The window alone hears the role pushes and draws the strip's values through
// the strip.
//
// Layout "res/main_layer_background.ccbi", timelines "open" and "close" (the drawer); handlers
// "onMoreClicked", "onCrlbClicked", "onPublishClicked", "onRoleIconClicked",
// "onSettingClicked".
//
// Messages (after the fifteen role pushes):
//   10331 reply to a command: u8 result (1 success), else a string shown in a box
//   10142 rename reply: u8 result; on 0 the header shows the rename window's requested name
//   11402 mail list        -> updateMoreFlag
//   20402 carnival change  -> resetTopIcons
//   12203 gift-code reward: the mail-reward form, shown as a list
//   10171, 19904 gifts claimed -> resetTopIcons
class ZRN_LayerHome : public ZRN_FunctionWindow, public ZRN_RoleDetailBasic
{
public:
    static constexpr int kTopIconCount = 6;
    // The sign-in's and the VIP gift's hanging icons take the slots after them when free.
    static constexpr int kTopIconTypeCount = kTopIconCount + 2;
    static const int kTopIconTypes[kTopIconTypeCount];
    static constexpr int kCommandRequest = 10330;
    static constexpr int kCommandReply = 10331;

    static ZRN_LayerHome* create(ZRN_FunctionHome* function);

    ~ZRN_LayerHome() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onUpdateCoin() override;
    void onUpdateGold() override;
    void onUpdateTili() override;
    void onUpdateJingli() override;
    void onUpdateLevel() override;
    void onUpdateRoleHead() override;
    void onUpdateExp() override;
    void onUpdateName() override;
    // The formation's total fight power, in full.
    void onUpdatePower() override;
    void onUpdateVipLevel() override;

    // Empties the six top slots and binds the timed-event functions into them, closing up
    // over the ones that give no entrance.
    void resetTopIcons();
    // The drawer's red mark: mail waiting, friends or achievements to see.
    void updateMoreFlag();
    void checkActive();

    void onMoreClicked(engine::Ref* sender);
    void onCrlbClicked(engine::Ref* sender);
    void onPublishClicked(engine::Ref* sender);
    // The role centre and the settings window, as child windows.
    void onRoleIconClicked(engine::Ref* sender);
    void onSettingClicked(engine::Ref* sender);
    // The command box; no button opens it.
    void onEggs(engine::Ref* sender);

    bool isDrawerOpen() const { return m_bMoreOpen; }
    bool isDrawerAnimating() const { return m_bMoreAnimating; }
    ZRN_RoleDetailBasic* getStrip() const { return m_pStrip; }
    engine::ProgressTimer* getExpBar() const { return m_pExpBar.get(); }
    engine::Node* getTopSlot(int slot) const;

private:
    ZRN_LayerHome();

    void sendCommand(const char* text, ZRN_InputLayerEditbox* box);
    void onCommandReply(ZRN_MsgBuffer* body);
    void onDrawerMoved();
    static bool anyWaiting();

    engine::RefPtr<engine::Sprite> m_pSpRoleIcon;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Node> m_pNodeVip;
    engine::RefPtr<engine::Sprite> m_pSpExpBar;
    engine::RefPtr<engine::Node> m_pNodePartner, m_pNodeEquip, m_pNodeCompose, m_pNodeFlower, m_pNodeRecruit,
        m_pNodeShop;
    engine::RefPtr<engine::Sprite> m_pFlagPartner, m_pFlagEquip, m_pFlagCompose, m_pFlagFlower, m_pFlagShop,
        m_pFlagRecruit;
    engine::RefPtr<engine::Node> m_pNodeEfftiveFlower, m_pNodeEffectiveZhaomu, m_pNodeEffectiveTopCompose;
    engine::RefPtr<engine::Node> m_pNodeTask, m_pNodeFirstRecharge, m_pNodeActivity, m_pNodeSign,
        m_pNodeMerryOpenService, m_pNodeCrlb;
    engine::RefPtr<engine::Node> m_pNodeRecharge, m_pNodeMail, m_pNodeBook, m_pNodeFriend, m_pNodeAchievement;
    engine::RefPtr<engine::Sprite> m_pSpirteIcon;
    engine::RefPtr<engine::Node> m_pNodeFlag1;
    engine::RefPtr<engine::Node> m_pArrayMore;
    engine::RefPtr<engine::Node> m_pNodeMoreDetail;
    engine::RefPtr<engine::Menu> m_pMenuTouch;
    engine::RefPtr<engine::MenuItemImage> m_pMenuPublish;
    engine::RefPtr<engine::Node> m_pNodePolish;
    engine::RefPtr<engine::Node> m_pNodeChange, m_pNodeMore, m_pNodeFormation, m_pNodeTeam, m_pNodeSclb,
        m_pNodeEffectShop, m_pNodeEffectPartner, m_pNodeEffectiveCompose;

    // The embedded strip, a child window of this one.
    ZRN_RoleDetailBasic* m_pStrip;
    engine::RefPtr<engine::ProgressTimer> m_pExpBar;
    bool m_bMoreOpen;
    bool m_bMoreAnimating;
};
