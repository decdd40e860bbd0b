/*
 * Fills one settings row from its layout and keeps the button on it in step with the row's status.
 * While the layout loads, nodes are bound by member name and the click handler by selector name;
 * onFinishedInitialize then gives the row the size of its size node. Status changes swap sprite
 * frames on the button rather than showing or hiding sprites. A click travels from onClicked
 * through runCallBack to the function the owner set.
 */
#include "player/ZRN_RoleNodeSetting.h"

#include "framework/windows/NSGameHelper.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
// A negative width marks the size as not measured yet; the value is shared by the whole process.
engine::Size s_rowSize(-1, -1);

void setBackground(engine::ControlButton* button, engine::Sprite* from, engine::ControlState state)
{
    // With a missing button, sprite or frame the button keeps the background it had.
    if (button && from && from->getSpriteFrame())
        button->setBackgroundSpriteFrameForState(from->getSpriteFrame(), state);
}
} // namespace

ZRN_RoleNodeSetting::ZRN_RoleNodeSetting(const char* layout)
{
    m_szResPath = layout;
}

ZRN_RoleNodeSetting::~ZRN_RoleNodeSetting() = default;

ZRN_RoleNodeSetting* ZRN_RoleNodeSetting::create()
{
    return initialised(new ZRN_RoleNodeSetting("res/role_node_setting.ccbi"));
}

engine::Size ZRN_RoleNodeSetting::getNodeSize()
{
    // If create() gives no row the width stays -1, so the next call tries again. The row built
    // here is the plain one, so a call through a derived class gets the plain row's size too.
    if (s_rowSize.width < 0)
    {
        engine::RefPtr<ZRN_RoleNodeSetting> row = create();
        if (row)
            s_rowSize = row->getContentSize();
    }
    return s_rowSize;
}

bool ZRN_RoleNodeSetting::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDescription);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnControl);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpSelect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpNormal);
    return false;
}

engine::ControlHandler ZRN_RoleNodeSetting::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_RoleNodeSetting, onClicked);
    return nullptr;
}

void ZRN_RoleNodeSetting::onFinishedInitialize()
{
    // getNodeSize depends on this step: it reads the content size that is set here.
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

void ZRN_RoleNodeSetting::setDescription(const char* text)
{
    if (m_pLabelDescription && text)
        m_pLabelDescription->setString(text);
}

void ZRN_RoleNodeSetting::setControlName(const char* text)
{
    NSGameHelper::setControlButtonTitleAllState(m_pBtnControl.get(), text);
}

void ZRN_RoleNodeSetting::setControlStatus(int status)
{
    // Touches the Normal state alone, so the Highlighted background stays as it was. A status
    // other than 1 or 2 changes nothing.
    if (status == kStatusNormal)
        setBackground(m_pBtnControl.get(), m_pSpNormal.get(), engine::ControlState::Normal);
    else if (status == kStatusSelected)
        setBackground(m_pBtnControl.get(), m_pSpSelect.get(), engine::ControlState::Normal);
}

void ZRN_RoleNodeSetting::setIsRedButton(bool red)
{
    engine::Sprite* from = red ? m_pSpSelect.get() : m_pSpNormal.get();
    setBackground(m_pBtnControl.get(), from, engine::ControlState::Normal);
    setBackground(m_pBtnControl.get(), from, engine::ControlState::Highlighted);
}

void ZRN_RoleNodeSetting::runCallBack()
{
    // Calling an empty std::function throws, so a row without a callback ignores the click.
    if (m_callback)
        m_callback(this);
}

void ZRN_RoleNodeSetting::onClicked(engine::Ref*, engine::ControlEvent)
{
    runCallBack();
}
