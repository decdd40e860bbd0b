/*
 * Runs the window shown after a loss: binds the layout's nodes by member name, resolves its button
 * selectors and lets the proxy fill it on every reset. The right and centre buttons leave through
 * goClose and the four advice buttons through leaveFor; both pass beginLeaving, so whichever comes
 * first wins. The proxy has to be set before initialisation finishes, or the first fill is
 * skipped.
 */
#include "battle/ZRN_ResultLayerLose.h"

#include "battle/ZRN_ResultLayerProxy.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_TutorialSystem.h"

#include "scene/Director.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
constexpr NSGameHelper::LabelOutLineColor kOutlineRow = 1;
constexpr uint8_t kOutlineWidth = 2;
} // namespace

ZRN_ResultLayerLose::ZRN_ResultLayerLose()
{
    m_szResPath = kLayoutFile;
}

// Defaulted here, where the label and button types are complete for the RefPtr members.
ZRN_ResultLayerLose::~ZRN_ResultLayerLose() = default;

bool ZRN_ResultLayerLose::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeUpdate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBoss);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnCenter);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOnceMore);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnRight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelBQ);
    return false;
}

engine::ControlHandler ZRN_ResultLayerLose::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerLose, onClick1);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerLose, onClick2);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerLose, onClick3);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerLose, onClick4);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerLose, onRightClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerLose, onCenterClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerLose, onOnceMoreClicked);
    return nullptr;
}

void ZRN_ResultLayerLose::onFinishedInitialize()
{
    // Styled once here and not in onResetWnd, which may run again and only refills the content.
    NSGameHelper::setLabelOutLineColor(m_pLabelBQ.get(), kOutlineRow, kOutlineWidth);
    onResetWnd();
}

void ZRN_ResultLayerLose::onResetWnd()
{
    if (ZRN_ResultLayerProxy* proxy = getResultProxy())
        proxy->onLoseRefresh(this);
}

void ZRN_ResultLayerLose::onClick1(engine::Ref*, engine::ControlEvent)
{
    leaveFor(kEquipFunction);
}

void ZRN_ResultLayerLose::onClick2(engine::Ref*, engine::ControlEvent)
{
    leaveFor(kEquipFunction);
}

void ZRN_ResultLayerLose::onClick3(engine::Ref*, engine::ControlEvent)
{
    leaveFor(kPartnerFunction);
}

void ZRN_ResultLayerLose::onClick4(engine::Ref*, engine::ControlEvent)
{
    leaveFor(kPartnerFunction);
}

void ZRN_ResultLayerLose::onRightClicked(engine::Ref*, engine::ControlEvent)
{
    goClose();
}

void ZRN_ResultLayerLose::onCenterClicked(engine::Ref*, engine::ControlEvent)
{
    goClose();
}

void ZRN_ResultLayerLose::onOnceMoreClicked(engine::Ref*, engine::ControlEvent)
{
    // No beginLeaving here, so the button works again after each press; without a callback a press
    // does nothing.
    callBack(m_onceMoreCallback);
}

void ZRN_ResultLayerLose::leaveFor(int functionType)
{
    // The flag is shared with goClose, so a second press, or one after a timed close, cannot pop
    // another scene.
    if (!beginLeaving())
        return;
    engine::Director* director = engine::Director::getInstance();
    ZRN_SceneMain* main = ZRN_SceneMain::getCurrentInstance();
    // Popping while the main scene runs would remove the main scene itself. If there is no main
    // scene, the running scene still differs from null and is popped.
    if (director->getRunningScene() != main)
        director->popScene();
    if (main)
        main->setPendingFunctionType(functionType);
    // The guide is told only if it already exists, whether or not a main scene was found.
    if (ZRN_Singleton<ZRN_TutorialSystem>::hasInstance())
        ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onBattleOver();
}

void ZRN_ResultLayerLose::setLoseType(int type)
{
    // Stored even when the type has no title: after setLoseType(7) getLoseType returns 7 and the
    // title holder is empty.
    m_nLoseType = type;
    const char* layout = type == kDefeat       ? "res/UI_JieSuan_Tx_ShiBai.ccbi"
                         : type == kBossResult ? "res/UI_JieSuan_Tx_ZDJS.ccbi"
                                               : nullptr;
    // Calling this with 0 and then 1 replaces the first title, since showTitle empties the holder
    // each time.
    showTitle(m_pNodeTitle.get(), layout);
}
