/*
 * Keeps the feature controllers in one list, finds them by type and passes game events on to them.
 * The first getInstance() call fills the list through pushFunction(), which refuses a second
 * controller of the same type. An entry passes the fixed refusals, then the controller's open
 * rule, then the controller's own enter(); only after success does it change the current function,
 * notify the bottom bar and check texture memory. Day, level, VIP, loading and destroy events run
 * through forEachFunction() in list order.
 */
#include "framework/functions/ZRN_FunctionManager.h"

#include <cstdint>
#include <string>

#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "framework/functions/ZRN_FunctionList.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/functions/ZRN_FunctionWindowHost.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"

ZRN_FunctionManager* ZRN_FunctionManager::s_pInstance = nullptr;

ZRN_FunctionManager* ZRN_FunctionManager::getInstance()
{
    if (!s_pInstance)
    {
        // Stored before the controllers are made: the shop hub registers its shops itself.
        s_pInstance = new ZRN_FunctionManager();
        s_pInstance->initFunctions();
    }
    return s_pInstance;
}

void ZRN_FunctionManager::destroyInstance()
{
    if (!s_pInstance)
        return;
    // The static pointer is cleared before the release, so isAlive() already answers false while
    // the destructor deletes the controllers.
    ZRN_FunctionManager* manager = s_pInstance;
    s_pInstance = nullptr;
    manager->release();
}

bool ZRN_FunctionManager::isAlive()
{
    return s_pInstance != nullptr;
}

ZRN_FunctionManager::ZRN_FunctionManager() : m_nCurrentFunction(0)
{
    msgRegister(kNewDayMessage);
}

ZRN_FunctionManager::~ZRN_FunctionManager()
{
    clearAll();
}

void ZRN_FunctionManager::initFunctions()
{
    for (ZRN_FunctionList::Factory factory : ZRN_FunctionList::factories())
    {
        ZRN_Function* function = factory();
        // A refused controller was never taken over by the list, so it is deleted here; for a null
        // one the delete has no effect.
        if (!pushFunction(function))
            delete function;
    }
}

bool ZRN_FunctionManager::pushFunction(ZRN_Function* function)
{
    if (!function || queryFunctionByType(function->getFunctionType()))
        return false;
    m_vFunctions.push_back(function);
    return true;
}

void ZRN_FunctionManager::deleteFunction(int type)
{
    for (auto it = m_vFunctions.begin(); it != m_vFunctions.end(); ++it)
    {
        if ((*it)->getFunctionType() != type)
            continue;
        ZRN_Function* function = *it;
        // The controller leaves the list before its onDestroy(), so a lookup by type made during
        // its teardown no longer finds it. The erase also invalidates the iterator, which is why
        // the loop ends with a return instead of going on.
        m_vFunctions.erase(it);
        function->onDestroy();
        delete function;
        return;
    }
}

// Deletes without calling onDestroy(), unlike deleteFunction(); a caller that needs that step runs
// the manager's onDestroy() first.
void ZRN_FunctionManager::clearAll()
{
    // Out of the list first, so that no controller is found while the others are deleted.
    std::vector<ZRN_Function*> functions;
    functions.swap(m_vFunctions);
    for (ZRN_Function* function : functions)
        delete function;
}

ZRN_Function* ZRN_FunctionManager::queryFunctionByType(int type) const
{
    for (ZRN_Function* function : m_vFunctions)
        if (function->getFunctionType() == type)
            return function;
    return nullptr;
}

bool ZRN_FunctionManager::enterFunction(int type, engine::Ref* sender, void* data, ZRN_ResultDetail* detail,
                                        bool replace)
{
    // Tested before the lookup, so this type is refused with its own message whether or not a
    // controller is registered for it.
    if (type == kRechargeType)
    {
        ZRN_ResWindow::showMessage("充值功能暂不开放");
        return false;
    }
    ZRN_Function* function = queryFunctionByType(type);
    if (!function)
        return false;
    if (!function->getIsOpened())
    {
        ZRN_ResWindow::showMessage("该功能尚未开启");
        return false;
    }
    // The controller explains a failure through the detail. With a null detail nothing is logged
    // or shown, and the false result is all the caller gets.
    if (!function->enter(sender, data, detail, replace))
    {
        if (detail)
        {
            engine::logf(engine::LogLevel::Warning, "function %d not entered: %d %s", type, detail->getCode(),
                         detail->getText().c_str());
            // A controller without a window is a feature the player cannot use yet: say so plainly.
            ZRN_ResWindow::showMessage(detail->getCode() == kNoWindowCode ? kNoWindowText : detail->getText().c_str());
        }
        return false;
    }
    m_nCurrentFunction = type;
    ZRN_FunctionList::onFunctionEntered(type);
    // Measured after the entry, so textures the new window has already loaded are counted. The
    // comparison is strict: exactly 150 MiB releases nothing.
    if (cachedTextureMiB() > kTextureMemoryLimitMiB)
        removeUnusedResource();
    return true;
}

double ZRN_FunctionManager::cachedTextureMiB()
{
    uint64_t bits = 0;
    // The factors are widened before they are multiplied, because a 32-bit total of bits would
    // wrap at 512 MiB. One texture of 1024 x 1024 at 32 bits per pixel adds 33554432 bits, which
    // the last line turns into 4194304 bytes, or 4.0 MiB.
    for (const engine::TextureCache::Info& info : engine::TextureCache::getInstance()->getCachedTextureInfo())
        bits += static_cast<uint64_t>(info.bitsPerPixel) * static_cast<uint64_t>(info.pixelsWide) *
                static_cast<uint64_t>(info.pixelsHigh);
    return static_cast<double>(bits / 8) / 1048576.0;
}

void ZRN_FunctionManager::removeUnusedResource()
{
    // The work is queued and not done at once, so the caller finishes first. Frames go before
    // textures, so that a texture held only by an unused frame can be freed in the same pass.
    engine::Director::getInstance()->getScheduler()->runOnMainThread([] {
        engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        engine::TextureCache::getInstance()->removeUnusedTextures();
    });
}

ZRN_Window* ZRN_FunctionManager::createFunctionMainWnd(int type, void* data)
{
    ZRN_Function* function = queryFunctionByType(type);
    return function ? function->createMainWindow(data) : nullptr;
}

engine::Node* ZRN_FunctionManager::bindFunction2Node(engine::Node* node, int type)
{
    ZRN_Function* function = node ? queryFunctionByType(type) : nullptr;
    if (!function)
        return nullptr;
    engine::Node* entrance = function->createEntrance();
    if (entrance)
    {
        // A name by its function, by which a replayed walk finds the entrance wherever it stands.
        if (entrance->getName().empty())
            entrance->setName("function_" + std::to_string(type));
        node->addChild(entrance);
    }
    return entrance;
}

ZRN_FunctionBuildingEntrance* ZRN_FunctionManager::bindBuidingFuntion2Node(engine::Node* node, int type)
{
    // The entrance is already a child of the node when its class is tested, so a null result does
    // not mean that nothing was added. A non-null result implies a non-null node, which is why the
    // node is used below without a test.
    auto* building = dynamic_cast<ZRN_FunctionBuildingEntrance*>(bindFunction2Node(node, type));
    if (building)
    {
        building->setTouchContentSize(node->getContentSize());
        building->setLocalZOrder(-1);
    }
    return building;
}

bool ZRN_FunctionManager::replaceFunctionWindow(ZRN_Window* window)
{
    // The cast gives null both when no scene is running and when the running scene is not a host;
    // the window is then not passed on, and the caller still has to deal with it.
    auto* scene = dynamic_cast<ZRN_FunctionWindowHost*>(engine::Director::getInstance()->getRunningScene());
    return scene && scene->replaceFunctionWindow(window);
}

void ZRN_FunctionManager::forEachFunction(const std::function<void(ZRN_Function*)>& call)
{
    // By index: a controller may register or delete controllers while it is called.
    for (size_t i = 0; i < m_vFunctions.size(); ++i)
        call(m_vFunctions[i]);
}

void ZRN_FunctionManager::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    if (number == kNewDayMessage)
        onDayPassed();
}

void ZRN_FunctionManager::onLoading()
{
    forEachFunction([](ZRN_Function* function) { function->onLoading(); });
}

void ZRN_FunctionManager::onDestroy()
{
    forEachFunction([](ZRN_Function* function) { function->onDestroy(); });
}

void ZRN_FunctionManager::onDayPassed()
{
    forEachFunction([](ZRN_Function* function) { function->onDayPassed(); });
}

void ZRN_FunctionManager::onLevelUpdate(uint32_t level)
{
    ZRN_FunctionList::showLevelUpWindow();
    forEachFunction([level](ZRN_Function* function) { function->onRoleLevelUp(level); });
}

void ZRN_FunctionManager::onVipLevelUpdate(uint32_t vip)
{
    forEachFunction([vip](ZRN_Function* function) { function->onRoleVipLevelChanged(vip); });
}
