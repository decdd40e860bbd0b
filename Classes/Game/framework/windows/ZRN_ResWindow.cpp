/*
 * Gives a window its content from a layout file and manages its time in the scene. init reads the
 * layout with the window as owner, so named nodes reach onAssignCCBMemberVariable while the tree
 * is being built; then come the touch blocker, the root, the veil test and onFinishedInitialize. A
 * window whose content draws a veil counts as a pop-up, and ZRN_PopupStack calls coverUnder and
 * uncover on it as pop-ups enter and leave. The static services put messages and the loading
 * overlay on the running scene and do nothing without one.
 */
#include "framework/windows/ZRN_ResWindow.h"

#include "framework/tables/NSTextFormat.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_LayerUnTouchable.h"
#include "framework/windows/ZRN_LayoutCache.h"
#include "framework/windows/ZRN_PopupStack.h"
#include "framework/windows/ZRN_ShowLoadingWindow.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "framework/windows/ZRN_TutorialNodeSink.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/RemoveSelf.h"
#include "actions/Sequence.h"
#include "layout/AnimationManager.h"
#include "layout/LayoutReader.h"
#include "scene/LayerColor.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "textures/Texture.h"
#include "ui/Label.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

using namespace engine;

char ZRN_ResWindow::m_szFormatString[ZRN_ResWindow::kFormatStringSize];

namespace {

// Textures that a layout loads keep their own pixel format while it is read.
class AutoPixelFormatScope {
public:
    AutoPixelFormatScope() : m_saved(Texture::getDefaultAlphaPixelFormat())
    {
        Texture::setDefaultAlphaPixelFormat(PixelFormat::Auto);
    }
    ~AutoPixelFormatScope() { Texture::setDefaultAlphaPixelFormat(m_saved); }
    AutoPixelFormatScope(const AutoPixelFormatScope&) = delete;
    AutoPixelFormatScope& operator=(const AutoPixelFormatScope&) = delete;

private:
    PixelFormat m_saved;
};

Size screenSize()
{
    return Director::getInstance()->getWinSize();
}

Scene* runningScene()
{
    return Director::hasInstance() ? Director::getInstance()->getRunningScene() : nullptr;
}

Node* readLayout(const ZRN_LayoutCache::Bytes& bytes, const std::string& name, AnimationManager** manager,
                 Ref* owner)
{
    LayoutReader reader;
    Node* root = reader.readNodeGraphFromData(bytes, owner, screenSize(), name);
    if (root && manager)
        *manager = reader.getAnimationManager();
    return root;
}

Label* createMessageLabel(const char* text)
{
    return Label::createWithSystemFont(text ? text : "", MESSAGEFONT, 24, Size::ZERO, TextHAlignment::Left,
                                       TextVAlignment::Top);
}

// A message box with its title and content, on the running scene (tag 201, z 20).
ZRN_LayerDialogMessage* openMessageBox(const char* title, const std::function<void(ZRN_LayerDialogMessage*)>& fill)
{
    Scene* scene = runningScene();
    if (!scene)
        return nullptr;
    ZRN_LayerDialogMessage* box = ZRN_LayerDialogMessage::create();
    if (!box)
        return nullptr;
    box->setTitle(title);
    // Filled before it joins the scene, so the box enters with its buttons and text in place. fill
    // runs inside this call, which lets the callers' lambdas capture by reference.
    fill(box);
    scene->addChild(box, ZRN_ResWindow::kMessageZOrder, ZRN_ResWindow::kMessageBoxTag);
    return box;
}

// A translucent colour layer at least as large as the screen.
bool isVeil(const Node* node)
{
    if (!dynamic_cast<const LayerColor*>(node) || !node->isVisible())
        return false;
    const Size screen = screenSize();
    const Size size = node->getContentSize();
    // Opacity must lie strictly between the ends: 128 counts as a veil, while 0 (invisible) and
    // 255 (an opaque background) do not.
    return node->getOpacity() > 0 && node->getOpacity() < 255 && size.width >= screen.width &&
           size.height >= screen.height;
}

bool drawsVeil(const Node* root)
{
    if (isVeil(root))
        return true;
    // Looks at the root and its direct children only; a colour layer nested deeper does not make
    // the window a pop-up.
    for (const Node* child : root->getChildren())
        if (isVeil(child))
            return true;
    return false;
}

// The child of `ancestor` on the way down to `node`; null when `node` is not below it.
Node* childTowards(Node* ancestor, Node* node)
{
    for (Node* at = node; at; at = at->getParent())
        if (at->getParent() == ancestor)
            return at;
    return nullptr;
}

} // namespace

ZRN_ResWindow::~ZRN_ResWindow() = default;

bool ZRN_ResWindow::init()
{
    ZRN_Window::init();
    Node* root = loadWindow(m_szResPath.c_str());
    if (!root)
        return false;
    // The blocker goes in before the root so that it lies below the content: it takes touches
    // meant for windows underneath, while this window's own buttons still get theirs.
    preLoad();
    addChild(root);
    m_pRootNode = root;
    m_bPopup = drawsVeil(root);
    if (m_bForceTutorial)
        raiseTutroialNodes();
    onFinishedInitialize();
    return true;
}

void ZRN_ResWindow::onEnter()
{
    ZRN_Window::onEnter();
    // After the base call, since restack counts only running windows.
    if (isPopup())
        ZRN_PopupStack::restack(this);
}

void ZRN_ResWindow::onExit()
{
    ZRN_Window::onExit();
    // An animation that ends late must not call into a window that has left the scene.
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(nullptr);
    // The window no longer runs at this point, so restack passes it over, and the next pop-up
    // below becomes the top and gets its content back.
    if (isPopup())
        ZRN_PopupStack::restack(this);
}

void ZRN_ResWindow::popWindow()
{
    removeFromParentAndCleanup(true);
}

void ZRN_ResWindow::preLoad()
{
    ZRN_LayerUnTouchable* blocker = nullptr;
    switch (m_nTouchBlockerMode) {
    case kBlockerFullScreen:
        blocker = ZRN_LayerUnTouchable::create();
        break;
    case kBlockerAllButBottom:
        blocker = ZRN_LayerUnTouchable::create1();
        break;
    case kBlockerAllButTopAndBottom:
        blocker = ZRN_LayerUnTouchable::create12();
        break;
    default:
        return;
    }
    if (!blocker)
        return;
    blocker->setTag(0);
    addChild(blocker);
    m_pBlocker = blocker;
}

bool ZRN_ResWindow::onAssignCCBMemberVariable(Ref* target, const char* memberName, Node* node)
{
    // Tags above kTutorialTagFloor mark nodes for the guide. They are gathered while the layout is
    // read, and a member node among them still goes on to doAssignCCBMember.
    if (node && node->getTag() > kTutorialTagFloor) {
        m_tutorialNodes.pushBack(node);
        // "t" marks a node that is only a guide anchor.
        if (std::strcmp(memberName, "t") == 0)
            return false;
    }
    return doAssignCCBMember(target, memberName, node);
}

bool ZRN_ResWindow::doAssignCCBMember(Ref*, const char*, Node*)
{
    return false;
}

MenuHandler ZRN_ResWindow::onResolveCCBCCMenuItemSelector(Ref*, const char*)
{
    return nullptr;
}

ControlHandler ZRN_ResWindow::onResolveCCBCCControlSelector(Ref*, const char*)
{
    return nullptr;
}

void ZRN_ResWindow::check(float)
{
    if (!m_bDirty)
        return;
    // Cleared first: the reset may ask for the next refresh.
    m_bDirty = false;
    onResetWnd();
}

void ZRN_ResWindow::dirtyWindow()
{
    // Redraws at once and leaves m_bDirty alone, so a refresh already asked for still happens at
    // the next check.
    onResetWnd();
}

Node* ZRN_ResWindow::loadWindow(const char* file)
{
    m_pAnimationManager = nullptr;
    AnimationManager* manager = nullptr;
    Node* root = loadWindow(file, &manager, this);
    if (root)
        m_pAnimationManager = manager;
    return root;
}

void ZRN_ResWindow::raiseTutroialNodes()
{
    for (Node* node : m_tutorialNodes)
        onTutrioalNodeAssign(node, true);
}

void ZRN_ResWindow::onResetWnd() {}

void ZRN_ResWindow::onFinishedInitialize()
{
    onResetWnd();
}

void ZRN_ResWindow::resetTarget(Node* node)
{
    if (!node || node == m_pRootNode)
        return;
    addChild(node);
    if (m_pRootNode) {
        // The new node takes the old root's place among the children; the old root stays behind,
        // empty.
        swapChildren(m_pRootNode, node);
        m_pRootNode->removeAllChildren();
    }
    m_pRootNode = node;
    const bool wasPopup = m_bPopup;
    m_bPopup = drawsVeil(node);
    // wasPopup matters too: when the new content has no veil, the pop-ups below must come back.
    // Uncovering drops the nodes hidden in the old content before restack decides anew. A window
    // that is not running is left to onEnter.
    if (isRunning() && (wasPopup || m_bPopup)) {
        uncover();
        ZRN_PopupStack::restack(this);
    }
}

void ZRN_ResWindow::coverUnder(Node* top)
{
    uncover();
    // Down from this window towards `top`: at each level every child off the way goes.
    Node* keep = childTowards(this, top);
    // For a top pop-up nested as window, root, list, top: the window keeps root and hides its
    // siblings, root keeps list, list keeps top, and the loop ends at top with its content
    // untouched.
    for (Node* level = this; level && level != top; level = keep, keep = childTowards(keep, top)) {
        for (Node* child : level->getChildren()) {
            // Nodes already hidden are not recorded, so uncover can't show something the window
            // itself had hidden. The blocker stays, to keep touches from passing through.
            if (child == keep || child == m_pBlocker || !child->isVisible())
                continue;
            child->setVisible(false);
            m_coveredNodes.pushBack(child);
        }
        if (!keep)
            break;
    }
}

void ZRN_ResWindow::uncover()
{
    for (Node* node : m_coveredNodes)
        node->setVisible(true);
    m_coveredNodes.clear();
}

void ZRN_ResWindow::callThenClose(std::function<void()> call)
{
    // The handler runs inside one of this window's buttons: keep both until the frame ends.
    retain();
    autorelease();
    if (call)
        call();
    // The call may have closed the window already, so it is closed only while it still has a
    // parent.
    if (getParent())
        popWindow();
}

// ---------------------------------------------------------------- pop-up services

void ZRN_ResWindow::showMessage(const char* text)
{
    Scene* scene = runningScene();
    if (!scene)
        return;
    ZRN_ShowMessageWindow* message = ZRN_ShowMessageWindow::create(text);
    if (!message)
        return;
    // Messages still rising move up a strip, so two at once never cover each other.
    for (Node* child : scene->getChildren())
        if (dynamic_cast<ZRN_ShowMessageWindow*>(child))
            child->setPositionY(child->getPositionY() + kMessageStripHeight);
    // Added after the shift, so the new message starts at the usual place: of three quick ones,
    // the first has been pushed up two strips and the second one.
    scene->addChild(message, kMessageZOrder);
}

ZRN_LayerDialogMessage* ZRN_ResWindow::showMessage(const char* title, const char* text, const char* buttonTitle,
                                                   const DialogCallback& callback)
{
    return openMessageBox(title, [&](ZRN_LayerDialogMessage* box) {
        box->setShowDetail(buttonTitle, createMessageLabel(text), callback);
    });
}

ZRN_LayerDialogMessage* ZRN_ResWindow::showMessage(const char* title, const char* text, const char* leftTitle,
                                                   const char* rightTitle, const DialogCallback& leftCallback,
                                                   const DialogCallback& rightCallback)
{
    return openMessageBox(title, [&](ZRN_LayerDialogMessage* box) {
        box->setShowDetail(leftTitle, rightTitle, createMessageLabel(text), leftCallback, rightCallback,
                           DialogCallback());
    });
}

void ZRN_ResWindow::showLoading(int timeoutSeconds, const std::function<void()>& onTimeout)
{
    Scene* scene = runningScene();
    if (!scene)
        return;
    // A scene has one overlay, found by its tag: a second call reuses it and restarts the time-out
    // instead of stacking another.
    auto* overlay = dynamic_cast<ZRN_ShowLoadingWindow*>(scene->getChildByTag(kLoadingTag));
    if (overlay) {
        // Stops the earlier time-out, and with it the earlier caller's callback.
        overlay->reset();
    } else {
        overlay = ZRN_ShowLoadingWindow::create();
        if (!overlay)
            return;
        scene->addChild(overlay, kLoadingZOrder, kLoadingTag);
    }
    std::function<void()> callback = onTimeout;
    // The overlay goes before the callback runs, so a callback that calls showLoading gets a fresh
    // one. If removeLoading comes in time, it takes the overlay away together with its actions,
    // and onTimeout does not run.
    overlay->runAction(Sequence::create(DelayTime::create(static_cast<float>(timeoutSeconds)), RemoveSelf::create(),
                                        CallFunc::create([callback] {
                                            if (callback)
                                                callback();
                                        })));
}

void ZRN_ResWindow::removeLoading()
{
    Scene* scene = runningScene();
    if (scene && scene->getChildByTag(kLoadingTag))
        scene->removeChildByTag(kLoadingTag, true);
}

// ---------------------------------------------------------------- layout loading

Node* ZRN_ResWindow::loadWindow(const char* file, AnimationManager** manager, Ref* owner)
{
    if (!file)
        return nullptr;
    AutoPixelFormatScope pixelFormat;
    // The cache holds the file's bytes, not nodes: each call parses them again and builds a
    // separate tree for its owner, and only the read from storage is saved.
    ZRN_LayoutCache::Bytes bytes = ZRN_LayoutCache::find(file);
    if (!bytes) {
        bytes = ZRN_LayoutCache::readFromStorage(file);
        if (!bytes)
            return nullptr;
        Node* root = readLayout(bytes, file, manager, owner);
        ZRN_LayoutCache::insert(file, bytes);
        return root;
    }
    return readLayout(bytes, file, manager, owner);
}

Node* ZRN_ResWindow::loadWindowWithData(const LayoutBytes& data, AnimationManager** manager, Ref* owner)
{
    if (!data || data->empty())
        return nullptr;
    return readLayout(data, "<memory>", manager, owner);
}

Node* ZRN_ResWindow::loadSingleCcb(const char* file, Ref* owner)
{
    if (!file)
        return nullptr;
    AutoPixelFormatScope pixelFormat;
    LayoutReader reader;
    return reader.readNodeGraphFromFile(file, owner, screenSize());
}

const char* ZRN_ResWindow::formatString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The limit is one less than the buffer to leave room for the end mark: a buffer of 256, say,
    // would take 255 characters.
    const std::string text = NSTextFormat::vformatBounded(kFormatStringSize - 1, format, args);
    va_end(args);
    std::memcpy(m_szFormatString, text.data(), text.size());
    m_szFormatString[text.size()] = '\0';
    // Every call shares this one buffer, so the text must be used or copied before the next call.
    return m_szFormatString;
}
