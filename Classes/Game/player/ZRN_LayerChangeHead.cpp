/*
 * Shows the selectable heads in a scrolling grid and asks the server to switch to the one clicked.
 * The grid is built once from the ids given at creation; both kinds of icon end in sendHead, which
 * puts up the loading cover and sends the id. onMsgDeliver then shows an error text or redraws the
 * current head. The new head is not stored here: onResetWnd reads it from ZRN_RoleData, so the
 * picture changes only if that record already holds it.
 */
#include "player/ZRN_LayerChangeHead.h"

#include <utility>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"

namespace
{
constexpr int kLoadingSeconds = 15;
} // namespace

ZRN_LayerChangeHead::ZRN_LayerChangeHead(std::vector<uint32_t> partnerHeads) : m_vPartnerHeads(std::move(partnerHeads))
{
    m_szResPath = "res/role_layer_headportrait.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
    // Subscribes to the reply that onMsgDeliver waits for after sendHead.
    msgRegister(kHeadReply);
}

ZRN_LayerChangeHead::~ZRN_LayerChangeHead() = default;

ZRN_LayerChangeHead* ZRN_LayerChangeHead::create()
{
    // With no partner heads the grid holds just the default one.
    return create({});
}

ZRN_LayerChangeHead* ZRN_LayerChangeHead::create(const std::vector<uint32_t>& partnerHeads)
{
    return initialised(new ZRN_LayerChangeHead(partnerHeads));
}

bool ZRN_LayerChangeHead::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeListPic);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleCard);
    return false;
}

engine::ControlHandler ZRN_LayerChangeHead::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerChangeHead, onCloseClick);
    return nullptr;
}

int ZRN_LayerChangeHead::rowCount(size_t count)
{
    // Rounds up, so a part-filled row counts: 5 icons give (5 + 3) / 4 = 2 rows, 4 give 1 and 0
    // give 0.
    return static_cast<int>((count + kColumns - 1) / kColumns);
}

engine::Vec2 ZRN_LayerChangeHead::iconPosition(size_t m, float contentHeight)
{
    // Rows are counted from the top while y grows upwards, hence the subtraction. Icon 5 in
    // content 220 high is in column 1, row 1: x = 1.5 × 110 = 165, y = 220 - 165 = 55.
    return engine::Vec2((static_cast<float>(m % kColumns) + 0.5f) * kCellSize,
                        contentHeight - (static_cast<float>(m / kColumns) + 0.5f) * kCellSize);
}

void ZRN_LayerChangeHead::onFinishedInitialize()
{
    if (m_pNodeListPic)
    {
        const engine::Size view = m_pNodeListPic->getContentSize();
        // The extra one is the default head, so there is at least one row even when the partner
        // list is empty.
        const size_t count = m_vPartnerHeads.size() + 1;
        const bool male = ZRN_RoleData::getInstance()->getIsMale() != 0;
        const float height = static_cast<float>(rowCount(count)) * kCellSize;
        engine::Node* content = engine::Node::create();
        content->setContentSize(engine::Size(view.width, height));
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(engine::Vec2::ZERO);
        menu->setContentSize(content->getContentSize());
        // Lets a touch on the default head reach the scroll view too, so that a drag can begin
        // there; the partner icons get the same setting below.
        menu->setTouchesSwallows(false);
        content->addChild(menu);
        // The default head of the role's sex first, as a picture.
        engine::MenuItemImage* first = engine::MenuItemImage::create();
        first->setName("head_icon");
        first->setTag(0);
        engine::Sprite* picture = engine::Sprite::create();
        NSGameHelper::setRoleIcon(picture, male, 0, 0);
        first->setNormalImage(picture);
        first->setCallback([this](engine::Ref*) { sendHead(0); });
        first->setPosition(iconPosition(0, height));
        menu->addChild(first);
        // Then the collected partners' faces, each a partner icon whose click only asks for it.
        for (size_t m = 1; m < count; ++m)
        {
            // Grid place 0 belongs to the default head, so place m shows partner m - 1.
            const uint32_t head = m_vPartnerHeads[m - 1];
            ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create();
            // A failed icon leaves its place empty; the others keep theirs, since positions come
            // from m.
            if (!icon)
                continue;
            icon->setName("head_icon");
            icon->setTag(static_cast<int>(head));
            icon->setIconClicked(nullptr, nullptr);
            // The icon takes the id as 16 bits while the tag and the request use the wider value,
            // so ids have to fit in 16 bits for picture and request to agree.
            icon->setTid(static_cast<uint16_t>(head), 1, 0);
            icon->enableTip(false);
            icon->setTouchesSwall(false);
            // The id is captured by value because the loop variable is gone by the time of the
            // click.
            icon->setFreeCallBack([this, head](ZRN_PartnerNodeIcon*) { sendHead(head); });
            icon->setPosition(iconPosition(m, height));
            content->addChild(icon);
        }
        m_pScrollView = engine::ScrollView::create(view, content);
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pNodeListPic->addChild(m_pScrollView.get());
        // The top of the list first.
        m_pScrollView->setContentOffset(engine::Vec2(0, view.height - height));
    }
    // Outside the block above, so the current head is drawn even when the layout has no list node.
    onResetWnd();
}

void ZRN_LayerChangeHead::onResetWnd()
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    NSGameHelper::setRoleIcon(m_pRoleCard.get(), role->getIsMale() != 0, role->getHead(), role->getTitle());
}

void ZRN_LayerChangeHead::sendHead(uint32_t head)
{
    showLoading(kLoadingSeconds, nullptr);
    ZRN_OutgoingRequest request(kHeadRequest, kHeadReply);
    request.buffer().writeU32(head);
    request.send(false);
}

// Null stands for success; onMsgDeliver redraws the head on it and shows the text otherwise.
const char* ZRN_LayerChangeHead::replyText(int result)
{
    switch (result)
    {
    case 1:
        return nullptr;
    case 2:
        return "头像不存在";
    case 3:
        return "请选择4星以上角色头像";
    default:
        return "未知错误";
    }
}

void ZRN_LayerChangeHead::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    if (number != kHeadReply)
        return;
    // Starts at 0, which replyText treats as an unknown error, so a read that leaves it untouched
    // does not pass for success.
    uint8_t result = 0;
    body->readU8(result);
    if (const char* message = replyText(result))
        showMessage(message);
    else
        onResetWnd();
}

void ZRN_LayerChangeHead::onCloseClick(engine::Ref*, engine::ControlEvent)
{
    popWindow();
}
