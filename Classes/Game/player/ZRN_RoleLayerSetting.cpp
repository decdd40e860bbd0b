#include "player/ZRN_RoleLayerSetting.h"

#include <algorithm>

#include "account/ZRN_RoleLayerBindGuest.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "account/ZRN_UnitySdk.h"
#include "platform/Settings.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleNodeSetting.h"
#include "player/ZRN_RoleSettingSwitch.h"
#include "player/ZRN_SystemAudio.h"
#include "scene/Director.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_FeedbackLayerMain.h"
#include "scene/Layer.h"
#include "scene/Scheduler.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

ZRN_RoleLayerSetting::ZRN_RoleLayerSetting()
{
    m_szResPath = "res/role_layer_setting.ccbi";
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_RoleLayerSetting::~ZRN_RoleLayerSetting() = default;

ZRN_RoleLayerSetting* ZRN_RoleLayerSetting::create()
{
    return initialised(new ZRN_RoleLayerSetting());
}

bool ZRN_RoleLayerSetting::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRoleName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelServerName);
    return false;
}

engine::MenuHandler ZRN_RoleLayerSetting::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_RoleLayerSetting, onCloseClicked);
    return nullptr;
}

void ZRN_RoleLayerSetting::setSettingStatus(ZRN_RoleNodeSetting* row, bool on)
{
    if (!row)
        return;
    row->setControlName(on ? "开启" : "关闭");
    row->setControlStatus(on ? ZRN_RoleNodeSetting::kStatusSelected : ZRN_RoleNodeSetting::kStatusNormal);
}

engine::Layer* ZRN_RoleLayerSetting::createSettingList()
{
    using Handler = void (ZRN_RoleLayerSetting::*)(ZRN_RoleNodeSetting*);
    struct Row
    {
        bool isSwitch;
        bool red;
        const char* name; // the row's node, by which a replayed walk finds it
        const char* description;
        const char* title;
        Handler handler;
    };
    std::vector<Row> table = {
        {true, false, "setting_music", "游戏音乐", nullptr, &ZRN_RoleLayerSetting::onMusicClicked},
        {true, false, "setting_sound", "游戏音效", nullptr, &ZRN_RoleLayerSetting::onSoundClicked},
        {false, true, "setting_logout", "注销登录", "注销", &ZRN_RoleLayerSetting::onLoginOutClicked},
    };
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    if (sdk->isAppStore() && sdk->getIsGuest())
        table.push_back({false, false, "setting_bind", "游客账号绑定", "绑定", &ZRN_RoleLayerSetting::onGuestAccountBind});
    table.push_back({false, false, "setting_feedback", "意见反馈", "反馈", &ZRN_RoleLayerSetting::onFeedbackClicked});
    table.push_back({false, false, "setting_clear_chat", "私人聊天记录", "清除", &ZRN_RoleLayerSetting::onClearMsgClicked});

    engine::Settings* settings = engine::Settings::getInstance();
    engine::Layer* list = engine::Layer::create();
    m_vRows.clear();
    for (const Row& entry : table)
    {
        ZRN_RoleNodeSetting* row = entry.isSwitch ? ZRN_RoleSettingSwitch::create() : ZRN_RoleNodeSetting::create();
        if (!row)
            continue;
        row->setName(entry.name);
        row->setDescription(entry.description);
        if (entry.title)
            row->setControlName(entry.title);
        if (entry.red)
            row->setIsRedButton(true);
        const Handler handler = entry.handler;
        row->setCallBack([this, handler](ZRN_RoleNodeSetting* clicked) { (this->*handler)(clicked); });
        if (handler == &ZRN_RoleLayerSetting::onMusicClicked)
            setSettingStatus(row, settings->getBoolForKey(ZRN_SystemAudio::kKeyMusic, false));
        else if (handler == &ZRN_RoleLayerSetting::onSoundClicked)
            setSettingStatus(row, settings->getBoolForKey(ZRN_SystemAudio::kKeySound, false));
        list->addChild(row);
        m_vRows.push_back(row);
    }

    const engine::Size standard = ZRN_RoleNodeSetting::getNodeSize();
    float height = 0;
    for (ZRN_RoleNodeSetting* row : m_vRows)
        height += row->getContentSize().height;
    list->setContentSize(engine::Size(standard.width, height));
    // Placed from the bottom up, so the first row of the table is at the top.
    float below = 0;
    for (auto it = m_vRows.rbegin(); it != m_vRows.rend(); ++it)
    {
        (*it)->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        (*it)->ignoreAnchorPointForPosition(false);
        (*it)->setPosition(engine::Vec2(standard.width / 2, standard.height / 2 + below));
        below += (*it)->getContentSize().height;
    }
    return list;
}

void ZRN_RoleLayerSetting::showList()
{
    if (!m_pNodeContainer)
        return;
    engine::Layer* list = createSettingList();
    const engine::Size view = m_pNodeContainer->getContentSize();
    if (!m_pScrollView)
    {
        m_pScrollView = engine::ScrollView::create(view, list);
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pNodeContainer->addChild(m_pScrollView.get());
    }
    else
    {
        m_pScrollView->setContainer(list);
    }
    m_pScrollView->setContentSize(list->getContentSize());
    m_pScrollView->setContentOffset(engine::Vec2(0, view.height - list->getContentSize().height));
}

void ZRN_RoleLayerSetting::onFinishedInitialize()
{
    if (m_pLabelRoleName)
        m_pLabelRoleName->setString(ZRN_RoleData::getInstance()->getRoleName());
    if (ZRN_ServerZoneDetail* zone = ZRN_ServerList::getInstance()->getSelectedServerZone())
        if (m_pLabelServerName)
            m_pLabelServerName->setString(zone->getServerName());
    showList();
}

void ZRN_RoleLayerSetting::onResetWnd()
{
    showList();
}

bool ZRN_RoleLayerSetting::toggleSetting(const char* key)
{
    engine::Settings* settings = engine::Settings::getInstance();
    const bool on = !settings->getBoolForKey(key, false);
    settings->setBoolForKey(key, on);
    return on;
}

void ZRN_RoleLayerSetting::onMusicClicked(ZRN_RoleNodeSetting* row)
{
    const bool on = toggleSetting(ZRN_SystemAudio::kKeyMusic);
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->enableMusic(on);
    setSettingStatus(row, on);
}

void ZRN_RoleLayerSetting::onSoundClicked(ZRN_RoleNodeSetting* row)
{
    const bool on = toggleSetting(ZRN_SystemAudio::kKeySound);
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->enableSound(on);
    setSettingStatus(row, on);
}

void ZRN_RoleLayerSetting::onLoginOutClicked(ZRN_RoleNodeSetting*)
{
    // Next frame: the logout tears down the scene this click runs in.
    engine::Director::getInstance()->getScheduler()->runOnMainThread(
        [] { ZRN_SdkManager::getSdkInstance()->onLoginOut(); });
}

void ZRN_RoleLayerSetting::onGuestAccountBind(ZRN_RoleNodeSetting*)
{
    if (ZRN_RoleLayerBindGuest* window = ZRN_RoleLayerBindGuest::create())
        pushWindow(window);
}

void ZRN_RoleLayerSetting::onFeedbackClicked(ZRN_RoleNodeSetting*)
{
    if (ZRN_FeedbackLayerMain* window = ZRN_FeedbackLayerMain::create())
        pushWindow(window);
}

void ZRN_RoleLayerSetting::onClearMsgClicked(ZRN_RoleNodeSetting*)
{
    ZRN_ChatDataCenter::getInstance()->clearChatCache();
    showMessage("已清除");
}

void ZRN_RoleLayerSetting::onCloseClicked(engine::Ref*)
{
    popWindow();
}
