#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/ZRN_BattleDelegate.h"

#include "base/RefVector.h"

namespace engine
{
class Node;
} // namespace engine

class ZRN_BattleAction;
class ZRN_BattleActor;
class ZRN_BattleData;
class ZRN_BattleInfo;
class ZRN_BattleLayerMain;
class ZRN_ResWindow;
class ZRN_ResultLayerProxy;
class ZRN_SkillAnimation;

// Plays a battle record step by step on the stage. Each step is shown and the next one is
// scheduled after the step's time from the timing tables; waves and combined skills wait
// for their own completion. Every wait is an action on the root node, so removing the scene
// cancels it. Main thread.
//
// One chain of continuations runs at a time: the stage never reports an empty slot while a
// step is shown, the battle completes and leaves once, and a skip stops the chain before it
// applies the remaining steps.
class ZRN_BattleLogic : public ZRN_BattleDelegate
{
public:
    static constexpr float kStartDelay = 0.8f;

    ZRN_BattleLogic();
    ~ZRN_BattleLogic() override;

    void onActionComplate(engine::Ref* sender) override;
    void onReadyComplate(engine::Ref* sender) override;
    // Refused: shows the info's text and returns false. Accepted: stops the playback, applies
    // the rest of the current wave at once and completes the battle 1.0 s later.
    bool skipBattle() override;
    // Back out of the battle scene (once): main music, pop the scene, tell the guide.
    void onLeaveClicked(engine::Ref* sender) override;
    virtual void replay();
    virtual void nextAction();
    virtual void onBattleComplate();
    // Builds the stage under a new root node.
    virtual bool initialize();

    // False for null. Retains the info and sets the stage up from it.
    bool setBattleInfo(ZRN_BattleInfo* info);
    // The mode's result filler; without one the battle leaves by itself when it ends.
    void setResultWinProxy(const std::shared_ptr<ZRN_ResultLayerProxy>& proxy) { m_pResultProxy = proxy; }
    const std::shared_ptr<ZRN_ResultLayerProxy>& getResultWinProxy() const { return m_pResultProxy; }
    // Loads the player's speed level and starts the record after `delay` seconds.
    void start(float delay);

    ZRN_BattleLayerMain* getBattleLayer() const { return m_pBattleLayer; }
    engine::Node* getRootNode() const { return m_pRootNode; }
    ZRN_BattleInfo* getBattleInfo() const { return m_pBattleInfo; }
    int getWave() const { return m_nWave; }
    int getStepIndex() const { return m_nStepIndex; }
    bool isStopped() const { return m_bStopped; }

    void onReplayClicked(ZRN_ResWindow* window);
    void onPlotComplate(engine::Ref* sender);
    void onRoundReady();
    void goNextAction();

    // The actors of a wave: 1 both sides' -6..6, 2 -16..-11, 3 -26..-21, else position 0.
    static void selectRound(const ZRN_BattleData* record, engine::RefVector<ZRN_BattleActor>& list, int wave);
    // The settings key of a role's speed level.
    static std::string speedKey(uint32_t roleId);

protected:
    // initialize() with a stage made by the caller (retained under the root).
    bool initializeWith(ZRN_BattleLayerMain* stage);
    // True the first time only: a battle is left once, whatever asks for it.
    bool beginLeaving();

private:
    void after(float seconds, const std::function<void()>& call);
    void startStep();
    void executeBufAction();
    void playAsPlot(ZRN_BattleAction* step);
    void playCombineSkill(ZRN_BattleAction* step);
    void onCombineSkillFinished(ZRN_SkillAnimation* animation);
    void start4NextRound(ZRN_BattleAction* step);
    void ready4NextRound();
    void battleOver();
    // The win or lose window over the stage, filled by the result filler; false when it
    // cannot be made.
    bool showResultWindow();
    // Seconds and kind of a step's timing action; 0 and 0 without an entry.
    static float stepTime(ZRN_BattleAction* step);
    static int stepKind(ZRN_BattleAction* step);

    int m_nWave = 1;
    int m_nStepIndex = 0;
    ZRN_BattleAction* m_pCombineAction = nullptr;
    ZRN_BattleAction* m_pWaveAction = nullptr;
    ZRN_BattleInfo* m_pBattleInfo = nullptr;
    bool m_bStopped = false;
    bool m_bComplated = false;
    bool m_bOver = false;
    bool m_bLeaving = false;
    ZRN_BattleLayerMain* m_pBattleLayer = nullptr;
    ZRN_BattleData* m_pBattleData = nullptr;
    engine::Node* m_pRootNode = nullptr;
    bool m_bBuffPending = false;
    std::shared_ptr<ZRN_ResultLayerProxy> m_pResultProxy;
};
