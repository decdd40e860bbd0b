#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "adventure/NSBattleCoinProtocol.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/tables/ZRN_RewardData.h"
#include "ui/ControlEvent.h"

class ZRN_AssetsManager;
class ZRN_DailyChallengeFunction;

namespace engine
{
class Label;
} // namespace engine

// What the two daily challenges' main windows share: the fights left, the cool-down counting
// down against the server clock, the fight button that opens the difficulty list, and the
// battle the fight reply starts with the coin result filler.
//
// Layout (each challenge's own file):
//   m_pLabelLastFightCount  label   fights left
//   m_pLabelFightTime       label   the cool-down, "00:00:00" once it has passed
// Menu items: onRuleClicked, onCloseClick. Control button: onFightClick.
//
// Messages: 10218 redraws, 10220 (after the controller) starts the battle or shows the refusal.
class ZRN_DailyChallengeLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr int kHallFunction = 205;
    static constexpr int kLoadingSeconds = 15;
    static constexpr const char* kNoFightsText = "今日剩余挑战次数不足";

    // The values that tell the two challenges apart.
    struct Settings
    {
        uint8_t mode;
        const char* layout;
        const char* topText;
        float transitionSeconds;
        const char* const (*texts)[NSBattleCoinProtocol::kTextCount];
        const std::string& (ZRN_AssetsManager::*background)() const;
    };

    ~ZRN_DailyChallengeLayerMain() override;

    void onFinishedInitialize() override;
    // The fights left.
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Kept and released with the window; nothing calls it.
    void setCloseCallBack(const std::function<void()>& callback) { m_closeCallback = callback; }
    ZRN_DailyChallengeFunction* getChallenge() const { return m_pChallenge; }
    const Settings& getSettings() const { return m_settings; }
    engine::Label* getLabelLastFightCount() const { return m_pLabelLastFightCount.get(); }
    engine::Label* getLabelFightTime() const { return m_pLabelFightTime.get(); }

    // One second of the count-down; cancels every schedule of the window once it has passed.
    void updataTick(float dt);
    void onRuleClicked(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onFightClick(engine::Ref* sender, engine::ControlEvent event);
    // Refuses without fights left or while cooling down; otherwise opens the difficulty list.
    bool checkCanFight();

protected:
    explicit ZRN_DailyChallengeLayerMain(const Settings& settings);

    // Binds and initialises the new window; deletes it and gives null when either fails.
    template <class W> static W* createBound(W* window, ZRN_Function* function)
    {
        if (window && !window->setFunctionInterface(function))
        {
            delete window;
            return nullptr;
        }
        return initialised(window);
    }

    // Keeps the controller when it is one of C.
    template <class C> bool bindChallenge(ZRN_Function* function)
    {
        ZRN_FunctionWindow::setFunctionInterface(function);
        C* challenge = dynamic_cast<C*>(function);
        m_pChallenge = challenge;
        return challenge != nullptr;
    }

    void recvFight(ZRN_MsgBuffer* body);

private:
    void startTick();
    bool startBattle(ZRN_MsgBuffer& body, uint32_t coins);

    const Settings m_settings;
    ZRN_DailyChallengeFunction* m_pChallenge = nullptr;
    engine::RefPtr<engine::Label> m_pLabelLastFightCount;
    engine::RefPtr<engine::Label> m_pLabelFightTime;
    engine::RefVector<ZRN_RewardData> m_vRewards;
    std::function<void()> m_closeCallback;
};
