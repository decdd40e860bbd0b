/*
 * Shows one text, held in a static string, inside a vertical scroll view built over node_rule.
 * Building and filling are separate steps: onFinishedInitialize makes an empty label and its
 * scroll view, then onResetWnd puts in the text and sizes the scroll area to it. A window that is
 * already open shows a newly set text only after its next onResetWnd.
 */
#include "arena/ZRN_LayerPerfectRaceRule.h"

#include "framework/windows/ZRN_Fonts.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

std::string ZRN_LayerPerfectRaceRule::m_szRule;

ZRN_LayerPerfectRaceRule::ZRN_LayerPerfectRaceRule()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_LayerPerfectRaceRule::~ZRN_LayerPerfectRaceRule() = default;

ZRN_LayerPerfectRaceRule* ZRN_LayerPerfectRaceRule::create()
{
    return initialised(new ZRN_LayerPerfectRaceRule());
}

void ZRN_LayerPerfectRaceRule::setRuleString(const char* text)
{
    if (text)
        m_szRule = text;
}

bool ZRN_LayerPerfectRaceRule::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, node_rule);
    return false;
}

engine::MenuHandler ZRN_LayerPerfectRaceRule::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    if (std::strcmp(name, "onCloseClick") == 0)
        return bindMenu(&ZRN_LayerPerfectRaceRule::onBackClicked);
    return nullptr;
}

void ZRN_LayerPerfectRaceRule::onFinishedInitialize()
{
    if (!node_rule)
        return;
    m_pLabel = engine::Label::createWithSystemFont("", MESSAGEFONT, kFontSize);
    m_pScrollView = engine::ScrollView::create(node_rule->getContentSize(), m_pLabel.get());
    if (m_pScrollView)
    {
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        node_rule->addChild(m_pScrollView.get());
    }
    onResetWnd();
}

void ZRN_LayerPerfectRaceRule::onResetWnd()
{
    // Does nothing until the label, the scroll view and node_rule all exist.
    if (!m_pLabel || !m_pScrollView || !node_rule)
        return;
    m_pLabel->setAnchorPoint(engine::Vec2(0, 0));
    m_pLabel->setString(m_szRule);
    const engine::Size size = m_pLabel->getContentSize();
    m_pScrollView->setContentSize(size);
    // The offset is measured from the bottom left, so view height minus text height brings the top
    // of the text into sight: a 400 high view with 1000 of text gives -600.
    m_pScrollView->setContentOffset(engine::Vec2(0, node_rule->getContentSize().height - size.height), false);
}

void ZRN_LayerPerfectRaceRule::onBackClicked(engine::Ref*)
{
    popWindow();
}
