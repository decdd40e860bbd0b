#include "adventure/ZRN_AbsolvedLayerPerfectRewad.h"

#include <cstring>
#include <string>

#include "framework/windows/NSGameHelper.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

ZRN_AbsolvedLayerPerfectRewad::ZRN_AbsolvedLayerPerfectRewad()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_AbsolvedLayerPerfectRewad* ZRN_AbsolvedLayerPerfectRewad::create()
{
    return initialised(new ZRN_AbsolvedLayerPerfectRewad());
}

bool ZRN_AbsolvedLayerPerfectRewad::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelStars);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRewards);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnGet);
    return false;
}

engine::MenuHandler ZRN_AbsolvedLayerPerfectRewad::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_AbsolvedLayerPerfectRewad, onCloseClicked);
    return nullptr;
}

engine::ControlHandler ZRN_AbsolvedLayerPerfectRewad::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_AbsolvedLayerPerfectRewad, onGetClicked);
    return nullptr;
}

void ZRN_AbsolvedLayerPerfectRewad::setChapterData(const std::shared_ptr<ZRN_ChapterReward>& chest, uint8_t state)
{
    m_pChest = chest;
    m_nState = state;
    dirtyWindow();
}

void ZRN_AbsolvedLayerPerfectRewad::setCallBackProcess(Callback close, Callback claim)
{
    m_closeCallback = std::move(close);
    m_claimCallback = std::move(claim);
}

void ZRN_AbsolvedLayerPerfectRewad::onResetWnd()
{
    if (!m_pChest)
        return;
    if (m_pLabelStars)
        m_pLabelStars->setString(formatString("累计%d星可领取", m_pChest->getStars()));
    if (m_pLabelRewards)
    {
        std::string text;
        for (const ZRN_RewardData* reward : m_pChest->getRewards())
            text += (text.empty() ? "" : "  ") + std::to_string(reward->getValue()) + "*" + std::to_string(reward->getCount());
        m_pLabelRewards->setString(text);
    }
    if (m_pBtnGet)
    {
        m_pBtnGet->setEnabled(m_nState == 2);
        NSGameHelper::setControlButtonTitleAllState(m_pBtnGet.get(), m_nState == 3 ? "已领取" : "领取");
    }
}

void ZRN_AbsolvedLayerPerfectRewad::onGetClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_nState != 2)
        return;
    const Callback claim = m_claimCallback;
    const std::shared_ptr<ZRN_ChapterReward> chest = m_pChest;
    engine::RefPtr<ZRN_AbsolvedLayerPerfectRewad> self(this);
    popWindow();
    if (claim)
        claim(chest);
}

void ZRN_AbsolvedLayerPerfectRewad::onCloseClicked(engine::Ref*)
{
    const Callback close = m_closeCallback;
    const std::shared_ptr<ZRN_ChapterReward> chest = m_pChest;
    engine::RefPtr<ZRN_AbsolvedLayerPerfectRewad> self(this);
    popWindow();
    if (close)
        close(chest);
}
