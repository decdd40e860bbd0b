/*
 * Fills a result window from the stored coin, reputation and name. These are read during the
 * refresh, so the setters must run before it; the record is read only when the comparison is asked
 * for.
 */
#include "battle/ZRN_ResultChanllengeProxy.h"

#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"

#include "ui/ControlButton.h"
#include "ui/Label.h"

ZRN_ResultChanllengeProxy::ZRN_ResultChanllengeProxy() = default;
// Defaulted here, where ZRN_ResultLayerLose is a complete type, because m_pWindow has to release
// it and the header only declares it.
ZRN_ResultChanllengeProxy::~ZRN_ResultChanllengeProxy() = default;

void ZRN_ResultChanllengeProxy::showChallengeLine(ZRN_ResultLayerWin* window, const std::string& name)
{
    setVisible(window->getNodeRound(), true);
    if (engine::Label* line = window->getLabelRound())
        line->setString("挑战 " + name + " 成功");
}

void ZRN_ResultChanllengeProxy::onWinRefresh(ZRN_ResultLayerWin* window)
{
    if (!window)
        return;
    // No test for zero: a coin value of 0 still gets a banner reading "0".
    addBanner(window->getBannerHolder(1), coinBanner(m_nCoin));
    addBanner(window->getBannerHolder(2), reputationBanner(m_nReputation));
    showChallengeLine(window, m_strName);
    window->setWinType(ZRN_ResultLayerWin::kCoolWin);
}

void ZRN_ResultChanllengeProxy::onLoseRefresh(ZRN_ResultLayerLose* window)
{
    if (!window)
        return;
    setVisible(window->getBtnCenter(), false);
    setVisible(window->getBtnOnceMore(), true);
    setVisible(window->getBtnRight(), true);
    addBanner(window->getNodeReward1(), coinBanner(m_nCoin));
    addBanner(window->getNodeReward2(), reputationBanner(m_nReputation));
    m_pWindow = window;
    // The lambda holds a plain this, so the filler must outlive the presses of the button.
    window->setOnceMoreCallBack([this](ZRN_ResWindow* sender) { onCompareTeamClicked(sender); });
    window->setLoseType(ZRN_ResultLayerLose::kDefeat);
}

void ZRN_ResultChanllengeProxy::onCompareTeamClicked(ZRN_ResWindow*)
{
    pushCompare(m_pRecord, m_pWindow.get());
}
