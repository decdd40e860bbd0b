#ifndef ZRN_PLAYER_ZRN_TUTORIALSYSTEM_H
#define ZRN_PLAYER_ZRN_TUTORIALSYSTEM_H

#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/windows/ZRN_TutorialClickSink.h"
#include "framework/windows/ZRN_TutorialNodeSink.h"
#include "player/ZRN_TutorialStep.h"

#include "base/RefVector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace engine
{
class Node;
class Scene;
}
class ZRN_TutorialClick;
class ZRN_TutorialJoin;
class ZRN_TutorialLayerMain;

// The guide that leads a new player through the steps of "config/tutorials.xml". Steps are
// numbered 1, 2, ... in file order; a step's start returns what the guide waits for
// (TutorialWaitType) and the hooks below move it on. Progress lives on the server: a Log step
// saves a number (10155), the loading burst asks for it (10153/10154) and the guide resumes
// after it once the game notice is closed.
//
// Reached through ZRN_Singleton<ZRN_TutorialSystem>; destroyed with the player's stores at
// logout. While it exists it is the window framework's node and click sink (unless another
// sink is already installed). Main thread only.
class ZRN_TutorialSystem : public ZRN_NativeData,
                           public ZRN_MsgDeliver,
                           public ZRN_TutorialNodeSink,
                           public ZRN_TutorialClickSink
{
public:
    static constexpr const char* kTutorialFile = "config/tutorials.xml";
    static constexpr int kWaitGameScene = TUTORIAL_WAIT_GAME_SCENE;
    static constexpr int kFinished = TUTORIAL_WAIT_FINISHED;

    static constexpr uint16_t kSavedStepRequest = 10153;
    static constexpr uint16_t kSavedStepReply = 10154;
    static constexpr uint16_t kSaveStepRequest = 10155;
    static constexpr uint16_t kSaveStepReply = 10156;
    static constexpr uint16_t kDemoFightRequest = 10184;
    static constexpr uint16_t kDemoFightReply = 10185;

    // Plays a demonstration fight from the body of 10185, read up to the battle record. The
    // battle subsystem installs it; without one the fight is not shown.
    using DemoFightPlayer = std::function<void(ZRN_MsgBuffer* record)>;

    ZRN_TutorialSystem();
    ~ZRN_TutorialSystem() override;

    // Reads the steps when there are none yet; true.
    bool load() override;
    void destroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // Asks the server for the saved step (10153).
    void onLoading() override;

    void reset();
    bool startTutorialById(uint16_t number);
    bool onNextStep();
    // An account without a role: the guide starts at step 1 in an empty scene of its own.
    bool onTutorialFirstEnter();
    // The game notice was closed on the first entry to the main scene.
    void onFirstEnterGameScene(engine::Scene* scene);
    // Puts the guide layer into the scene at local z-order 19, creating it when needed.
    void enterTutorialLayer(engine::Scene* scene);
    // Takes the layer off its scene, releases it and the registered nodes.
    void exitTutorialLayer();

    std::shared_ptr<ZRN_TutorialStep> getTutorialStep(uint16_t number) const;
    std::shared_ptr<ZRN_TutorialStep> getCurrentStep() const;
    size_t getStepCount() const { return m_mSteps.size(); }

    engine::Node* getNodeByTag(int tag) const;
    void pushNewNode(engine::Node* node, bool replace) override;
    void onNewNode(engine::Node* node);
    // While a ClickSpecial step waits for its click, its list index; otherwise -1.
    int getClickIndex() const;
    void cleanTutorialNodes();
    const engine::RefVector<engine::Node>& getTutorialNodes() const { return m_vTutorialNodes; }

    void click_Pause() override { m_bClickPaused = true; }
    void click_Resume() override { m_bClickPaused = false; }
    bool isClickPause() const override { return m_bClickPaused; }

    // 10155: u16 step number.
    void saveStep(uint16_t step);
    // 10184: u8 demonstration kind; the reply 10185 is registered first.
    void requestDemoFight(uint8_t demo);
    static void setDemoFightPlayer(DemoFightPlayer player);

    // --- hooks; each acts only in its own wait state ---
    void onBattleOver();
    void onClickEvent(int tag) override;
    void onChapterStarChanged(int stars);
    void onDungeonPassed(uint32_t dungeon);
    void onLevelUp();
    void onEnterFunction(int type);
    void onEnhanceSuccess();

    uint16_t getCurrentStepNumber() const { return m_nCurrentStep; }
    int getWaitState() const { return m_nWaitState; }
    ZRN_TutorialLayerMain* getTutorialLayer() const { return m_pTutorialLayer; }

private:
    // Starts one step and stores its wait state; -1 when there is no such step.
    int startOne(uint16_t number);
    // recv 10154: u16 last saved step.
    void recvSavedStep(ZRN_MsgBuffer* body);
    // recv 10185: u8 skipped, u16 n, and a battle record when n is not 0.
    void recvDemoFight(ZRN_MsgBuffer* body);
    // The Join step waited on, or null when the current step is not one.
    const ZRN_TutorialJoin* currentJoin() const;
    // The Click or ClickSpecial step waited on, or null.
    ZRN_TutorialClick* currentClick() const;
    // Runs onNextStep from an action on the current main scene (or the running scene).
    void nextStepOnScene();

    bool m_bClickPaused;
    int m_nWaitState;
    uint16_t m_nCurrentStep;
    ZRN_TutorialLayerMain* m_pTutorialLayer;
    engine::RefVector<engine::Node> m_vTutorialNodes;
    std::map<uint16_t, std::shared_ptr<ZRN_TutorialStep>> m_mSteps;
    bool m_bNodeSink;
    bool m_bClickSink;
};

#endif
