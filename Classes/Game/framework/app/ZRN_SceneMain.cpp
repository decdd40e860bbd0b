/*
 * Builds the main scene from ten window layers and sends windows, pop-ups and the battle to the
 * right one. scene() constructs the layers, init stacks them and onInitialized fills the menu and
 * system-message layers. onEnter then works off what is waiting: the pending function, the notice
 * mark and the pop-up queue. The constructor registers the scene as the current instance and as
 * the function window host, and the destructor withdraws both, so callers without a scene pointer
 * can reach it through getCurrentInstance.
 */
#include "framework/app/ZRN_SceneMain.h"

#include <string>

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/app/ZRN_MainSceneMsgQueue.h"
#include "player/ZRN_LayerMainMenu.h"
#include "player/ZRN_SystemAudio.h"
#include "social/ZRN_LayerSystemMsg.h"
#include "social/ZRN_NoticeData.h"
#include "social/ZRN_NoticeMain.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"

ZRN_SceneMain* ZRN_SceneMain::m_pCurrentInstance = nullptr;

namespace
{
// The battle playback loads these sheets; every entry of the main scene frees them again.
const char* const kSkillEffectSheets[] = {
    "vq_skill/bian", "vq_skill/buff", "vq_skill/com_ceng", "vq_skill/com_hb",
    "vq_skill/com_huang", "vq_skill/com_lan", "vq_skill/com_lv", "vq_skill/com_stone",
    "vq_skill/pelmora", "vq_skill/heidao", "vq_skill/heti", "vq_skill/huolongjuan",
    "vq_skill/jian", "vq_skill/jiaxue", "vq_skill/kuaijian", "vq_skill/one",
    "vq_skill/qishou", "vq_skill/quality", "vq_skill/quan", "vq_skill/shouji",
    "vq_skill/shuizhu", "vq_skill/xiao", "vq_skill/yunshi", "vq_skill/zhongjian",
};
} // namespace

ZRN_SceneMain* ZRN_SceneMain::scene(int functionType)
{
    auto* scene = new ZRN_SceneMain(functionType);
    if (!scene->init())
    {
        // The reference from new is still held here, so a failed scene is released by hand; its
        // destructor then takes back the registrations made in the constructor.
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

ZRN_SceneMain::ZRN_SceneMain(int functionType)
    : m_pFunctionLayer(ZRN_Window::create())
    , m_pMainMenuLayer(ZRN_Window::create())
    , m_pChatLayer(ZRN_Window::create())
    , m_pSystemMsgLayer(ZRN_Window::create())
    , m_pMsgLayer(ZRN_Window::create())
    , m_pRoleHeaderLayer(ZRN_Window::create())
    , m_pDetailLayer(ZRN_Window::create())
    , m_pTutorialLayer(ZRN_Window::create())
    , m_pAchievementLayer(ZRN_Window::create())
    , m_pBattleLayer(ZRN_Window::create())
    , m_nPendingFunctionType(functionType)
    , m_bShowNotice(false)
{
    // Registered before init runs, so windows built in onInitialized can already find the scene.
    m_pCurrentInstance = this;
    ZRN_FunctionWindowHost::install(this);
}

ZRN_SceneMain::~ZRN_SceneMain()
{
    // A newer main scene may already be the current one (a deferred replace): keep it.
    if (m_pCurrentInstance == this)
        m_pCurrentInstance = nullptr;
    ZRN_FunctionWindowHost::uninstall(this);
}

bool ZRN_SceneMain::init()
{
    m_bShowNotice = false;
    if (!engine::Scene::init())
        return false;
    addChild(m_pFunctionLayer.get(), kZFunction);
    addChild(m_pMainMenuLayer.get(), kZMainMenu);
    addChild(m_pSystemMsgLayer.get(), kZSystemMsg);
    addChild(m_pRoleHeaderLayer.get(), kZRoleHeader);
    addChild(m_pDetailLayer.get(), kZDetail);
    addChild(m_pMsgLayer.get(), kZMsg);
    addChild(m_pChatLayer.get(), kZChat);
    addChild(m_pTutorialLayer.get(), kZTutorial);
    addChild(m_pAchievementLayer.get(), kZAchievement);
    addChild(m_pBattleLayer.get(), kZBattle);
    onInitialized();
    return true;
}

void ZRN_SceneMain::onInitialized()
{
    // Emptying first keeps a repeated call from stacking a second menu on the first.
    m_pMainMenuLayer->removeAllSubWindow();
    m_pMainMenuLayer->pushWindow(ZRN_LayerMainMenu::create());
    m_pSystemMsgLayer->pushWindow(ZRN_LayerSystemMsg::create());
}

void ZRN_SceneMain::onEnter()
{
    engine::Scene::onEnter();
    if (m_nPendingFunctionType != kNoPendingFunction)
    {
        // Once, on the first entry; a scene popped off this one finds it already done.
        const int type = m_nPendingFunctionType;
        // Cleared before the function is entered, so a type set through setPendingFunctionType
        // during that call survives for the next entry.
        m_nPendingFunctionType = kNoPendingFunction;
        ZRN_FunctionManager::getInstance()->enterFunction(type, this, nullptr, nullptr, true);
    }
    if (m_bShowNotice)
    {
        m_bShowNotice = false;
        pushDetailWindow(ZRN_NoticeData::getInstance()->createMainWindow());
    }
    // The queue looks up the running scene itself; if that is not a main scene at this moment, the
    // pop-up stays queued for a later entry.
    ZRN_MainSceneMsgQueue::getInstance()->onEnterScene();
    releaseSkillEffectSheets();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playMusic(ZRN_SystemAudio::kMusicHome, true);
}

void ZRN_SceneMain::releaseSkillEffectSheets()
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const char* sheet : kSkillEffectSheets)
    {
        const std::string name(sheet);
        // Each name gives a pair: "vq_skill/bian" becomes "vq_skill/bian.plist" for the frames and
        // "vq_skill/bian.pvr.ccz" for the texture. The frames go first because they refer to the
        // texture.
        frames->removeSpriteFramesFromFile(name + ".plist");
        textures->removeTextureForKey(name + ".pvr.ccz");
    }
}

bool ZRN_SceneMain::replaceFunctionWindow(ZRN_Window* window)
{
    if (!window)
        return false;
    // Held across the emptying, in case the window is already in the layer.
    const engine::RefPtr<ZRN_Window> keep(window);
    m_pFunctionLayer->removeAllSubWindow();
    m_pFunctionLayer->pushWindow(window);
    // This reference keeps the window alive until the next replacement, even if the layer drops it
    // earlier.
    m_pCurrentFunctionWindow = window;
    return true;
}

bool ZRN_SceneMain::pushFunctionWindow(ZRN_Window* window)
{
    if (!window)
        return false;
    // The current function window is left as it is, so pushOverFunctionWindow still targets the
    // one set by the last replaceFunctionWindow.
    m_pFunctionLayer->pushWindow(window);
    return true;
}

bool ZRN_SceneMain::pushOverFunctionWindow(const std::function<ZRN_Window*()>& make)
{
    ZRN_SceneMain* scene = getCurrentInstance();
    // Looked up before make runs, so no window is built when there is nowhere to show it.
    ZRN_Window* below = scene ? scene->getCurrentFunctionWindow() : nullptr;
    if (!below)
        return false;
    ZRN_Window* window = make();
    if (!window)
        return false;
    below->pushWindow(window);
    return true;
}

void ZRN_SceneMain::pushDetailWindow(ZRN_Window* window)
{
    m_pDetailLayer->pushWindow(window);
}

void ZRN_SceneMain::cleanDetailWnd()
{
    m_pDetailLayer->removeAllSubWindow();
}

void ZRN_SceneMain::pushAchievement(ZRN_Window* window)
{
    m_pAchievementLayer->pushWindow(window);
}

void ZRN_SceneMain::pushTutorial(ZRN_Window* window)
{
    m_pTutorialLayer->pushWindow(window);
}

void ZRN_SceneMain::popTutorial(int tag)
{
    m_pTutorialLayer->popChildWindow(tag);
}

void ZRN_SceneMain::pushMsg(engine::Node* node)
{
    // Shows the node at once in the layer that ZRN_MainSceneMsgQueue also fills, without waiting
    // in that queue.
    if (node)
        m_pMsgLayer->addChild(node);
}

void ZRN_SceneMain::pushChatNode(engine::Node* node)
{
    if (node)
        m_pChatLayer->addChild(node);
}

void ZRN_SceneMain::setBattleLayer(ZRN_Window* layer)
{
    // When the layer passed in is the battle already shown, emptying could drop its last reference
    // before the push.
    const engine::RefPtr<ZRN_Window> keep(layer);
    m_pBattleLayer->removeAllSubWindow();
    m_pBattleLayer->pushWindow(layer);
}

bool ZRN_SceneMain::setRoleHeaderVisble(bool visible)
{
    if (m_pRoleHeaderLayer->isVisible() == visible)
        return false;
    m_pRoleHeaderLayer->setVisible(visible);
    return true;
}

void ZRN_SceneMain::setChildrenVisableBelowZoder(int z, bool visible)
{
    for (engine::Node* child : getChildren())
    {
        // The comparison is strict: z 5 reaches the function, menu, chat, system-message and
        // message layers (1 to 4) but not the role header at 5. Earlier visibility is not
        // remembered, so a call with z 7 and true also shows a role header hidden through
        // setRoleHeaderVisble.
        if (child->getLocalZOrder() < z)
            child->setVisible(visible);
    }
}

void ZRN_SceneMain::showGameNotice()
{
    m_bShowNotice = true;
}

void ZRN_SceneMain::pushNoticeMsg() {}
