/*
 * Builds a zone button from its layout, writes the zone's id, name and state into it, and passes a
 * click to the panel above. The texts and marks live in nodes bound by name from the layout, and a
 * label that is not bound is skipped. The id is also kept as a number, because the click sends
 * that and not the label's text.
 */
#include "account/ZRN_NodeServerItem.h"

#include "account/ZRN_LayerServerPanel.h"
#include "account/ZRN_ServerZoneDetail.h"

#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

using namespace engine;

ZRN_NodeServerItem::ZRN_NodeServerItem()
    : m_nServerID(1)
{
    // Set in the constructor, so both values are in place before initialised() receives the
    // object.
    m_szResPath = "res/severchoose_node_unit.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodeServerItem* ZRN_NodeServerItem::create()
{
    return initialised(new ZRN_NodeServerItem());
}

ZRN_NodeServerItem* ZRN_NodeServerItem::create(int id, const std::string& name, int status)
{
    ZRN_NodeServerItem* item = create();
    if (item)
        item->setServerInfo(id, name, status);
    return item;
}

void ZRN_NodeServerItem::onFinishedInitialize()
{
    if (m_pMenu)
        m_pMenu->setTouchesSwallows(false);
    onResetWnd();
}

bool ZRN_NodeServerItem::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pServerName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pServerID);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeServerState1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeServerState2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeServerState3);
    return false;
}

MenuHandler ZRN_NodeServerItem::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_NodeServerItem, onServerClicked);
    return nullptr;
}

void ZRN_NodeServerItem::setServerInfo(int id, const std::string& name, int status)
{
    // Kept in 16 bits, so the id must lie in 0 to 65535; the label prints the int as passed.
    m_nServerID = static_cast<uint16_t>(id);
    if (m_pServerID)
        m_pServerID->setString(std::to_string(id) + "区");
    if (m_pServerName)
        m_pServerName->setString(name);
    showServerState(status, m_pNodeServerState1.get(), m_pNodeServerState2.get(), m_pNodeServerState3.get());
}

// Static, so it works on marks passed in from outside this class. If one of the three is null,
// none is changed. A status that is neither maintenance nor new, 7 for example, shows the full
// mark.
void ZRN_NodeServerItem::showServerState(int status, Node* full, Node* fresh, Node* maintenance)
{
    if (!full || !fresh || !maintenance)
        return;
    maintenance->setVisible(status == ZRN_ServerZoneDetail::kStatusMaintenance);
    fresh->setVisible(status == ZRN_ServerZoneDetail::kStatusNew);
    full->setVisible(status != ZRN_ServerZoneDetail::kStatusMaintenance && status != ZRN_ServerZoneDetail::kStatusNew);
}

void ZRN_NodeServerItem::onServerClicked(Ref*)
{
    // Outside a server panel the click does nothing.
    if (ZRN_LayerServerPanel* panel = ZRN_LayerServerPanel::findAbove(this))
        panel->onServerSelect(m_nServerID);
}

Size ZRN_NodeServerItem::getWndSize()
{
    static Size s_size;
    // A size that is still zero is measured again at the next call, so a failed creation is not
    // remembered.
    if (s_size.width <= 0 || s_size.height <= 0)
    {
        ZRN_NodeServerItem* fresh = create();
        if (fresh && fresh->m_pSize)
            s_size = fresh->m_pSize->getContentSize();
    }
    return s_size;
}
