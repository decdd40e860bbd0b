#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "framework/net/ZRN_MsgDeliver.h"

namespace engine
{
class Node;
}
class ZRN_Function;
class ZRN_FunctionBuildingEntrance;
class ZRN_ResultDetail;
class ZRN_Window;

// The registry of feature controllers and the one way to enter a function by type. It owns
// one controller per type, in registration order, which is the order of every fan-out.
// Main thread only.
//
// Messages:
//   19905 push  (body not read)  a new day: every controller's onDayPassed()
class ZRN_FunctionManager : public engine::Ref, public ZRN_MsgDeliver
{
public:
    // The detail code of a controller that made no window, and what the player reads then.
    static constexpr int kNoWindowCode = -2;
    static constexpr const char* kNoWindowText = "该功能暂未开放";
    static constexpr int kRechargeType = 304;
    static constexpr int kNewDayMessage = 19905;
    // Texture memory above which unused frames and textures are released after an entry.
    static constexpr double kTextureMemoryLimitMiB = 150.0;

    // Creates the manager on first use, then its controllers.
    static ZRN_FunctionManager* getInstance();
    // Deletes the manager with every controller.
    static void destroyInstance();
    static bool isAlive();
    // Queues, for the next main-thread step, the release of unused sprite frames and then of
    // unused textures.
    static void removeUnusedResource();

    // Takes ownership and appends; false, taking nothing, for null or a type already present.
    virtual bool pushFunction(ZRN_Function* function);
    // Creates a T and registers it; null, deleting it again, when it is refused.
    template <class T>
    T* registerFunction()
    {
        T* function = new T();
        if (pushFunction(function))
            return function;
        delete function;
        return nullptr;
    }
    // The controller's onDestroy(), then deletes it.
    virtual void deleteFunction(int type);
    virtual void clearAll();
    // Enters the function: checks its open rule, lets its controller put its main window into
    // the main scene, and remembers it as the current function. Refusals and failures are
    // shown to the player as floating messages, each once.
    virtual bool enterFunction(int type, engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace);
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onLoading() override;
    void onDestroy() override;
    // Creates and registers every controller of ZRN_FunctionList, in its order.
    virtual void initFunctions();
    virtual int getCurrentFunction() const { return m_nCurrentFunction; }

    // The first controller of the type, or null.
    ZRN_Function* queryFunctionByType(int type) const;
    ZRN_Function* getFunctionByType(int type) const { return queryFunctionByType(type); }
    const std::vector<ZRN_Function*>& getFunctions() const { return m_vFunctions; }

    ZRN_Window* createFunctionMainWnd(int type, void* data);
    // Adds the controller's entrance to the node; returns it, or null without a node,
    // controller or entrance.
    engine::Node* bindFunction2Node(engine::Node* node, int type);
    // The same for a building entrance, sized to the node and drawn below its content; null
    // when the entrance is not a building entrance.
    ZRN_FunctionBuildingEntrance* bindBuidingFuntion2Node(engine::Node* node, int type);
    // Through the main scene, when it is the running scene; else false.
    bool replaceFunctionWindow(ZRN_Window* window);

    void onDayPassed();
    // Shows the level-up window, then tells every controller.
    void onLevelUpdate(uint32_t level);
    void onVipLevelUpdate(uint32_t vip);

private:
    ZRN_FunctionManager();
    ~ZRN_FunctionManager() override;

    void forEachFunction(const std::function<void(ZRN_Function*)>& call);
    static double cachedTextureMiB();

    static ZRN_FunctionManager* s_pInstance;

    std::vector<ZRN_Function*> m_vFunctions;
    int m_nCurrentFunction;
};
