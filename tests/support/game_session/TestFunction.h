#ifndef ZRN_TESTS_GAME_SESSION_TESTFUNCTION_H
#define ZRN_TESTS_GAME_SESSION_TESTFUNCTION_H

#include "framework/functions/ZRN_Function.h"

#include <functional>
#include <string>
#include <vector>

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

    // Makes a fresh empty window unless cleared; records the data it was given and runs the
    // hook, when there is one, as the window is made.
    bool m_bMakesWindow = true;
    std::function<void()> m_windowHook;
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

#endif
