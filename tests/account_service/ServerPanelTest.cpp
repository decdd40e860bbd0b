/*
 * Opens the zone panel over generated zone lists and checks its groups, its button layout and what
 * it reports to the login window. The zone list, and the login history where one is used, are
 * filled before the panel is created. Choosing a zone or pressing the old-server button ends in
 * calls on a recording delegate, after which the panel leaves the scene over the following frames.
 * Choosing a group only swaps the zones shown. The last two tests build the zone button and the
 * container directly, without a panel.
 */
#include "WindowFixture.h"

#include "account/ZRN_LayerServerContainer.h"
#include "account/ZRN_LayerServerPanel.h"
#include "account/ZRN_LoginDelegate.h"
#include "account/ZRN_NodeServerItem.h"
#include "account/ZRN_NodeServerZone.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"

#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{
// Records what the panel hands to the login window.
class RecordingDelegate : public ZRN_LoginDelegate
{
public:
    void showServerNode(bool) override {}
    void showAccountNode(bool) override {}
    void setAccount(const char*) override {}
    // A null zone is recorded as 0, which keeps a call without a zone distinct from no call at
    // all.
    void setServerDetail(const ZRN_ServerZoneDetail* zone) override { chosen.push_back(zone ? zone->getServerID() : 0); }
    void onRegisterAccountSuccessed() override {}
    void showLogin() override { ++loginShown; }

    std::vector<int> chosen;
    int loginShown = 0;
};

class ServerPanelTest : public WindowFixture
{
protected:
    bool useTestLayouts() const override { return false; }
    void destroyExtraSingletons() override
    {
        ZRN_ServerList::destroyInstance();
        ZRN_SdkManager::destroyInstance();
        // The base class has singletons of its own to destroy, and this override would otherwise
        // hide that step.
        WindowFixture::destroyExtraSingletons();
    }

    // Zones 1..count, status 2, ids equal to their positions.
    static void fillZones(int count)
    {
        std::string text;
        for (int id = 1; id <= count; ++id)
            text += "2,zone" + std::to_string(id) + "," + std::to_string(id) + ",10.0.0.1,9000\n";
        ZRN_ServerList::getInstance()->resolvServerList(text);
    }

    // The panel gets the address of the fixture's delegate, so its calls can be read after it has
    // closed. One frame runs before the panel is handed back, so callers look at it after it has
    // been in a running scene.
    ZRN_LayerServerPanel* openPanel()
    {
        ZRN_LayerServerPanel* panel = ZRN_LayerServerPanel::create(&m_delegate);
        EXPECT_NE(panel, nullptr);
        scene()->addChild(panel);
        runFrames(1);
        return panel;
    }

    // Gives null when the table has no cell at that index or the cell's first child is of another
    // type. Cell 0 is the newest group.
    static ZRN_NodeServerZone* groupButton(ZRN_LayerServerPanel* panel, int cell)
    {
        TableViewCell* view = panel->getGroupTable()->cellAtIndex(cell);
        return view ? dynamic_cast<ZRN_NodeServerZone*>(view->getChildren().front()) : nullptr;
    }

    // The ids of the zone buttons in the zone list, top-left first.
    static std::vector<int> shownZones(ZRN_LayerServerPanel* panel)
    {
        std::vector<int> ids;
        // The unchecked cast relies on the container holding zone buttons and nothing else.
        for (Node* child : panel->getZoneView()->getContainer()->getChildren())
            ids.push_back(static_cast<ZRN_NodeServerItem*>(child)->getServerID());
        return ids;
    }

    RecordingDelegate m_delegate;
};

TEST_F(ServerPanelTest, GroupsOfTenWithTheNewestFirst)
{
    // 23 zones need three groups. The title of the newest runs to its full range, "21-30",
    // although only 21, 22 and 23 exist.
    fillZones(23);
    ZRN_LayerServerPanel* panel = openPanel();
    ASSERT_EQ(panel->getGroupCount(), 3);
    EXPECT_EQ(groupButton(panel, 0)->getButton()->getCurrentTitle(), "21-30");
    EXPECT_EQ(groupButton(panel, 1)->getButton()->getCurrentTitle(), "11-20");
    EXPECT_EQ(groupButton(panel, 2)->getButton()->getCurrentTitle(), "1-10");
    EXPECT_FALSE(groupButton(panel, 0)->getButton()->isEnabled()); // the selected look
    EXPECT_TRUE(groupButton(panel, 2)->getButton()->isEnabled());
    EXPECT_EQ(shownZones(panel), (std::vector<int>{21, 22, 23}));

    // Two to a row, left then right, from the top; a group of ten is five rows high.
    Node* container = panel->getZoneView()->getContainer();
    const Size button = ZRN_NodeServerItem::getWndSize();
    // With a width of zero the left and right columns would coincide and the position checks would
    // prove little.
    ASSERT_GT(button.width, 0.f);
    EXPECT_EQ(container->getContentSize().height, 5 * button.height);
    const auto& items = container->getChildren();
    // Positions count upwards from the bottom. In a content five buttons high the top row starts
    // at 4 heights and the next at 3. The third zone wraps back to x = 0, and the height stays at
    // five rows even though three zones fill only two.
    EXPECT_EQ(items.at(0)->getPosition(), Vec2(0, 4 * button.height));
    EXPECT_EQ(items.at(1)->getPosition(), Vec2(button.width, 4 * button.height));
    EXPECT_EQ(items.at(2)->getPosition(), Vec2(0, 3 * button.height));

    // The oldest group, by its button.
    tapNode(groupButton(panel, 2)->getButton());
    // Within a group the ids rise, although the groups themselves run from newest to oldest.
    EXPECT_EQ(panel->getSelectedIndex(), 2);
    EXPECT_EQ(shownZones(panel), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(groupButton(panel, 2)->getButton()->isEnabled());
    EXPECT_TRUE(groupButton(panel, 0)->getButton()->isEnabled());
    // Switching groups is not a choice of zone, so the login window must hear nothing yet.
    EXPECT_TRUE(m_delegate.chosen.empty());
}

TEST_F(ServerPanelTest, AZoneButtonHandsItsZoneToTheLoginWindowAndCloses)
{
    fillZones(12);
    ZRN_LayerServerPanel* panel = openPanel();
    Node* container = panel->getZoneView()->getContainer();
    // Of 12 zones the newest group holds 11 and 12, so the second button stands for zone 12.
    auto* second = static_cast<ZRN_NodeServerItem*>(container->getChildren().at(1));
    ASSERT_EQ(second->getServerID(), 12);
    const Size button = ZRN_NodeServerItem::getWndSize();
    // The middle of the button is given in its own coordinates and converted, since the button
    // sits inside the scrolled container.
    tap(second->convertToWorldSpace(Vec2(button.width / 2, button.height / 2)));
    EXPECT_EQ(m_delegate.chosen, (std::vector<int>{12}));
    EXPECT_EQ(m_delegate.loginShown, 1);
    // The panel is not expected to be gone at once, so frames run until it has left the scene.
    EXPECT_TRUE(runUntilRemoved(panel, 2));
}

TEST_F(ServerPanelTest, LastZonesPlayedAndTheirButton)
{
    fillZones(8);
    ZRN_ServerList::getInstance()->setLoginHistroy("5,3");
    ZRN_LayerServerPanel* panel = openPanel();
    ASSERT_EQ(panel->getLastServerNode(0)->getChildrenCount(), 1u);
    ASSERT_EQ(panel->getLastServerNode(1)->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<ZRN_NodeServerItem*>(panel->getLastServerNode(0)->getChildren().front())->getServerID(), 5);
    EXPECT_EQ(static_cast<ZRN_NodeServerItem*>(panel->getLastServerNode(1)->getChildren().front())->getServerID(), 3);

    // Both slots hold a zone, but the button hands over only the one in slot 0, zone 5.
    panel->onOldServerClicked(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(m_delegate.chosen, (std::vector<int>{5}));
    EXPECT_EQ(m_delegate.loginShown, 1);
    EXPECT_TRUE(runUntilRemoved(panel, 2));
}

TEST_F(ServerPanelTest, WithoutALastZoneTheOldServerButtonOnlyCloses)
{
    fillZones(3);
    ZRN_ServerList::getInstance()->setLoginHistroy("9,2"); // zone 9 is not in the list
    ZRN_LayerServerPanel* panel = openPanel();
    EXPECT_EQ(panel->getLastServerNode(0)->getChildrenCount(), 0u);
    // Zone 2 exists, yet its slot stays empty as well: without a zone in slot 0 the panel shows
    // neither. The list itself would still return zone 2 for slot 1, so this rule belongs to the
    // panel.
    EXPECT_EQ(panel->getLastServerNode(1)->getChildrenCount(), 0u);
    panel->onOldServerClicked(nullptr, ControlEvent::TouchUpInside);
    EXPECT_TRUE(m_delegate.chosen.empty());
    EXPECT_EQ(m_delegate.loginShown, 1);
    EXPECT_TRUE(runUntilRemoved(panel, 2));
}

TEST_F(ServerPanelTest, ZoneButtonShowsIdNameAndOneStateMark)
{
    const struct
    {
        int status;
        // Marks are numbered 1 for state_full, 2 for state_new and 3 for state_maintenance.
        // Statuses 0 and 3 both show the full mark.
        int visibleMark;
    } cases[] = {{1, 3}, {2, 2}, {3, 1}, {0, 1}};
    for (const auto& c : cases)
    {
        ZRN_NodeServerItem* item = ZRN_NodeServerItem::create(7, "七区", c.status);
        ASSERT_NE(item, nullptr);
        int shown = 0;
        for (int mark = 1; mark <= 3; ++mark)
        {
            Node* node = item->getRootNode()->getChildByName(
                mark == 1 ? "state_full" : mark == 2 ? "state_new" : "state_maintenance");
            ASSERT_NE(node, nullptr);
            if (node->isVisible())
                shown = shown ? -1 : mark;
        }
        EXPECT_EQ(shown, c.visibleMark) << "status " << c.status;
        EXPECT_EQ(item->getRootNode()->getChildByName<Label*>("id")->getString(), "7区");
        EXPECT_EQ(item->getRootNode()->getChildByName<Label*>("name")->getString(), "七区");
    }
}

TEST_F(ServerPanelTest, ContainerOfAnEmptyRangeHoldsNothing)
{
    fillZones(4);
    // The range is counted from 1 and includes both ends. A start of 0 or an end before the start
    // gives an empty container, while an end past the list is cut: 3 to 12 over four zones leaves
    // zones 3 and 4.
    EXPECT_EQ(ZRN_LayerServerContainer::create(0, 10)->getChildrenCount(), 0u);
    EXPECT_EQ(ZRN_LayerServerContainer::create(5, 4)->getChildrenCount(), 0u);
    EXPECT_EQ(ZRN_LayerServerContainer::create(3, 12)->getChildrenCount(), 2u);
}
} // namespace
