#pragma once

#include <functional>
#include <string>

#include "FunctionsFixture.h"
#include "GameFrame.h"
#include "GameServer.h"
#include "framework/app/ZRN_SceneMain.h"

namespace engine
{
class Node;
}

// Game tests of the home screen: the shipped function table and layouts, a running main scene
// and test controllers whose entrances are the real entrance kinds.
class HomeFixture : public FunctionsFixture
{
public:
    enum class Kind
    {
        Building,
        Hover,
        Entrance,
        None,
    };

protected:
    void SetUp() override;

    // A test controller of the type whose entrance is of the kind.
    TestFunction* addFunction(int type, Kind kind);
    // Registers the real home controller and enters it; the home window, or null.
    engine::Node* enterHome();
    // Runs the entrance's click.
    static void click(engine::Node* entrance);
    // The first node of that layout name under the root, or null.
    static engine::Node* findByName(engine::Node* root, const std::string& name);
    // The entrance the holder holds, or null.
    static engine::Node* entranceIn(engine::Node* holder);
    int currentFunction() const;

    ZRN_SceneMain* m_pScene = nullptr;
};

// The home fixture connected to the stand-in game server on loopback.
class ServerFixture : public HomeFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // Pushes the frame and runs frames until the predicate holds.
    bool push(const zrntest::GameFrame& frame, const std::function<bool()>& delivered);
    // Runs frames until the predicate holds, in real time: what crosses the socket takes as
    // long as the machine makes it.
    bool waitUntil(const std::function<bool()>& done);

    zrntest::GameServer m_server;
};
