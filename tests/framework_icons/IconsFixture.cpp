/*
 * Prepares what the icon tests run in: file paths, loaded tables, the sources of items and
 * partners, and a running scene. SetUp sets the paths before it loads the tables and starts the
 * scene last, when the sources are in place. The fake item source answers from maps the tests
 * fill, and logs each detail window before returning a plain one.
 */
#include "IconsFixture.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/windows/ZRN_Window.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerIconSource.h"
#include "partners/ZRN_PartnerTemplateData.h"

#include "platform/FileUtils.h"
#include "ui/UiSingletons.h"

using namespace engine;

ZRN_ItemTemplate* FakeItemSource::getItemTemplate(uint16_t templateId) const
{
    // An id that is not in the map gives null, which icons show as an empty slot.
    auto found = templates.find(templateId);
    return found == templates.end() ? nullptr : cast(found->second);
}

ZRN_ItemData* FakeItemSource::queryItemByUid(uint64_t uid) const
{
    auto found = items.find(uid);
    return found == items.end() ? nullptr : cast(found->second);
}

ZRN_Window* FakeItemSource::createDetailWindow(ZRN_ItemTemplate* t, uint16_t level, uint16_t rank) const
{
    detailWindows.push_back("template " + of(t)->name + " " + std::to_string(level) + " " + std::to_string(rank));
    return ZRN_Window::create();
}

ZRN_Window* FakeItemSource::createDetailWindow(ZRN_ItemData* i) const
{
    detailWindows.push_back("item " + std::to_string(of(i)->uid));
    return ZRN_Window::create();
}

void IconsFixture::SetUp()
{
    EngineFixture::SetUp();
    FileUtils* files = FileUtils::getInstance();
    files->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    files->addSearchPath(ZRN_TESTS_DIR "/framework_icons/fixtures", true);
    // A failed load ends SetUp here, and gtest then skips the test body.
    ASSERT_TRUE(ZRN_IconDecorationData::getInstance()->load());
    ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
    ZRN_PartnerIconSource::installShared();
    ZRN_IconItemSource::install(&m_items);
    m_scene = runScene();
}

void IconsFixture::TearDown()
{
    // Lets go of the scene before the engine is shut down.
    m_scene = nullptr;
    EngineFixture::TearDown();
}

void IconsFixture::destroyExtraSingletons()
{
    // The source points to a member of this fixture, so it must be withdrawn before the fixture is
    // gone.
    ZRN_IconItemSource::uninstall(&m_items);
    ZRN_IconPartnerSource::install(nullptr);
    ZRN_IconOwnedPartnerSource::install(nullptr);
    ZRN_PartnerDataCenter::destroyInstance();
    // Only tests that used the socket have one to destroy.
    if (ZRN_ClientSocket::isAlive())
        ZRN_ClientSocket::destroyInstance();
    ZRN_IconDecorationData::destroyInstance();
    ZRN_PartnerTemplateData::destroyInstance();
    UiSingletons::destroyAll();
}

void IconsFixture::tapAt(Node* node)
{
    // Taps the node's own origin in world coordinates, so its position must be set beforehand.
    tap(node->convertToWorldSpace(Vec2(0.f, 0.f)));
}
