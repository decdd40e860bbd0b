/*
 * Builds a group button that stands for a range of positions in the zone list and asks the panel
 * above to show that range when clicked. setDetail stores the range and titles the button; the
 * click sends the stored numbers. The selected look is set separately through select(), since the
 * click handler does not change the button itself.
 */
#include "account/ZRN_NodeServerZone.h"

#include "account/ZRN_LayerServerPanel.h"
#include "framework/windows/NSGameHelper.h"

// ControlButton.h needs its members' types complete.
#include "sprites/NineSliceSprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

using namespace engine;

// The range is 0 to 0 until setDetail runs, as after create() without arguments.
ZRN_NodeServerZone::ZRN_NodeServerZone()
    : m_nFirst(0), m_nLast(0)
{
    m_szResPath = "res/severchoose_node_label.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodeServerZone* ZRN_NodeServerZone::create()
{
    return initialised(new ZRN_NodeServerZone());
}

ZRN_NodeServerZone* ZRN_NodeServerZone::create(int first, int last)
{
    ZRN_NodeServerZone* zone = create();
    if (zone)
        zone->setDetail(first, last);
    return zone;
}

bool ZRN_NodeServerZone::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, size);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnServer);
    return false;
}

ControlHandler ZRN_NodeServerZone::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeServerZone, onServerZoneClicked);
    return nullptr;
}

void ZRN_NodeServerZone::setDetail(int first, int last)
{
    // Stored before the button is checked, so the range is kept even without one. For 1 and 20 the
    // title is "1-20".
    m_nFirst = first;
    m_nLast = last;
    if (m_pBtnServer)
        NSGameHelper::setControlButtonTitleAllState(m_pBtnServer.get(),
                                                    (std::to_string(first) + "-" + std::to_string(last)).c_str());
}

void ZRN_NodeServerZone::select(bool selected)
{
    // Inverted: true disables the button, false makes it clickable again.
    if (m_pBtnServer)
        m_pBtnServer->setEnabled(!selected);
}

void ZRN_NodeServerZone::onServerZoneClicked(Ref*, ControlEvent)
{
    if (ZRN_LayerServerPanel* panel = ZRN_LayerServerPanel::findAbove(this))
        panel->selectRange(m_nFirst, m_nLast);
}

Size ZRN_NodeServerZone::getWndSize()
{
    static Size s_size;
    // Measured while no positive size is known; a failed attempt leaves zero and the next call
    // tries again.
    if (s_size.width <= 0 || s_size.height <= 0)
    {
        ZRN_NodeServerZone* fresh = create();
        if (fresh && fresh->size)
            s_size = fresh->size->getContentSize();
    }
    return s_size;
}
