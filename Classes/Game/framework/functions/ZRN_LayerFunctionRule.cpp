/*
 * Builds a feature's help box and fills it with the rule of one function type. The layout's nodes
 * are bound by member name, then the rule area gets its scroll view, and only after that can a
 * rule be shown, because setRuleNode refuses to work without the scroll view. create() runs these
 * steps in order and gives null when the type yields no rule node.
 */
#include "framework/functions/ZRN_LayerFunctionRule.h"

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/windows/ZRN_ScrollContent.h"

#include "ui/Label.h"
#include "ui/ScrollView.h"

using namespace engine;

ZRN_LayerFunctionRule::ZRN_LayerFunctionRule()
{
    m_szResPath = "res/functiong_layer_rule.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerFunctionRule::~ZRN_LayerFunctionRule() = default;

ZRN_LayerFunctionRule* ZRN_LayerFunctionRule::create(int type)
{
    ZRN_LayerFunctionRule* window = initialised(new ZRN_LayerFunctionRule());
    return window && window->setRuleByFunctionType(type) ? window : nullptr;
}

void ZRN_LayerFunctionRule::onResetWnd() {}

void ZRN_LayerFunctionRule::onFinishedInitialize()
{
    m_pScrollView = ZRN_ScrollContent::attachTo(m_pNodeRule.get());
}

bool ZRN_LayerFunctionRule::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRule);
    return false;
}

ControlHandler ZRN_LayerFunctionRule::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerFunctionRule, onCloseClick);
    return nullptr;
}

Size ZRN_LayerFunctionRule::getViewSize() const
{
    return m_pScrollView ? m_pScrollView->getViewSize() : Size::ZERO;
}

bool ZRN_LayerFunctionRule::setRuleNode(Node* rule)
{
    if (!rule || !m_pScrollView)
        return false;
    ZRN_ScrollContent::showFromTop(m_pScrollView.get(), rule);
    return true;
}

bool ZRN_LayerFunctionRule::setRuleByFunctionType(int type)
{
    // The node is built to the view's size first and then shown; a null node from the table turns
    // into false in setRuleNode.
    return setRuleNode(ZRN_FunctionConfigure::getInstance()->createRuleNode(type, getViewSize()));
}

void ZRN_LayerFunctionRule::onCloseClick(Ref*, ControlEvent)
{
    // The function passed is empty because closing this box has no follow-up action.
    callThenClose(std::function<void()>());
}
