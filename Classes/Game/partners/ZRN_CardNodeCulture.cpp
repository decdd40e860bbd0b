/*
 * Binds the layout members that the culture window's panels share and offers them to derived
 * panels. The value and preview labels are separate members, and rowLabels gathers them into two
 * arrays with matching indexes, so a panel can fill its rows in a loop.
 */
#include "partners/ZRN_CardNodeCulture.h"

#include "partners/ZRN_CardLayerCulture.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

// Stays null until setCultureWindow is called, a state popupHost allows for.
ZRN_CardNodeCulture::ZRN_CardNodeCulture() : m_pCultureWindow(nullptr) {}

ZRN_CardNodeCulture::~ZRN_CardNodeCulture() = default;

bool ZRN_CardNodeCulture::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCurLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetLv);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetProperty1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetProperty2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetProperty3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetProperty4);
    // Reached for a name outside the shared set, so an override can go on to try its own names.
    return false;
}

void ZRN_CardNodeCulture::rowLabels(engine::Label* (&values)[kRows], engine::Label* (&targets)[kRows]) const
{
    // The arrays receive borrowed pointers, and an entry is null when the layout did not supply
    // that label.
    values[0] = m_pLabelProperty1.get();
    values[1] = m_pLabelProperty2.get();
    values[2] = m_pLabelProperty3.get();
    values[3] = m_pLabelProperty4.get();
    targets[0] = m_pLabelTargetProperty1.get();
    targets[1] = m_pLabelTargetProperty2.get();
    targets[2] = m_pLabelTargetProperty3.get();
    targets[3] = m_pLabelTargetProperty4.get();
}

ZRN_Window* ZRN_CardNodeCulture::popupHost()
{
    // The cast gives both branches one type; the culture window and this panel are different
    // classes, and the conditional would not compile without it.
    return m_pCultureWindow ? static_cast<ZRN_Window*>(m_pCultureWindow) : this;
}
