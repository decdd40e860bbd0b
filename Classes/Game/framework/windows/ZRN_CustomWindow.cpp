/*
 * Loads a layout chosen at run time and keeps its named nodes in a list that can be searched by
 * name. Both setters wrap their reader in a lambda and hand it to loadLayout, which empties the
 * window, runs the reader and adopts the root. While reading, the layout's names arrive through
 * onAssignCCBMemberVariable and end up as pairs in the member list, which getNodeByName then scans
 * from the front.
 */
#include "framework/windows/ZRN_CustomWindow.h"

#include "framework/windows/ZRN_MemberPair.h"
#include "framework/windows/ZRN_ResWindow.h"

ZRN_CustomWindow::ZRN_CustomWindow()
    : m_pMembers(engine::RefArray::createWithCapacity(1))
    , m_pRootNode(nullptr)
{
}

ZRN_CustomWindow::~ZRN_CustomWindow() = default;

ZRN_CustomWindow* ZRN_CustomWindow::create(const char* file)
{
    ZRN_CustomWindow* window = create();
    return window && window->setWindowRes(file) ? window : nullptr;
}

ZRN_CustomWindow* ZRN_CustomWindow::createWithData(const LayoutBytes& data)
{
    ZRN_CustomWindow* window = create();
    return window && window->setWindowCCBData(data) ? window : nullptr;
}

void ZRN_CustomWindow::onExit()
{
    ZRN_Window::onExit();
    // The callback is dropped on leaving the scene and nothing here restores it, so a window that
    // is shown again needs it set anew.
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(nullptr);
}

bool ZRN_CustomWindow::setWindowRes(const char* file)
{
    return loadLayout([this, file](engine::AnimationManager** manager) {
        return ZRN_ResWindow::loadWindow(file, manager, this);
    });
}

bool ZRN_CustomWindow::setWindowCCBData(const LayoutBytes& data)
{
    return loadLayout([this, &data](engine::AnimationManager** manager) {
        return ZRN_ResWindow::loadWindowWithData(data, manager, this);
    });
}

bool ZRN_CustomWindow::loadLayout(const Loader& load)
{
    // Dropped before the read, so a failed read leaves no manager of the old layout behind.
    m_pAnimationManager = nullptr;
    m_pMembers->removeAllObjects();
    // Takes out every child, including those that callers added beside the layout's root. The root
    // is held as a plain pointer and kept alive by being a child, so it is cleared together with
    // them.
    removeAllChildrenWithCleanup(true);
    m_pRootNode = nullptr;

    // Filled in by the reader, but stored in the window only once a root has come back.
    engine::AnimationManager* manager = nullptr;
    engine::Node* root = load(&manager);
    if (!root)
    {
        // Members met before the reader gave up belong to no tree.
        m_pMembers->removeAllObjects();
        return false;
    }
    m_pRootNode = root;
    m_pAnimationManager = manager;
    addChild(root);
    return true;
}

bool ZRN_CustomWindow::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Names meant for another target are refused and so never enter the list.
    if (target != this || !memberName)
        return false;
    m_pMembers->addObject(ZRN_MemberPair::create(node, memberName));
    return true;
}

bool ZRN_CustomWindow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node)
{
    return doAssignCCBMember(target, memberName, node);
}

engine::Node* ZRN_CustomWindow::getNodeByName(const char* memberName) const
{
    if (!memberName)
        return nullptr;
    for (engine::Ref* object : *m_pMembers)
    {
        const auto* pair = dynamic_cast<const ZRN_MemberPair*>(object);
        if (!pair)
            return nullptr;
        // The first match wins: with "a", "b", "a" recorded, asking for "a" gives the node read
        // first.
        if (pair->getName() == memberName)
            return pair->getNode();
    }
    return nullptr;
}
