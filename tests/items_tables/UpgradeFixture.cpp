#include "UpgradeFixture.h"

#include "GateMessages.h"
#include "ItemMessages.h"
#include "RoleMessages.h"

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "items/ZRN_EnhanceSwitchConfigure.h"
#include "items/ZRN_EquipLayerUpdate.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemIconSource.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Control.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <gtest/gtest.h>

void UpgradeFixture::SetUp()
{
    StoreFixture::SetUp();
    ASSERT_TRUE(ZRN_FunctionConfigure::getInstance()->load());
    ASSERT_TRUE(ZRN_DataConfigure::getInstance()->load());
    ASSERT_TRUE(ZRN_EnhanceSwitchConfigure::getInstance()->load());
    // Icons read the items as the game installs them at start-up.
    ZRN_ItemIconSource::installShared();
}

void UpgradeFixture::TearDown()
{
    // Removes whichever source is installed at this point, before the inherited teardown runs.
    ZRN_IconItemSource::uninstall(ZRN_IconItemSource::installed());
    StoreFixture::TearDown();
}

// The server's answers are registered before connecting, and only then do the three loaders run. A
// failed ASSERT in here ends this helper but not the calling test.
void UpgradeFixture::connect()
{
    zrntest::RoleMessages::answerRoleLoading(server, player);
    zrntest::GateMessages::answerGateLoading(server, player);
    zrntest::ItemMessages::answerItems(server, player);
    connectTo(server);
    ZRN_RoleData::getInstance()->onLoading();
    ZRN_GameController::getInstance()->onLoading();
    store()->onLoading();
    // Replies arrive while frames are pumped, so this waits for a sign of each load: the coins,
    // items 990001 and 990041, and the auto-equip gate.
    ASSERT_TRUE(pumpUntil([this] {
        return ZRN_RoleData::getInstance()->getCoin() == player.coin && item(990001) && item(990041) &&
               ZRN_GameController::getInstance()->getAutoEquipUpVip() == player.gates.autoEquipVip;
    }));
}

void UpgradeFixture::deliverPlayer()
{
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(player.gates));
    deliver(store(), zrntest::ItemMessages::bagList(player.items));
    deliver(store(), zrntest::ItemMessages::equipList(player.items));
}

void UpgradeFixture::pushLevel(uint16_t level)
{
    deliver(ZRN_RoleData::getInstance(), 10107, zrntest::BodyWriter().u16(level).bytes());
}

void UpgradeFixture::pushCoins(uint32_t coins)
{
    deliver(ZRN_RoleData::getInstance(), 10109, zrntest::BodyWriter().u32(coins).bytes());
}

// Gives null if the window cannot be created. Otherwise the item is set before the panel is
// chosen, and one frame runs once the window is on the scene. A scene must already be running.
ZRN_EquipLayerUpdate* UpgradeFixture::openWindow(ZRN_ItemData* piece, int panel)
{
    ZRN_EquipLayerUpdate* window = ZRN_EquipLayerUpdate::create();
    if (!window)
        return nullptr;
    window->pushCard(piece);
    window->switch2Panel(panel);
    engine::Director::getInstance()->getRunningScene()->addChild(window);
    runFrames(1);
    return window;
}

std::string UpgradeFixture::text(engine::Node* window, const char* name)
{
    auto* label = dynamic_cast<engine::Label*>(findNode(window, name));
    // The placeholder tells a missing label from one whose text is empty.
    return label ? label->getString() : "<no label>";
}

bool UpgradeFixture::shown(engine::Node* window, const char* name)
{
    engine::Node* node = findNode(window, name);
    // A missing node counts as not shown, so false does not tell hidden from absent.
    return node && node->isVisible();
}

bool UpgradeFixture::enabled(engine::Node* window, const char* name)
{
    // Controls and menu items are separate types, so both are tried. A missing node fails both
    // casts and gives false.
    engine::Node* node = findNode(window, name);
    if (auto* control = dynamic_cast<engine::Control*>(node))
        return control->isEnabled();
    if (auto* item = dynamic_cast<engine::MenuItem*>(node))
        return item->isEnabled();
    return false;
}

void UpgradeFixture::press(engine::Node* window, const char* name)
{
    auto* button = dynamic_cast<engine::ControlButton*>(findNode(window, name));
    ASSERT_NE(button, nullptr) << name;
    // Sends the release event directly to the button, with no touch position involved and no check
    // here that it is enabled or visible.
    button->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
}
