/*
 * Shows a function as a hanging icon and handles its clicks. Initialisation hides the optional
 * decorations, then binds the function item and resets the window. A click first passes the
 * entrance gate, then goes through onEnterFunction() to the shared enterFunction() with the
 * current replace flag. Opening or closing the function changes only the picture, so the gate
 * decides at click time whether the player gets in.
 */
#include "player/ZRN_NodeHoverEntry.h"

#include "framework/functions/ZRN_EntranceGate.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "layout/AnimationManager.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

// Entries replace by default; setReplace() can change this until the click, when the flag is read.
ZRN_NodeHoverEntry::ZRN_NodeHoverEntry() : m_bReplace(true)
{
    m_szResPath = "res/main_node_hangicon.ccbi";
}

ZRN_NodeHoverEntry::~ZRN_NodeHoverEntry() = default;

ZRN_NodeHoverEntry* ZRN_NodeHoverEntry::create(ZRN_Function* function)
{
    auto* entry = new (std::nothrow) ZRN_NodeHoverEntry();
    if (entry)
        entry->setFunctionInterface(function);
    return initialised(entry);
}

bool ZRN_NodeHoverEntry::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeEvent);
    ZRN_ASSIGN_MEMBER(name, node, scroller);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuItemImage);
    ZRN_ASSIGN_MEMBER(name, node, m_pNameLabel);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeFlag1);
    ZRN_ASSIGN_MEMBER(name, node, m_pTxtFlag1);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeFlag2);
    ZRN_ASSIGN_MEMBER(name, node, m_pTxtFlag2);
    return false;
}

engine::MenuHandler ZRN_NodeHoverEntry::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_NodeHoverEntry, onEntranceClicked);
    return nullptr;
}

void ZRN_NodeHoverEntry::onFinishedInitialize()
{
    // The cast gives all list elements one type, which the braced list needs. Members the layout
    // did not fill are skipped.
    for (engine::Node* node : {m_pNodeEvent.get(), static_cast<engine::Node*>(m_pNameLabel.get()), m_pNodeFlag1.get(),
                               m_pNodeFlag2.get()})
        if (node)
            node->setVisible(false);
    if (scroller)
        scroller->setTouchesSwallows(false);
    bindFunctionItem();
    onResetWnd();
}

// Delivered messages are ignored here; a subclass can override this.
void ZRN_NodeHoverEntry::onMsgDeliver(int, ZRN_MsgBuffer*) {}

void ZRN_NodeHoverEntry::onEntranceClicked(engine::Ref*)
{
    // On refusal the click ends here, and onEnterFunction() is not reached.
    if (!ZRN_EntranceGate::checkOrExplain(m_pFunctionItem, true))
        return;
    // A refused entry is shown by the manager, once.
    ZRN_ResultDetail detail;
    onEnterFunction(&detail);
}

void ZRN_NodeHoverEntry::onEnterFunction(ZRN_ResultDetail* detail)
{
    enterFunction(detail, m_bReplace);
}

void ZRN_NodeHoverEntry::enable()
{
    // Unlike a banner, no enabled flag is touched, so a closed icon still receives the click that
    // explains it.
    if (m_pFunctionItem)
        showFrameOn(m_pMenuItemImage.get(), m_pFunctionItem->getEnableFile());
}

void ZRN_NodeHoverEntry::disable()
{
    if (m_pFunctionItem)
        showFrameOn(m_pMenuItemImage.get(), m_pFunctionItem->getDisableFile());
}

void ZRN_NodeHoverEntry::showEffect()
{
    if (!m_pNodeEvent)
        return;
    // Made visible even when there is no animation manager to run the timeline.
    m_pNodeEvent->setVisible(true);
    if (engine::AnimationManager* animation = getAnimationManager())
        animation->runAnimationsForSequenceNamed("new");
}

void ZRN_NodeHoverEntry::hideEffect()
{
    // Hides the node without stopping the timeline; showEffect() starts it anew.
    if (m_pNodeEvent)
        m_pNodeEvent->setVisible(false);
}
