#ifndef ZRN_TESTS_GAME_SESSION_GAMEFIXTURE_H
#define ZRN_TESTS_GAME_SESSION_GAMEFIXTURE_H

#include "EngineFixture.h"
#include "GameFrame.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "scene/Node.h"

class ZRN_MsgDeliver;
class ZRN_ResWindow;

namespace zrntest
{
class GameServer;
}

// Base of the game tests that sign in: the shipped resources, a running scene, the SDK
// object's flags as a fresh process has them, and a teardown that ends the session as logout
// does (the player's stores, then the tables), then destroys the SDK object, the analytics
// facade, the zone list, the HTTP client and the message client, waiting for its threads.
class GameFixture : public EngineFixture
{
protected:
    // Only a failing wait reaches it: long enough for a machine running many suites at once.
    static constexpr std::chrono::milliseconds kDeadline{15000};

    void SetUp() override;
    void destroyExtraSingletons() override;

    // The message client's next connection goes to the server.
    static void connectTo(const zrntest::GameServer& server);
public:
    // Static helpers other fixtures use too.
    // The frame's body reaches the receiver as the dispatcher hands it, without the client.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame);
    static void deliver(ZRN_MsgDeliver* receiver, uint16_t number, const zrntest::Bytes& body);

    // The first node of that name in the tree, depth first; null when there is none.
    static engine::Node* findNode(engine::Node* node, const std::string& name);
    // The first node of the type in the tree, depth first; null when there is none.
    template <class T>
    static T* findOfType(engine::Node* node)
    {
        if (!node)
            return nullptr;
        if (auto* found = dynamic_cast<T*>(node))
            return found;
        for (engine::Node* child : node->getChildren())
            if (T* found = findOfType<T>(child))
                return found;
        return nullptr;
    }
protected:
    // Taps the middle of the window's node of that name.
    void tapNamed(ZRN_ResWindow* window, const std::string& name);

    // Steps engine frames with a short real pause between them, for work on other threads.
    static void stepFrame();
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kDeadline);
    static void pumpFrames(int frames);
};

#endif
