/*
 * Runs queued system broadcasts across a bar, one rich text at a time. A push reaching
 * onMsgDeliver and the end of a running text both lead to onMsgScrollOver, which takes broadcasts
 * from the ZRN_SystemRemoteMsg store until scrollMsg gets one moving, or hides the band when the
 * queue is empty. m_bScrolling keeps a push from starting a second text over the first. The static
 * font values, copied from the layout's sample, serve the label helpers at the end; the running
 * texts use kFontSize instead.
 */
#include "social/ZRN_LayerSystemMsg.h"

#include "actions/CallFunc.h"
#include "actions/MoveTo.h"
#include "actions/RemoveSelf.h"
#include "actions/Sequence.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RichText.h"
#include "items/ZRN_ItemView.h"
#include "partners/ZRN_PartnerView.h"
#include "social/ZRN_SystemRemoteMsg.h"
#include "ui/Label.h"

// Labels made before a bar with a style sample has loaded get this size.
float ZRN_LayerSystemMsg::m_fFontSize = 24.f;
std::string ZRN_LayerSystemMsg::m_szFontName;
engine::Color3B ZRN_LayerSystemMsg::m_FontColor;

ZRN_LayerSystemMsg* ZRN_LayerSystemMsg::create()
{
    return initialised(new (std::nothrow) ZRN_LayerSystemMsg());
}

// m_bScrolling starts true so that a push arriving before the layout is ready stays queued;
// onFinishedInitialize then clears it through onMsgScrollOver.
ZRN_LayerSystemMsg::ZRN_LayerSystemMsg()
    : m_bScrolling(true)
    , m_fRunningWidth(0.f)
{
    m_szResPath = "res/message_layer_header.ccbi";
    // The store first: it queues each push before this bar hears of it.
    ZRN_SystemRemoteMsg::getInstance();
    for (const uint16_t number : ZRN_SystemRemoteMsg::kPushes)
        msgRegister(number);
}

ZRN_LayerSystemMsg::~ZRN_LayerSystemMsg() = default;

void ZRN_LayerSystemMsg::onFinishedInitialize()
{
    if (m_pTextTemplate)
    {
        m_pTextTemplate->setVisible(false);
        m_fFontSize = m_pTextTemplate->getSystemFontSize();
        m_szFontName = m_pTextTemplate->getSystemFontName();
        m_FontColor = engine::Color3B(m_pTextTemplate->getTextColor());
    }
    if (m_pNode)
        m_fRunningWidth = m_pNode->getContentSize().width;
    // Comes last because scrollMsg needs the measured width for the start position.
    onMsgScrollOver(nullptr);
}

bool ZRN_LayerSystemMsg::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTextTemplate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBar);
    return false;
}

void ZRN_LayerSystemMsg::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    if (!m_bScrolling)
        onMsgScrollOver(nullptr);
}

void ZRN_LayerSystemMsg::onMsgScrollOver(engine::Node*)
{
    m_bScrolling = false;
    // A broadcast with nothing to show gives way to the next one at once.
    while (ZRN_SystemRemoteMsgParam* param = ZRN_SystemRemoteMsg::getInstance()->popFront())
    {
        // The reference from popFront is released here in both cases; scrollMsg has copied the
        // text out by then and keeps no pointer to the broadcast.
        const bool running = scrollMsg(param);
        param->release();
        if (running)
            return;
    }
    // Idle: no empty band across the windows under it.
    if (m_pNodeBar)
        m_pNodeBar->setVisible(false);
}

bool ZRN_LayerSystemMsg::scrollMsg(ZRN_SystemRemoteMsgParam* param)
{
    std::string text;
    if (!param || !m_pNode || !param->getDisplayString(text))
        return false;
    ZRN_RichText* label = ZRN_RichText::create();
    if (!label)
        return false;
    label->setFontSize(kFontSize);
    label->setRichText(text);
    m_pNode->addChild(label);
    const engine::Size size = label->getRealSize();
    // The start lies one text width beyond the right edge: with an area of 600 and a text of 200,
    // x begins at 800 and ends at -200.
    label->setPosition(engine::Vec2(m_fRunningWidth + size.width, size.height));
    // The label's action holds the bar until the text is gone: the label may outlive it.
    const engine::RefPtr<ZRN_LayerSystemMsg> self(this);
    // The steps run in order: the move ends, the next broadcast is started, then this label
    // removes itself, so two labels can briefly share the area.
    label->runAction(engine::Sequence::create(
        engine::MoveTo::create(size.width / kSpeed, engine::Vec2(-size.width, size.height)),
        engine::CallFunc::create([self] { self->onMsgScrollOver(nullptr); }), engine::RemoveSelf::create()));
    m_bScrolling = true;
    if (m_pNodeBar)
        m_pNodeBar->setVisible(true);
    return true;
}

engine::Label* ZRN_LayerSystemMsg::createLabelWithString(const std::string& text)
{
    return engine::Label::createWithSystemFont(text, m_szFontName, m_fFontSize);
}

namespace
{
// A partner's or an item's name in the colour of its star on a deep background.
template <class View> engine::Label* labelWithName(const View& view)
{
    std::string name;
    // A star of 0 means that no name was found, so no label is made and callers must expect null.
    const uint8_t star = view.getNameString(name);
    if (star == 0)
        return nullptr;
    engine::Label* label = ZRN_LayerSystemMsg::createLabelWithString(name);
    NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, star);
    return label;
}
} // namespace

engine::Label* ZRN_LayerSystemMsg::createLabelWithPetView(const ZRN_PartnerView& view)
{
    return labelWithName(view);
}

engine::Label* ZRN_LayerSystemMsg::createLabelWithItemView(const ZRN_ItemView& view)
{
    return labelWithName(view);
}
