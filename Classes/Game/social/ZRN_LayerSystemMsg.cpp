#include "social/ZRN_LayerSystemMsg.h"

#include "ui/Label.h"

float ZRN_LayerSystemMsg::m_fFontSize = 24.f;
std::string ZRN_LayerSystemMsg::m_szFontName;
engine::Color3B ZRN_LayerSystemMsg::m_FontColor;

ZRN_LayerSystemMsg* ZRN_LayerSystemMsg::create()
{
    return initialised(new (std::nothrow) ZRN_LayerSystemMsg());
}

ZRN_LayerSystemMsg::ZRN_LayerSystemMsg()
    : m_bScrolling(true)
    , m_fRunningWidth(0.f)
{
    m_szResPath = "res/message_layer_header.ccbi";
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
    // Nothing runs until a broadcast arrives.
    m_bScrolling = false;
}

bool ZRN_LayerSystemMsg::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTextTemplate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode);
    return false;
}

void ZRN_LayerSystemMsg::onMsgDeliver(int, ZRN_MsgBuffer*) {}
