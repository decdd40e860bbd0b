/*
 * Checks the game's window classes from two sides. One test scans the game sources for classes
 * derived from ZRN_ResWindow and compares them, in both directions, with the registry and the list
 * of classes without a layout. The other builds each registered window, runs it in the scene for
 * two frames, then loads its layout a second time through a probe that asks the window about the
 * names the layout uses. Windows are built and torn down one after another, so each must be gone
 * before its singletons are destroyed and the next one starts.
 */
#include "WindowClassScanner.h"
#include "WindowFixture.h"
#include "WindowRegistry.h"

#include "framework/windows/ZRN_ResWindow.h"

#include "base/LogCapture.h"
#include "layout/LayoutMemberAssigner.h"
#include "layout/LayoutSelectorResolver.h"
#include "platform/FileUtils.h"
#include "scene/Scene.h"

#include <cstring>
#include <set>

using namespace engine;

namespace {

const std::string kGameSources = ZRN_TESTS_DIR "/../Classes/Game";

// Reads a window's layout once more with itself as the owner's stand-in, and records every
// member the window leaves unbound and every handler it does not resolve.
class BindingProbe : public Ref, public LayoutMemberAssigner, public LayoutSelectorResolver {
public:
    // Keeps a plain pointer without retaining the window, so the caller must hold its own
    // reference for as long as a layout is loaded through the probe.
    explicit BindingProbe(ZRN_ResWindow* window) : m_window(window) {}

    bool onAssignCCBMemberVariable(Ref* target, const char* memberName, Node* node) override
    {
        if (target != this)
            return false;
        // The window is passed as its own target, as if it owned the layout. A refusal is recorded
        // unless the name is exactly "t", which a window may leave unbound.
        if (!m_window->onAssignCCBMemberVariable(m_window, memberName, node) && std::strcmp(memberName, "t") != 0)
            missing.push_back(std::string("member ") + memberName);
        return true;
    }
    MenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName) override
    {
        if (target == this && !m_window->onResolveCCBCCMenuItemSelector(m_window, selectorName))
            missing.push_back(std::string("menu handler ") + selectorName);
        // Null even when the window knows the handler: the probe only records names and connects
        // nothing to the second load's nodes.
        return nullptr;
    }
    ControlHandler onResolveCCBCCControlSelector(Ref* target, const char* selectorName) override
    {
        if (target == this && !m_window->onResolveCCBCCControlSelector(m_window, selectorName))
            missing.push_back(std::string("control handler ") + selectorName);
        return nullptr;
    }
    CallFuncHandler onResolveCCBCCCallFuncSelector(Ref* target, const char* selectorName) override
    {
        if (target == this && !m_window->onResolveCCBCCCallFuncSelector(m_window, selectorName))
            missing.push_back(std::string("timeline callback ") + selectorName);
        return nullptr;
    }

    std::vector<std::string> missing;

private:
    ZRN_ResWindow* m_window;
};

class WindowSweepTest : public WindowFixture {
protected:
    bool useTestLayouts() const override { return false; }
};

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    // The separator goes in only once there is text before it: "member a" and "menu handler b"
    // give "member a, menu handler b", and an empty list gives an empty string.
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace

TEST_F(WindowSweepTest, EveryWindowClassIsRegistered)
{
    WindowClassScanner scanner;
    scanner.scan(kGameSources);
    const std::set<std::string> windows = scanner.derivedFrom("ZRN_ResWindow");
    // Without this floor, a scan that found nothing would let the last loop below pass without
    // checking a class.
    ASSERT_GT(windows.size(), 5u) << "the scanner found the framework's own windows";

    std::set<std::string> registered;
    for (const WindowRegistryEntry& entry : windowRegistry()) {
        // insert() reports false in second when the name is already in the set, which exposes a
        // duplicate entry.
        EXPECT_TRUE(registered.insert(entry.className).second) << entry.className << " is registered twice";
        EXPECT_TRUE(windows.count(entry.className)) << entry.className << " is registered but is no window class";
    }
    for (const auto& [name, reason] : windowsWithoutLayout()) {
        EXPECT_FALSE(reason.empty());
        EXPECT_TRUE(windows.count(name)) << name << " is listed without a layout but is no window class";
        EXPECT_FALSE(registered.count(name)) << name << " is both registered and listed without a layout";
    }
    // The reverse direction: a class found in the sources must be on one of the two lists.
    for (const std::string& name : windows)
        EXPECT_TRUE(registered.count(name) || windowsWithoutLayout().count(name))
            << name << " (" << scanner.headerOf(name) << ") is not in the window registry: add it to "
            << "windowRegistry() in tests/framework_windows/WindowRegistry.cpp";
}

TEST_F(WindowSweepTest, EveryRegisteredWindowBuildsFromItsShippedLayout)
{
    for (const WindowRegistryEntry& entry : windowRegistry()) {
        SCOPED_TRACE(entry.className);
        // Declared inside the loop, so one window's errors are not counted against the next.
        LogCapture log;
        ZRN_ResWindow* window = entry.create();
        ASSERT_NE(window, nullptr) << "no shipped layout, or one that cannot be read";
        // The window arrives autoreleased; this reference keeps it valid through popWindow(),
        // until it is dropped on purpose below.
        RefPtr<ZRN_ResWindow> keep(window);
        scene()->addChild(window);
        runFrames(2);
        EXPECT_EQ(log.count(LogLevel::Error), 0u) << "errors while building the window";

        const std::string path = FileUtils::getInstance()->fullPathForFilename(window->getResPath());
        // rfind() with start position 0 can match only at the beginning, so 0 means the path
        // starts with the resources directory.
        EXPECT_EQ(path.rfind(ZRN_RESOURCES_DIR, 0), 0u) << window->getResPath() << " is not shipped";

        auto bytes = std::make_shared<const std::vector<unsigned char>>(FileUtils::getInstance()->getDataFromFile(path));
        RefPtr<BindingProbe> probe = RefPtr<BindingProbe>::adopt(new BindingProbe(window));
        ASSERT_NE(ZRN_ResWindow::loadWindowWithData(bytes, nullptr, probe.get()), nullptr);
        EXPECT_TRUE(probe->missing.empty()) << window->getResPath() << " names what the window does not bind: "
                                            << joined(probe->missing);
        window->popWindow();
        // The order matters: pop the window, drop the last reference held here, run a frame, and
        // only then clean up the singletons the window may still use while it exists.
        keep = nullptr;
        runFrames(1);
        if (entry.cleanup)
            entry.cleanup();
    }
}
