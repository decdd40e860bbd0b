/*
 * Drives the login window: it shows the account, the chosen zone and the notice, and passes the
 * login click to the SDK object. Opening the server panel or the account centre hides
 * m_pNodeLogin, and popLoginLayer is the one way back to it. The account centre returns its result
 * through ready4Login, which stores the login data in the SDK object before the window is shown
 * again. A chosen zone arrives through setServerDetail, which also sets the address used by the
 * message client.
 */
#include "account/ZRN_LayerLogin.h"

#include "account/ZRN_AppStoreLoginData.h"
#include "account/ZRN_LayerAccountCenter.h"
#include "account/ZRN_LayerServerPanel.h"
#include "account/ZRN_NodeServerItem.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "account/ZRN_UnitySdk.h"
#include "account/ZRN_UpdateSystem.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/ZRN_RichText.h"

#include "ui/Label.h"

using namespace engine;

// m_registration makes this window the login delegate for as long as it lives. Unlike the account
// centre, it does not block touches outside itself.
ZRN_LayerLogin::ZRN_LayerLogin()
    : m_registration(this)
{
    m_szResPath = "res/login_layer_defult.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_LayerLogin* ZRN_LayerLogin::create()
{
    return initialised(new ZRN_LayerLogin());
}

bool ZRN_LayerLogin::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLogin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeServerList);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pServerNameText);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeServerState1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeServerState2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeServerState3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAccount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pAccountText);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePublicNotice);
    return false;
}

MenuHandler ZRN_LayerLogin::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerLogin, onLoginClicked);
    return nullptr;
}

ControlHandler ZRN_LayerLogin::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerLogin, onClickServerList);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerLogin, onClickInputAccount);
    return nullptr;
}

// The labels are prepared first, since setServerDetail writes to one of them. On an account switch
// the zone selected before is shown again; if there is none, setServerDetail ignores the null.
void ZRN_LayerLogin::onFinishedInitialize()
{
    if (m_pServerNameText)
        m_pServerNameText->disableEffect();
    if (m_pAccountText)
        m_pAccountText->disableEffect();
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    if (sdk->getSwitchAccount())
        setServerDetail(ZRN_ServerList::getInstance()->getSelectedServerZone());
    // Exactly one side is told that the window is ready: the callback if one is set, otherwise the
    // SDK object.
    if (getReadyCallback())
        getReadyCallback()(kReadyParameter);
    else
        sdk->onReady4Login();
    dirtyWindow();
}

// Can run repeatedly: the text node is made on the first run and found by its tag later, so only
// its text changes.
void ZRN_LayerLogin::onResetWnd()
{
    if (!m_pNodePublicNotice)
        return;
    // kNoticeTag has the same value as kAccountCenterTag, but it is looked up among the children
    // of the notice area, so the two do not clash.
    auto* notice = dynamic_cast<ZRN_RichText*>(m_pNodePublicNotice->getChildByTag(kNoticeTag));
    if (!notice)
    {
        notice = ZRN_RichText::create();
        notice->ignoreContentAdaptWithSize(false);
        notice->setContentSize(m_pNodePublicNotice->getContentSize());
        m_pNodePublicNotice->addChild(notice, 0, kNoticeTag);
    }
    notice->setRichText(noticeContent());
}

void ZRN_LayerLogin::showServerNode(bool show)
{
    if (m_pNodeServerList)
        m_pNodeServerList->setVisible(show);
}

void ZRN_LayerLogin::showAccountNode(bool show)
{
    if (m_pNodeAccount)
        m_pNodeAccount->setVisible(show);
}

// Null leaves the shown account as it is; an empty string clears it.
void ZRN_LayerLogin::setAccount(const char* account)
{
    if (account && m_pAccountText)
        m_pAccountText->setString(account);
}

// Shows the zone and also selects it: the selected ID, address and port change together, so the
// client never points at a zone other than the one shown. A null zone changes nothing. No
// connection is opened here.
void ZRN_LayerLogin::setServerDetail(const ZRN_ServerZoneDetail* zone)
{
    if (!zone)
        return;
    if (m_pServerNameText)
        m_pServerNameText->setString(zone->getServerName());
    ZRN_NodeServerItem::showServerState(zone->getStatus(), m_pNodeServerState1.get(), m_pNodeServerState2.get(),
                                        m_pNodeServerState3.get());
    ZRN_ServerList::getInstance()->setSelectedServerID(zone->getServerID());
    ZRN_ClientSocket::setServerIP(zone->getServerIp());
    ZRN_ClientSocket::setServerPort(zone->getServerPort());
}

// The tag must be the one given to pushWindow in onClickInputAccount, or the account centre would
// stay on top.
void ZRN_LayerLogin::onRegisterAccountSuccessed()
{
    popChildWindow(kAccountCenterTag);
    popLoginLayer();
}

void ZRN_LayerLogin::showLogin()
{
    popLoginLayer();
}

// Undoes the hiding done when a child window opens, then replays the default timeline. It does not
// close the child itself.
void ZRN_LayerLogin::popLoginLayer()
{
    if (m_pNodeLogin)
        m_pNodeLogin->setVisible(true);
    if (AnimationManager* timelines = getAnimationManager())
        timelines->runAnimationsForSequenceNamed("Default Timeline");
}

// Called by the account centre after a login or a password change. The login data is set before
// the account text and the login node appear, so a click on the login button finds it in place.
void ZRN_LayerLogin::ready4Login(const std::string& account, const std::string& credential, bool isGuest)
{
    const ZRN_AppStoreLoginData data(account, credential, isGuest);
    ZRN_SdkManager::getSdkInstance()->setLoginData(&data);
    setAccount(account.c_str());
    popLoginLayer();
}

void ZRN_LayerLogin::onLoginClicked(Ref*)
{
    ZRN_SdkManager::getSdkInstance()->goLogin();
}

// The login node is hidden only once the panel exists; with no zones, or if creation fails, the
// window stays usable.
void ZRN_LayerLogin::onClickServerList(Ref*, ControlEvent)
{
    if (ZRN_ServerList::getInstance()->getServerZoneCount() == 0)
    {
        showMessage("当前没有服务器列表");
        return;
    }
    ZRN_LayerServerPanel* panel = ZRN_LayerServerPanel::create(this);
    if (!panel)
        return;
    pushWindow(panel, 0, kServerPanelTag);
    if (m_pNodeLogin)
        m_pNodeLogin->setVisible(false);
}

void ZRN_LayerLogin::onClickInputAccount(Ref*, ControlEvent)
{
    ZRN_LayerAccountCenter* center = ZRN_LayerAccountCenter::create();
    if (!center)
        return;
    // Both callbacks hold this window by pointer, which works because the centre is pushed as its
    // child. They are set before the push, so every click in the centre finds them.
    center->setLoginCallBack([this](const std::string& account, const std::string& credential, bool isGuest) {
        ready4Login(account, credential, isGuest);
    });
    center->setExitCallBack([this] { popLoginLayer(); });
    if (m_pNodeLogin)
        m_pNodeLogin->setVisible(false);
    pushWindow(center, 0, kAccountCenterTag);
}

// Asked anew on each call, so a reset of the window picks up the current notice.
std::string ZRN_LayerLogin::noticeContent()
{
    return ZRN_UpdateSystem::getInstance()->getUpdateResult().getContent();
}

// Reads the state back from the nodes instead of storing it. The first visible mark wins: with
// only m_pNodeServerState2 visible, i is 1 and the result is 2.
int ZRN_LayerLogin::getShownServerState() const
{
    const Node* marks[] = {m_pNodeServerState1.get(), m_pNodeServerState2.get(), m_pNodeServerState3.get()};
    for (int i = 0; i < 3; ++i)
    {
        if (marks[i] && marks[i]->isVisible())
            return i + 1;
    }
    return 0;
}
