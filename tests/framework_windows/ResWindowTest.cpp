/*
 * Tests how a layout window is built, refreshed, replaced and destroyed, using ProbeWindow to
 * record what reaches the window at each stage. One group covers creation: tutorial anchors,
 * member and handler binding, the blocker, the pixel format and the layout cache. Another covers
 * lifetime: reloading, leaving the scene, refresh requests, and swapping or popping windows.
 * Several tests change the default pixel format or the search path first and then check that the
 * framework restores or respects it.
 */
#include "ProbeWindow.h"
#include "WindowFixture.h"

#include "framework/windows/ZRN_LayerUnTouchable.h"

#include "base/LogCapture.h"
#include "layout/AnimationManager.h"
#include "platform/FileUtils.h"
#include "scene/Scene.h"
#include "textures/Texture.h"

#include <fstream>

using namespace engine;

namespace {

constexpr const char* kBinding = "res/probe_binding.ccbi";

class ResWindowTest : public WindowFixture {};

// Keeps the order in which the loader made its offers, so the test can compare the whole sequence
// and index w.offers by the same positions.
std::vector<std::string> offeredNames(const ProbeWindow& w)
{
    std::vector<std::string> names;
    for (const auto& offer : w.offers)
        names.push_back(offer.name);
    return names;
}

} // namespace

TEST_F(ResWindowTest, GuideAnchorsAreTagsAboveTenThousandAndTIsBoundToNothing)
{
    ProbeWindow* w = ProbeWindow::create(kBinding);
    ASSERT_NE(w, nullptr);

    // Tag 10001 "t" and tag 10005 m_pBtnOk are anchors, in reading order; tag 10000 is not,
    // and a tagged node without a member name is never offered.
    ASSERT_EQ(w->getTutorialNodes().size(), 2u);
    EXPECT_EQ(w->getTutorialNodes().at(0)->getName(), "anchor_only");
    EXPECT_EQ(w->getTutorialNodes().at(1)->getName(), "ok");
    // The nodes were reported during create(), because forceTutorial defaults to true; the sink
    // got the same two, in the same order.
    EXPECT_EQ(m_sink.tags(), (std::vector<int>{10001, 10005}));
    for (const auto& entry : m_sink.entries)
        EXPECT_TRUE(entry.replace);

    // "t" above 10000 never reaches doAssignCCBMember; "t" at 10000 does, and binds nothing.
    EXPECT_EQ(offeredNames(*w), (std::vector<std::string>{"t", "m_pBtnOk", "m_pLabelCaption", "m_pLabelCaption"}));
    EXPECT_FALSE(w->offers[0].bound);
    // An anchor with a member name is also bound.
    EXPECT_TRUE(w->offers[1].bound);
    EXPECT_EQ(w->m_pBtnOk->getTag(), 10005);
    // A document-root binding targets the root, not the window: not bound.
    EXPECT_FALSE(w->offers[3].targetIsWindow);
    EXPECT_FALSE(w->offers[3].bound);
    // The caption was bound by the third offer. The fourth has the same name but another target,
    // and must not overwrite it.
    EXPECT_EQ(w->m_pLabelCaption->getName(), "caption");
}

TEST_F(ResWindowTest, ClearedForceTutorialReportsOnlyWhenRaised)
{
    // With forceTutorial false the anchors are still collected, but they are held back from the
    // sink until raiseTutroialNodes() is called.
    ProbeWindow* w = ProbeWindow::create(kBinding, ZRN_ResWindow::kBlockerNone, false);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(m_sink.entries.empty());
    EXPECT_EQ(w->getTutorialNodes().size(), 2u);

    w->raiseTutroialNodes();
    EXPECT_EQ(m_sink.tags(), (std::vector<int>{10001, 10005}));
}

TEST_F(ResWindowTest, InitBindsBeforeFinishingAndLaysTheBlockerUnderTheRoot)
{
    ProbeWindow* w = ProbeWindow::create(kBinding, ZRN_ResWindow::kBlockerFullScreen);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->membersBoundAtFinish);
    // Blocker and layout root are both attached by the time onFinishedInitialize() runs, so an
    // override can rely on the complete window.
    EXPECT_EQ(w->childrenAtFinish, 2u);
    EXPECT_EQ(w->resets, 1) << "the default onFinishedInitialize runs onResetWnd";

    ASSERT_EQ(w->getChildrenCount(), 2u);
    // The blocker comes first in the child list, below the root, so that the layout's buttons get
    // a touch before the blocker swallows it.
    Node* blocker = w->getChildren().at(0);
    EXPECT_NE(dynamic_cast<ZRN_LayerUnTouchable*>(blocker), nullptr);
    EXPECT_EQ(blocker->getTag(), 0);
    EXPECT_EQ(w->getChildren().at(1), w->getRootNode());
    EXPECT_EQ(w->getRootNode()->getName(), "root");
    ASSERT_NE(w->getAnimationManager(), nullptr);
    EXPECT_EQ(w->getAnimationManager()->getRootNode(), w->getRootNode());
}

TEST_F(ResWindowTest, HandlersAreResolvedByNameAndReachTheWindow)
{
    ProbeWindow* w = ProbeWindow::create(kBinding, ZRN_ResWindow::kBlockerFullScreen);
    ASSERT_NE(w, nullptr);
    // The window has to be on the running scene before a tap can reach its buttons.
    scene()->addChild(w);
    runFrames(1);

    tapNode(w->m_pBtnOk.get());
    EXPECT_EQ(w->okClicks, 1);
    EXPECT_EQ(counter()->touches, 0) << "the blocker swallows what the buttons leave";

    // The close item isn't bound to a member of the window, so it's tapped by position.
    tap(Vec2(600.f, 1080.f));
    EXPECT_EQ(w->closeClicks, 1);

    // An unknown name yields an empty handler, and so does a known name asked for on behalf of
    // another target.
    EXPECT_FALSE(w->onResolveCCBCCControlSelector(w, "onNoSuchHandler"));
    EXPECT_FALSE(w->onResolveCCBCCControlSelector(scene(), "onOkClicked")) << "only for the window itself";
}

TEST_F(ResWindowTest, MemberOfTheWrongKindIsReportedAndLeftNull)
{
    // Has to exist before create(), since the error is logged while the layout is being read.
    LogCapture log;
    ProbeWindow* w = ProbeWindow::create("res/probe_wrong_kind.ccbi");
    ASSERT_NE(w, nullptr) << "loading carries on";
    EXPECT_EQ(w->m_pBtnOk, nullptr);
    EXPECT_NE(w->m_pLabelCaption, nullptr);
    EXPECT_EQ(log.count(LogLevel::Error, "m_pBtnOk"), 1u);
    EXPECT_EQ(log.count(LogLevel::Error, "ProbeWindow.cpp"), 1u) << "the window's source file is named";
}

TEST_F(ResWindowTest, LayoutsAreReadWithTheAutomaticPixelFormat)
{
    // Set to something other than Auto, so that both the switch during reading and the return to
    // the old value can be seen.
    Texture::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    ProbeWindow* w = ProbeWindow::create(kBinding);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->formatWhileReading, PixelFormat::Auto);
    EXPECT_EQ(Texture::getDefaultAlphaPixelFormat(), PixelFormat::RGBA4444);
}

TEST_F(ResWindowTest, EmptyOrMissingLayoutFailsCreateAndRestoresThePixelFormat)
{
    for (const char* layout : {"res/empty.ccbi", "res/no_such_layout.ccbi"}) {
        SCOPED_TRACE(layout);
        Texture::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
        EXPECT_EQ(ProbeWindow::create(layout), nullptr);
        EXPECT_EQ(Texture::getDefaultAlphaPixelFormat(), PixelFormat::RGBA4444);

        // A marker value that the test only compares and never dereferences. With null as the
        // start value, a loader that wrote null on failure would go unnoticed.
        AnimationManager* manager = reinterpret_cast<AnimationManager*>(this);
        EXPECT_EQ(ZRN_ResWindow::loadWindow(layout, &manager, nullptr), nullptr);
        EXPECT_EQ(manager, reinterpret_cast<AnimationManager*>(this)) << "left untouched";
    }
}

TEST_F(ResWindowTest, LayoutIsReadFromStorageOnceAndTheCacheKeepsIt)
{
    // A layout in the writable path, so that the test can take it away after the first read.
    const std::string dir = writablePath() + "cache/res/";
    FileUtils::getInstance()->createDirectory(dir);
    {
        // The inner scope closes both streams, so the copy is completely written before the layout
        // is read from it.
        std::ifstream in(ZRN_TESTS_DIR "/framework_windows/fixtures/res/probe_second.ccbi", std::ios::binary);
        std::ofstream out(dir + "cached_once.ccbi", std::ios::binary);
        out << in.rdbuf();
    }
    FileUtils::getInstance()->addSearchPath(writablePath() + "cache", true);

    const unsigned before = FileUtils::getInstance()->getReadCount();
    ProbeWindow* first = ProbeWindow::create("res/cached_once.ccbi");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FileUtils::getInstance()->getReadCount(), before + 1);

    // With the file deleted and the cached paths purged, the second window can only come from the
    // layout cache, and the read count stays at before + 1.
    FileUtils::getInstance()->removeFile(dir + "cached_once.ccbi");
    FileUtils::getInstance()->purgeCachedEntries();
    ProbeWindow* second = ProbeWindow::create("res/cached_once.ccbi");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FileUtils::getInstance()->getReadCount(), before + 1);
    EXPECT_NE(second->getRootNode(), first->getRootNode()) << "each window gets its own nodes";
    EXPECT_EQ(second->m_pLabelCaption->getString(), "second");
}

TEST_F(ResWindowTest, UncachedLoadersReadTheirOwnSources)
{
    const unsigned before = FileUtils::getInstance()->getReadCount();
    Texture::setDefaultAlphaPixelFormat(PixelFormat::RGB565);
    ProbeWindow* owner = ProbeWindow::create("res/probe_second.ccbi");
    ASSERT_NE(owner, nullptr);
    const unsigned afterCreate = FileUtils::getInstance()->getReadCount();

    EXPECT_NE(ZRN_ResWindow::loadSingleCcb("res/probe_second.ccbi", nullptr), nullptr);
    EXPECT_NE(ZRN_ResWindow::loadSingleCcb("res/probe_second.ccbi", nullptr), nullptr);
    // Two loads cost two reads; with a cache in between the count would have risen by one at most.
    EXPECT_EQ(FileUtils::getInstance()->getReadCount(), afterCreate + 2) << "no cache";
    EXPECT_EQ(Texture::getDefaultAlphaPixelFormat(), PixelFormat::RGB565);
    EXPECT_EQ(ZRN_ResWindow::loadSingleCcb("res/no_such_layout.ccbi", nullptr), nullptr);
    EXPECT_GT(afterCreate, before);

    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(
        FileUtils::getInstance()->fullPathForFilename(kBinding));
    auto shared = std::make_shared<const std::vector<unsigned char>>(bytes);
    AnimationManager* manager = nullptr;
    Node* root = ZRN_ResWindow::loadWindowWithData(shared, &manager, owner);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getAutoPlaySequenceName(), "Default Timeline");
    // The owner came from another layout. Loading with it as the owner binds its members again, so
    // the button now belongs to the tree just built from the bytes.
    EXPECT_EQ(owner->m_pBtnOk->getParent(), root) << "the owner's members were bound from the bytes";
}

TEST_F(ResWindowTest, ReloadingFromAMissingFileDropsTheOldAnimationManager)
{
    ProbeWindow* w = ProbeWindow::create(kBinding);
    ASSERT_NE(w, nullptr);
    // An extra reference keeps the old manager alive after the window lets go of it, so its count
    // can still be read.
    RefPtr<AnimationManager> old(w->getAnimationManager());
    ASSERT_TRUE(old);

    EXPECT_EQ(w->loadWindow("res/no_such_layout.ccbi"), nullptr);
    // A failed reload leaves the window with no manager rather than with the one belonging to the
    // previous layout.
    EXPECT_EQ(w->getAnimationManager(), nullptr);
    // The window's destruction must not release the old manager a second time.
    const unsigned count = old->getReferenceCount();
    scene()->addChild(w);
    w->popWindow();
    runFrames(1);
    EXPECT_LE(old->getReferenceCount(), count);
}

TEST_F(ResWindowTest, WindowThatNeverRanGoesWithItsLayoutAndTimelines)
{
    const long before = Ref::liveCount();
    {
        // The window never enters a scene, so dropping this one reference has to free it together
        // with its layout and a timeline that is still running.
        RefPtr<ProbeWindow> w(ProbeWindow::create(kBinding));
        ASSERT_TRUE(w);
        ASSERT_EQ(w->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
    }
    // Runs a frame before counting, so that releases put off until the end of a frame are
    // included.
    runFrames(1);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(ResWindowTest, LeavingTheSceneClearsTheCompletionCallback)
{
    // Holding a reference lets the window survive popWindow(), so it can be inspected and added
    // again.
    RefPtr<ProbeWindow> w(ProbeWindow::create(kBinding));
    ASSERT_TRUE(w);
    scene()->addChild(w.get());
    int completed = 0;
    w->getAnimationManager()->setAnimationCompletedCallback([&completed] { ++completed; });
    w->popWindow();
    EXPECT_FALSE(w->getAnimationManager()->hasAnimationCompletedCallback());

    // Back on the scene the window runs for a second more; the callback set before it left must
    // not come back with it.
    scene()->addChild(w.get());
    runFor(1.f);
    EXPECT_EQ(completed, 0);
}

TEST_F(ResWindowTest, DirtyWindowRefreshesAtOnceUnlessTheWindowFoldsRefreshes)
{
    ProbeWindow* direct = ProbeWindow::create(kBinding);
    ASSERT_NE(direct, nullptr);
    // create() has already caused one reset, so the checks count from here instead of from zero.
    const int base = direct->resets;
    direct->dirtyWindow();
    EXPECT_EQ(direct->resets, base + 1);
    direct->check(0.f);
    EXPECT_EQ(direct->resets, base + 1) << "nothing was marked";

    FoldingWindow* folding = FoldingWindow::create(kBinding);
    ASSERT_NE(folding, nullptr);
    const int start = folding->resets;
    // Two requests only set the dirty flag. The first check() does one refresh and clears the
    // flag, the second finds nothing to do, so the total is start + 1 rather than start + 2.
    folding->dirtyWindow();
    folding->dirtyWindow();
    EXPECT_EQ(folding->resets, start);
    folding->check(0.f);
    folding->check(0.f);
    EXPECT_EQ(folding->resets, start + 1);
}

TEST_F(ResWindowTest, ReplaceWindowTakesThePlaceInTheChildOrder)
{
    auto make = [] { return ProbeWindow::create("res/probe_second.ccbi"); };
    ZRN_Window* before = make();
    ZRN_Window* old = make();
    ZRN_Window* after = make();
    scene()->addChild(before);
    scene()->addChild(old);
    scene()->addChild(after);
    // Replacing takes the old window off its parent, which could free it; the test still uses it
    // below.
    RefPtr<ZRN_Window> keepOld(old);

    ZRN_Window* fresh = make();
    ASSERT_TRUE(old->replaceWindow(fresh));
    const auto& children = scene()->getChildren();
    const std::vector<Node*> order(children.begin(), children.end());
    // The counter node was on the scene before the windows, so it comes first; the new window
    // stands exactly where the old one was, between its neighbours.
    EXPECT_EQ(order, (std::vector<Node*>{counter(), before, fresh, after}));
    EXPECT_EQ(old->getParent(), nullptr);

    // Refused: nothing changes.
    EXPECT_FALSE(fresh->replaceWindow(nullptr));
    EXPECT_FALSE(fresh->replaceWindow(after)) << "the new window already has a parent";
    EXPECT_FALSE(old->replaceWindow(make())) << "the old window has no parent";
    EXPECT_EQ(scene()->getChildrenCount(), 4u);
    EXPECT_EQ(fresh->getParent(), scene());
}

TEST_F(ResWindowTest, ChildWindowsArePushedAndPoppedByTag)
{
    ZRN_Window* parent = ProbeWindow::create("res/probe_second.ccbi");
    ZRN_Window* child = ProbeWindow::create("res/probe_second.ccbi");
    scene()->addChild(parent);
    parent->pushWindow(child, 3, 77);
    EXPECT_EQ(parent->getChildByTag(77), child);
    EXPECT_EQ(child->getLocalZOrder(), 3);

    int fired = 0;
    // With no delay this would fire on the next frame. The window is popped before any frame runs,
    // so the two frames that follow show whether the schedule was cancelled.
    child->scheduleOnce([&fired](float) { ++fired; }, 0.f, "probe");
    parent->popChildWindow(77);
    runFrames(2);
    EXPECT_EQ(parent->getChildByTag(77), nullptr);
    EXPECT_EQ(fired, 0) << "popping cleans up the window's schedules";

    parent->pushWindow(ProbeWindow::create("res/probe_second.ccbi"));
    // A count of zero means that the window's own layout root went as well, not just the window
    // pushed above.
    parent->removeAllSubWindow();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ResWindowTest, FormatStringCutsAtAWholeCharacter)
{
    EXPECT_STREQ(ZRN_ResWindow::formatString("Lv.%d", 30), "Lv.30");

    // 3-byte characters: 170 fit in 510 bytes, the 171st would cross 511.
    std::string wide;
    for (int i = 0; i < 300; ++i)
        wide += "武";
    const char* text = ZRN_ResWindow::formatString("%s", wide.c_str());
    EXPECT_EQ(std::strlen(text), 510u);
    EXPECT_EQ(std::string(text), wide.substr(0, 510));

    // Single-byte text can fill the limit exactly: "x" and 600 letters make 601 bytes, cut to 511.
    std::string narrow(600, 'a');
    EXPECT_EQ(std::strlen(ZRN_ResWindow::formatString("x%s", narrow.c_str())), 511u);
}
