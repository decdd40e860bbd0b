/*
 * Builds the loading scene and starts the data centre from it: scene() makes the layer, the
 * constructor names its layout, doAssignCCBMember binds the layout's nodes by name, and
 * onFinishedInitialize hides two of them and queues the loading call.
 */
#include "framework/app/ZRN_LayerSceneLoading.h"

#include "actions/CallFunc.h"
#include "framework/app/ZRN_DataCenter.h"
#include "scene/Scene.h"
#include "ui/Label.h"

engine::Scene* ZRN_LayerSceneLoading::scene()
{
    engine::Scene* scene = engine::Scene::create();
    // If the layer can't be made the scene is still returned, but empty, and nothing here starts
    // the loading.
    if (ZRN_LayerSceneLoading* layer = create())
        scene->addChild(layer);
    return scene;
}

ZRN_LayerSceneLoading::ZRN_LayerSceneLoading()
{
    m_szResPath = "res/main_layer_loading.ccbi";
}

ZRN_LayerSceneLoading::~ZRN_LayerSceneLoading() = default;

bool ZRN_LayerSceneLoading::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLoadingText);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNotice);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeVersion);
    return false;
}

void ZRN_LayerSceneLoading::onFinishedInitialize()
{
    if (m_pNodeNotice)
        m_pNodeNotice->setVisible(false);
    if (m_pNodeVersion)
        m_pNodeVersion->setVisible(false);
    // An action waits until the layer runs, and dies with it.
    runAction(engine::CallFunc::create([] { ZRN_Singleton<ZRN_DataCenter>::getInstance()->onLoading(); }));
}
