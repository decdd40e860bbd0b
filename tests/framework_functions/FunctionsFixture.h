#pragma once

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "framework/ZRN_Function.h"

class ZRN_SceneMain;
class ZRN_Window;

// A controller of any type whose window factory and hooks the test chooses; it records every
// hook it hears into a shared journal as "<type>:<hook>".
class TestFunction : public ZRN_Function
{
public:
    TestFunction(int type, std::vector<std::string>* journal = nullptr) : m_nType(type), m_pJournal(journal) {}

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return m_nType; }
    void onLoading() override { note("loading"); }
    void onDestroy() override { note("destroy"); }
    void onDayPassed() override { note("day"); }
    void onRoleLevelUp(uint32_t level) override { note("level" + std::to_string(level)); }
    void onRoleVipLevelChanged(uint32_t vip) override { note("vip" + std::to_string(vip)); }

    // Makes a fresh empty window unless cleared; records the data it was given.
    bool m_bMakesWindow = true;
    void* m_pLastData = nullptr;
    std::function<engine::Node*()> m_entranceFactory;

private:
    void note(const std::string& hook)
    {
        if (m_pJournal)
            m_pJournal->push_back(std::to_string(m_nType) + ":" + hook);
    }

    int m_nType;
    std::vector<std::string>* m_pJournal;
};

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
