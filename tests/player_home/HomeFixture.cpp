/*
 * Brings up a main scene that runs the shipped function table, then lets a test swap in its own
 * controllers, open the home window and press what is inside it. The order matters: addFunction
 * replaces a type's controller, so it has to run before enterHome, whose window then takes its
 * entrances from the registered controllers. The node finders pass null through, so their calls
 * can be chained and checked once at the end. The server variant adds a loopback connection,
 * opened by a first request in SetUp and waited out in destroyExtraSingletons before the address
 * is cleared.
 */
#include "HomeFixture.h"

#include <chrono>
#include <thread>

#include "BodyWriter.h"
#include "arena/ZRN_FunctionPvp.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_SocketConnection.h"

#include "framework/functions/ZRN_FunctionEntrance.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "player/ZRN_FunctionHome.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_NodeHoverEntry.h"
#include "player/ZRN_SystemAudio.h"

void HomeFixture::SetUp()
{
    FunctionsFixture::SetUp();
    loadFunctionTable();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->load();
    // A signed-in player has level 1 at least; the home screen needs it.
    pushRoleLevel(1);
    m_pScene = runMainScene();
}

TestFunction* HomeFixture::addFunction(int type, Kind kind)
{
    // The factories below capture this raw pointer, but they are stored in the function itself and
    // so last no longer than it does.
    auto* function = new TestFunction(type);
    switch (kind)
    {
    case Kind::Building:
        function->m_entranceFactory = [function] { return ZRN_FunctionBuildingEntrance::create(function); };
        break;
    case Kind::Hover:
        function->m_entranceFactory = [function] { return ZRN_NodeHoverEntry::create(function); };
        break;
    case Kind::Entrance:
        function->m_entranceFactory = [function] { return ZRN_FunctionEntrance::create(function); };
        break;
    // The factory stays as the TestFunction constructor left it.
    case Kind::None:
        break;
    }
    // In place of the real controller of the type.
    ZRN_FunctionManager::getInstance()->deleteFunction(type);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a pointer does not allow.
    EXPECT_TRUE(ZRN_FunctionManager::getInstance()->pushFunction(function));
    return function;
}

engine::Node* HomeFixture::enterHome()
{
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    // A controller that is already registered is kept, so the window belongs to the one a test may
    // have looked up beforehand.
    if (!functions->queryFunctionByType(ZRN_FunctionHome::kFunctionType))
    {
        EXPECT_TRUE(functions->pushFunction(new ZRN_FunctionHome()));
    }
    if (!functions->enterFunction(ZRN_FunctionHome::kFunctionType, nullptr, nullptr, nullptr, true))
        return nullptr;
    // The window is recognised by its class among the layer's direct children; the first match is
    // returned.
    ZRN_Window* layer = functionLayer(m_pScene);
    if (layer)
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<ZRN_LayerHome*>(child))
                return child;
    return nullptr;
}

// Calls the handler directly with a null sender, so no touch is simulated and the node's place on
// screen does not matter. A null entrance fails all three casts and ends as a reported failure,
// not a crash.
void HomeFixture::click(engine::Node* entrance)
{
    if (auto* building = dynamic_cast<ZRN_FunctionBuildingEntrance*>(entrance))
        building->onActivite(nullptr);
    else if (auto* hover = dynamic_cast<ZRN_NodeHoverEntry*>(entrance))
        hover->onEntranceClicked(nullptr);
    else if (auto* icon = dynamic_cast<ZRN_FunctionEntrance*>(entrance))
        icon->onEntranceClicked(nullptr);
    else
        ADD_FAILURE() << "not an entrance";
}

// Searches depth first and counts the root itself, so with duplicate names the one met first in
// child order wins.
engine::Node* HomeFixture::findByName(engine::Node* root, const std::string& name)
{
    if (!root)
        return nullptr;
    if (root->getName() == name)
        return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findByName(child, name))
            return found;
    return nullptr;
}

engine::Node* HomeFixture::entranceIn(engine::Node* holder)
{
    if (!holder)
        return nullptr;
    for (engine::Node* child : holder->getChildren())
        if (dynamic_cast<ZRN_FunctionWindow*>(child))
            return child;
    // An entrance that is not a function window, such as the plain node a test factory may return,
    // is taken to be the last child. A non-null result therefore proves only that the holder has a
    // child.
    return holder->getChildren().empty() ? nullptr : holder->getChildren().back();
}

int HomeFixture::currentFunction() const
{
    return ZRN_FunctionManager::getInstance()->getCurrentFunction();
}

void ServerFixture::SetUp()
{
    using namespace std::chrono_literals;
    HomeFixture::SetUp();
    // The client's heartbeat is answered, so no request stays waiting.
    m_server.reply(SocketHeartBit::kHeartRequest, {zrntest::BodyWriter().u32(1).frame(SocketHeartBit::kHeartReply)});
    // The address and port must be set before the request below, which is what makes the client
    // connect.
    ZRN_ClientSocket::setServerIP("127.0.0.1");
    ZRN_ClientSocket::setServerPort(m_server.port());
    // The first request opens the connection.
    ZRN_FunctionPvp::SendPvpList();
    // A fatal failure here makes the test framework skip the test body, so no test runs without a
    // connection.
    ASSERT_TRUE(m_server.waitForFrame(ZRN_FunctionPvp::kPvpListRequest, 3000ms).has_value());
}

void ServerFixture::destroyExtraSingletons()
{
    using namespace std::chrono_literals;
    HomeFixture::destroyExtraSingletons();
    // Connections may still be closing when the base teardown returns, so their count is polled
    // for at most 3 seconds.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (ZRN_SocketConnection::liveCount() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // Not fatal, so the address is still cleared for the next test when a connection stays open.
    EXPECT_EQ(ZRN_SocketConnection::liveCount(), 0);
    ZRN_ClientSocket::setServerIP("");
    ZRN_ClientSocket::setServerPort(0);
}

bool ServerFixture::push(const zrntest::GameFrame& frame, const std::function<bool()>& delivered)
{
    // The frame crosses a real socket: wait in real time, not a count of frames.
    return m_server.push(frame) && waitUntil(delivered);
}

// The predicate is tested before the clock, so a condition that already holds returns true without
// running a frame. On a timeout the result is false and the caller decides how to fail.
bool ServerFixture::waitUntil(const std::function<bool()>& done)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Each round gives the game one frame to handle what has arrived, then sleeps briefly so
        // that waiting does not take a whole core.
        runFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
