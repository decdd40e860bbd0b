#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine
class ZRN_PartnerData;

// One figure of the carousel: a partner's card on the ellipse at its angle, or the add picture
// of a free seat, or the lock of a seat not open yet.
//
// Layout "res/formation_node_show.ccbi": m_pSpCard, m_pLabelName, m_pNode (the lock),
// m_pNodeTalke (speech bubble), m_pLabelSpeak, m_pNodeName, m_pNodeShadow,
// m_pMenuSelectPartner (image menu item), m_pNodeAdd; menu handlers "onPartnerClicked",
// "onAddClicked".
class ZRN_FormationNodeShow : public ZRN_ResWindow
{
public:
    using SelectCallback = std::function<void(int tag)>;

    ENGINE_CREATE_FUNC(ZRN_FormationNodeShow)
    ~ZRN_FormationNodeShow() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // The partner is retained while shown.
    virtual void setData(ZRN_PartnerData* partner);
    virtual void setFocus(float rx, float ry);
    void setSelectCallBack(const SelectCallback& callback) { m_selectCallback = callback; }
    void setLock(bool locked);
    // Places the figure on the ellipse at that angle (radians).
    void directAngle(float angle);
    // Turns by the angle; the angle is kept as the remainder of 2 pi, with the sign of the sum.
    void rota(float delta);
    void changeCenter(const engine::Vec2& center);
    float getAngelOffset(float angle) const;
    float getAngle() const { return m_fAngle; }
    // The partner template's type id; 0 without partner.
    uint16_t getTypeId() const;
    ZRN_PartnerData* getData() const { return m_pPartner.get(); }
    // Plays the partner's voice line.
    void speak();
    void visableTable(bool visible);
    void setSpeakDetail(const std::string& text);
    void enableTouch(bool enabled);

    void onPartnerClicked(engine::Ref* sender);
    void onAddClicked(engine::Ref* sender);

protected:
    ZRN_FormationNodeShow();

private:
    engine::RefPtr<engine::Sprite> m_pSpCard;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNode;
    engine::RefPtr<engine::Node> m_pNodeTalke;
    engine::RefPtr<engine::Label> m_pLabelSpeak;
    engine::RefPtr<engine::Node> m_pNodeName;
    engine::RefPtr<engine::Node> m_pNodeShadow;
    engine::RefPtr<engine::MenuItemImage> m_pMenuSelectPartner;
    engine::RefPtr<engine::Node> m_pNodeAdd;

    engine::RefPtr<ZRN_PartnerData> m_pPartner;
    engine::Vec2 m_center;
    float m_fAngle;
    float m_fRadiusX;
    float m_fRadiusY;
    SelectCallback m_selectCallback;
};
