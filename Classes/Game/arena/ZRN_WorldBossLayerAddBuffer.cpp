/*
 * Shows the three inspire options of the world boss and carries one choice from click to reply.
 * The layout loader binds labels and sprites by name, onResetWnd fills them from the config table,
 * and each button ends in selectOption, which runs the select callback at once or after a
 * confirmation. The window sends nothing itself; it waits for the server's reply message, shows
 * the result and closes on success.
 */
#include "arena/ZRN_WorldBossLayerAddBuffer.h"

#include "arena/ZRN_FunctionWorldBoss.h"
#include "arena/ZRN_WolldBossCfg.h"
#include "arena/ZRN_WorldBossSystem.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <string>

namespace
{
// The inspire reply's texts by result, from 1.
const char* const kResultTexts[] = {"鼓舞成功", "金币不足", "元宝不足", "今日已鼓舞"};
// The one cost type that selectOption confirms before choosing.
constexpr uint8_t kCostGold = 2;

// The reward an award type makes of its value; null for an unknown type.
ZRN_RewardData* rewardOf(const ZRN_WolldBossCfg& row)
{
    switch (row.getRewardType())
    {
    case 1:
        return ZRN_RewardData::createCoin(row.getRewardValue());
    case 2:
        return ZRN_RewardData::createGold(row.getRewardValue());
    case 3:
        return ZRN_RewardData::createBerry(row.getRewardValue());
    default:
        return nullptr;
    }
}

// The option and type numbers in a member name after its prefix ("m_pSprCostType23": 2, 3);
// false when the rest is not one or two digits from 1 to `top`.
bool digitsAfter(const char* name, const char* prefix, int count, int top, int* out)
{
    const std::string text(name);
    const std::string head(prefix);
    // The exact length keeps prefixes apart: "m_pLabelDes1" starts with "m_pLabel", but has 12
    // characters where that prefix and one digit make 9.
    if (text.compare(0, head.size(), head) != 0 || text.size() != head.size() + static_cast<size_t>(count))
        return false;
    for (int i = 0; i < count; ++i)
    {
        // Any other character also lands outside 1 to top: 'D' gives 20, '0' gives 0.
        const int digit = text[head.size() + static_cast<size_t>(i)] - '0';
        if (digit < 1 || digit > top)
            return false;
        out[i] = digit;
    }
    return true;
}
} // namespace

ZRN_WorldBossLayerAddBuffer::ZRN_WorldBossLayerAddBuffer()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // The reply arrives through onMsgDeliver, under this same number.
    msgRegister(ZRN_FunctionWorldBoss::kBuffReply);
}

ZRN_WorldBossLayerAddBuffer::~ZRN_WorldBossLayerAddBuffer() = default;

void ZRN_WorldBossLayerAddBuffer::onFinishedInitialize()
{
    for (auto& label : m_pLabel)
        NSGameHelper::setLabelOutLineColor(label.get(), 0, 2);
    for (int i = 0; i < kOptions; ++i)
        for (engine::Label* label : {m_pLabelDes[i].get(), m_pLabelReward[i].get(), m_pLabelCost[i].get()})
            NSGameHelper::setLabelOutLineColor(label, 0, 2);
    onResetWnd();
}

void ZRN_WorldBossLayerAddBuffer::onResetWnd()
{
    const engine::RefVector<ZRN_WolldBossCfg>& rows = ZRN_WorldBossSystem::getInstance()->getAddBuffCfg();
    // With fewer than three rows nothing is filled, and the widgets keep what they showed before.
    if (rows.size() < static_cast<size_t>(kOptions))
        return;
    for (int i = 0; i < kOptions; ++i)
    {
        const ZRN_WolldBossCfg* row = rows.at(static_cast<size_t>(i));
        if (!row)
            continue;
        if (m_pLabelDes[i])
            m_pLabelDes[i]->setString(row->getDesCrible());
        for (int k = 0; k < 3; ++k)
        {
            // Types count from 1 and k from 0: cost type 2 shows the sprite at k = 1 and hides the
            // other two. A type outside 1 to 3 hides all three.
            if (m_pSprCostType[i][k])
                m_pSprCostType[i][k]->setVisible(row->getCostType() == k + 1);
            if (m_pSprRewardType[i][k])
                m_pSprRewardType[i][k]->setVisible(row->getRewardType() == k + 1);
        }
        if (m_pLabelCost[i])
            m_pLabelCost[i]->setString(std::to_string(row->getCostValue()));
        if (m_pLabelReward[i])
            m_pLabelReward[i]->setString(std::to_string(row->getRewardValue()));
    }
}

void ZRN_WorldBossLayerAddBuffer::onCloseClicked(engine::Ref*)
{
    popWindow();
}

void ZRN_WorldBossLayerAddBuffer::onBufOneClicked(engine::Ref*, engine::ControlEvent)
{
    selectOption(1);
}

void ZRN_WorldBossLayerAddBuffer::onBuffTowClicked(engine::Ref*, engine::ControlEvent)
{
    selectOption(2);
}

void ZRN_WorldBossLayerAddBuffer::onBuffeThreeClicked(engine::Ref*, engine::ControlEvent)
{
    selectOption(3);
}

void ZRN_WorldBossLayerAddBuffer::selectOption(int kind)
{
    // onResetWnd takes its rows by list position and this takes one by kind; both must give the
    // same row for the displayed price to be the one confirmed here.
    const ZRN_WolldBossCfg* row = ZRN_WorldBossSystem::getInstance()->getCfgOfKind(kind);
    if (!row)
        return;
    // The callback is copied and the lambda does not capture this, so the dialog's handler can
    // still run it without touching the window.
    const SelectCallback callback = m_selectCallback;
    const auto choose = [callback, kind] {
        if (callback)
            callback(static_cast<uint8_t>(kind));
    };
    // Any price other than gold is chosen straight away, without a dialog.
    if (row->getCostType() != kCostGold)
    {
        choose();
        return;
    }
    const std::string text = "您是否需要花费" + std::to_string(row->getCostValue()) + "元宝, 进行一次鼓舞";
    // Until the dialog runs this handler the callback hears nothing of the choice.
    showMessage("鼓舞", text.c_str(), "取消", "确定", nullptr, [choose](ZRN_LayerDialogMessage*) { choose(); });
}

void ZRN_WorldBossLayerAddBuffer::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (body && number == ZRN_FunctionWorldBoss::kBuffReply)
        recvBuff(*body);
}

void ZRN_WorldBossLayerAddBuffer::recvBuff(ZRN_MsgBuffer& body)
{
    uint8_t kind = 0;
    uint8_t result = 0;
    // A body too short for both bytes is dropped: no text is shown and the window stays open.
    if (!body.readU8(kind) || !body.readU8(result))
        return;
    // Results start at 1 and the array at 0, so result 2 shows the second text, too few coins.
    // Other values show no text.
    if (result >= 1 && result <= 4)
        showMessage(kResultTexts[result - 1]);
    // After a refusal the window stays open, so another option can be picked.
    if (result != 1)
        return;
    // The kind comes from the message, so its range is checked before the lookup. An unknown kind,
    // a missing row or an unknown award type only skips the reward pop-up; the window still closes
    // below.
    if (const ZRN_WolldBossCfg* row = kind >= 1 && kind <= kOptions
                                          ? ZRN_WorldBossSystem::getInstance()->getCfgOfKind(kind)
                                          : nullptr)
        if (ZRN_RewardData* reward = rewardOf(*row))
        {
            // The pop-up takes a list, so the single reward is wrapped in one.
            engine::RefVector<ZRN_RewardData> rewards;
            rewards.pushBack(reward);
            if (ZRN_LayerIconRewardMore* popUp = ZRN_LayerIconRewardMore::createWithRewards(rewards))
                pushDetailWindow(popUp);
        }
    popWindow();
}

bool ZRN_WorldBossLayerAddBuffer::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // Name digits count from 1 and the arrays from 0: "m_pSprCostType23" is bound to
    // m_pSprCostType[1][2], option 2 with currency 3.
    int at[2] = {0, 0};
    if (digitsAfter(memberName, "m_pLabelDes", 1, kOptions, at))
        return assignMember(m_pLabelDes[at[0] - 1], node, memberName, __FILE__, __func__, __LINE__);
    if (digitsAfter(memberName, "m_pLabelCost", 1, kOptions, at))
        return assignMember(m_pLabelCost[at[0] - 1], node, memberName, __FILE__, __func__, __LINE__);
    if (digitsAfter(memberName, "m_pLabelReward", 1, kOptions, at))
        return assignMember(m_pLabelReward[at[0] - 1], node, memberName, __FILE__, __func__, __LINE__);
    if (digitsAfter(memberName, "m_pSprCostType", 2, 3, at))
        return assignMember(m_pSprCostType[at[0] - 1][at[1] - 1], node, memberName, __FILE__, __func__, __LINE__);
    if (digitsAfter(memberName, "m_pSprRewardType", 2, 3, at))
        return assignMember(m_pSprRewardType[at[0] - 1][at[1] - 1], node, memberName, __FILE__, __func__, __LINE__);
    // The captions go up to 6, not kOptions. Their prefix begins the other label names too, but
    // the length test in digitsAfter makes the order of these checks irrelevant.
    if (digitsAfter(memberName, "m_pLabel", 1, 6, at))
        return assignMember(m_pLabel[at[0] - 1], node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

engine::MenuHandler ZRN_WorldBossLayerAddBuffer::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerAddBuffer, onCloseClicked);
    return nullptr;
}

engine::ControlHandler ZRN_WorldBossLayerAddBuffer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* selectorName)
{
    if (target != this)
        return nullptr;
    // These names must match the layout's selectors letter for letter, odd spellings included;
    // renaming a handler here alone would leave its button unresolved.
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_WorldBossLayerAddBuffer, onBufOneClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_WorldBossLayerAddBuffer, onBuffTowClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_WorldBossLayerAddBuffer, onBuffeThreeClicked);
    return nullptr;
}
