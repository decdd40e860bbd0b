#pragma once

#include <functional>

#include "base/RefVector.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "partners/ZRN_PartnerAblity.h"

namespace engine
{
class ControlButton;
class Label;
}

// The basic panel of the partner detail window: level against the player's level, attack,
// hit points, the two defences and fight power, with the buttons to level-up, rank-up and
// the attribute detail window. Drawn below its origin, centred.
//
// Layout "res/card_node_detail_basic.ccbi":
//   m_pNodeSize  node  the panel's size
//   m_pBtnCardAttribute, m_pBtnUpdate, m_pBtnEnhance  controls "onCardAttributeClicked",
//                                                     "onUpdateLevelClicked", "onEnhanceClicked"
//   m_pLabelLevel, m_pLabelAttack, m_pLabelDef, m_pLabelMagicDef, m_pLabelMagicAttack,
//   m_pLabelFight, m_pLabelBasic  labels
class ZRN_CardNodeDetailBasic : public ZRN_ResWindow, public ZRN_PartnerAblity
{
public:
    using PartnerCallback = std::function<void(ZRN_PartnerData*)>;
    using PropertyCallback = std::function<void(ZRN_PartnerData*, ZRN_PartnerTemplate*)>;

    ENGINE_CREATE_FUNC(ZRN_CardNodeDetailBasic)
    ~ZRN_CardNodeDetailBasic() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onRefresh() override;
    virtual const PartnerCallback& getUpdateCallBack() const { return m_updateCallback; }
    virtual void setUpdateCallBack(const PartnerCallback& callback) { m_updateCallback = callback; }
    virtual const PartnerCallback& getEnhanceCallBack() const { return m_enhanceCallback; }
    virtual void setEnhanceCallBack(const PartnerCallback& callback) { m_enhanceCallback = callback; }
    virtual const PropertyCallback& getPropertyCallBack() const { return m_propertyCallback; }
    virtual void setPropertyCallBack(const PropertyCallback& callback) { m_propertyCallback = callback; }

    // The four attributes of a template grown to the bound level and rank; no fight power.
    void resetAttributes(const engine::RefVector<ZRN_Attribute>& attributes);

protected:
    ZRN_CardNodeDetailBasic();

private:
    void onCardAttributeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onUpdateLevelClicked(engine::Ref* sender, engine::ControlEvent event);
    void onEnhanceClicked(engine::Ref* sender, engine::ControlEvent event);
    // The attribute labels in the order of their types 1, 2, 4, 6.
    engine::Label* attributeLabel(int row) const;

    PartnerCallback m_updateCallback;
    PartnerCallback m_enhanceCallback;
    PropertyCallback m_propertyCallback;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::ControlButton> m_pBtnCardAttribute;
    engine::RefPtr<engine::ControlButton> m_pBtnUpdate;
    engine::RefPtr<engine::ControlButton> m_pBtnEnhance;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelAttack;
    engine::RefPtr<engine::Label> m_pLabelDef;
    engine::RefPtr<engine::Label> m_pLabelMagicDef;
    engine::RefPtr<engine::Label> m_pLabelMagicAttack;
    engine::RefPtr<engine::Label> m_pLabelFight;
    engine::RefPtr<engine::Label> m_pLabelBasic;
};
