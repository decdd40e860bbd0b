/*
 * Takes the player from program start to the login window by way of the update check. When the
 * layout is bound, enterGame is scheduled; it registers two callbacks with the update system and
 * starts the check. Progress reports drive the labels and the bar, and the final result decides
 * between going on to the login and asking whether to retry. The callbacks capture this window
 * while the update system is a shared instance, so the destructor has to withdraw them.
 */
#include "account/ZRN_LoginBackground.h"

#include "account/ZRN_LayerLogin.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "account/ZRN_UpdateResult.h"
#include "account/ZRN_UpdateSystem.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ConmanLayerDetail.h"
#include "framework/windows/ZRN_RichText.h"
#include "framework/windows/ZRN_ScrollContent.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_SystemAudio.h"

#include "actions/CallFunc.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "ui/ScrollView.h"

#include <cstdlib>
#include <string>

engine::Scene* ZRN_LoginBackground::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (ZRN_LoginBackground* window = create())
        scene->addChild(window, 0, kWindowTag);
    return scene;
}

ZRN_LoginBackground::ZRN_LoginBackground()
{
    m_szResPath = "res/login_layer_background.ccbi";
}

ZRN_LoginBackground::~ZRN_LoginBackground()
{
    // Asks hasInstance first, so that tearing down the window does not bring an update system into
    // being just to clear its callbacks.
    if (ZRN_UpdateSystem::hasInstance())
    {
        ZRN_UpdateSystem::getInstance()->setUpdateComplateCallBack(nullptr);
        ZRN_UpdateSystem::getInstance()->setProgressCallBack(nullptr);
    }
}

void ZRN_LoginBackground::onEnter()
{
    ZRN_ResWindow::onEnter();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playMusic(ZRN_SystemAudio::kMusicHome, true);
}

void ZRN_LoginBackground::onFinishedInitialize()
{
    m_pScrollView = ZRN_ScrollContent::attachTo(m_pNodePublicNotice.get());
    m_pProgressBar = NSGameHelper::makeProgressBar(m_pProgressBanner.get());
    if (m_pUpdateNode)
        m_pUpdateNode->setVisible(false);
    resetVersion();
    // In a following frame: the scene is running by then.
    runAction(engine::CallFunc::create([this] { enterGame(); }));
}

bool ZRN_LoginBackground::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelVersion);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pProgressBanner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pUpdateNode);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProgressTotle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePublicNotice);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeUpdateCheck);
    return false;
}

engine::ControlHandler ZRN_LoginBackground::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LoginBackground, onNoticeClicked);
    return nullptr;
}

void ZRN_LoginBackground::resetVersion()
{
    if (!m_pLabelVersion)
        return;
    // Client version "1.2" and resource version "34" give "1.2.34". A finished update changes the
    // second part, so onUpdateComplated calls this again.
    const std::string client = ZRN_SdkManager::getSdkInstance()->getVersion();
    m_pLabelVersion->setString(client + "." + ZRN_UpdateSystem::getInstance()->getResourceVersion());
}

void ZRN_LoginBackground::enterGame()
{
    ZRN_UpdateSystem* updates = ZRN_UpdateSystem::getInstance();
    // Both callbacks are in place before checkUpdate, so a result delivered during that call is
    // not lost.
    updates->setUpdateComplateCallBack([this](const ZRN_UpdateResult& result) { onUpdateComplated(result); });
    updates->setProgressCallBack(
        [this](size_t count, size_t done, float total, float now) { progressCallBack(count, done, total, now); });
    if (m_pNodeUpdateCheck)
        m_pNodeUpdateCheck->setVisible(true);
    updates->checkUpdate();
}

void ZRN_LoginBackground::progressCallBack(size_t count, size_t done, float total, float now)
{
    // Made visible by the first report rather than by the start of the check, so a run without a
    // download does not show an empty bar.
    if (m_pUpdateNode)
        m_pUpdateNode->setVisible(true);
    if (m_pLabelProgressTotle)
        m_pLabelProgressTotle->setString(std::to_string(done) + "/" + std::to_string(count));
    // Nothing is known of a download whose size is not known yet.
    const float percent = total > 0.f ? now * 100.f / total : 0.f;
    // 512 of 2048 bytes give 25.0%, and 1 of 3 gives 33.3%. The bar gets the unrounded value.
    if (m_pLabelProgress)
        m_pLabelProgress->setString(formatString("%.1f%%", percent));
    if (m_pProgressBar)
        m_pProgressBar->setPercentage(percent);
}

void ZRN_LoginBackground::onUpdateComplated(const ZRN_UpdateResult& result)
{
    switch (result.getCode())
    {
    case ZRN_UpdateResult::kDone:
        resetVersion();
        // The notice is opened before the login but has z-order 3 against the login's 2, so it
        // still lies on top.
        onNoticeClicked(nullptr, engine::ControlEvent::TouchUpInside);
        enterLogin();
        break;
    case ZRN_UpdateResult::kNothing:
        enterLogin();
        break;
    // A failed check does not lock the player out: the message is shown and the login opens with
    // the resources at hand.
    case ZRN_UpdateResult::kNoAnswer:
        showMessage("网络错误,版本检查失败");
        enterLogin();
        break;
    case ZRN_UpdateResult::kFailed:
        // Quitting uses _Exit, which ends the process without running destructors or exit
        // handlers. On a retry that starts, the window waits for the callbacks registered in
        // enterGame; if retry returns false there is nothing to wait for and the login opens.
        showMessage(
            "更新错误", "更新期间出现错误,是否重试", "退出", "重试", [](ZRN_LayerDialogMessage*) { std::_Exit(0); },
            [this](ZRN_LayerDialogMessage*) {
                if (!ZRN_UpdateSystem::getInstance()->retry())
                    enterLogin();
            });
        break;
    default:
        break;
    }
}

void ZRN_LoginBackground::onNoticeClicked(engine::Ref*, engine::ControlEvent)
{
    const std::string& content = ZRN_UpdateSystem::getInstance()->getUpdateResult().getContent();
    if (content.empty())
        return;
    ZRN_ConmanLayerDetail* detail = ZRN_ConmanLayerDetail::create();
    if (!detail)
        return;
    detail->setTitle("公告");
    detail->setOkayTitle("我知道了");
    ZRN_RichText* text = ZRN_RichText::create();
    // Turned off before the size is set, so the text is laid out to the panel's width instead of
    // growing with its content.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(detail->getPanelContentSize());
    // Has to come before getRealSize below, which measures the laid-out text: a panel 400 high and
    // a text 1000 high give an offset of -600.
    text->setRichText(content);
    detail->setDetailNode(text);
    // From the top of the text, however long it is.
    detail->setConetentOffset(
        engine::Vec2(0.f, detail->getPanelContentSize().height - text->getRealSize().height));
    pushWindow(detail, kNoticeZOrder, engine::Node::INVALID_TAG);
}

void ZRN_LoginBackground::enterLogin()
{
    if (m_pUpdateNode)
        m_pUpdateNode->setVisible(false);
    if (m_pNodeUpdateCheck)
        m_pNodeUpdateCheck->setVisible(false);
    // A login window opened earlier is only made visible again, so repeated calls do not stack a
    // second one on it.
    if (engine::Node* login = getChildByTag(kLoginTag))
    {
        login->setVisible(true);
        return;
    }
    if (ZRN_LayerLogin* login = ZRN_LayerLogin::create())
        pushWindow(login, kLoginZOrder, kLoginTag);
}
