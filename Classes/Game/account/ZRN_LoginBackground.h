#ifndef ZRN_ACCOUNT_ZRN_LOGINBACKGROUND_H
#define ZRN_ACCOUNT_ZRN_LOGINBACKGROUND_H

#include "framework/windows/ZRN_ResWindow.h"

#include <cstddef>

namespace engine
{
class Label;
class ProgressTimer;
class Scene;
class ScrollView;
class Sprite;
} // namespace engine
class ZRN_UpdateResult;

// The start scene's window: the game starts here, and logout, account switch and a refused
// login come back here. It shows the versions, runs the update check with its progress, shows
// the service's notice and opens the login window.
//
// Layout "res/login_layer_background.ccbi":
//   m_pLabelVersion        label           client and resource version
//   m_pNodePublicNotice    node            the notice area (a scroll view takes its size)
//   m_pNodeUpdateCheck     node            shown while the check runs
//   m_pUpdateNode          node            the download progress, hidden until a download runs
//   m_pProgressBanner      sprite          becomes the progress bar
//   m_pLabelProgress       label           percentage of the current download
//   m_pLabelProgressTotle  label           downloads done of the run
//   a control button                       handler onNoticeClicked
class ZRN_LoginBackground : public ZRN_ResWindow
{
public:
    static constexpr int kWindowTag = 1;
    // The login window: a child of the start window.
    static constexpr int kLoginTag = 1;
    static constexpr int kLoginZOrder = 2;
    static constexpr int kNoticeZOrder = 3;

    ENGINE_CREATE_FUNC(ZRN_LoginBackground)
    // A new scene holding one start window with tag 1.
    static engine::Scene* scene();

    ZRN_LoginBackground();
    // Takes both callbacks back from the update system.
    ~ZRN_LoginBackground() override;

    void onEnter() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    virtual void onUpdateComplated(const ZRN_UpdateResult& result);

    // The version label: "<client version>.<resource version>".
    void resetVersion();
    // Runs the update check with this window's callbacks.
    void enterGame();
    // Downloads done of the run and the current download's bytes.
    void progressCallBack(size_t count, size_t done, float total, float now);
    // Shows the service's notice, when it sent one.
    void onNoticeClicked(engine::Ref* sender, engine::ControlEvent event);
    // Hides the update marks and shows the login window, making it the first time.
    void enterLogin();

    engine::ProgressTimer* getProgressBar() const { return m_pProgressBar.get(); }
    engine::ScrollView* getNoticeView() const { return m_pScrollView.get(); }

private:
    engine::RefPtr<engine::Label> m_pLabelVersion;
    engine::RefPtr<engine::Label> m_pLabelProgress;
    engine::RefPtr<engine::Sprite> m_pProgressBanner;
    engine::RefPtr<engine::Node> m_pUpdateNode;
    engine::RefPtr<engine::Label> m_pLabelProgressTotle;
    engine::RefPtr<engine::Node> m_pNodePublicNotice;
    engine::RefPtr<engine::Node> m_pNodeUpdateCheck;
    engine::RefPtr<engine::ProgressTimer> m_pProgressBar;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
};

#endif
