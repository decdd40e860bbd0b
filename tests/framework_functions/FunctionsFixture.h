#pragma once

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TestFunction.h"

class ZRN_SceneMain;
class ZRN_Window;

// Game tests of the feature framework: the shipped assets under Resources/, with the small
// tables under fixtures/ found first when `useFixtureTables` is set.
class FunctionsFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // Points the file utilities at the fixture tables (found first) and the shipped assets.
    void useFixtureTables();
    // Points the file utilities at an empty folder: no table can be read.
    void useNoFiles();
    // Loads the function table from the current search paths.
    void loadFunctionTable();
    // The player's level and VIP level as the server pushes them.
    void pushRoleLevel(uint16_t level);
    void pushRoleVip(uint8_t vip);
    // Runs a main scene that enters nothing by itself.
    ZRN_SceneMain* runMainScene();

public:
    // The main scene's function and detail layers.
    static ZRN_Window* functionLayer(ZRN_SceneMain* scene);
    static ZRN_Window* detailLayer(ZRN_SceneMain* scene);

protected:
    // The texts of the floating messages on the running scene, oldest first.
    std::vector<std::string> floatingMessages() const;
};
