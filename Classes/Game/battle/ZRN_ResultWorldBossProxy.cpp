/*
 * Shows damage and coin in either result window, arms the delayed OK click and sets the boss type;
 * the harm has to be set before the refresh, as the banners take its value then.
 */
#include "battle/ZRN_ResultWorldBossProxy.h"

#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"

ZRN_ResultWorldBossProxy::ZRN_ResultWorldBossProxy() = default;
ZRN_ResultWorldBossProxy::~ZRN_ResultWorldBossProxy() = default;

void ZRN_ResultWorldBossProxy::onWinRefresh(ZRN_ResultLayerWin* window)
{
    if (!window)
        return;
    setVisible(window->getNodeBoss(), true);
    addBanner(window->getBannerHolder(1), damageBanner(m_nHarm));
    addBanner(window->getBannerHolder(2), coinBanner(getCoin()));
    window->delayClickOk(kSelfCloseSeconds);
    window->setWinType(ZRN_ResultLayerWin::kBossResult);
}

// Same steps as a win, but the banners go to this window's two reward nodes instead of numbered
// holders.
void ZRN_ResultWorldBossProxy::onLoseRefresh(ZRN_ResultLayerLose* window)
{
    if (!window)
        return;
    setVisible(window->getNodeBoss(), true);
    addBanner(window->getNodeReward1(), damageBanner(m_nHarm));
    addBanner(window->getNodeReward2(), coinBanner(getCoin()));
    window->delayClickOk(kSelfCloseSeconds);
    window->setLoseType(ZRN_ResultLayerLose::kBossResult);
}
