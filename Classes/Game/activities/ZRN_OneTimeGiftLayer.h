#pragma once

#include <array>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "ui/Control.h"

namespace engine
{
class ControlButton;
class MenuItemImage;
} // namespace engine
class ZRN_OneTimeGift;
class ZRN_RewardData;

// What the two one-time gifts' windows share: up to three reward icons, one claim button and
// the partner who speaks the gift's voice line; they block all but the bottom strip.
//
// Layout members:
//   m_pBtnLingqu        control button, "onLingquClick"
//   m_pNode1..m_pNode3  the three reward holders
//   m_pMenuRole         image menu item, "onRoleClicked"; its tag is the voice line's id
//   a menu item         "onCloseClicked"
class ZRN_OneTimeGiftLayer : public ZRN_FunctionWindow
{
public:
    static constexpr int kHolders = 3;
    static constexpr int kLoadingSeconds = 15;

    ~ZRN_OneTimeGiftLayer() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    virtual void onLingquClick(engine::Ref* sender, engine::ControlEvent event) = 0;
    void onRoleClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);

    engine::ControlButton* getClaimButton() const { return m_pBtnLingqu.get(); }
    engine::Node* getHolder(int index) const;

protected:
    ZRN_OneTimeGiftLayer();

    // The bound gift, or null.
    virtual ZRN_OneTimeGift* gift() const = 0;
    // The claim button's title of that state; nothing without a button.
    void setButtonTitle(const char* title, engine::ControlState state);
    // The voice line of m_pMenuRole's tag.
    void playRoleSound();
    // Empties the holders, then gives each the icon of the next reward that is an item or a
    // partner of a known template (tips off; touches swallowed when asked), until all three
    // are filled.
    void showRewards(const engine::RefVector<ZRN_RewardData>& rewards, bool swallowTouches);
    // The shared reward pop-up of the gift's rewards; null when none gives anything.
    static ZRN_Window* createRewardPopup(const ZRN_OneTimeGift& gift);

    engine::RefPtr<engine::ControlButton> m_pBtnLingqu;
    std::array<engine::RefPtr<engine::Node>, kHolders> m_pNodes;
    engine::RefPtr<engine::MenuItemImage> m_pMenuRole;
};
