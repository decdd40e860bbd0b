/*
 * Runs the window shown after a win: binds the layout's nodes by member name, resolves three
 * button selectors and hands the window to the proxy on every reset. The proxy then works back
 * through the getters and setWinType, so the window itself decides only the title layout and what
 * the buttons do. The indexed getters count from 1 and return null outside their range, which the
 * proxy helpers accept. The proxy must be set before initialisation finishes for the first fill to
 * happen.
 */
#include "battle/ZRN_ResultLayerWin.h"

#include "battle/ZRN_ResultLayerProxy.h"
#include "framework/windows/NSGameHelper.h"

#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
constexpr NSGameHelper::LabelOutLineColor kOutlineRow = 1;
constexpr uint8_t kOutlineWidth = 2;

// Null for a type outside 1..4, including the initial 0; showTitle then just empties the holder.
const char* titleLayout(int type)
{
    switch (type)
    {
    case ZRN_ResultLayerWin::kPerfectWin: return "res/UI_JieSuan_Tx_WanSheng.ccbi";
    case ZRN_ResultLayerWin::kCoolWin: return "res/UI_JieSuan_Tx_ShengLi.ccbi";
    case ZRN_ResultLayerWin::kNarrowWin: return "res/UI_JieSuan_Tx_XianSheng.ccbi";
    case ZRN_ResultLayerWin::kBossResult: return "res/UI_JieSuan_Tx_ZDJS.ccbi";
    default: return nullptr;
    }
}
} // namespace

ZRN_ResultLayerWin::ZRN_ResultLayerWin()
{
    m_szResPath = kLayoutFile;
}

ZRN_ResultLayerWin::~ZRN_ResultLayerWin() = default;

bool ZRN_ResultLayerWin::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnCenterClieck);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnLeftClick);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnRightOK);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBannerReward1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBannerReward2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeStar);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pStar1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pStar2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pStar3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRewardItems);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward5);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward6);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward7);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward8);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRank);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRank);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelUpRank);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRound);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRound);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBoss);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelBossDamage);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHDWP);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPMBH);
    return false;
}

engine::ControlHandler ZRN_ResultLayerWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerWin, onOkClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerWin, onCompareClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ResultLayerWin, onRightOkClicked);
    return nullptr;
}

void ZRN_ResultLayerWin::onFinishedInitialize()
{
    // The outlines are set once here, since a reset only refills the content.
    NSGameHelper::setLabelOutLineColor(m_pLabelHDWP.get(), kOutlineRow, kOutlineWidth);
    NSGameHelper::setLabelOutLineColor(m_pLabelPMBH.get(), kOutlineRow, kOutlineWidth);
    // The first fill. Without a proxy the window keeps what the layout itself shows.
    onResetWnd();
}

void ZRN_ResultLayerWin::onResetWnd()
{
    if (ZRN_ResultLayerProxy* proxy = getResultProxy())
        proxy->onWinRefresh(this);
}

void ZRN_ResultLayerWin::onOkClicked(engine::Ref*, engine::ControlEvent)
{
    goClose();
}

void ZRN_ResultLayerWin::onCompareClicked(engine::Ref*, engine::ControlEvent)
{
    // With a callback the window stays open unless the callback closes it, so the button can be
    // pressed again. Without one the window is popped directly: the close callback does not run
    // and hasLeft stays false.
    if (!callBack(m_compareCallback))
        popWindow();
}

void ZRN_ResultLayerWin::onRightOkClicked(engine::Ref*, engine::ControlEvent)
{
    // A set right callback takes the place of the normal close, and leaving is then up to it.
    // Without one the button acts like onOkClicked, including the close callback and the once-only
    // flag.
    if (!callBack(m_rightCallback))
        goClose();
}

void ZRN_ResultLayerWin::setWinType(int type)
{
    m_nWinType = type;
    showTitle(m_pNodeTitle.get(), titleLayout(type));
}

engine::Node* ZRN_ResultLayerWin::getBannerHolder(int index) const
{
    // 1 and 2 are the valid indexes. Any other, such as 0 or 3, gives null, and addBanner then
    // adds nothing.
    return index == 1 ? m_pNodeBannerReward1.get() : index == 2 ? m_pNodeBannerReward2.get() : nullptr;
}

engine::Node* ZRN_ResultLayerWin::getStar(int index) const
{
    // The table holds addresses of the RefPtr members, so building it changes no reference counts,
    // and each call sees the nodes bound at that moment.
    const engine::RefPtr<engine::Node>* stars[] = {&m_pStar1, &m_pStar2, &m_pStar3};
    // The range is tested before the table is read: 1 reads slot 0 and 3 reads slot 2, while 0 and
    // 4 give null.
    return index >= 1 && index <= 3 ? stars[index - 1]->get() : nullptr;
}

engine::Node* ZRN_ResultLayerWin::getRewardHolder(int index) const
{
    // The order of the entries is the order of the cells, because fillRewardCells asks for 1, 2, 3
    // and so on.
    const engine::RefPtr<engine::Node>* holders[] = {&m_pNodeReward1, &m_pNodeReward2, &m_pNodeReward3,
                                                     &m_pNodeReward4, &m_pNodeReward5, &m_pNodeReward6,
                                                     &m_pNodeReward7, &m_pNodeReward8};
    // kRewardHolders must match the number of entries above, as it is also the limit in
    // fillRewardCells. Raised to 9 without a ninth entry, index 9 would read past the end of the
    // table.
    return index >= 1 && index <= kRewardHolders ? holders[index - 1]->get() : nullptr;
}
