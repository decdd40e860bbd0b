/*
 * Checks the function manager from registration to window. One group compares the registered
 * controllers with a fixed list and with the shipped tables; others replace or extend them with
 * TestFunction objects whose hooks write to a journal, so that the order of calls can be compared.
 * The entry tests run enterFunction against fixture tables, a role level and a scene, then read
 * the result detail, the floating messages and the scene's windows. The rest cover the level-up
 * window, the release of unused textures after an entry, and the binding of entrances to nodes.
 */
#include "FunctionsFixture.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "adventure/ZRN_AdventureLayerChapter.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/windows/ZRN_Window.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "player/ZRN_RoleLayerLevelUp.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture.h"
#include "textures/TextureCache.h"
#include "ui/Label.h"

namespace
{
// Gives the class of the object itself and not of the pointer, because typeid on a dereferenced
// polymorphic object looks at its dynamic type. The function must not be null, or typeid throws.
std::string className(const ZRN_Function* function)
{
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the deleter has to be free and not delete.
    // If demangling fails the pointer is null, and the status check below falls back to the
    // mangled name.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*function).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(*function).name();
}

struct Registered
{
    int type;
    const char* name;
};

// Every controller, in registration order.
const Registered kRegistry[] = {
    {304, "ZRN_FunctionRechargeShop"},  {405, "ZRN_FunctionDinner"},         {401, "ZRN_FunctionPartner"},
    {102, "ZRN_FunctionFormation"},     {101, "ZRN_FunctionHome"},           {104, "ZRN_FunctionStoreHouse"},
    {105, "ZRN_FunctionFriend"},        {1901, "ZRN_FunctionChat"},          {403, "ZRN_FunctionMail"},
    {1202, "ZRN_FunctionItemShop"},     {1207, "ZRN_FunctionBadgeShop"},     {1209, "ZRN_FunctionTreasureShop"},
    {202, "ZRN_FunctionShop"},          {205, "ZRN_FunctionWorld"},          {201, "ZRN_FunctionCompose"},
    {506, "ZRN_FunctionTrainerRoad"},   {505, "ZRN_FunctionBattleCoin"},     {503, "ZRN_FunctionPvp"},
    {301, "ZRN_FunctionSign"},          {103, "ZRN_FunctionAbsolved"},       {404, "ZRN_FunctionHandBook"},
    {502, "ZRN_FunctionWorldBoss"},     {302, "ZRN_FunctionActivity"},       {203, "ZRN_FunctionToy"},
    {305, "ZRN_FunctionChangeCoin"},    {501, "ZRN_FunctionCheckCase"},      {303, "ZRN_FunctionVipGift"},
    {306, "ZRN_FunctionGift"},          {402, "ZRN_FunctionTask"},           {2206, "ZRN_FunctionAchievement"},
    {106, "ZRN_FunctionEqiup"},         {507, "ZRN_FunctionDiyuqingbing"},   {307, "ZRN_FunctionAllActivity"},
    {30201, "ZRN_FunctionLoginReward"}, {309, "ZRN_FunctionCrlq"},           {311, "ZRN_FunctionKaifujijin"},
    {312, "ZRN_FunctionMammon"},        {313, "ZRN_FunctionBreakEgg"},       {314, "ZRN_FunctionQixia"},
    {316, "ZRN_FunctionFirstRecharge"}, {318, "ZRN_FunctionToyDiscount"},    {317, "ZRN_FunctionDoubleRecharge"},
    {319, "ZRN_FunctionMerryOpenService"}, {320, "ZRN_FunctionFestival"}, {504, "ZRN_PerfectRaceInterface"},
};

ZRN_FunctionManager* manager()
{
    return ZRN_FunctionManager::getInstance();
}

TEST_F(FunctionsFixture, EveryControllerStandsInTableOrderAndIsFoundByType)
{
    const std::vector<ZRN_Function*>& functions = manager()->getFunctions();
    // The sizes must agree before the loop, which uses one index for both lists. A controller
    // added, removed or moved in the registration needs the same change in kRegistry.
    ASSERT_EQ(functions.size(), std::size(kRegistry));
    for (size_t i = 0; i < functions.size(); ++i)
    {
        SCOPED_TRACE(kRegistry[i].name);
        EXPECT_EQ(functions[i]->getFunctionType(), kRegistry[i].type);
        EXPECT_EQ(className(functions[i]), kRegistry[i].name);
        EXPECT_EQ(manager()->getFunctionByType(kRegistry[i].type), functions[i]);
        EXPECT_EQ(manager()->queryFunctionByType(kRegistry[i].type), functions[i]);
    }
    EXPECT_EQ(manager()->getFunctionByType(999), nullptr) << "no controller of a type the list lacks";
    EXPECT_TRUE(manager()->protocolRegisted(ZRN_FunctionManager::kNewDayMessage));
}

TEST_F(FunctionsFixture, ShopHubKeepsTheShopsItRegisteredBeforeItself)
{
    auto* hub = dynamic_cast<ZRN_FunctionShop*>(manager()->getFunctionByType(202));
    ASSERT_NE(hub, nullptr);
    // The hub must hold the very objects the manager finds by type, not shops of its own. In
    // kRegistry 1202, 1207 and 1209 stand before 202, so they exist when the hub is registered.
    EXPECT_EQ(hub->getItemShop(), manager()->getFunctionByType(1202));
    EXPECT_EQ(hub->getBadgeShop(), manager()->getFunctionByType(1207));
    EXPECT_EQ(hub->getTreasureShop(), manager()->getFunctionByType(1209));
}

TEST_F(FunctionsFixture, ShippedTablesNameEveryControllerType)
{
    // Loads without useFixtureTables, so the rows come from the shipped tables and not from the
    // small test set.
    loadFunctionTable();
    const ZRN_FunctionConfigure* table = ZRN_FunctionConfigure::getInstance();
    for (const Registered& registered : kRegistry)
    {
        SCOPED_TRACE(registered.name);
        const ZRN_FunctionItem* item = table->queryFunctionItemByType(registered.type);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->getFunctionName().empty());
        EXPECT_GT(item->getNeedLevel(), 0);
        EXPECT_NE(table->queryRuleData(registered.type), nullptr);
        EXPECT_NE(table->createRuleNode(registered.type, engine::Size(400, 600)), nullptr);
    }
    // Type 315 has rule data although kRegistry holds no controller for it, so the loop above does
    // not cover it.
    EXPECT_NE(table->queryRuleData(315), nullptr);
}

TEST_F(FunctionsFixture, RefusesNullAndSecondControllersOfAType)
{
    EXPECT_FALSE(manager()->pushFunction(nullptr));
    ZRN_Function* first = manager()->getFunctionByType(503);
    // This controller can live on the stack only because the manager must refuse it: an accepted
    // one would leave a dangling pointer in the list when the test ends.
    TestFunction second(503);
    EXPECT_FALSE(manager()->pushFunction(&second));
    EXPECT_EQ(manager()->getFunctionByType(503), first);
    EXPECT_EQ(manager()->getFunctions().size(), std::size(kRegistry));
}

TEST_F(FunctionsFixture, DeleteFunctionDestroysOnlyThatController)
{
    std::vector<std::string> journal;
    // Empties the list first, so that the size and index checks below count only the two
    // controllers pushed here.
    manager()->clearAll();
    EXPECT_TRUE(manager()->getFunctions().empty());
    ASSERT_TRUE(manager()->pushFunction(new TestFunction(9001, &journal)));
    ASSERT_TRUE(manager()->pushFunction(new TestFunction(9002, &journal)));
    // Deleting a type without a controller must change nothing. The journal shows it: after both
    // calls it holds one entry, the destroy of 9001.
    manager()->deleteFunction(4242);
    manager()->deleteFunction(9001);
    EXPECT_EQ(journal, std::vector<std::string>({"9001:destroy"}));
    EXPECT_EQ(manager()->getFunctionByType(9001), nullptr);
    ASSERT_EQ(manager()->getFunctions().size(), 1u);
    EXPECT_EQ(manager()->getFunctions()[0]->getFunctionType(), 9002);
}

TEST_F(FunctionsFixture, FanOutsReachEveryControllerInRegistrationOrder)
{
    std::vector<std::string> journal;
    manager()->clearAll();
    // The types are pushed out of numeric order, so a fan-out that sorted by type would give 9001
    // first and fail.
    for (int type : {9003, 9001, 9002})
        ASSERT_TRUE(manager()->pushFunction(new TestFunction(type, &journal)));

    // Pairs the text a hook writes to the journal with the call that should trigger it in each
    // controller.
    struct FanOut
    {
        const char* hook;
        std::function<void()> run;
    };
    ZRN_MsgBuffer empty;
    // The rows run in order on the same three controllers. The onDestroy fan-out calls their hooks
    // but leaves them registered, since the later rows still expect an answer from all three.
    const FanOut fanOuts[] = {
        {"loading", [] { manager()->onLoading(); }},
        {"destroy", [] { manager()->onDestroy(); }},
        {"day", [&empty] { manager()->onMsgDeliver(ZRN_FunctionManager::kNewDayMessage, &empty); }},
        {"level12", [this] { pushRoleLevel(12); }},
        {"vip3", [this] { pushRoleVip(3); }},
    };
    for (const FanOut& fanOut : fanOuts)
    {
        SCOPED_TRACE(fanOut.hook);
        // Starts each row with an empty journal; for "level12" the whole content must then be
        // 9003:level12, 9001:level12, 9002:level12.
        journal.clear();
        fanOut.run();
        const std::string hook = fanOut.hook;
        EXPECT_EQ(journal, std::vector<std::string>({"9003:" + hook, "9001:" + hook, "9002:" + hook}));
    }
}

// One entry attempt: the state and arguments before it, then the expected return value, result
// detail and floating messages. A code of 7 with the text "untouched" means that the detail keeps
// the values the test gave it.
struct EnterCase
{
    const char* name;
    int type;
    uint16_t level;
    bool mainScene;
    bool makesWindow;
    bool withDetail;
    bool replace;
    bool entered;
    int code;
    const char* detailText;
    std::vector<std::string> messages;
};

class EnterFunction : public FunctionsFixture, public ::testing::WithParamInterface<EnterCase>
{
};

TEST_P(EnterFunction, FollowsTheEntryRules)
{
    const EnterCase& c = GetParam();
    useFixtureTables();
    loadFunctionTable();
    pushRoleLevel(c.level);
    for (int type : {9001, 9002})
    {
        auto* function = new TestFunction(type);
        function->m_bMakesWindow = c.makesWindow;
        ASSERT_TRUE(manager()->pushFunction(function));
    }
    // Without a main scene a plain scene runs instead, so the entry is refused for the kind of
    // scene and not because no scene runs at all.
    ZRN_SceneMain* scene = c.mainScene ? runMainScene() : nullptr;
    if (!scene)
        runScene();
    ZRN_Window* previous = ZRN_Window::create();
    if (scene)
        scene->replaceFunctionWindow(previous);

    // The detail starts with values that no expected result of an entry uses, so a refusal that
    // leaves it alone can be told from one that fills it in.
    ZRN_ResultDetail detail(7, "untouched");
    int data = 0;
    const bool entered = manager()->enterFunction(c.type, nullptr, &data, c.withDetail ? &detail : nullptr, c.replace);

    EXPECT_EQ(entered, c.entered);
    EXPECT_EQ(detail.getCode(), c.code);
    EXPECT_EQ(detail.getText(), c.detailText);
    EXPECT_EQ(floatingMessages(), c.messages);
    EXPECT_EQ(manager()->getCurrentFunction(), c.entered ? c.type : 0);
    if (!scene)
        return;
    // With a main scene, the layer already holds the previous window, so a refused entry must
    // leave exactly that one.
    const auto& windows = functionLayer(scene)->getChildren();
    if (!c.entered)
    {
        EXPECT_EQ(windows.size(), 1u);
        EXPECT_EQ(scene->getCurrentFunctionWindow(), previous);
        return;
    }
    // The address of data must reach the controller unchanged, which shows that the manager passes
    // the caller's pointer on to the window's creation.
    EXPECT_EQ(static_cast<TestFunction*>(manager()->getFunctionByType(c.type))->m_pLastData, &data);
    // Replacing leaves 1 window, the new one. Pushing leaves 2: the new one lies on top as the
    // last child, while the scene's current function window is still the previous one.
    ASSERT_EQ(windows.size(), c.replace ? 1u : 2u);
    EXPECT_NE(windows.back(), previous);
    EXPECT_EQ(scene->getCurrentFunctionWindow(), c.replace ? windows.back() : previous);
}

const std::vector<std::string> kNone;

// Row 9001 opens at level 20, so 19 is refused and 20 enters, once by replacing and once by
// pushing. Refusals before the window stage leave the detail at 7, a failed window gives -2 and a
// wrong scene -1. The two 9002 cases without a window differ only in withDetail: with a detail the
// failure is also shown as a floating message, without one nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnterFunction,
    ::testing::Values(
        // The recharge function is refused even where the table would open it.
        EnterCase{"Recharge", 304, 99, true, true, true, true, false, 7, "untouched", {"充值功能暂不开放"}},
        EnterCase{"NoController", 4242, 99, true, true, true, true, false, 7, "untouched", kNone},
        EnterCase{"ClosedAtLevel19", 9001, 19, true, true, true, true, false, 7, "untouched", {"该功能尚未开启"}},
        EnterCase{"ReplacesAtLevel20", 9001, 20, true, true, true, true, true, 0, "进入功能界面", kNone},
        EnterCase{"PushesAtLevel20", 9001, 20, true, true, true, false, true, 0, "进入功能界面", kNone},
        EnterCase{"WindowFactoryFails", 9002, 1, true, false, true, true, false, -2, "功能窗口创建失败",
                  {"该功能暂未开放"}},
        EnterCase{"FailureWithoutDetailIsSilent", 9002, 1, true, false, false, true, false, 7, "untouched", kNone},
        EnterCase{"NoMainScene", 9002, 1, false, true, true, true, false, -1, "不在当前功能的场景",
                  {"不在当前功能的场景"}}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

// The chapter window of the campaign, without its layout, counting its guide refreshes.
class CountingChapter : public ZRN_AdventureLayerChapter
{
public:
    static CountingChapter* create()
    {
        auto* chapter = new CountingChapter();
        // Calls the base window's init by its qualified name, which skips the chapter's own init
        // and so its layout. The window is autoreleased, so the caller has to hand it to a scene
        // before the pool is drained.
        chapter->ZRN_Window::init();
        chapter->autorelease();
        return chapter;
    }
    int m_nRefreshes = 0;

protected:
    // Counts the call and does not run the chapter's own refresh, which would work on a layout
    // this window never built.
    void refreshTutorial() override { ++m_nRefreshes; }
};

// Returns the first level-up window in child order, or null when there is none. With several open
// this need not be the newest, which is why the test below takes the last child for that.
ZRN_RoleLayerLevelUp* levelUpWindowOf(ZRN_SceneMain* scene)
{
    for (engine::Node* child : FunctionsFixture::detailLayer(scene)->getChildren())
        if (auto* window = dynamic_cast<ZRN_RoleLayerLevelUp*>(child))
            return window;
    return nullptr;
}

std::string labelText(engine::Node* window, const char* name)
{
    // Looks for the label one level below each root child. "?" means no such label, so a missing
    // label cannot pass for one with empty text.
    for (engine::Node* root : window->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(root->getChildByName(name)))
            return label->getString();
    return "?";
}

TEST_F(FunctionsFixture, LevelUpWindowShowsTheRiseAndItsOkRefreshesTheChapterGuide)
{
    ZRN_SceneMain* scene = runMainScene();
    CountingChapter* chapter = CountingChapter::create();
    scene->replaceFunctionWindow(chapter);
    // Entering the scene points the guide once by itself.
    runFrames(1);
    // Taken after a frame has run, so the refresh caused by entering the scene is part of the
    // baseline and only later ones count.
    const int entered = chapter->m_nRefreshes;
    // Each rise opens its own window, so two pushes leave two in the detail layer. The second one
    // must show the step from 4 to 5 and not the whole rise since the start.
    pushRoleLevel(4);
    pushRoleLevel(5);

    ZRN_RoleLayerLevelUp* window = levelUpWindowOf(scene);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(detailLayer(scene)->getChildrenCount(), 2u);
    ZRN_RoleLayerLevelUp* latest = static_cast<ZRN_RoleLayerLevelUp*>(detailLayer(scene)->getChildren().back());
    EXPECT_EQ(labelText(latest, "preLevel"), "4");
    EXPECT_EQ(labelText(latest, "level"), "5");

    latest->onCloseClicked(nullptr);
    EXPECT_EQ(detailLayer(scene)->getChildrenCount(), 1u);
    // Closing removes the window at once, but the guide refresh waits for the next frame: the
    // count is still at the baseline here and one higher after runFrames.
    EXPECT_EQ(chapter->m_nRefreshes, entered);
    runFrames(1);
    EXPECT_EQ(chapter->m_nRefreshes, entered + 1);
}

TEST_F(FunctionsFixture, LevelUpWindowOverAnotherWindowOnlyCloses)
{
    ZRN_SceneMain* scene = runMainScene();
    // A plain window stands where the chapter stood in the test above, so the OK has no chapter
    // guide to refresh.
    scene->replaceFunctionWindow(ZRN_Window::create());
    pushRoleLevel(5);
    ZRN_RoleLayerLevelUp* window = levelUpWindowOf(scene);
    ASSERT_NE(window, nullptr);
    window->onCloseClicked(nullptr);
    // Runs the frame in which a deferred refresh would happen, so that the path is exercised
    // without a chapter window.
    runFrames(1);
    EXPECT_EQ(detailLayer(scene)->getChildrenCount(), 0u);
}

TEST_F(FunctionsFixture, LevelRiseWithoutMainSceneStillReachesTheControllers)
{
    std::vector<std::string> journal;
    // The registered controllers stay in place here; only this one writes to the journal, so a
    // single entry is expected.
    ASSERT_TRUE(manager()->pushFunction(new TestFunction(9001, &journal)));
    runScene();
    pushRoleLevel(8);
    EXPECT_EQ(journal, std::vector<std::string>({"9001:level8"}));
}

// Sizes in MiB of the unused textures to cache, and whether the entry should lead to their
// release. The list must not be empty, because the test looks up "unused0".
struct TextureCase
{
    const char* name;
    std::vector<int> mebibytes;
    bool purged;
};

class TextureMemory : public FunctionsFixture, public ::testing::WithParamInterface<TextureCase>
{
};

// Each mebibyte is a 512 x 512 RGBA8888 texture slice: 1 MiB = 512 x 512 x 4 bytes.
TEST_P(TextureMemory, AnEntryAboveTheLimitReleasesUnusedTexturesOnTheNextStep)
{
    auto* function = new TestFunction(9001);
    ASSERT_TRUE(manager()->pushFunction(function));
    runMainScene();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The scene's own pictures (the entrances' sheet) count too: the last texture leaves them room.
    const size_t inUse = cache->getTextureCount();
    // A row of 512 RGBA8888 pixels takes 2048 bytes, or 16384 bits, which is the divisor below. A
    // 64 x 64 picture at 32 bits per pixel has 131072 bits and so counts as 8 rows.
    uint64_t inUseRows = 0; // of 512 RGBA pixels
    for (const engine::TextureCache::Info& info : cache->getCachedTextureInfo())
        inUseRows += static_cast<uint64_t>(info.bitsPerPixel) * info.pixelsWide * info.pixelsHigh / (8 * 512 * 4);
    int index = 0;
    for (int mebibytes : GetParam().mebibytes)
    {
        // 512 rows make 1 MiB, so 64 MiB become 32768 rows. The last texture gives up the rows
        // already used by the scene: with 8 in use, 21 MiB shrink from 10752 to 10744 rows, and
        // the total stays at the listed sum.
        int rows = 512 * mebibytes;
        if (index + 1 == static_cast<int>(GetParam().mebibytes.size()))
            rows -= static_cast<int>(inUseRows);
        engine::Texture* texture = engine::Texture::createBlank(512, rows, engine::PixelFormat::RGBA8888);
        cache->addTexture("unused" + std::to_string(index++), texture);
    }
    // A frame in the frame cache alone does not keep its texture in use.
    engine::Texture* framed = cache->getTextureForKey("unused0");
    // The frame refers to the texture of "unused0", so a release that looked only at the texture
    // cache would find that texture still in use. The frame has to go as well, which the check by
    // name confirms below.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(framed, engine::Rect(0, 0, 8, 8)), "frame_of_unused0");
    // The RefPtr keeps this 1 MiB texture in use outside the caches, so it must survive the
    // release. It also counts towards the total.
    engine::RefPtr<engine::Texture> held = engine::Texture::createBlank(512, 512, engine::PixelFormat::RGBA8888);
    cache->addTexture("held", held.get());
    // Only the caches hold the others once the frame has drained the pool.
    runFrames(1);

    ASSERT_TRUE(manager()->enterFunction(9001, nullptr, nullptr, nullptr, true));
    const size_t before = cache->getTextureCount();
    // The entry alone must release nothing: the listed textures, the held one and the scene's own
    // are still cached, and only the frame run next may drop them.
    EXPECT_EQ(before, GetParam().mebibytes.size() + 1 + inUse);
    runFrames(1);
    if (GetParam().purged)
    {
        // What remains is the held texture and those the scene uses itself.
        EXPECT_EQ(cache->getTextureCount(), 1u + inUse);
        EXPECT_EQ(cache->getTextureForKey("held"), held.get());
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("frame_of_unused0"), nullptr);
    }
    else
    {
        EXPECT_EQ(cache->getTextureCount(), before);
    }
}

// With the held texture the totals are 64 + 64 + 22 + 1 = 151 MiB, 150 MiB and 129 MiB. Exactly
// 150 does not trigger the release, so the comparison with the limit is strict.
INSTANTIATE_TEST_SUITE_P(Sizes, TextureMemory,
                         ::testing::Values(TextureCase{"Above", {64, 64, 22}, true},
                                           TextureCase{"ExactlyTheLimit", {64, 64, 21}, false},
                                           TextureCase{"Below", {64, 64}, false}),
                         [](const ::testing::TestParamInfo<TextureCase>& info) { return std::string(info.param.name); });

TEST_F(FunctionsFixture, BindsEntrancesToNodes)
{
    auto* plain = new TestFunction(9001);
    // Only this controller gets an entrance factory. The other one is registered without it, so
    // that binding it has nothing to add and gives null.
    plain->m_entranceFactory = [] { return engine::Node::create(); };
    auto* none = new TestFunction(9002);
    ASSERT_TRUE(manager()->pushFunction(plain));
    ASSERT_TRUE(manager()->pushFunction(none));
    // The holder is in no scene, so the RefPtr is what keeps it alive during the test.
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    holder->setContentSize(engine::Size(200, 150));

    // Three ways to get null: no node, no controller of the type, and a controller that makes no
    // entrance. None of them may add a child, which the final count of 2 confirms.
    EXPECT_EQ(manager()->bindFunction2Node(nullptr, 9001), nullptr);
    EXPECT_EQ(manager()->bindFunction2Node(holder.get(), 4242), nullptr);
    EXPECT_EQ(manager()->bindFunction2Node(holder.get(), 9002), nullptr);
    engine::Node* entrance = manager()->bindFunction2Node(holder.get(), 9001);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->getParent(), holder.get());
    // Not a building: added, but not returned as one.
    EXPECT_EQ(manager()->bindBuidingFuntion2Node(holder.get(), 9001), nullptr);
    // One child comes from bindFunction2Node and one from bindBuidingFuntion2Node, which adds the
    // plain node before it answers null.
    EXPECT_EQ(holder->getChildrenCount(), 2u);
}

// A building entrance as the home screen's buildings make it.
class TestBuilding : public ZRN_FunctionBuildingEntrance
{
public:
    // Returns an autoreleased building, so it lives on only if the node it is bound to takes it as
    // a child.
    static TestBuilding* create()
    {
        auto* building = new TestBuilding();
        building->init();
        building->autorelease();
        return building;
    }
};

TEST_F(FunctionsFixture, BuildingEntranceTakesTheHolderSizeBelowItsContent)
{
    auto* function = new TestFunction(9001);
    function->m_entranceFactory = [] { return TestBuilding::create(); };
    ASSERT_TRUE(manager()->pushFunction(function));
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    // The size must be set before binding, since the building is expected to take over 200 x 150
    // from its holder.
    holder->setContentSize(engine::Size(200, 150));
    ZRN_FunctionBuildingEntrance* building = manager()->bindBuidingFuntion2Node(holder.get(), 9001);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->getParent(), holder.get());
    EXPECT_EQ(building->getContentSize().width, 200.f);
    EXPECT_EQ(building->getContentSize().height, 150.f);
    // A negative order puts the building below the holder's own content and below children with
    // order 0.
    EXPECT_EQ(building->getLocalZOrder(), -1);
}

TEST_F(FunctionsFixture, WindowsAndReplacementGoThroughTheControllerAndTheRunningMainScene)
{
    auto* function = new TestFunction(9001);
    ASSERT_TRUE(manager()->pushFunction(function));
    EXPECT_EQ(manager()->createFunctionMainWnd(4242, nullptr), nullptr);
    int data = 0;
    // Held by a RefPtr because the window has no parent until the last replacement, while scenes
    // are started in between.
    engine::RefPtr<ZRN_Window> window = manager()->createFunctionMainWnd(9001, &data);
    EXPECT_NE(window.get(), nullptr);
    EXPECT_EQ(function->m_pLastData, &data);

    runScene();
    // The running scene is not a main scene, so the window is refused. It must remain usable, as
    // the same window is accepted further down.
    EXPECT_FALSE(manager()->replaceFunctionWindow(window.get()));
    ZRN_SceneMain* scene = runMainScene();
    // A null window is refused even with a main scene running, so this refusal comes from the
    // argument and not from the scene.
    EXPECT_FALSE(manager()->replaceFunctionWindow(nullptr));
    EXPECT_TRUE(manager()->replaceFunctionWindow(window.get()));
    EXPECT_EQ(scene->getCurrentFunctionWindow(), window.get());
}
} // namespace
