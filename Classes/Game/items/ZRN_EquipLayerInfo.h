#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemData;
class ZRN_ItemTemplate;

namespace engine
{
class Label;
class Menu;
class MenuItem;
} // namespace engine

// An equipment info window: icon, name in its star's colour, property texts two to a line,
// and buttons by what the piece allows. No flow of the game opens it; its buttons do nothing.
//
// Layout "res/equip_layer_info.ccbi" (full-screen touch blocker):
//   m_pMainMenu         menu
//   m_pMenuEquip        menu item  handler onChangeEquipClicked (worn pieces)
//   m_pMenuProperty     menu item  handler onPropertyClicked (suit pieces)
//   m_pMenuEnhance      menu item  handler onEnhanceClicked (equipment)
//   m_pMenuStrengthen   menu item  handler onStrengthenClicked (with m_pMenuEnhance)
//   m_pNodeEquip, m_pNodeStar, m_pNodeContainer   nodes
//   m_pLabelName, m_pLabelProperty, m_pLabelTitle, m_pLabelDescription   labels
class ZRN_EquipLayerInfo : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/equip_layer_info.ccbi";

    ~ZRN_EquipLayerInfo() override;

    static ZRN_EquipLayerInfo* create();

    virtual void setUid(uint64_t uid);
    virtual void setItemData(ZRN_ItemData* item);
    // The name in the light-background item colour of the star.
    void setStar(uint8_t star);
    // Each text and two spaces, a line break after every second text.
    void setProperty(const std::vector<std::string>& texts);
    static std::string joinProperties(const std::vector<std::string>& texts);

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    void onChangeEquipClicked(engine::Ref*) {}
    void onPropertyClicked(engine::Ref*) {}
    void onEnhanceClicked(engine::Ref*) {}
    void onStrengthenClicked(engine::Ref*) {}

protected:
    ZRN_EquipLayerInfo();

private:
    ZRN_ItemData* m_pItem;
    ZRN_ItemTemplate* m_pTemplate;
    engine::RefPtr<engine::Menu> m_pMainMenu;
    engine::RefPtr<engine::MenuItem> m_pMenuEquip;
    engine::RefPtr<engine::MenuItem> m_pMenuProperty;
    engine::RefPtr<engine::MenuItem> m_pMenuEnhance;
    engine::RefPtr<engine::MenuItem> m_pMenuStrengthen;
    engine::RefPtr<engine::Node> m_pNodeEquip;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNodeStar;
    engine::RefPtr<engine::Label> m_pLabelProperty;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelDescription;
    engine::RefPtr<engine::Node> m_pNodeContainer;
};
