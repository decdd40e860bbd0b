/*
 * Splits the flat server list into groups of ten and keeps the group table, the zone view and the
 * highlight in step. Once the layout is bound, onFinishedInitialize counts the groups, builds the
 * table with this panel as its data source, opens the newest group and fills the two last-played
 * nodes. Later choices go through selectRange, which swaps the zone list and moves the highlight,
 * or through onServerSelect, which hands the zone to the delegate and closes. groupRange and
 * selectRange convert between cells and positions in opposite directions, so their formulas must
 * change together.
 */
#include "account/ZRN_LayerServerPanel.h"

#include "account/ZRN_LayerServerContainer.h"
#include "account/ZRN_LoginDelegate.h"
#include "account/ZRN_NodeServerItem.h"
#include "account/ZRN_NodeServerZone.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "framework/windows/ZRN_ScrollContent.h"

#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

using namespace engine;

namespace
{
constexpr int kGroupButtonTag = 1;

// Puts a zone button for the zone in the middle of the node.
void showZoneIn(Node* node, const ZRN_ServerZoneDetail* zone)
{
    ZRN_NodeServerItem* item =
        ZRN_NodeServerItem::create(zone->getServerID(), zone->getServerName(), zone->getStatus());
    if (!item)
        return;
    const Size button = ZRN_NodeServerItem::getWndSize();
    const Size area = node->getContentSize();
    item->setPosition(Vec2((area.width - button.width) / 2, (area.height - button.height) / 2));
    node->addChild(item);
}
} // namespace

ZRN_LayerServerPanel::ZRN_LayerServerPanel(ZRN_LoginDelegate* delegate)
    : m_nGroupCount(0), m_nSelectedIndex(0), m_pDelegate(delegate)
{
    m_szResPath = "res/severchoose_layer.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerServerPanel* ZRN_LayerServerPanel::create(ZRN_LoginDelegate* delegate)
{
    return initialised(new ZRN_LayerServerPanel(delegate));
}

ZRN_LayerServerPanel* ZRN_LayerServerPanel::findAbove(Node* node)
{
    for (Node* parent = node ? node->getParent() : nullptr; parent; parent = parent->getParent())
    {
        if (auto* panel = dynamic_cast<ZRN_LayerServerPanel*>(parent))
            return panel;
    }
    return nullptr;
}

bool ZRN_LayerServerPanel::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pServerView);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pServerContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLastLogin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLastServer1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLastServer2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelZJDL);
    return false;
}

MenuHandler ZRN_LayerServerPanel::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerServerPanel, onCloseClick);
    return nullptr;
}

ControlHandler ZRN_LayerServerPanel::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerServerPanel, onOldServerClicked);
    return nullptr;
}

void ZRN_LayerServerPanel::onFinishedInitialize()
{
    if (m_pLabelZJDL)
        m_pLabelZJDL->enableOutline(Color4B(0, 0, 0, 255), 2);
    const int zones = ZRN_ServerList::getInstance()->getServerZoneCount();
    // Rounds up so that a partly filled group gets its own cell: 23 zones give (23 + 9) / 10 = 3,
    // 20 give 2 and none give 0. The table asks for this count, so it is set before the table is
    // made.
    m_nGroupCount = (zones + kZonesPerGroup - 1) / kZonesPerGroup;
    if (m_pServerContainer)
    {
        m_pGroupTable = TableView::create(this, m_pServerContainer->getContentSize());
        m_pGroupTable->setDirection(ScrollView::Direction::Horizontal);
        m_pServerContainer->addChild(m_pGroupTable.get());
        // Set before reloadData, because tableCellAtIndex reads it to decide which cell is
        // highlighted.
        m_nSelectedIndex = 0;
        m_pGroupTable->reloadData();
    }
    // Has to exist before selectRange, which shows the zones only when there is a view to put them
    // in.
    m_pZoneView = ZRN_ScrollContent::attachTo(m_pServerView.get());
    if (m_nGroupCount > 0)
    {
        int first = 0, last = 0;
        groupRange(0, first, last);
        selectRange(first, last);
    }
    onResetWnd();
}

void ZRN_LayerServerPanel::onResetWnd()
{
    if (!m_pNodeLastServer1 || !m_pNodeLastServer2)
        return;
    // Emptied first, so a repeated call does not stack buttons and a player without history gets
    // two blank nodes.
    m_pNodeLastServer1->removeAllChildren();
    m_pNodeLastServer2->removeAllChildren();
    ZRN_ServerList* list = ZRN_ServerList::getInstance();
    const ZRN_ServerZoneDetail* last = list->getLastLoginedServerZone(0);
    if (!last)
        return;
    showZoneIn(m_pNodeLastServer1.get(), last);
    if (const ZRN_ServerZoneDetail* previous = list->getLastLoginedServerZone(1))
        showZoneIn(m_pNodeLastServer2.get(), previous);
}

void ZRN_LayerServerPanel::groupRange(ssize_t cell, int& first, int& last) const
{
    // With 23 zones there are three groups: cell 0 is group 3 and gives 21 to 30, cell 2 is group
    // 1 and gives 1 to 10. The range may run past the end of the list; the container leaves such
    // positions out.
    const int group = m_nGroupCount - static_cast<int>(cell);
    first = kZonesPerGroup * group - (kZonesPerGroup - 1);
    last = kZonesPerGroup * group;
}

Size ZRN_LayerServerPanel::tableCellSizeForIndex(TableView*, ssize_t)
{
    return ZRN_NodeServerZone::getWndSize();
}

TableViewCell* ZRN_LayerServerPanel::tableCellAtIndex(TableView* table, ssize_t idx)
{
    TableViewCell* cell = table->dequeueCell();
    ZRN_NodeServerZone* button = nullptr;
    if (cell)
    {
        button = dynamic_cast<ZRN_NodeServerZone*>(cell->getChildByTag(kGroupButtonTag));
    }
    else
    {
        cell = TableViewCell::create();
        button = ZRN_NodeServerZone::create();
        if (button)
            cell->addChild(button, 0, kGroupButtonTag);
    }
    // A reused cell still carries the range and highlight of its earlier index, so both are set
    // again here, the highlight to false as well as to true.
    if (button)
    {
        int first = 0, last = 0;
        groupRange(idx, first, last);
        button->setDetail(first, last);
        button->select(idx == m_nSelectedIndex);
    }
    return cell;
}

ssize_t ZRN_LayerServerPanel::numberOfCellsInTableView(TableView*)
{
    return m_nGroupCount;
}

void ZRN_LayerServerPanel::selectRange(int first, int last)
{
    ZRN_LayerServerContainer* container = ZRN_LayerServerContainer::create(first, last);
    // Turns the range back into its cell: with three groups, first = 21 gives 3 - 2 - 1 = 0 and
    // first = 1 gives 3 - 0 - 1 = 2. It needs the first position of a group; 20 would already
    // count as part of the next one.
    resetServerZone(m_nGroupCount - first / kZonesPerGroup - 1);
    if (m_pZoneView && container)
        ZRN_ScrollContent::showFromTop(m_pZoneView.get(), container);
}

// A cell the table does not return is skipped; tableCellAtIndex applies the stored index when it
// builds that cell. The old button is cleared only when the index differs, otherwise the highlight
// just set would be lost.
void ZRN_LayerServerPanel::resetServerZone(int index)
{
    auto buttonOf = [this](int cellIndex) -> ZRN_NodeServerZone* {
        TableViewCell* cell = m_pGroupTable ? m_pGroupTable->cellAtIndex(cellIndex) : nullptr;
        return cell ? dynamic_cast<ZRN_NodeServerZone*>(cell->getChildByTag(kGroupButtonTag)) : nullptr;
    };
    if (ZRN_NodeServerZone* button = buttonOf(index))
        button->select(true);
    if (index != m_nSelectedIndex)
    {
        if (ZRN_NodeServerZone* old = buttonOf(m_nSelectedIndex))
            old->select(false);
        m_nSelectedIndex = index;
    }
}

Node* ZRN_LayerServerPanel::getLastServerNode(int index) const
{
    return index == 0 ? m_pNodeLastServer1.get() : index == 1 ? m_pNodeLastServer2.get() : nullptr;
}

void ZRN_LayerServerPanel::onServerSelect(int serverID)
{
    // The delegate gets the zone before onCloseClick tells it to show the login, so the choice is
    // in place by then.
    if (m_pDelegate)
        m_pDelegate->setServerDetail(ZRN_ServerList::getInstance()->getServerZoneDetailByServerID(serverID));
    onCloseClick(nullptr);
}

void ZRN_LayerServerPanel::onOldServerClicked(Ref*, ControlEvent)
{
    const ZRN_ServerZoneDetail* last = ZRN_ServerList::getInstance()->getLastLoginedServerZone(0);
    // Choosing the zone closes the panel already.
    if (m_pDelegate && last)
        onServerSelect(last->getServerID());
    else
        onCloseClick(nullptr);
}

void ZRN_LayerServerPanel::onCloseClick(Ref*)
{
    if (m_pDelegate)
        m_pDelegate->showLogin();
    popWindow();
}
