#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class Sprite;
} // namespace engine
class ZRN_ItemTemplate;
class ZRN_PartnerTemplate;

// One cell of the handbook: a partner's face or an item's icon in the frame of its star, its
// name, the shade of an entry not yet collected and the "new" mark. A click opens the
// template's detail window. The cell's menu lets touches through, so the page scrolls.
//
// Layout "res/main_node_handbook_icon.ccbi":
//   m_pLabelName, m_pNodeSize (its size is the cell's), m_pSpriteFrameBG, m_pSpriteIconPartner,
//   m_pSpriteIconEquip, m_pNodeActive, m_pMenuRoot (menu), m_pNodeNew, m_pFrameStar,
//   m_pNodeShade; menu handler "onDetailClicked".
class ZRN_HandBookNodeIcon : public ZRN_ResWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_HandBookNodeIcon)
    ~ZRN_HandBookNodeIcon() override;

    // Measured once from a created cell; (-1, -1) when none could be made.
    static engine::Size getNodeSize();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    virtual void setItemTemplate(ZRN_ItemTemplate* item);
    virtual void setPartnerTemplate(ZRN_PartnerTemplate* partner);
    // The shade and the not-collected mark show while not collected.
    virtual void activated(bool collected);
    virtual void setIsNew(bool isNew);

    ZRN_ItemTemplate* getItemTemplate() const { return m_pItem; }
    ZRN_PartnerTemplate* getPartnerTemplate() const { return m_pPartner; }
    void onDetailClicked(engine::Ref* sender);

protected:
    ZRN_HandBookNodeIcon();

private:
    void showStar(uint8_t star, const std::string& name);

    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pSpriteFrameBG;
    engine::RefPtr<engine::Sprite> m_pSpriteIconPartner;
    engine::RefPtr<engine::Sprite> m_pSpriteIconEquip;
    engine::RefPtr<engine::Node> m_pNodeActive;
    engine::RefPtr<engine::Menu> m_pMenuRoot;
    engine::RefPtr<engine::Node> m_pNodeNew;
    engine::RefPtr<engine::Sprite> m_pFrameStar;
    engine::RefPtr<engine::Node> m_pNodeShade;
    ZRN_ItemTemplate* m_pItem;
    ZRN_PartnerTemplate* m_pPartner;
};
