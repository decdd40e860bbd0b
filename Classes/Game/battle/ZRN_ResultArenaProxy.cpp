/*
 * Fills the result windows of an arena fight and opens the team comparison. A refresh sets texts,
 * buttons and banner and remembers the window; from there a click opens the comparison from the
 * stored record alone, while the other team's message opens it with rows read from its body. Rank,
 * reputation, name and record must be set before the refresh that uses them. The record is a plain
 * pointer that this class does not own, so it has to outlive both routes.
 */
#include "battle/ZRN_ResultArenaProxy.h"

#include "battle/ZRN_PartnerDetail.h"
#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_ResWindow.h"

#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <string>

ZRN_ResultArenaProxy::ZRN_ResultArenaProxy()
{
    // Registered on construction, so a reply can arrive before any window has been refreshed;
    // onMsgDeliver handles that case.
    msgRegister(kOtherTeamMsg);
}

ZRN_ResultArenaProxy::~ZRN_ResultArenaProxy() = default;

void ZRN_ResultArenaProxy::onWinRefresh(ZRN_ResultLayerWin* window)
{
    if (!window)
        return;
    setVisible(window->getBtnCenter(), false);
    setVisible(window->getBtnLeft(), true);
    setVisible(window->getBtnRight(), true);
    setVisible(window->getNodeRank(), true);
    if (engine::Label* rank = window->getLabelRank())
        rank->setString(std::to_string(m_nCurrentRank));
    if (engine::Label* gain = window->getLabelUpRank())
        gain->setString(std::to_string(m_nUpRank));
    addBanner(window->getBannerHolder(1), reputationBanner(m_nRepu));
    window->setCompareCallBack([this](ZRN_ResWindow* sender) { onCompareTeamClicked(sender); });
    setVisible(window->getNodeRound(), true);
    if (engine::Label* line = window->getLabelRound())
        line->setString("挑战 " + m_strName + " 成功");
    // Stored so that the click handler and a later message can pass the window on to the
    // comparison.
    m_pWindow = window;
    window->setWinType(ZRN_ResultLayerWin::kCoolWin);
}

void ZRN_ResultArenaProxy::onLoseRefresh(ZRN_ResultLayerLose* window)
{
    if (!window)
        return;
    setVisible(window->getNodeUpdate(), true);
    setVisible(window->getBtnOnceMore(), true);
    setVisible(window->getBtnRight(), true);
    setVisible(window->getBtnCenter(), false);
    addBanner(window->getNodeReward1(), reputationBanner(m_nRepu));
    // The "once more" button of the lose window opens the team comparison here, through the same
    // handler as on a win.
    window->setOnceMoreCallBack([this](ZRN_ResWindow* sender) { onCompareTeamClicked(sender); });
    m_pWindow = window;
    window->setLoseType(ZRN_ResultLayerLose::kDefeat);
}

void ZRN_ResultArenaProxy::onCompareTeamClicked(ZRN_ResWindow*)
{
    pushCompare(m_pRecord, m_pWindow.get());
}

void ZRN_ResultArenaProxy::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Comes before the checks, so a reply that is then ignored still takes the loading display
    // away.
    ZRN_ResWindow::removeLoading();
    if (number != kOtherTeamMsg || !m_pRecord || !body)
        return;
    std::string name;
    uint16_t count = 0;
    // These fields are not used, but they must be consumed in this order to reach the row count.
    body->skipU32();
    body->readString(name);
    body->skipU16();
    body->skipU64();
    if (!body->readU16(count))
        return;
    engine::RefVector<ZRN_PartnerDetail> rows;
    // Rows stop where the body does: a short body gives no rows of zeros.
    constexpr std::size_t kRowBytes = 6;
    // Both limits apply: a count of 5 with fewer than 6 bytes left gives no rows, and bytes beyond
    // the counted rows are left unread.
    for (uint16_t i = 0; i < count && body->getRemaining() >= kRowBytes; ++i)
    {
        auto row = engine::RefPtr<ZRN_PartnerDetail>::adopt(new ZRN_PartnerDetail());
        row->readMsgBuffer(*body);
        rows.pushBack(row.get());
    }
    // With a window the comparison is pushed through it; without one it is added straight to the
    // running scene, if there is one.
    if (m_pWindow)
    {
        pushCompare(m_pRecord, m_pWindow.get(), &rows);
        return;
    }
    if (ZRN_Window* compare = createCompareWnd(m_pRecord, nullptr, &rows))
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            scene->addChild(compare);
}
