#ifndef ZRN_PLAYER_ZRN_TUTORIALLAYERMAIN_H
#define ZRN_PLAYER_ZRN_TUTORIALLAYERMAIN_H

#include "scene/Layer.h"

#include <functional>
#include <string>

namespace engine
{
class Scene;
}

// The guide's layer over the running scene: a background node, a dialogue node and a mask
// node, at local z-orders 0, 1 and 2. The steps draw on it.
class ZRN_TutorialLayerMain : public engine::Layer
{
public:
    static constexpr int kMaskPointerTag = 12;
    static constexpr float kBarrageFontSize = 30.f;
    // Makes the role-creation scene; installed by the role-creation window's subsystem.
    using SceneFactory = std::function<engine::Scene*()>;

    static ZRN_TutorialLayerMain* create();
    bool init() override;

    // A picture centred in the window, or no background for an empty path. True.
    bool setBackground(const std::string& picture);
    void addNode2Background(engine::Node* node);
    void cleanBackground();
    // Plays the story of that dungeon id; true (nothing to wait for) when there is none.
    bool playPlot(int plotId);
    void removePlot();
    // Highlights the target with the click mask. False.
    bool clickTutorial(engine::Node* target);
    void exitClickTutorial();
    // A caption faded in and out over three seconds, then the next step. False while it
    // shows; true for an empty text.
    bool setBarrage(const std::string& text);
    // Replaces the running scene by the role-creation scene, taking this layer along.
    void enterRoleCreate();
    void onTutorialOver(engine::Ref* sender);

    static void setRoleCreateScene(SceneFactory factory);

    engine::Node* getBackgroundNode() const { return m_pNodeBackground; }
    engine::Node* getDialogueNode() const { return m_pNodeDialogue; }
    engine::Node* getMaskNode() const { return m_pNodeMask; }

protected:
    ZRN_TutorialLayerMain();
    ~ZRN_TutorialLayerMain() override;

private:
    engine::Node* m_pNodeBackground;
    engine::Node* m_pNodeDialogue;
    engine::Node* m_pNodeMask;
};

#endif
