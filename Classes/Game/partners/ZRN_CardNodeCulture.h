#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "partners/ZRN_CardOperatAblity.h"

namespace engine
{
class Label;
class Sprite;
}
class ZRN_CardLayerCulture;

// Base of the culture window's panels: the bound partner, the window holding the panel (not
// owned) and the layout members every panel shows the partner with:
//   m_pNodeContainer                                    node
//   m_pLabelName, m_pLabelLevel                         labels  name; "等级:" line
//   m_pSpriteCard                                       sprite  card picture
//   m_pLabelCurLevel, m_pLabelTargetLv                  labels  the value trained and its preview
//   m_pLabelProperty1..4, m_pLabelTargetProperty1..4    labels  four values and their previews
class ZRN_CardNodeCulture : public ZRN_MsgWindow, public ZRN_CardOperatAblity
{
public:
    static constexpr int kRows = 4;

    ~ZRN_CardNodeCulture() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onRefresh() override { dirtyWindow(); }

    void setCultureWindow(ZRN_CardLayerCulture* window) { m_pCultureWindow = window; }
    ZRN_CardLayerCulture* getCultureWindow() const { return m_pCultureWindow; }

protected:
    ZRN_CardNodeCulture();

    // Rows in layout order.
    void rowLabels(engine::Label* (&values)[kRows], engine::Label* (&targets)[kRows]) const;
    // The window a panel's pop-ups go over: the culture window, else the panel.
    ZRN_Window* popupHost();

    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Sprite> m_pSpriteCard;
    engine::RefPtr<engine::Label> m_pLabelCurLevel;
    engine::RefPtr<engine::Label> m_pLabelTargetLv;
    engine::RefPtr<engine::Label> m_pLabelProperty1;
    engine::RefPtr<engine::Label> m_pLabelProperty2;
    engine::RefPtr<engine::Label> m_pLabelProperty3;
    engine::RefPtr<engine::Label> m_pLabelProperty4;
    engine::RefPtr<engine::Label> m_pLabelTargetProperty1;
    engine::RefPtr<engine::Label> m_pLabelTargetProperty2;
    engine::RefPtr<engine::Label> m_pLabelTargetProperty3;
    engine::RefPtr<engine::Label> m_pLabelTargetProperty4;
    ZRN_CardLayerCulture* m_pCultureWindow;
};
