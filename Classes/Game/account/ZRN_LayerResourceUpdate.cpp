/*
 * Shows the progress of an update as a detail text, a percentage and a bar, and passes button
 * clicks to a handler set from outside. The window measures nothing itself: its user calls
 * setUpdateDetail and setUpdatePercent, and visibleProgress(true) to reveal the progress part,
 * which starts hidden.
 */
#include "account/ZRN_LayerResourceUpdate.h"

#include "framework/windows/NSGameHelper.h"

#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"

namespace
{
// Outline of the two labels. The window is one of the launch, before the colour table is
// loaded: a colour of its own.
const engine::Color4B kOutlineColor(0, 0, 0, 255);
constexpr int kOutlineWidth = 2;
} // namespace

ZRN_LayerResourceUpdate::ZRN_LayerResourceUpdate()
{
    m_szResPath = "res/main_layer_launch.ccbi";
}

// Defined here because the header only declares the node types, while releasing the RefPtr members
// needs them complete.
ZRN_LayerResourceUpdate::~ZRN_LayerResourceUpdate() = default;

void ZRN_LayerResourceUpdate::onFinishedInitialize()
{
    for (engine::Label* label : {m_pTextPercent.get(), m_pUpdateDetail.get()})
        if (label)
            label->enableOutline(kOutlineColor, kOutlineWidth);
    // Must come before the calls below: while m_pProgressBar is null, they would skip the bar,
    // leaving it without its start value and visible.
    m_pProgressBar = NSGameHelper::makeProgressBar(m_pProgressBanner.get());
    setUpdateDetail("检查更新中...");
    setUpdatePercent(0);
    visibleProgress(false);
}

bool ZRN_LayerResourceUpdate::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTextPercent);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pUpdateDetail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pInitButton);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pProgressBanner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pProgressBg);
    return false;
}

engine::ControlHandler ZRN_LayerResourceUpdate::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerResourceUpdate, onInitClicked);
    return nullptr;
}

void ZRN_LayerResourceUpdate::setUpdateDetail(const char* text)
{
    if (m_pUpdateDetail && text)
        m_pUpdateDetail->setString(text);
}

// For 42 the label reads "42%", as the doubled sign prints one, and the bar gets 42.0. The value
// is passed on without limiting it, so callers keep it within 0 to 100.
void ZRN_LayerResourceUpdate::setUpdatePercent(int percent)
{
    if (m_pTextPercent)
        m_pTextPercent->setString(formatString("%d%%", percent));
    if (m_pProgressBar)
        m_pProgressBar->setPercentage(static_cast<float>(percent));
}

// The casts give the list one element type, as the three members point to different classes. The
// detail text and the button are not affected.
void ZRN_LayerResourceUpdate::visibleProgress(bool visible)
{
    for (engine::Node* node : {static_cast<engine::Node*>(m_pTextPercent.get()),
                               static_cast<engine::Node*>(m_pProgressBg.get()),
                               static_cast<engine::Node*>(m_pProgressBar.get())})
        if (node)
            node->setVisible(visible);
}

// Replaces any earlier pair. An empty handler turns the button off, since onInitClicked then
// returns early.
void ZRN_LayerResourceUpdate::setClickCallback(engine::Ref* target, const engine::MenuHandler& handler)
{
    m_pClickTarget = target;
    m_clickHandler = handler;
}

// The handler receives the stored target as its argument, not the button that was clicked.
void ZRN_LayerResourceUpdate::onInitClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_clickHandler)
        return;
    // Copies: the handler may replace them.
    const engine::RefPtr<engine::Ref> target = m_pClickTarget;
    const engine::MenuHandler handler = m_clickHandler;
    handler(target.get());
}
