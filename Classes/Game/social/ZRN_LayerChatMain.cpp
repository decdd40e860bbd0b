/*
 * Runs a chat window whose open conversation is the pair m_nChannel and m_pSelectFriend. Selecting
 * a channel or friend saves the scroll offset under the old key, changes the pair, then lays out
 * the messages and reloads the partner table. A text to send passes the character and length check
 * and the dirty-word filter before the store gets it, and the input line is cleared only when the
 * reply reports success. onMsgDeliver turns replies and pushes into new layouts or shown texts,
 * while a one-second timer keeps the send button in step with the controller's pause.
 */
#include "social/ZRN_LayerChatMain.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "framework/functions/ZRN_GameController.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "social/NSChatText.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_ChatFriendDataSource.h"
#include "social/ZRN_ChatNodeBoard.h"
#include "social/ZRN_DirtyWordsManager.h"
#include "social/ZRN_FriendData.h"
#include "social/ZRN_FunctionChat.h"
#include "social/ZRN_NodeChatMessage.h"
#include "social/ZRN_NodeChatTime.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

namespace
{
constexpr uint16_t kTalkWorldReply = 12602;
constexpr uint16_t kTalkPush = 12603;
constexpr uint16_t kTalkPersonReply = 12611;
constexpr uint16_t kTeamViewReply = 10443;
constexpr uint16_t kFriendRename = 11749;
constexpr uint16_t kFriendAddReply = 11709;
constexpr const char* kCheckKey = "chat_check";

// Without a socket the time is 0; resetChatNodes then finds no positive gap for the newest record
// and puts no separator on it.
uint32_t serverTime()
{
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    return socket ? socket->getServerTime() : 0;
}

// The text of a code in a table whose first entry is code 1; empty beyond it.
template <size_t N>
std::string textOf(const char* const (&texts)[N], uint8_t code)
{
    // With six texts, code 6 gives texts[5], while 0 and 7 give an empty string.
    return code >= 1 && code <= N ? texts[code - 1] : std::string();
}

ZRN_ChatDataCenter* store()
{
    return ZRN_ChatDataCenter::getInstance();
}
} // namespace

ZRN_LayerChatMain::ZRN_LayerChatMain()
    : m_nChannel(kChatChannelWorld)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    for (int number : {kTalkWorldReply, kTalkPersonReply, kTalkPush, kTeamViewReply, kFriendRename, kFriendAddReply})
        msgRegister(number);
}

ZRN_LayerChatMain::~ZRN_LayerChatMain()
{
    // The table holds a plain pointer to the source. The source dies with this window, but the
    // table lives on while anyone else retains it.
    if (m_pFriendTable)
        m_pFriendTable->setDataSource(nullptr);
}

ZRN_LayerChatMain* ZRN_LayerChatMain::createFor(ZRN_Function* function)
{
    ZRN_LayerChatMain* window = new (std::nothrow) ZRN_LayerChatMain();
    if (!window)
        return nullptr;
    // init does not run when the binding fails. Until autorelease the window belongs to this
    // function alone, so a failure deletes it directly.
    if (!window->setFunctionInterface(function) || !window->init())
    {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool ZRN_LayerChatMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    if (std::strcmp(memberName, "SendButton") == 0)
        return assignMember(m_pSendButton, node, memberName, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEdit);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeChat);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFriend);
    return false;
}

engine::MenuHandler ZRN_LayerChatMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_LayerChatMain, onCloseClick);
    return nullptr;
}

engine::ControlHandler ZRN_LayerChatMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerChatMain, onCommitClicked);
    return nullptr;
}

void ZRN_LayerChatMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeFriend.get(), 1.f);
    NSGameHelper::adjustScrollNode(m_pNodeChat.get(), 1.f);
    if (m_pNodeChat)
    {
        m_pMessageView = engine::ScrollView::create(m_pNodeChat->getContentSize());
        m_pMessageView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pMessageView->setAnchorPoint(engine::Vec2::ZERO);
        m_pMessageView->setPosition(engine::Vec2::ZERO);
        m_pNodeChat->addChild(m_pMessageView.get());
    }
    // The source must exist before the table, which is created on it and asks it for cells in
    // reloadData.
    m_pFriendSource = std::make_unique<ZRN_ChatFriendDataSource>();
    m_pFriendSource->setFriendCallback([this](ZRN_FriendData* data) { RoleIconClicked(data); });
    m_pFriendSource->setChannelCallback([this](uint32_t channel) { ChannelClicked(channel); });
    if (m_pNodeFriend)
    {
        m_pFriendTable = engine::TableView::create(m_pFriendSource.get(), m_pNodeFriend->getContentSize());
        m_pFriendTable->setDirection(engine::ScrollView::Direction::Vertical);
        m_pFriendTable->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
        m_pFriendTable->setAnchorPoint(engine::Vec2::ZERO);
        m_pFriendTable->setPosition(engine::Vec2::ZERO);
        m_pNodeFriend->addChild(m_pFriendTable.get());
        m_pFriendTable->reloadData();
    }
    ZRN_ResultDetail detail;
    const bool allowed = ZRN_GameController::getInstance()->getChatRestrictDetail(detail);
    if (m_pMenuItem)
        m_pMenuItem->setVisible(!allowed);
    if (m_pNodeEdit)
    {
        m_pNodeEdit->setInputMode(engine::EditBox::InputMode::SingleLine);
        m_pNodeEdit->setMaxLength(NSChatText::kMaxInputCharacters);
        m_pNodeEdit->setTapHandler([this](engine::EditBox* box) { onEditClick(box); });
    }
    resetChatNodes(2);
    // The timer first fires after a second, so check is also called directly to give the button
    // its right state at once.
    schedule([this](float dt) { check(dt); }, 1.f, kCheckKey);
    check(0.f);
}

void ZRN_LayerChatMain::onEnter()
{
    ZRN_FunctionWindow::onEnter();
    // mapNewMsg is static, so its marks outlive the window. Friends are keyed by role id; key 0
    // stands apart from them and is cleared on entering.
    ZRN_ChatFriendDataSource::mapNewMsg[0] = false;
}

void ZRN_LayerChatMain::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_LayerChatMain::check(float dt)
{
    ZRN_FunctionWindow::check(dt);
    ZRN_FunctionChat* chat = ZRN_FunctionChat::getInstance();
    // The timer removes itself once the chat controller is gone or is no longer the one this
    // window was bound to.
    if (!chat || chat != m_pTargetFunction)
    {
        unschedule(kCheckKey);
        return;
    }
    // The button is updated before countDown, so its title shows the pause as it stood before that
    // step.
    chat->settleStep(serverTime());
    checkSwitchNode();
    chat->countDown();
}

void ZRN_LayerChatMain::checkSwitchNode()
{
    if (!m_pSendButton)
        return;
    ZRN_FunctionChat* chat = ZRN_FunctionChat::getInstance();
    const uint16_t flag = chat ? chat->getTimeFlag() : 0;
    if (m_nChannel == kChatChannelWorld && flag > 0)
    {
        // Only the Disabled title is changed, so the normal title returns by itself when the
        // button is enabled again. A flag of 12 reads "12秒".
        m_pSendButton->setTitleForState(std::to_string(flag) + "秒", engine::ControlState::Disabled);
        m_pSendButton->setEnabled(false);
    }
    else
        m_pSendButton->setEnabled(true);
}

void ZRN_LayerChatMain::onEditClick(engine::EditBox* box)
{
    if (m_nChannel == kChatChannelWorld)
    {
        ZRN_ResultDetail detail;
        if (!ZRN_GameController::getInstance()->getChatRestrictDetail(detail))
        {
            showMessage(detail.getText().c_str());
            return;
        }
    }
    box->openKeyboard();
}

void ZRN_LayerChatMain::onCommitClicked(engine::Ref*, engine::ControlEvent)
{
    // The gate is asked again because the line may have been filled in the private channel, where
    // onEditClick does not ask.
    if (m_nChannel == kChatChannelWorld)
    {
        ZRN_ResultDetail detail;
        if (!ZRN_GameController::getInstance()->getChatRestrictDetail(detail))
        {
            showMessage(detail.getText().c_str());
            return;
        }
    }
    std::string text = m_pNodeEdit ? m_pNodeEdit->getText() : "";
    switch (NSChatText::checkSend(text))
    {
    case NSChatText::Verdict::Illegal:
        showMessage("聊天信息包含非法字符");
        return;
    case NSChatText::Verdict::TooLong:
        showMessage("内容太长了");
        return;
    case NSChatText::Verdict::Legal:
        break;
    }
    ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->checkAndReplaceDirtyWords(text);
    // Tested after the filter, so a text that the filter left empty is caught as well.
    if (text.empty())
    {
        showMessage("大侠, 不能发送空信息哦！");
        return;
    }
    // The input line keeps its text here: onMsgDeliver clears it on reply code 1, so a refused
    // message can be edited and sent again.
    if (m_nChannel == kChatChannelPrivate && m_pSelectFriend)
        store()->sendtalk_person(m_pSelectFriend->getRoleID(), m_pSelectFriend->getRoleName(), text);
    else if (m_nChannel == kChatChannelWorld)
        store()->sendtalk_world(kChatChannelWorld, text);
}

void ZRN_LayerChatMain::ChatByUID(uint32_t roleId)
{
    if (m_pFriendSource)
        if (ZRN_FriendData* data = m_pFriendSource->getFriendDatabyUID(roleId))
            RoleIconClicked(data);
}

void ZRN_LayerChatMain::ChatByName(const std::string& name)
{
    if (m_pFriendSource)
        if (ZRN_FriendData* data = m_pFriendSource->getFriendDatabyName(name))
            RoleIconClicked(data);
}

void ZRN_LayerChatMain::ChannelClicked(uint32_t channel)
{
    ZRN_ChatFriendDataSource::mapNewMsg[0] = false;
    // This must come before the channel and friend change, because currentKey is built from both.
    // Leaving friend 70 for the world channel saves under 70, and resetChatNodes(1) then reads key
    // 0.
    SaveViewOffset();
    m_nChannel = channel;
    m_pSelectFriend = nullptr;
    checkSwitchNode();
    resetChatNodes(1);
    if (m_pFriendSource)
        m_pFriendSource->setSelectFriend(nullptr);
    reloadFriends();
}

// ChatByUID and ChatByName end here too, so a selection made by code saves the offset, clears the
// friend's mark and redraws just as a tap does.
void ZRN_LayerChatMain::RoleIconClicked(ZRN_FriendData* friendData)
{
    if (!friendData)
        return;
    // Kept alive while the list it came from may be refreshed below.
    engine::RefPtr<ZRN_FriendData> keep(friendData);
    ZRN_ChatFriendDataSource::mapNewMsg[friendData->getRoleID()] = false;
    SaveViewOffset();
    m_pSelectFriend = friendData;
    m_nChannel = kChatChannelPrivate;
    checkSwitchNode();
    resetChatNodes(1);
    if (m_pFriendSource)
        m_pFriendSource->setSelectFriend(friendData);
    reloadFriends();
}

void ZRN_LayerChatMain::MsgRoleIconClicked(const std::string& name, uint32_t roleId)
{
    if (ZRN_ChatNodeBoard* board = ZRN_ChatNodeBoard::create(name, roleId))
        pushDetailWindow(board);
}

uint32_t ZRN_LayerChatMain::currentKey() const
{
    // Saved offsets are keyed by role id, with 0 for the world channel, so no friend may have role
    // id 0.
    return m_nChannel == kChatChannelPrivate && m_pSelectFriend ? m_pSelectFriend->getRoleID() : 0;
}

void ZRN_LayerChatMain::SaveViewOffset()
{
    if (!m_pMessageView || !m_pMessageView->getContainer())
        return;
    // Content shorter than the view gets a computed offset in resetChatNodes, so there is nothing
    // to save; an offset stored earlier stays.
    if (m_pMessageView->getContainer()->getContentSize().height < m_pMessageView->getViewSize().height)
        return;
    m_mapOffsets[currentKey()] = m_pMessageView->getContentOffset().y;
}

float ZRN_LayerChatMain::getViewOffset(uint32_t key)
{
    // A key not seen before is inserted with 0, the offset that shows the newest message.
    return m_mapOffsets[key];
}

engine::RefVector<ZRN_ChatData> ZRN_LayerChatMain::shownRecords() const
{
    engine::RefVector<ZRN_ChatData> shown;
    ZRN_ChatDataCenter* chat = store();
    if (m_nChannel == kChatChannelWorld)
        shown = *chat->getChatListByType(kChatChannelWorld);
    else if (m_nChannel == kChatChannelPrivate && m_pSelectFriend)
    {
        // A record belongs to the conversation when the partner is either its sender or its
        // target, so both sides appear, in the store's order.
        const uint32_t partner = m_pSelectFriend->getRoleID();
        for (ZRN_ChatData* record : chat->getChatListByType(kChatChannelPrivate)->data())
            if (record->getRoleID() == partner || record->getTargetUID() == partner)
                shown.pushBack(record);
    }
    return shown;
}

// Bubbles are cached by record pointer, so a new layout reuses them instead of building them
// again. A failed creation is not cached and is tried again at the next layout.
ZRN_NodeChatMessage* ZRN_LayerChatMain::bubbleOf(ZRN_ChatData* record)
{
    for (ZRN_NodeChatMessage* bubble : m_vBubbles.data())
        if (bubble->getRecord() == record)
            return bubble;
    ZRN_NodeChatMessage* bubble = ZRN_NodeChatMessage::create(record);
    if (bubble)
        m_vBubbles.pushBack(bubble);
    return bubble;
}

void ZRN_LayerChatMain::resetChatNodes(int mode)
{
    if (!m_pMessageView)
        return;
    engine::Node* container = m_pMessageView->getContainer();
    const engine::RefVector<ZRN_ChatData> shown = shownRecords();
    // Read before the container is emptied and resized, since mode 2 starts from the old offset.
    const float remembered = m_pMessageView->getContentOffset().y;
    container->removeAllChildren();
    const uint64_t now = serverTime();
    float y = 0.f;
    // The time of the next newer record; the newest record is measured against the present.
    uint64_t reference = now;
    float firstStep = 0.f;
    const std::vector<ZRN_ChatData*>& records = shown.data();
    // Goes from newest to oldest because y grows upwards from the container's bottom. Bubbles 60
    // and 40 high stand at 65 and 110, and y ends at 110.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
    {
        ZRN_ChatData* record = *it;
        if (ZRN_NodeChatMessage* bubble = bubbleOf(record))
        {
            const engine::Size size = bubble->getNodeSize();
            container->addChild(bubble);
            bubble->setPosition(engine::Vec2(size.width / 2, y + size.height + kBubbleGap));
            y += size.height + kBubbleGap;
            bubble->setHeadCallback(
                [this](const std::string& name, uint32_t roleId) { MsgRoleIconClicked(name, roleId); });
            if (it == records.rbegin())
                firstStep = size.height + kBubbleGap;
        }
        // The casts keep the difference signed: a record later than the reference would otherwise
        // wrap to a huge gap. A gap of 179 gives no separator, 180 gives one, placed above the
        // record and showing that record's time.
        if (static_cast<int64_t>(reference) - static_cast<int64_t>(record->getTime()) > kSeparatorSeconds)
        {
            if (ZRN_NodeChatTime* separator = ZRN_NodeChatTime::create())
            {
                separator->setTime(record->getTime());
                const engine::Size size = separator->getNodeSize();
                container->addChild(separator);
                separator->setPosition(engine::Vec2(size.width / 2, y + size.height));
                y += size.height;
            }
        }
        reference = record->getTime();
    }
    const engine::Size view = m_pMessageView->getViewSize();
    m_pMessageView->setContentSize(engine::Size(view.width, y));
    float offset = remembered;
    // Short content is pushed to the top of the view in every mode: a view of 400 and content of
    // 110 give 290. In mode 2 an offset of 0 stays on the newest message, while a scrolled one
    // drops by the newest bubble's step: -120 with a bubble 60 high becomes -185.
    if (y < view.height)
        offset = view.height - y;
    else if (mode == 1)
        offset = getViewOffset(currentKey());
    else if (mode == 2)
        offset = remembered != 0.f ? remembered - firstStep : 0.f;
    else if (mode == 3)
        offset = 0.f;
    m_pMessageView->setContentOffset(engine::Vec2(0.f, offset), false);
}

void ZRN_LayerChatMain::reloadFriends()
{
    if (!m_pFriendTable)
        return;
    const engine::Vec2 offset = m_pFriendTable->getContentOffset();
    m_pFriendTable->reloadData();
    const float view = m_pFriendTable->getViewSize().height;
    const float content = m_pFriendTable->getContainer()->getContentSize().height;
    // The old offset is clamped to the new content: a view of 300 and content of 500 allow -200 to
    // 0, so -260 becomes -200. Content that fits keeps the position reloadData gave it.
    if (content > view)
        m_pFriendTable->setContentOffset(
            engine::Vec2(0.f, std::min(0.f, std::max(offset.y, view - content))), false);
}

void ZRN_LayerChatMain::refreshFriends()
{
    if (!m_pFriendSource)
        return;
    // Sorting follows the refresh so that newly added friends are put in order too, before the
    // table reads the list.
    m_pFriendSource->refresh();
    m_pFriendSource->sortList();
    reloadFriends();
}

std::string ZRN_LayerChatMain::worldReplyText(uint8_t code)
{
    // Code 1 is success and its text is empty, so the caller shows nothing; code 2 gives "元宝不足".
    static const char* const kTexts[] = {"", "元宝不足", "说话太快了", "内容太长了", "不满足聊天条件", "被GM禁言了"};
    return textOf(kTexts, code);
}

std::string ZRN_LayerChatMain::privateReplyText(uint8_t code)
{
    static const char* const kTexts[] = {"", "说话太快", "说话内容太长", "不是好友"};
    return textOf(kTexts, code);
}

std::string ZRN_LayerChatMain::friendAddReplyText(uint8_t code)
{
    // Not every text here is a refusal: code 5 says that the invitation was sent.
    static const char* const kTexts[] = {"", "已经是好友了", "未知原因", "好友已达上限", "已发送邀请",
                                         "已经达到申请加好友上限", "对方已达到被申请加好友上限"};
    return textOf(kTexts, code);
}

void ZRN_LayerChatMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Done for each delivered message, whatever its number or result code.
    removeLoading();
    switch (number)
    {
    case kTeamViewReply:
        ZRN_TeamLayerCompare::recv_team_view(*body, 1, this);
        break;
    case kFriendAddReply:
    {
        const uint8_t code = ZRN_MsgFieldReader(*body).u8();
        if (code == 1)
            refreshFriends();
        else if (!friendAddReplyText(code).empty())
            showMessage(friendAddReplyText(code).c_str());
        break;
    }
    case kFriendRename:
        reloadFriends();
        break;
    case kTalkWorldReply:
    {
        const uint8_t code = ZRN_MsgFieldReader(*body).u8();
        if (code == 1)
        {
            // The controller hears of the accepted message first, so checkSwitchNode already reads
            // the pause that follows from it instead of waiting for the next tick.
            if (ZRN_FunctionChat* chat = ZRN_FunctionChat::getInstance())
                chat->onWorldMessageAccepted(serverTime());
            checkSwitchNode();
            if (m_pNodeEdit)
                m_pNodeEdit->setText("");
            resetChatNodes(3);
        }
        else if (!worldReplyText(code).empty())
            showMessage(worldReplyText(code).c_str());
        break;
    }
    case kTalkPush:
    {
        // The store has read the record already; this reads the same entry for its channel
        // and sender.
        ZRN_MsgFieldReader reader(*body);
        const uint8_t channel = reader.u8();
        std::string name;
        std::string text;
        reader.into(name);
        reader.into(text);
        // The fields must be taken in message order; these nine bytes lie between the text and the
        // sender's id.
        reader.skip(1 + 8);
        const uint32_t sender = reader.u32();
        if (channel == kChatChannelPrivate)
        {
            refreshFriends();
            // When the sender's conversation is open, his message is on screen and needs no mark.
            // refreshFriends has already drawn the table, so the reload below is what shows the
            // cleared mark.
            if (m_nChannel == kChatChannelPrivate && m_pSelectFriend && m_pSelectFriend->getRoleID() == sender)
                ZRN_ChatFriendDataSource::mapNewMsg[sender] = false;
            reloadFriends();
            ZRN_ChatFriendDataSource::mapNewMsg[0] = true;
        }
        else if (channel == kChatChannelWorld)
        {
            reloadFriends();
            // World messages leave a mark only while another conversation is open.
            ZRN_ChatFriendDataSource::mapNewMsg[0] = m_nChannel != kChatChannelWorld;
        }
        resetChatNodes(2);
        break;
    }
    case kTalkPersonReply:
    {
        const uint8_t code = ZRN_MsgFieldReader(*body).u8();
        if (code == 1)
        {
            // A sent message can change which conversation is the latest but not who is in the
            // list, so sorting is enough and no refresh is made.
            if (m_pFriendSource)
                m_pFriendSource->sortList();
            reloadFriends();
            if (m_pNodeEdit)
                m_pNodeEdit->setText("");
            resetChatNodes(3);
        }
        else if (!privateReplyText(code).empty())
            showMessage(privateReplyText(code).c_str());
        break;
    }
    default:
        break;
    }
}
