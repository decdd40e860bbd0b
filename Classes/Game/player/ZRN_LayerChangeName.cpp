/*
 * Checks a typed name, sends it to the server and stores it in the role record once the server
 * accepts it. onConfirmClicked lets refusal test the text locally and then keeps a copy of what it
 * sent, because onMsgDeliver reads just a result byte from the reply and takes the name from that
 * copy. The number of rename cards is shown but not checked before sending. Closing by the break
 * button or by the edit box's return sends nothing.
 */
#include "player/ZRN_LayerChangeName.h"

#include "account/ZRN_RoleCreateLayerMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "items/ZRN_ItemDataCenter.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_DirtyWordsManager.h"
#include "ui/EditBox.h"
#include "ui/Label.h"

// Set on every send, before the answer is known, so it may hold a name the server refused; read it
// only together with a success reply.
std::string ZRN_LayerChangeName::ms_unusedName;

namespace
{
constexpr int kLoadingSeconds = 15;
// The item kind of the bag the rename cards are counted in.
constexpr uint8_t kItemType = 19;
// U+2006 SIX-PER-EM SPACE in UTF-8.
const std::string kSixPerEmSpace = "\xE2\x80\x86";
} // namespace

ZRN_LayerChangeName::ZRN_LayerChangeName()
{
    m_szResPath = "res/changename_layer.ccbi";
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(kRenameReply);
}

ZRN_LayerChangeName::~ZRN_LayerChangeName() = default;

ZRN_LayerChangeName* ZRN_LayerChangeName::create()
{
    return initialised(new ZRN_LayerChangeName());
}

bool ZRN_LayerChangeName::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFItemNum);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditBox);
    return false;
}

engine::MenuHandler ZRN_LayerChangeName::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_LayerChangeName, onBreakClicked);
    return nullptr;
}

engine::ControlHandler ZRN_LayerChangeName::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerChangeName, onConfirmClicked);
    return nullptr;
}

void ZRN_LayerChangeName::onFinishedInitialize()
{
    if (m_pTTFItemNum)
        m_pTTFItemNum->setString(std::to_string(renameCards()));
    if (m_pEditBox)
    {
        m_pEditBox->setInputMode(engine::EditBox::InputMode::SingleLine);
        m_pEditBox->setMaxLength(kMaxNameBytes);
        m_pEditBox->setDelegate(this);
    }
}

std::string ZRN_LayerChangeName::withoutSixPerEmSpaces(const std::string& text)
{
    std::string out = text;
    // Each search resumes at the place just erased, because the following bytes have moved down to
    // it. With two such spaces after "A", both are found at position 1, three bytes being removed
    // each time.
    for (size_t at = out.find(kSixPerEmSpace); at != std::string::npos; at = out.find(kSixPerEmSpace, at))
        out.erase(at, kSixPerEmSpace.size());
    return out;
}

uint32_t ZRN_LayerChangeName::renameCards()
{
    const uint16_t card = ZRN_DataConfigure::getInstance()->getItemChangeNameID();
    return ZRN_ItemDataCenter::getInstance()->getItemCountByTid(kItemType, card);
}

void ZRN_LayerChangeName::editBoxEditingDidEnd(engine::EditBox* box)
{
    // Written back into the box, so onConfirmClicked later reads the text already stripped.
    if (box)
        box->setText(withoutSixPerEmSpaces(box->getText()).c_str());
}

void ZRN_LayerChangeName::editBoxReturn(engine::EditBox*)
{
    popWindow();
}

void ZRN_LayerChangeName::onBreakClicked(engine::Ref*)
{
    popWindow();
}

// The order matters: null and empty are sorted out before the std::string is built, since building
// one from null is undefined.
const char* ZRN_LayerChangeName::refusal(const char* text)
{
    if (text == nullptr)
        return "名字不能为空";
    if (*text == '\0')
        return "昵称不能为空";
    const std::string name(text);
    // Counts bytes, not characters: ten Chinese characters of three bytes each make 30 and still
    // pass here. A result of 0 from checkName below leads to the same length message.
    if (name.size() > static_cast<size_t>(kMaxNameBytes))
        return "名字长度不能超过5个中文或10个英文字符";
    switch (ZRN_RoleCreateLayerMain::checkName(name))
    {
    case 0:
        return "名字长度不能超过5个中文或10个英文字符";
    case -1:
        return "名字包含非法字符";
    default:
        break;
    }
    if (ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->checkDirtyWords(name))
        return "名字包含敏感字符";
    return nullptr;
}

void ZRN_LayerChangeName::onConfirmClicked(engine::Ref*, engine::ControlEvent)
{
    // A missing box gives null, which refusal turns away, so text is not null once the checks are
    // passed.
    const char* text = m_pEditBox ? m_pEditBox->getText() : nullptr;
    if (const char* message = refusal(text))
    {
        if (text == nullptr)
            showMessage("错误", message, "确定", nullptr);
        else
            showMessage(message);
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    ZRN_OutgoingRequest request(kRenameRequest, kRenameReply);
    request.buffer().write(std::string(text));
    request.send(false);
    // Needed when the reply comes, as the player may have edited the box by then.
    m_strLastName = text;
    ms_unusedName = text;
}

const char* ZRN_LayerChangeName::replyText(int result)
{
    switch (result)
    {
    case 0:
        return "改名成功";
    case 1:
        return "元宝不足";
    case 3:
        return "名字已被使用";
    case 4:
    case 5:
        return "名字超长";
    default:
        // Results without a text, such as 2, show no message; onMsgDeliver still treats them as a
        // failure, being other than 0.
        return nullptr;
    }
}

void ZRN_LayerChangeName::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number != kRenameReply)
        return;
    removeLoading();
    uint8_t result = 0;
    // The loading cover is already gone here; an unreadable reply changes nothing else and leaves
    // the dialog open.
    if (!body->readU8(result))
        return;
    if (const char* message = replyText(result))
        showMessage(message);
    // After a refusal the dialog stays open, so another name can be tried.
    if (result != 0)
        return;
    ZRN_RoleData::getInstance()->setRoleName(m_strLastName);
    popWindow();
}
