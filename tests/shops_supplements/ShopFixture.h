/*
 * Runs client shop and supplement code inside a test by handing encoded game messages straight to
 * the singletons that consume them. Set-up loads the tables, registers server answers around one
 * shared player record, and then plays the sign-in messages. Tests change that record and sign in
 * again, open a popup or shop page, and read labels or press buttons found by name or type. Base
 * set-up has to come first, because the rest relies on its server and running scene. The
 * singletons outlive a single method, so they are destroyed explicitly between tests.
 */
#pragma once

#include "BodyReader.h"
#include "BodyWriter.h"
#include "HomeFixture.h"
#include "ItemMessages.h"
#include "MsgRecorder.h"
#include "PopUps.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "ShopMessages.h"
#include "adventure/ZRN_SupplementLayerSet.h"
#include "adventure/ZRN_SupplementSystem.h"
#include "adventure/ZRN_SupplentmentLayerMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "framework/app/ZRN_SceneMain.h"
#include "shops/ZRN_BadgeShopLayer.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "shops/ZRN_LayerBuyNumberInput.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_ShopLayerMain.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace shoptest
{
using namespace std::chrono_literals;
using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::SamplePlayer;
namespace Shop = zrntest::ShopMessages;

constexpr uint64_t kEnergyStack = 990051;

// The home fixture on the stand-in game server with the shipped shop, item and constant
// tables, the sample account signed in (its energy spent) and its shops and items answered.
class ShopFixture : public ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // A fatal failure here leaves SetUp at once, and gtest then skips the test body.
        ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
        ZRN_DataConfigure::getInstance()->load();
        ZRN_ShopTemplateData::getInstance()->load();
        roster = std::make_shared<zrntest::PartnerMessages::Roster>();
        roster->player = SamplePlayer::first();
        // Must precede signIn, which builds the role message from this record.
        roster->player.energy = 0;
        // Both answer sets get the same roster pointer, so items and shops work from one player
        // record.
        zrntest::ItemMessages::answerItems(m_server, roster);
        Shop::answerShops(m_server, roster);
        // Called for its effect alone: the manager exists before the first sign-in message
        // arrives.
        ZRN_FunctionManager::getInstance();
        signIn(roster->player);
    }
    void destroyExtraSingletons() override
    {
        ZRN_ItemDataCenter::destroyInstance();
        ZRN_ItemTemplateData::destroyInstance();
        ZRN_DataConfigure::destroyInstance();
        ZRN_ShopTemplateData::destroyInstance();
        ZRN_RechargeSystem::destroyInstance();
        ZRN_SupplementSystem::destroyInstance();
        ServerFixture::destroyExtraSingletons();
    }

    // Encodes the frame and parses it back through the real buffer class, then calls the receiver
    // directly, so its handler has run by the time this returns. The buffer is a local, so a
    // receiver must not keep the pointer. A failed assertion leaves only this method; the caller
    // carries on with its next message.
    static void deliver(ZRN_MsgDeliver* receiver, const GameFrame& frame)
    {
        const zrntest::Bytes wire = frame.encode();
        ZRN_MsgBuffer buffer;
        ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
        // Skips the header so that the receiver's first read gets the first body field.
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        receiver->onMsgDeliver(frame.number, &buffer);
    }

    // The record, the caps, the bag and today's purchases as the loading burst brings them.
    static void signIn(const SamplePlayer& player)
    {
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::caps(player));
        deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList(player.items));
        deliver(ZRN_FunctionShop::getInstance(), Shop::boughtCounts(player));
    }

    // The player as the server now has it, with changes, signed in again.
    template <class Change> void signInWith(Change change)
    {
        // The callable must take the player by reference, as in [](auto& p) { p.energy = 5; }; a
        // by-value parameter would change only a copy. The change stays in the roster for later
        // sign-ins.
        change(roster->player);
        signIn(roster->player);
    }

    // Reaches only the client's role data: roster->player keeps its old energy, so a later signIn
    // sends that value again.
    static void setEnergy(uint16_t energy)
    {
        deliver(ZRN_RoleData::getInstance(), BodyWriter().u16(energy).u32(0).frame(10114));
    }

    // The supplement popup of the type on the running scene, or null.
    ZRN_SupplentmentLayerMain* open(int type)
    {
        if (!ZRN_RechargeSystem::getInstance()->goRecharge(type, scene()))
            return nullptr;
        // Null also results when the call succeeds but puts no such layer directly on the scene.
        return onScene<ZRN_SupplentmentLayerMain>();
    }

    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }

    // The shop window entered on the page of a server-made shop's function type (1207, 1209).
    ZRN_BadgeShopLayer* enterPage(int type)
    {
        if (!ZRN_FunctionManager::getInstance()->enterFunction(type, nullptr, nullptr, nullptr, true))
            return nullptr;
        auto* window = dynamic_cast<ZRN_ShopLayerMain*>(m_pScene->getCurrentFunctionWindow());
        return window ? childOf<ZRN_BadgeShopLayer>(window->getPageRoot()) : nullptr;
    }
    // A list message delivered to both server-made shops' controllers.
    static void deliverLists(const GameFrame& frame)
    {
        // Each call encodes the frame into its own buffer, so the first controller's reads don't
        // move the second's position.
        deliver(ZRN_FunctionBadgeShop::getInstance(), frame);
        deliver(ZRN_FunctionTreasureShop::getInstance(), frame);
    }

    // Looks at direct children only and returns the first match in child order, not necessarily
    // the newest.
    template <class T> static T* onScene()
    {
        for (engine::Node* child : scene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }

    template <class T> static T* childOf(engine::Node* parent)
    {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }

    static std::string text(engine::Node* window, const char* name)
    {
        auto* label = dynamic_cast<engine::Label*>(findByName(window, name));
        return label ? label->getString() : "<none>";
    }

    // False can mean disabled, missing or not a menu item, so a false result alone doesn't prove
    // the item is there.
    static bool enabled(engine::Node* window, const char* name)
    {
        auto* item = dynamic_cast<engine::MenuItem*>(findByName(window, name));
        return item && item->isEnabled();
    }

    // Fires the button's release event directly, with no touch position involved.
    static void press(engine::ControlButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    }

    std::shared_ptr<zrntest::PartnerMessages::Roster> roster;
};

} // namespace shoptest
