#pragma once

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionEntranceBase.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
class NineSliceSprite;
class Node;
class Sprite;
} // namespace engine

// The clickable icon of a feature on the home screen and in menus: it shows the function's
// pictures from the function table, shows the closed name picture while the feature is locked,
// and enters the feature when clicked.
//
// Layout "res/main_node_structure.ccbi":
//   m_pNodeMenu      menu
//   m_pMenuIcon      image menu item, handler "onEntranceClicked"
//   m_pSpriteNameBg  nine-slice sprite
//   m_pSpriteName    sprite
//   m_pNodeEffect    node holding particle systems
//   m_pNodeFlag1     node (red dot)
//   m_pSpirteIcon    sprite
//   m_pLabelFlag1    label
class ZRN_FunctionEntrance : public ZRN_FunctionEntranceBase
{
public:
    static constexpr const char* kLayout = "res/main_node_structure.ccbi";

    // An initialised entrance bound to the controller; null when the layout cannot be read.
    static ZRN_FunctionEntrance* create(ZRN_Function* function);

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    // Explains why the function cannot be entered, or enters it, replacing the function window.
    virtual void onEntranceClicked(engine::Ref* sender);

    // The open or the closed name picture.
    void enable() override;
    void disable() override;
    void enbleClick(bool enabled);
    void setMenuEnable(bool enabled);
    void setMenuStyle(int style);
    void setFlagNodePos(const engine::Vec2& position);
    void showEffect();
    void hideEffect();
    void startParticleSystem();
    void stopParticleSystem();

    engine::MenuItemImage* getMenuIcon() const { return m_pMenuIcon.get(); }
    engine::Menu* getNodeMenu() const { return m_pNodeMenu.get(); }
    engine::Node* getNodeFlag() const { return m_pNodeFlag1.get(); }

    ~ZRN_FunctionEntrance() override;

protected:
    ZRN_FunctionEntrance();

    // The name sprite shows the open or the closed name picture, when the row has a closed one.
    void showNamePicture(bool open);
    // The look of a bottom-bar button: pressing shows the normal picture, without press style,
    // and the menu swallows its touches.
    void useBarButtonLook();
    // Restarts or stops every particle system directly under the effect node.
    void runParticleSystems(bool run);

    engine::RefPtr<engine::Menu> m_pNodeMenu;
    engine::RefPtr<engine::MenuItemImage> m_pMenuIcon;
    engine::RefPtr<engine::NineSliceSprite> m_pSpriteNameBg;
    engine::RefPtr<engine::Sprite> m_pSpriteName;
    engine::RefPtr<engine::Node> m_pNodeEffect;
    engine::RefPtr<engine::Node> m_pNodeFlag1;
    engine::RefPtr<engine::Sprite> m_pSpirteIcon;
    engine::RefPtr<engine::Label> m_pLabelFlag1;
};
