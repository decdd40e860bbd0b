#ifndef ZRN_FRAMEWORK_ZRN_RESWINDOW_H
#define ZRN_FRAMEWORK_ZRN_RESWINDOW_H

#include "framework/windows/ZRN_Fonts.h"
#include "framework/windows/ZRN_Window.h"

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "base/Log.h"
#include "layout/AnimationManager.h"
#include "layout/LayoutMemberAssigner.h"
#include "layout/LayoutSelectorResolver.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZRN_LayerDialogMessage;

// A window built from one layout file.
//
// Construction: the subclass constructor sets m_szResPath, the touch-blocker mode and the
// force-tutorial flag; its static create runs init, which loads the layout (false when it is
// missing or empty), lays the blocker, adds the root above it, reports the guide anchors
// (nodes tagged above 10000) and ends in onFinishedInitialize (by default onResetWnd).
//
// Binding: doAssignCCBMember binds named layout nodes to RefPtr members (ZRN_ASSIGN_MEMBER,
// the layout's member name is the field's name); the two resolvers turn handler names into
// member functions (ZRN_RESOLVE_MENU, ZRN_RESOLVE_CONTROL). Both bind only when the target
// is the window itself.
//
// Refresh: onResetWnd redraws from the current data; dirtyWindow runs it at once. A window
// that folds refreshes into one per frame overrides dirtyWindow to set m_bDirty and
// schedules check itself.
class ZRN_ResWindow : public ZRN_Window,
                      public engine::LayoutMemberAssigner,
                      public engine::LayoutSelectorResolver {
public:
    using LayoutBytes = std::shared_ptr<const std::vector<unsigned char>>;
    using DialogCallback = std::function<void(ZRN_LayerDialogMessage*)>;

    // Touch-blocker modes (preLoad).
    static constexpr int kBlockerFullScreen = 1;
    static constexpr int kBlockerNone = 2;
    static constexpr int kBlockerAllButBottom = 4;
    static constexpr int kBlockerAllButTopAndBottom = 8;

    // Pop-ups are children of the running scene.
    static constexpr int kLoadingTag = 200;
    static constexpr int kLoadingZOrder = 10;
    static constexpr int kMessageBoxTag = 201;
    static constexpr int kMessageZOrder = 20;
    // The height a floating message moves up when a newer one appears below it.
    static constexpr float kMessageStripHeight = 72.f;

    static constexpr int kTutorialTagFloor = 10000;

    ~ZRN_ResWindow() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void popWindow() override;

    // Lays the touch blocker of the window's mode under the layout.
    virtual void preLoad();
    // The reader's member hook: guide anchors first, then doAssignCCBMember.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    virtual bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node);
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    // Runs onResetWnd when the window was marked dirty.
    virtual void check(float dt);
    virtual void dirtyWindow();
    // Loads a layout with this window as owner, keeping its animation manager.
    virtual engine::Node* loadWindow(const char* file);
    // Hands the guide anchors met while the layout was read to the guide.
    virtual void raiseTutroialNodes();
    virtual void onResetWnd();
    virtual void onFinishedInitialize();

    void setForceTutorial(bool force) { m_bForceTutorial = force; }
    bool isForceTutorial() const { return m_bForceTutorial; }
    // Makes `node` the root in place of the old one, whose children are removed.
    void resetTarget(engine::Node* node);

    const std::string& getResPath() const { return m_szResPath; }
    int getTouchBlockerMode() const { return m_nTouchBlockerMode; }
    engine::Node* getRootNode() const { return m_pRootNode; }
    engine::AnimationManager* getAnimationManager() const { return m_pAnimationManager.get(); }
    const engine::RefVector<engine::Node>& getTutorialNodes() const { return m_tutorialNodes; }

    // A pop-up dims what lies below it: its layout's root is, or has as a child, a translucent
    // colour layer as large as the screen (the veil). Decided when the layout is loaded.
    virtual bool isPopup() const { return m_bPopup; }
    // Covered by the pop-up `top` drawn above it (ZRN_PopupStack): hides every child of this
    // window but its touch blocker and the one holding `top`, and the same way down to `top`.
    void coverUnder(engine::Node* top);
    // Shows again what coverUnder hid.
    void uncover();
    bool isCovered() const { return !m_coveredNodes.empty(); }

    // Runs init on a freshly constructed window and autoreleases it; when init fails the
    // window is deleted and null returned. For windows built with constructor arguments.
    template <class W>
    static W* initialised(W* window)
    {
        if (!window || !window->init()) {
            delete window;
            return nullptr;
        }
        window->autorelease();
        return window;
    }

    // --- pop-up services; main thread, nothing happens without a running scene ---
    // Floating message at z 20; it removes itself when its default timeline ends.
    static void showMessage(const char* text);
    // One-button message box (tag 201, z 20); null when it cannot be created.
    static ZRN_LayerDialogMessage* showMessage(const char* title, const char* text, const char* buttonTitle,
                                               const DialogCallback& callback);
    // Two-button message box; a null button title keeps the layout's.
    static ZRN_LayerDialogMessage* showMessage(const char* title, const char* text, const char* leftTitle,
                                               const char* rightTitle, const DialogCallback& leftCallback,
                                               const DialogCallback& rightCallback);
    // Modal loading overlay (tag 200, z 10). A second call restarts the one overlay with the
    // new time-out and callback; the earlier callback is dropped.
    static void showLoading(int timeoutSeconds, const std::function<void()>& onTimeout);
    static void removeLoading();

    // --- layout loading ---
    // Through the process-wide cache; null for a missing or empty file. On success the
    // layout's animation manager comes back through `manager` (not retained).
    static engine::Node* loadWindow(const char* file, engine::AnimationManager** manager, engine::Ref* owner);
    // From bytes already in memory; no cache.
    static engine::Node* loadWindowWithData(const LayoutBytes& data, engine::AnimationManager** manager,
                                            engine::Ref* owner);
    // Straight from the file, bypassing the cache (one-off effect animations).
    static engine::Node* loadSingleCcb(const char* file, engine::Ref* owner);

    // Scratch text for labels, main thread only: formats into a process-wide buffer of 512
    // bytes, cut at a whole UTF-8 character when it does not fit, valid until the next call.
    // The format must be a literal of the code.
    static const char* formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static constexpr std::size_t kFormatStringSize = 512;

protected:
    ZRN_ResWindow() = default;

    // Binds `node` to `member` when it has the member's type; otherwise reports it through
    // the assertion log and leaves the member null. Always true: the name was known.
    template <class T>
    static bool assignMember(engine::RefPtr<T>& member, engine::Node* node, const char* memberName,
                             const char* file, const char* function, int line)
    {
        T* typed = dynamic_cast<T*>(node);
        if (!typed)
            engine::logAssertFailure(memberName, "layout member of the wrong kind or missing", file, function, line);
        member = typed;
        return true;
    }

    template <class W>
    engine::MenuHandler bindMenu(void (W::*method)(engine::Ref*))
    {
        W* self = static_cast<W*>(this);
        return [self, method](engine::Ref* sender) { (self->*method)(sender); };
    }

    template <class W>
    engine::ControlHandler bindControl(void (W::*method)(engine::Ref*, engine::ControlEvent))
    {
        W* self = static_cast<W*>(this);
        return [self, method](engine::Ref* sender, engine::ControlEvent event) { (self->*method)(sender, event); };
    }

    // Runs a button's callback with the window kept alive until the end of the frame, then
    // closes the window unless the callback already took it out of its parent. The callback
    // is a copy, so it may replace the window's own callbacks.
    void callThenClose(std::function<void()> call);
    template <class W>
    void callThenClose(std::function<void(W*)> callback)
    {
        W* self = static_cast<W*>(this);
        callThenClose(callback ? std::function<void()>([self, callback] { callback(self); })
                               : std::function<void()>());
    }

    std::string m_szResPath;
    int m_nTouchBlockerMode = kBlockerNone;
    bool m_bDirty = false;
    bool m_bForceTutorial = true;

private:
    static char m_szFormatString[kFormatStringSize];

    engine::RefVector<engine::Node> m_tutorialNodes;
    engine::RefPtr<engine::AnimationManager> m_pAnimationManager;
    engine::Node* m_pRootNode = nullptr;
    engine::Node* m_pBlocker = nullptr;
    engine::RefVector<engine::Node> m_coveredNodes;
    bool m_bPopup = false;
};

// In doAssignCCBMember, after checking the target: binds the member whose field name the
// layout gives.
#define ZRN_ASSIGN_MEMBER(NAME, NODE, MEMBER)                                                      \
    if (std::strcmp((NAME), #MEMBER) == 0)                                                         \
    return assignMember(MEMBER, (NODE), #MEMBER, __FILE__, __func__, __LINE__)

// In the resolvers, after checking the target: the handler whose method name the layout gives.
#define ZRN_RESOLVE_MENU(NAME, CLASS, METHOD)                                                      \
    if (std::strcmp((NAME), #METHOD) == 0)                                                         \
    return bindMenu(&CLASS::METHOD)
#define ZRN_RESOLVE_CONTROL(NAME, CLASS, METHOD)                                                   \
    if (std::strcmp((NAME), #METHOD) == 0)                                                         \
    return bindControl(&CLASS::METHOD)

#endif
