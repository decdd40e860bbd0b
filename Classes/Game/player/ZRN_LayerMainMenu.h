#pragma once

#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Menu;
}

// The bottom bar of the main scene, under every function window.
//
// Layout "res/main_layer_homebutton.ccbi":
//   m_pNode1 .. m_pNode5     node  holders of the five entrances (home, formation, campaign,
//                                  challenge hall, storehouse)
//   m_pMenuAdventureUntouch  menu  swallows the touches that reach the bar
// Each holder receives its function's entrance from the function manager, when the function
// gives one; while the bar lives, onEnterFunction disables the button of the entered function.
class ZRN_LayerMainMenu : public ZRN_ResWindow
{
public:
    static constexpr int kEntranceCount = 5;
    // The function types of the slots; each entrance bears its type as its tag.
    static const int kEntranceTypes[kEntranceCount];

    static ZRN_LayerMainMenu* create();

    ZRN_LayerMainMenu();
    ~ZRN_LayerMainMenu() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The holder of entrance slot 0..4, or null.
    engine::Node* getEntranceHolder(int slot) const;
    // The entrance of slot 0..4 of the living bar, or null.
    static engine::Node* getEntrance(int slot);
    // The background music of a function.
    static int musicOfFunction(int type);

private:
    engine::RefPtr<engine::Node> m_pNode1;
    engine::RefPtr<engine::Node> m_pNode2;
    engine::RefPtr<engine::Node> m_pNode3;
    engine::RefPtr<engine::Node> m_pNode4;
    engine::RefPtr<engine::Node> m_pNode5;
    engine::RefPtr<engine::Menu> m_pMenuAdventureUntouch;
};

// After every entry into a function: the bar's button of that function is disabled and the
// others enabled, the function's music plays and the guide hears of it.
void onEnterFunction(int type);
