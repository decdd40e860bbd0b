/*
 * Binds a titled box to its layout and passes the callers' title, callback and detail node on to
 * the bound members. The constructor names the layout, doAssignCCBMember collects the title,
 * detail area and button from it, and onFinishedInitialize builds the scroll view from that detail
 * area, so it needs the members to be bound first. The OK handler runs whatever callback was
 * stored last.
 */
#include "framework/windows/ZRN_ConmanLayerDetail.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ScrollContent.h"

#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

using namespace engine;

ZRN_ConmanLayerDetail::ZRN_ConmanLayerDetail()
{
    m_szResPath = "res/common_layer_detail.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_ConmanLayerDetail::~ZRN_ConmanLayerDetail() = default;

void ZRN_ConmanLayerDetail::onResetWnd() {}

void ZRN_ConmanLayerDetail::onFinishedInitialize()
{
    m_pScrollView = ZRN_ScrollContent::attachTo(m_pNodeContent.get());
}

bool ZRN_ConmanLayerDetail::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContent);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOk);
    return false;
}

ControlHandler ZRN_ConmanLayerDetail::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ConmanLayerDetail, onOkayClicked);
    return nullptr;
}

void ZRN_ConmanLayerDetail::setTitle(const std::string& title)
{
    // A title given before the label is bound is dropped, not kept for later.
    if (m_pLabelTitle)
        m_pLabelTitle->setString(title);
}

void ZRN_ConmanLayerDetail::setOkayTitle(const char* title)
{
    NSGameHelper::setControlButtonTitleAllState(m_pBtnOk.get(), title);
}

void ZRN_ConmanLayerDetail::setOkayCallBack(const std::function<void()>& callback)
{
    // Stored in the window itself, so it can be set before the layout is bound; each call replaces
    // the previous callback.
    m_okayCallback = callback;
}

void ZRN_ConmanLayerDetail::setDetailNode(Node* node)
{
    ZRN_ScrollContent::showFromTop(m_pScrollView.get(), node);
}

void ZRN_ConmanLayerDetail::setConetentOffset(const Vec2& offset)
{
    if (m_pScrollView)
        m_pScrollView->setContentOffset(offset, false);
}

Size ZRN_ConmanLayerDetail::getPanelContentSize() const
{
    // Reads zero until the detail area is bound, so a caller that takes its width from here has to
    // ask after that.
    return m_pNodeContent ? m_pNodeContent->getContentSize() : Size::ZERO;
}

void ZRN_ConmanLayerDetail::onOkayClicked(Ref*, ControlEvent)
{
    callThenClose(m_okayCallback);
}
