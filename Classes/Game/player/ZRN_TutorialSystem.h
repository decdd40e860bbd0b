#ifndef ZRN_PLAYER_ZRN_TUTORIALSYSTEM_H
#define ZRN_PLAYER_ZRN_TUTORIALSYSTEM_H

#include <cstdint>

namespace engine
{
class Scene;
}
class ZRN_TutorialLayerMain;

// The guide that leads a new player through its steps. Reached through
// ZRN_Singleton<ZRN_TutorialSystem>; destroyed with the player's stores. Main thread only.
class ZRN_TutorialSystem
{
public:
    // Idle until the game scene is entered.
    static constexpr int kWaitGameScene = 10;
    // No further step: the guide is over.
    static constexpr int kFinished = 16;

    ZRN_TutorialSystem();
    ~ZRN_TutorialSystem();

    void reset();
    // An account without a role: the guide starts at step 1 in an empty scene of its own.
    bool onTutorialFirstEnter();
    // Puts the guide layer into the scene at local z-order 19, creating it when needed.
    void enterTutorialLayer(engine::Scene* scene);
    void exitTutorialLayer();
    bool startTutorialById(uint16_t number);
    // The loading burst after login. The saved step (10153/10154) is asked for once the guide
    // has its step table; until then there is nothing to resume.
    void onLoading() {}
    // The player's level changed. Only a step that waits for a level acts on it, and without a
    // step table no step waits.
    void onLevelUp() {}

    uint16_t getCurrentStepNumber() const { return m_nCurrentStep; }
    int getWaitState() const { return m_nWaitState; }
    ZRN_TutorialLayerMain* getTutorialLayer() const { return m_pTutorialLayer; }

private:
    int m_nWaitState;
    uint16_t m_nCurrentStep;
    ZRN_TutorialLayerMain* m_pTutorialLayer;
};

#endif
