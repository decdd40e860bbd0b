#ifndef ZRN_FRAMEWORK_ZRN_LAYERSCENELOADING_H
#define ZRN_FRAMEWORK_ZRN_LAYERSCENELOADING_H

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class Label;
class Scene;
}

// The loading scene's only layer, shown while the player's state is loaded after the
// account login. On the frame after it is on screen it starts the data centre's loading.
//
// Layout "res/main_layer_loading.ccbi":
//   m_pLoadingText   label   the loading text
//   m_pNodeNotice    node    hidden
//   m_pNodeVersion   node    hidden
class ZRN_LayerSceneLoading : public ZRN_MsgWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_LayerSceneLoading)
    // A new scene holding a new loading layer.
    static engine::Scene* scene();

    ZRN_LayerSceneLoading();
    ~ZRN_LayerSceneLoading() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Hides the notice and version nodes and lets the layer call ZRN_DataCenter::onLoading()
    // on its first running frame.
    void onFinishedInitialize() override;
    void onResetWnd() override {}
    void onMsgDeliver(int, ZRN_MsgBuffer*) override {}
    void setShowText(const char*) {}

    engine::Label* getLoadingText() const { return m_pLoadingText.get(); }
    engine::Node* getNodeNotice() const { return m_pNodeNotice.get(); }
    engine::Node* getNodeVersion() const { return m_pNodeVersion.get(); }

private:
    engine::RefPtr<engine::Label> m_pLoadingText;
    engine::RefPtr<engine::Node> m_pNodeNotice;
    engine::RefPtr<engine::Node> m_pNodeVersion;
};

#endif
