/*
 * Shows a confirmation with one of two panels and runs the callback of the button pressed. The
 * data setters store texts and counts and mark the window dirty; onResetWnd then picks the panel
 * and lays out the cost line. Both buttons end in finish, which runs the callback first and closes
 * the popup after it. pushRechargeOffer builds a ready-made case with no resets left, whose cancel
 * button leads to the recharge function.
 */
#include "adventure/ZRN_SupplentmentLayerReset.h"

#include <utility>

#include "actions/CallFunc.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "shops/ZRN_RechargeSystem.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

ZRN_SupplentmentLayerReset::ZRN_SupplentmentLayerReset()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_SupplentmentLayerReset* ZRN_SupplentmentLayerReset::create()
{
    return initialised(new ZRN_SupplentmentLayerReset());
}

bool ZRN_SupplentmentLayerReset::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelDes1);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelDes2);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLeftTime);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeCanReset);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeDisableReset);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnSure);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnCancel);
    return false;
}

engine::ControlHandler ZRN_SupplentmentLayerReset::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_SupplentmentLayerReset, onSureClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_SupplentmentLayerReset, onCancelClicked);
    return nullptr;
}

void ZRN_SupplentmentLayerReset::onFinishedInitialize()
{
    // The icon's displayed width places the text after it.
    if (m_pSprIcon)
    {
        // The content size leaves out the node's own scale, so it is multiplied in: 40 wide at 0.5
        // becomes 20. This must run once, as a second pass would apply the scale again.
        const engine::Size size = m_pSprIcon->getContentSize();
        const float scale = m_pSprIcon->getScaleX();
        m_pSprIcon->setContentSize(engine::Size(size.width * scale, size.height * scale));
    }
    ZRN_MsgWindow::onFinishedInitialize();
}

void ZRN_SupplentmentLayerReset::onResetWnd()
{
    if (m_pLabelTitle)
        m_pLabelTitle->setString(m_szTitle);
    // The number of resets left alone picks the panel, whichever setter was used: setCanResetData
    // with 0 shows the one without a reset.
    const bool canReset = m_nLeftTimes > 0;
    if (m_pNodeCanReset)
        m_pNodeCanReset->setVisible(canReset);
    if (m_pNodeDisableReset)
        m_pNodeDisableReset->setVisible(!canReset);
    if (!canReset)
        return;

    if (m_pLabelDes1)
        m_pLabelDes1->setString(m_szCostPrefix);
    if (m_pSprIcon)
        m_pSprIcon->setVisible(!m_bHideIcon);
    if (m_pLabelDes2)
        m_pLabelDes2->setString(m_szCost);
    if (m_pLabelLeftTime)
        m_pLabelLeftTime->setString(formatString("%d", m_nLeftTimes));
    if (!m_pLabelDes1 || !m_pLabelDes2)
        return;

    // Measured after the strings are set, since the width depends on the text. A prefix at 10 with
    // width 80 gives 90; an icon 20 wide sits there and the cost starts at 110, or at 90 when the
    // icon is hidden.
    const float afterPrefix = m_pLabelDes1->getPositionX() + m_pLabelDes1->getContentSize().width;
    if (!m_bHideIcon && m_pSprIcon)
    {
        m_pSprIcon->setPositionX(afterPrefix);
        m_pLabelDes2->setPositionX(afterPrefix + m_pSprIcon->getContentSize().width);
    }
    else
    {
        m_pLabelDes2->setPositionX(afterPrefix);
    }
}

void ZRN_SupplentmentLayerReset::setCanResetData(const std::string& title, const std::string& costPrefix,
                                                 bool hideIcon, const std::string& cost, int leftTimes)
{
    m_szTitle = title;
    m_szCostPrefix = costPrefix;
    m_bHideIcon = hideIcon;
    m_szCost = cost;
    m_nLeftTimes = leftTimes;
    dirtyWindow();
}

void ZRN_SupplentmentLayerReset::setDisableReset(const std::string& title, int leftTimes)
{
    // The cost texts and the icon flag keep their old values, which onResetWnd skips while no
    // reset is left.
    m_szTitle = title;
    m_nLeftTimes = leftTimes;
    dirtyWindow();
}

void ZRN_SupplentmentLayerReset::setSureCallback(Callback callback, const std::string& title)
{
    // The title is applied at once and not stored, so it is dropped if the button is not bound
    // yet; the callback is kept either way.
    if (m_pBtnSure)
        NSGameHelper::setControlButtonTitleAllState(m_pBtnSure.get(), title.c_str());
    m_sureCallback = std::move(callback);
}

void ZRN_SupplentmentLayerReset::setCancelCallback(Callback callback, const std::string& title)
{
    if (m_pBtnCancel)
        NSGameHelper::setControlButtonTitleAllState(m_pBtnCancel.get(), title.c_str());
    m_cancelCallback = std::move(callback);
}

// The parameter refers to a member, so the copy keeps the function alive even if it replaces that
// member while running. An empty callback just closes the popup.
void ZRN_SupplentmentLayerReset::finish(const Callback& callback)
{
    // The callback may push another window or drop the caller's reference to this one.
    const Callback run = callback;
    engine::RefPtr<ZRN_SupplentmentLayerReset> self(this);
    if (run)
        run(this);
    popWindow();
}

void ZRN_SupplentmentLayerReset::onSureClicked(engine::Ref*, engine::ControlEvent)
{
    finish(m_sureCallback);
}

void ZRN_SupplentmentLayerReset::onCancelClicked(engine::Ref*, engine::ControlEvent)
{
    finish(m_cancelCallback);
}

bool ZRN_SupplentmentLayerReset::pushRechargeOffer(const std::string& title, engine::Node* owner)
{
    ZRN_SupplentmentLayerReset* popup = create();
    if (!popup || !owner)
        return false;
    popup->setDisableReset(title, 0);
    // The callback shares ownership of the owner, so the node still exists when the button is
    // pressed.
    engine::RefPtr<engine::Node> kept(owner);
    popup->setCancelCallback(
        [kept](engine::Ref*) {
            // Run on the owner because this popup closes as soon as the callback returns.
            kept->runAction(engine::CallFunc::create([] {
                ZRN_FunctionManager::getInstance()->enterFunction(ZRN_RechargeSystem::kRechargeFunction, nullptr,
                                                                  nullptr, nullptr, true);
            }));
        },
        "去充值");
    return pushDetailWindow(popup);
}
