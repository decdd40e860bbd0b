/*
 * Builds the world the partner-window tests run in and takes it down again. SetUp loads the
 * tables, installs the icon sources and the fixed role level, then hands the store the first
 * sample player's partner list as a message frame. From there a test finds buttons and labels by
 * node name, pressing the one and reading the other. On the way out the installed sources are
 * unhooked before the singletons are destroyed, and the base fixture's own singletons go last.
 */
#include "PartnerWindowsFixture.h"

#include "PartnerMessages.h"

#include "battle/ZRN_PartnerSkillData.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_DestinyData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerIconSource.h"
#include "partners/ZRN_PartnerOwnedIconSource.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "platform/FileUtils.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

void PartnerWindowsFixture::SetUp()
{
    GameFixture::SetUp();
    // As the game's start-up adds it: the card pictures and faces.
    engine::FileUtils::getInstance()->addSearchPath("texture/");
    ZRN_Attribute::load();
    // A fatal assertion returns from SetUp at once, so a table that fails to load leaves the steps
    // below undone, and GoogleTest then skips the test body.
    ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
    ASSERT_TRUE(ZRN_DestinyData::getInstance()->load());
    ASSERT_TRUE(ZRN_IconDecorationData::getInstance()->load());
    ASSERT_TRUE(ZRN_FunctionConfigure::getInstance()->load());
    ASSERT_TRUE(ZRN_PartnerSkillData::getInstance()->load());
    ZRN_PartnerIconSource::installShared();
    ZRN_PartnerOwnedIconSource::installShared();
    // The player record installs itself as the level source; the fixed level replaces it.
    ZRN_RoleData::getInstance();
    ZRN_RoleLevelSource::install(&m_level);
    deliver(store(), zrntest::PartnerMessages::partnerList(zrntest::SamplePlayer::first()));
}

void PartnerWindowsFixture::destroyExtraSingletons()
{
    // The source was installed by address and m_level is a member of the fixture, so it has to be
    // taken out while the fixture still lives.
    ZRN_RoleLevelSource::uninstall(&m_level);
    ZRN_IconPartnerSource::install(nullptr);
    ZRN_IconOwnedPartnerSource::install(nullptr);
    ZRN_PartnerDataCenter::destroyInstance();
    ZRN_RoleData::destroyInstance();
    ZRN_ItemDataCenter::destroyInstance();
    ZRN_ItemTemplateData::destroyInstance();
    ZRN_PartnerTemplateData::destroyInstance();
    ZRN_DestinyData::destroyInstance();
    ZRN_IconDecorationData::destroyInstance();
    ZRN_FunctionConfigure::destroyInstance();
    ZRN_PartnerSkillData::destroyInstance();
    ZRN_Singleton<ZRN_RoleSoundSystem>::destroyInstance();
    GameFixture::destroyExtraSingletons();
}

ZRN_PartnerDataCenter* PartnerWindowsFixture::store()
{
    return ZRN_PartnerDataCenter::getInstance();
}

ZRN_PartnerData* PartnerWindowsFixture::partner(uint64_t uid)
{
    return store()->getPartnerDataByUid(uid);
}

void PartnerWindowsFixture::deliverToStoreThen(ZRN_MsgDeliver* window, const zrntest::GameFrame& frame)
{
    // Reversing these two would let a window that reads the store while handling the frame see the
    // old data.
    deliver(store(), frame);
    deliver(window, frame);
}

std::string PartnerWindowsFixture::text(engine::Label* label)
{
    return label ? label->getString() : "<none>";
}

std::string PartnerWindowsFixture::textOf(engine::Node* node, const std::string& name)
{
    return text(dynamic_cast<engine::Label*>(findNode(node, name)));
}

void PartnerWindowsFixture::press(engine::Node* node, const std::string& name)
{
    auto* button = dynamic_cast<engine::ControlButton*>(findNode(node, name));
    // The fatal assertion returns from press only; the calling test goes on with its next line.
    ASSERT_NE(button, nullptr) << name;
    button->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
}
