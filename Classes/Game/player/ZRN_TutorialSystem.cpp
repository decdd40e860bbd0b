#include "player/ZRN_TutorialSystem.h"

#include "player/ZRN_TutorialLayerMain.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace
{
constexpr int kTutorialLayerZ = 19;
}

ZRN_TutorialSystem::ZRN_TutorialSystem()
    : m_nWaitState(kWaitGameScene)
    , m_nCurrentStep(1)
    , m_pTutorialLayer(nullptr)
{
}

ZRN_TutorialSystem::~ZRN_TutorialSystem()
{
    exitTutorialLayer();
}

void ZRN_TutorialSystem::reset()
{
    m_nCurrentStep = 1;
}

bool ZRN_TutorialSystem::onTutorialFirstEnter()
{
    reset();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    enterTutorialLayer(scene);
    startTutorialById(m_nCurrentStep);
    return true;
}

void ZRN_TutorialSystem::enterTutorialLayer(engine::Scene* scene)
{
    if (m_pTutorialLayer != nullptr)
    {
        m_pTutorialLayer->retain();
        m_pTutorialLayer->removeFromParentAndCleanup(false);
        scene->addChild(m_pTutorialLayer, kTutorialLayerZ);
        m_pTutorialLayer->release();
        return;
    }
    m_pTutorialLayer = ZRN_TutorialLayerMain::create();
    scene->addChild(m_pTutorialLayer, kTutorialLayerZ);
    m_pTutorialLayer->retain();
}

void ZRN_TutorialSystem::exitTutorialLayer()
{
    if (m_pTutorialLayer == nullptr)
        return;
    if (m_pTutorialLayer->getParent() != nullptr)
        m_pTutorialLayer->removeFromParent();
    m_pTutorialLayer->release();
    m_pTutorialLayer = nullptr;
}

bool ZRN_TutorialSystem::startTutorialById(uint16_t)
{
    // No step table is loaded: a number without a step ends the guide.
    m_nWaitState = kFinished;
    return false;
}
