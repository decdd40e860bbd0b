/*
 * Runs the main scene frame by frame and checks how its layers are stacked, filled and emptied,
 * and what each entry into it does. Windows go in through the scene's own operations, and the
 * tests then find the layers through a window's parent or by position among the scene's children.
 * A second entry is produced by pushing an empty scene over the main one and popping it, with a
 * frame run after each step. The bottom bar, the notice window and the detail helper are tested
 * here too, using counting controllers where a function's windows matter.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_FunctionEntrance.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "framework/windows/ZRN_RichText.h"
#include "social/ZRN_NoticeMain.h"
#include "ui/ScrollView.h"
#include "player/ZRN_LayerMainMenu.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "social/ZRN_LayerSystemMsg.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture.h"
#include "textures/TextureCache.h"

namespace
{
// A controller whose main window and entrance the test counts.
class CountingFunction : public ZRN_Function
{
public:
    explicit CountingFunction(int type) : m_nType(type) {}

    ZRN_Window* createMainWindow(void*) override
    {
        // Counting here shows how often a function was really entered, which the number of windows
        // on screen would not, as a replaced window disappears.
        ++m_nWindows;
        return ZRN_Window::create();
    }
    // The entrance is bound to this controller, and the bar test later recognises it by a tag
    // equal to the controller's type.
    engine::Node* createEntrance() override { return ZRN_FunctionEntrance::create(this); }
    int getFunctionType() const override { return m_nType; }

    int m_nWindows = 0;

private:
    int m_nType;
};

// Registers a counting controller of the type in place of the game's own.
CountingFunction* countingFunction(int type)
{
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    // Any controller already registered for the type is removed first, so that the new one can
    // take its place.
    functions->deleteFunction(type);
    auto* function = new CountingFunction(type);
    // Once accepted, the controller belongs to the manager and the returned pointer is only
    // borrowed. A refused one is still owned here, so it is deleted and the caller gets null.
    if (functions->pushFunction(function))
        return function;
    delete function;
    return nullptr;
}

template <class T>
T* firstChildOf(engine::Node* parent)
{
    // Looks at direct children only, in their stored order, and gives null when none has the type.
    for (engine::Node* child : parent->getChildren())
        if (auto* typed = dynamic_cast<T*>(child))
            return typed;
    return nullptr;
}
} // namespace

using SceneMainTest = SceneFixture;

TEST_F(SceneMainTest, EachOperationFillsTheLayerOfItsZOrder)
{
    // With no pending function the function layer starts without a window, so what the tests find
    // there is what they put in.
    ZRN_SceneMain* main = runMainScene(ZRN_SceneMain::kNoPendingFunction);
    struct Case
    {
        const char* operation;
        std::function<void(ZRN_Window*)> fill;
        int z;
    };
    // Every operation must leave the window exactly two levels below the scene: window, layer,
    // scene. The role header is itself the layer at z 5, so a window pushed into it meets the same
    // rule.
    const Case cases[] = {
        {"replaceFunctionWindow", [main](ZRN_Window* w) { main->replaceFunctionWindow(w); }, 1},
        {"pushFunctionWindow", [main](ZRN_Window* w) { main->pushFunctionWindow(w); }, 1},
        {"pushChatNode", [main](ZRN_Window* w) { main->pushChatNode(w); }, 3},
        {"pushMsg", [main](ZRN_Window* w) { main->pushMsg(w); }, 4},
        {"getRoleHeader", [main](ZRN_Window* w) { main->getRoleHeader()->pushWindow(w); }, 5},
        {"pushDetailWindow", [main](ZRN_Window* w) { main->pushDetailWindow(w); }, 7},
        {"pushTutorial", [main](ZRN_Window* w) { main->pushTutorial(w); }, 12},
        {"pushAchievement", [main](ZRN_Window* w) { main->pushAchievement(w); }, 13},
        {"setBattleLayer", [main](ZRN_Window* w) { main->setBattleLayer(w); }, 14},
    };
    for (const Case& c : cases)
    {
        ZRN_Window* window = ZRN_Window::create();
        c.fill(window);
        // This has to be an ASSERT, because the next two checks go through the parent pointer.
        ASSERT_NE(window->getParent(), nullptr) << c.operation;
        EXPECT_EQ(window->getParent()->getParent(), main) << c.operation;
        EXPECT_EQ(window->getParent()->getLocalZOrder(), c.z) << c.operation;
    }
    EXPECT_EQ(main->getPayNode(), main->getRoleHeader());

    // The ten layers, drawn in z order; the message layer came after the bar and lies above it.
    const auto& layers = main->getChildren();
    // Positions follow from the z list below: index 0 is the function layer, 1 the menu bar, 3 and
    // 4 the two layers at z 4, and 6 the detail layer at z 7. Other tests in this suite use these
    // indexes directly, so adding a layer shifts them.
    ASSERT_EQ(layers.size(), 10u);
    std::vector<int> zs;
    for (engine::Node* layer : layers)
        zs.push_back(layer->getLocalZOrder());
    EXPECT_EQ(zs, (std::vector<int>{1, 2, 3, 4, 4, 5, 7, 12, 13, 14}));
    EXPECT_NE(firstChildOf<ZRN_LayerSystemMsg>(layers.at(3)), nullptr);
    EXPECT_EQ(layers.at(4), main->getMsgLayer());
    EXPECT_NE(firstChildOf<ZRN_LayerMainMenu>(layers.at(1)), nullptr);
}

TEST_F(SceneMainTest, FunctionWindowsReplaceAndPush)
{
    ZRN_SceneMain* main = runMainScene(ZRN_SceneMain::kNoPendingFunction);
    ZRN_Window* first = ZRN_Window::create();
    ASSERT_TRUE(main->replaceFunctionWindow(first));
    engine::Node* layer = first->getParent();

    // A null window is refused before anything is removed: the layer keeps its one child and the
    // current window stays.
    EXPECT_FALSE(main->replaceFunctionWindow(nullptr));
    EXPECT_FALSE(main->pushFunctionWindow(nullptr));
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(main->getCurrentFunctionWindow(), first);

    // Pushing puts a window beside the current one without becoming current; only a replace
    // changes what getCurrentFunctionWindow returns.
    ZRN_Window* pushed = ZRN_Window::create();
    ASSERT_TRUE(main->pushFunctionWindow(pushed));
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    EXPECT_EQ(main->getCurrentFunctionWindow(), first);

    // Replacing clears the whole layer, the pushed window included, so the child count drops from
    // 2 to 1.
    ZRN_Window* second = ZRN_Window::create();
    ASSERT_TRUE(main->replaceFunctionWindow(second));
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getChildren().at(0), second);
    EXPECT_EQ(main->getCurrentFunctionWindow(), second);

    // Replacing the current window by itself keeps it in place.
    ASSERT_TRUE(main->replaceFunctionWindow(second));
    EXPECT_EQ(second->getParent(), layer);
    runFrames(1);
}

TEST_F(SceneMainTest, DetailGuideAndBattleLayersEmpty)
{
    ZRN_SceneMain* main = runMainScene(ZRN_SceneMain::kNoPendingFunction);
    ZRN_Window* detail = ZRN_Window::create();
    main->pushDetailWindow(detail);
    main->pushDetailWindow(ZRN_Window::create());
    // The layer is fetched while the window is still in it, since a removed window no longer leads
    // to its parent.
    engine::Node* detailLayer = detail->getParent();
    main->cleanDetailWnd();
    EXPECT_EQ(detailLayer->getChildrenCount(), 0u);

    ZRN_Window* guide = ZRN_Window::create();
    guide->setTag(77);
    main->pushTutorial(guide);
    engine::Node* guideLayer = guide->getParent();
    // Tutorials are removed by tag: 78 matches nothing and leaves the guide alone, then 77 removes
    // it.
    main->popTutorial(78);
    EXPECT_EQ(guideLayer->getChildrenCount(), 1u);
    main->popTutorial(77);
    EXPECT_EQ(guideLayer->getChildrenCount(), 0u);

    ZRN_Window* battle = ZRN_Window::create();
    main->setBattleLayer(battle);
    engine::Node* battleLayer = battle->getParent();
    // The battle layer holds one window at a time, so setting a second detaches the first.
    main->setBattleLayer(ZRN_Window::create());
    EXPECT_EQ(battleLayer->getChildrenCount(), 1u);
    EXPECT_EQ(battle->getParent(), nullptr);
}

TEST_F(SceneMainTest, DetailHelperUsesTheDetailLayerOnlyOnTheMainScene)
{
    // The free function refuses null, here even before any scene has been run.
    EXPECT_FALSE(pushDetailWindow(nullptr));

    ZRN_SceneMain* main = runMainScene(ZRN_SceneMain::kNoPendingFunction);
    ZRN_Window* onMain = ZRN_Window::create();
    EXPECT_TRUE(pushDetailWindow(onMain));
    ASSERT_NE(onMain->getParent(), nullptr);
    EXPECT_EQ(onMain->getParent()->getParent(), main);
    EXPECT_EQ(onMain->getParent()->getLocalZOrder(), ZRN_SceneMain::kZDetail);

    // On a scene that is not the main one there is no detail layer, so the window becomes a direct
    // child of the running scene.
    engine::Scene* other = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(other);
    runFrames(1);
    ZRN_Window* onOther = ZRN_Window::create();
    EXPECT_TRUE(pushDetailWindow(onOther));
    EXPECT_EQ(onOther->getParent(), other);
}

TEST_F(SceneMainTest, RoleHeaderVisibilityChangesOnlyWhenDifferent)
{
    ZRN_SceneMain* main = runMainScene(ZRN_SceneMain::kNoPendingFunction);
    // The return value tells whether anything changed. The header starts visible, so asking for
    // visible gives false and the first hide gives true.
    EXPECT_FALSE(main->setRoleHeaderVisble(true));
    EXPECT_TRUE(main->setRoleHeaderVisble(false));
    EXPECT_FALSE(main->getRoleHeader()->isVisible());
    EXPECT_FALSE(main->setRoleHeaderVisble(false));
    EXPECT_TRUE(main->setRoleHeaderVisble(true));
    EXPECT_TRUE(main->getRoleHeader()->isVisible());
}

TEST_F(SceneMainTest, HidingBelowZ5LeavesTheRoleHeaderAndAboveVisible)
{
    ZRN_SceneMain* main = runMainScene(ZRN_SceneMain::kNoPendingFunction);
    main->setChildrenVisableBelowZoder(5, false);
    // The limit is exclusive: with 5, both layers at z 4 are hidden while the header at z 5 stays
    // visible.
    for (engine::Node* layer : main->getChildren())
        EXPECT_EQ(layer->isVisible(), layer->getLocalZOrder() >= 5) << "z " << layer->getLocalZOrder();
    main->setChildrenVisableBelowZoder(5, true);
    for (engine::Node* layer : main->getChildren())
        EXPECT_TRUE(layer->isVisible()) << "z " << layer->getLocalZOrder();
}

TEST_F(SceneMainTest, CurrentInstanceIsClearedOnlyByTheSceneItPointsTo)
{
    EXPECT_EQ(ZRN_SceneMain::getCurrentInstance(), nullptr);
    engine::RefPtr<ZRN_SceneMain> older = ZRN_SceneMain::scene();
    EXPECT_EQ(ZRN_SceneMain::getCurrentInstance(), older.get());
    engine::RefPtr<ZRN_SceneMain> newer = ZRN_SceneMain::scene();
    EXPECT_EQ(ZRN_SceneMain::getCurrentInstance(), newer.get());
    // The newer scene has already taken over the pointer, so the older one must compare before
    // clearing it. Clearing without that check would lose a scene that is still in use.
    older = nullptr;
    runFrames(1);
    EXPECT_EQ(ZRN_SceneMain::getCurrentInstance(), newer.get());
    newer = nullptr;
    runFrames(1);
    EXPECT_EQ(ZRN_SceneMain::getCurrentInstance(), nullptr);
}

TEST_F(SceneMainTest, EveryEntryShowsOneQueuedPopupAndPlaysMusic0)
{
    ZRN_SystemAudio* audio = ZRN_Singleton<ZRN_SystemAudio>::getInstance();
    audio->load();
    ZRN_MainSceneMsgQueue* queue = ZRN_MainSceneMsgQueue::getInstance();
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    queue->pushMsg(first);
    queue->pushMsg(second);

    ZRN_SceneMain* main = runMainScene(ZRN_SceneMain::kNoPendingFunction);
    // One entry shows one popup: two were queued before the scene ran, and the second still has no
    // parent.
    EXPECT_EQ(first->getParent(), main->getMsgLayer());
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(audio->getCurrentMusicId(), 0);

    // A battle pushed over the main scene with its own music, then popped: a second entry.
    director()->pushScene(engine::Scene::create());
    runFrames(1);
    // Music 1 replaces the main scene's music 0, so finding 0 again after the pop proves that the
    // second entry started it anew.
    audio->playMusic(1, true);
    director()->popScene();
    runFrames(1);
    EXPECT_EQ(second->getParent(), main->getMsgLayer());
    EXPECT_EQ(queue->getMessageCount(), 0u);
    EXPECT_EQ(audio->getCurrentMusicId(), 0);
}

TEST_F(SceneMainTest, EveryEntryFreesTheSkillEffectSheets)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // A failed ASSERT leaves only this lambda, not the test that called it. The sheet comes from a
    // file, while the texture is a blank 4 by 4 one stored under the key that the scene is
    // expected to drop.
    const auto load = [&] {
        ASSERT_TRUE(frames->addSpriteFramesWithFile("vq_skill/buff.plist"));
        textures->addTexture("vq_skill/zhongjian.pvr.ccz", engine::Texture::createBlank(4, 4, engine::PixelFormat::RGBA8888));
        ASSERT_NE(frames->getSpriteFrameByName("buff_01.png"), nullptr);
        ASSERT_NE(textures->getTextureForKey("vq_skill/zhongjian.pvr.ccz"), nullptr);
    };
    // Loading comes before the scene runs, so the very first entry already has something to free.
    load();
    runMainScene(ZRN_SceneMain::kNoPendingFunction);
    EXPECT_EQ(frames->getSpriteFrameByName("buff_01.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("vq_skill/buff.plist"));
    EXPECT_EQ(textures->getTextureForKey("vq_skill/zhongjian.pvr.ccz"), nullptr);

    // A battle loads them again; coming back frees them again.
    load();
    director()->pushScene(engine::Scene::create());
    runFrames(1);
    director()->popScene();
    runFrames(1);
    EXPECT_EQ(frames->getSpriteFrameByName("buff_01.png"), nullptr);
    EXPECT_EQ(textures->getTextureForKey("vq_skill/zhongjian.pvr.ccz"), nullptr);
}

TEST_F(SceneMainTest, ASecondEntryEntersNoFunctionAndShowsNoSecondNotice)
{
    constexpr int kType = 9001;
    CountingFunction* function = countingFunction(kType);
    ASSERT_NE(function, nullptr);
    ZRN_SceneMain* main = ZRN_SceneMain::scene(kType);
    // The notice is requested before the scene runs, because it is shown on entry.
    main->showGameNotice();
    runScene(main);

    EXPECT_EQ(function->m_nWindows, 1);
    // Entering resets the pending type, and that is why the second entry below creates no window
    // and the counter stays at 1.
    EXPECT_EQ(main->getPendingFunctionType(), ZRN_SceneMain::kNoPendingFunction);
    ASSERT_NE(main->getCurrentFunctionWindow(), nullptr);
    EXPECT_EQ(ZRN_FunctionManager::getInstance()->getCurrentFunction(), kType);
    ZRN_NoticeMain* notice = firstChildOf<ZRN_NoticeMain>(main->getChildren().at(6));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(ZRN_NoticeData::getInstance()->isShown());

    director()->pushScene(engine::Scene::create());
    runFrames(1);
    director()->popScene();
    runFrames(1);
    EXPECT_EQ(function->m_nWindows, 1);
    // The first notice was never closed, so one child means that no second notice was added.
    EXPECT_EQ(main->getChildren().at(6)->getChildrenCount(), 1u);

    // Asked again, the notice comes once more on the next entry.
    main->showGameNotice();
    director()->pushScene(engine::Scene::create());
    runFrames(1);
    director()->popScene();
    runFrames(1);
    // The count is 2 because the new notice joins the first, which is still open.
    EXPECT_EQ(main->getChildren().at(6)->getChildrenCount(), 2u);
}

TEST_F(SceneMainTest, AnUnknownFunctionTypeLeavesTheFunctionLayerEmpty)
{
    ZRN_SceneMain* main = runMainScene(9999);
    // The pending type is used up even when no window comes of it, so a later entry does not try
    // it again.
    EXPECT_EQ(main->getPendingFunctionType(), ZRN_SceneMain::kNoPendingFunction);
    EXPECT_EQ(main->getCurrentFunctionWindow(), nullptr);
    EXPECT_EQ(main->getChildren().at(0)->getChildrenCount(), 0u);
}

TEST_F(SceneMainTest, TheBottomBarHoldsTheEntrancesOfItsFiveFunctions)
{
    // Listed in slot order, so 205 belongs in the fourth slot, before 104. The controllers are
    // registered before the bar is created, since the bar takes its entrances from them.
    const int types[] = {101, 102, 103, 205, 104};
    for (int type : types)
        countingFunction(type);
    ZRN_LayerMainMenu* bar = ZRN_LayerMainMenu::create();
    ASSERT_NE(bar, nullptr);
    // The slot also indexes types, so kEntranceCount must not exceed its five entries.
    for (int slot = 0; slot < ZRN_LayerMainMenu::kEntranceCount; ++slot)
    {
        engine::Node* holder = bar->getEntranceHolder(slot);
        ASSERT_NE(holder, nullptr) << slot;
        ASSERT_EQ(holder->getChildrenCount(), 1u) << slot;
        auto* entrance = dynamic_cast<ZRN_FunctionEntrance*>(holder->getChildren().at(0));
        ASSERT_NE(entrance, nullptr) << slot;
        EXPECT_EQ(entrance->getTag(), types[slot]);
        ASSERT_NE(entrance->getNodeFlag(), nullptr);
        EXPECT_EQ(entrance->getNodeFlag()->getPosition(), engine::Vec2(27.f, 27.f));
    }
    // Slots run from 0 to 4, so 5 is the first one past the end and gives null.
    EXPECT_EQ(bar->getEntranceHolder(5), nullptr);
}

TEST_F(SceneMainTest, TheNoticeShowsTheStoredTextFromItsTopAndItsButtonClosesIt)
{
    runScene();
    // The part in braces and the plain text after it become separate elements, hence the two
    // expected below.
    ZRN_NoticeData::getInstance()->setNotice("{ff0000|停服维护}公告 第一行");
    ZRN_NoticeMain* notice = ZRN_NoticeData::getInstance()->createMainWindow();
    ASSERT_NE(notice, nullptr);
    director()->getRunningScene()->addChild(notice);
    engine::ScrollView* view = notice->getScrollView();
    ASSERT_NE(view, nullptr);
    auto* text = dynamic_cast<ZRN_RichText*>(view->getContainer());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getElements().size(), 2u);
    // The offset that lines up the top of the text with the top of the view is the view height
    // minus the text height: a 300 high view over 500 high text would give -200.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - text->getRealSize().height);

    // The handler is called directly, without a touch. The notice detaches itself inside it, and
    // one more frame then runs with the notice gone from the scene.
    notice->onNextClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(notice->getParent(), nullptr);
    runFrames(1);
}
