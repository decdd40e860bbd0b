/*
 * Sets up the scene the window tests run in and takes it down again. SetUp points the file lookup
 * at the shipped resources, starts a scene, puts the touch counter in it ahead of the windows and
 * installs the sink that records guide anchors; TearDown lets go of these before the engine is
 * taken down. The helpers tap, count and wait on that scene.
 */
#include "WindowFixture.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_NoticeData.h"

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/UiSingletons.h"

using namespace engine;

void RecordingTutorialSink::pushNewNode(Node* node, bool replace)
{
    // The tag is copied now, so tags() does not have to touch a node that may be gone.
    entries.push_back({node, node->getTag(), replace});
}

std::vector<int> RecordingTutorialSink::tags() const
{
    std::vector<int> result;
    for (const Entry& e : entries)
        result.push_back(e.tag);
    return result;
}

void WindowFixture::SetUp()
{
    EngineFixture::SetUp();
    FileUtils* files = FileUtils::getInstance();
    files->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    if (useTestLayouts())
        files->addSearchPath(ZRN_TESTS_DIR "/framework_windows/fixtures", true);
    m_scene = runScene();
    m_counter = TouchCounter::create();
    m_scene->addChild(m_counter.get());
    ZRN_TutorialNodeSink::install(&m_sink);
}

void WindowFixture::TearDown()
{
    ZRN_TutorialNodeSink::uninstall(&m_sink);
    // The references are dropped before EngineFixture::TearDown takes the engine away.
    m_counter = nullptr;
    m_scene = nullptr;
    EngineFixture::TearDown();
}

void WindowFixture::destroyExtraSingletons()
{
    // What the feature windows read: the function table, the player record, the notice, the
    // inventory and the item templates.
    ZRN_FunctionManager::destroyInstance();
    ZRN_ItemDataCenter::destroyInstance();
    ZRN_ItemTemplateData::destroyInstance();
    ZRN_FunctionConfigure::destroyInstance();
    ZRN_RoleData::destroyInstance();
    ZRN_NoticeData::destroyInstance();
    if (ZRN_ClientSocket::isAlive())
        ZRN_ClientSocket::destroyInstance();
    UiSingletons::destroyAll();
}

void WindowFixture::tapNode(Node* node)
{
    const Size& size = node->getContentSize();
    tap(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
}

void WindowFixture::tapAtHeight(float y)
{
    // 320 is half of the 640 wide screen.
    tap(Vec2(320.f, y));
}

int WindowFixture::childrenWithTag(int tag) const
{
    int count = 0;
    for (Node* child : m_scene->getChildren())
        if (child->getTag() == tag)
            ++count;
    return count;
}

bool WindowFixture::runUntilRemoved(Node* node, int maxFrames)
{
    // Holds the node past its removal: the parent may own the last reference, and the condition
    // below still calls getParent on it.
    RefPtr<Node> keep(node);
    return runUntil([node] { return node->getParent() == nullptr; }, maxFrames);
}
