/*
 * Shows a partner's fate level, its bonuses and its progress towards the next level, and spends
 * stones to raise it, one request at a time or in a one-key run. Clicks check the stones first and
 * open the collect window when they fall short. Replies arrive through onMsgDeliver. The fate
 * level and points saved before a request are what the reply is measured against: a single request
 * uses them to notice a level gained, a one-key run to rebuild its steps for the result pop-up.
 * That pop-up calls back into the panel, so its callback is cleared when the panel goes away or a
 * newer pop-up replaces it.
 */
#include "partners/ZRN_CardNodePolish.h"

#include <algorithm>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "partners/NSCardCulture.h"
#include "partners/ZRN_PartnerFateInfo.h"
#include "partners/ZRN_CardLayerCulture.h"
#include "partners/ZRN_OnekeyNodePolish.h"
#include "partners/ZRN_OnekeyPolishData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerFate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_SystemAudio.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"

namespace
{
constexpr int kFateReply = 10481;
constexpr int kFateListCleared = 10479;
constexpr int kOnekeyReply = 10483;
constexpr int kFateSound = 11;
constexpr float kReadySeconds = 1.0f;

const ZRN_PartnerFate* fateRow(uint16_t level)
{
    // Can return null for a level the table does not hold; callers then work with a cost and a
    // value of 0 or skip the display.
    return ZRN_PartnerTemplateData::getInstance()->getPartnerFateByFateLevel(level);
}

uint32_t ownedStones()
{
    // Without an item centre the player counts as owning none, so any cost above 0 leads to the
    // collect window.
    return ZRN_ItemDataCenter::hasInstance()
               ? ZRN_ItemDataCenter::getInstance()->getItemCountByTid(
                     ZRN_DebrisLayerCollect::kMaterialContainer, ZRN_PartnerTemplateData::getInstance()->getFateCostID())
               : 0;
}

void setText(engine::Label* label, const char* text)
{
    if (label)
        label->setString(text);
}
} // namespace

ZRN_CardNodePolish::ZRN_CardNodePolish()
    : m_nSavedFateLevel(1)
    , m_nSavedFateValue(0)
    , m_bReady(false)
    
{
    // Registers for the single reply, the one-key reply and the list-cleared notice; onMsgDeliver
    // has a case for each of them.
    m_szResPath = "res/card_node_polish_detail.ccbi";
    msgRegister(kFateReply);
    msgRegister(kFateListCleared);
    msgRegister(kOnekeyReply);
}

ZRN_CardNodePolish::~ZRN_CardNodePolish()
{
    // The pop-up may outlive the panel: it keeps its steps but no longer calls back.
    if (m_pPopup)
        m_pPopup->setComplateCallBack(nullptr);
}

bool ZRN_CardNodePolish::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    if (ZRN_CardNodeCulture::doAssignCCBMember(target, memberName, node))
        return true;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnPolish);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSource);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteExpProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMetrail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnAutoPolish);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSelect);
    return false;
}

engine::ControlHandler ZRN_CardNodePolish::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_CardNodePolish, onEnhanceClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_CardNodePolish, onAutoPolishClicked);
    return nullptr;
}

void ZRN_CardNodePolish::onFinishedInitialize()
{
    // m_bReady starts false, so onEnhanceClicked ignores clicks until the layout has finished
    // loading.
    m_bReady = true;
    NSGameHelper::setLabelOutLineColor(m_pLabelProgress.get(), 0, 2);
    m_pProgress = NSGameHelper::makeProgressBar(m_pSpriteExpProgress.get());
    if (m_pProgress)
        m_pProgress->setPercentage(0);
}

void ZRN_CardNodePolish::onResetWnd()
{
    if (!m_pPartner)
        return;
    // Each of these steps touches the buttons, so their order decides the final state. Below the
    // highest fate level both end enabled even when stones are short, because the click handlers
    // deal with the shortage themselves by opening the collect window.
    resetProperty();
    resetBaseDetail();
    resetProgresBar();
}

void ZRN_CardNodePolish::setButtonsEnabled(bool enabled)
{
    for (engine::ControlButton* button : {m_pBtnPolish.get(), m_pBtnAutoPolish.get()})
        if (button)
            button->setEnabled(enabled);
}

uint32_t ZRN_CardNodePolish::fateValue() const
{
    // Dereferences m_pPartner, so callers must have checked it. A partner with no fate record
    // counts as having 0 points.
    const ZRN_PartnerFateInfo* info = ZRN_PartnerDataCenter::getInstance()->getPartnerFateInfoByUid(m_pPartner->getUid());
    return info ? info->getFateValue() : 0;
}

void ZRN_CardNodePolish::resetProperty()
{
    const uint16_t level = m_pPartner->getFateLevel();
    uint32_t cost = 0;
    if (const ZRN_PartnerFate* row = fateRow(level))
    {
        // Bonuses are stored in hundredths of a percent: 1500 is shown as 15%. Attack goes to
        // label 2 and hit points to label 1.
        setText(m_pLabelProperty2.get(), formatString("%.f%%", row->getAtk() / 100.0));
        setText(m_pLabelProperty1.get(), formatString("%.f%%", row->getHp() / 100.0));
        setText(m_pLabelProperty3.get(), formatString("%.f%%", row->getDefAdd() / 100.0));
        setText(m_pLabelProperty4.get(), formatString("%.f%%", row->getSkillAdd() / 100.0));
        cost = row->getPerCost();
    }
    engine::Label* values[kRows];
    engine::Label* targets[kRows];
    rowLabels(values, targets);
    // The highest level has no successor, so next stays null there and the previews are blanked; a
    // gap in the table has the same effect.
    const ZRN_PartnerFate* next = level < ZRN_PartnerTemplateData::getInstance()->getMaxFateLevel()
                                      ? fateRow(static_cast<uint16_t>(level + 1))
                                      : nullptr;
    if (next)
    {
        // The order here must match the property labels 1 to 4 filled above: hit points, attack,
        // defence, skill. Swapping two entries would put a preview beside the wrong value.
        const uint32_t bonuses[] = {next->getHp(), next->getAtk(), next->getDefAdd(), next->getSkillAdd()};
        for (int i = 0; i < 4; ++i)
        {
            setText(targets[i], formatString(" >>%.f%%", bonuses[i] / 100.0));
            NSCardCulture::placeAfter(targets[i], values[i]);
        }
    }
    else
        for (engine::Label* target : targets)
            setText(target, "");
    const uint32_t owned = ownedStones();
    setText(m_pLabelCount.get(), formatString("%d", static_cast<int>(owned)));
    setText(m_pLabelCost.get(), formatString("%d", static_cast<int>(cost)));
    if (m_pBtnPolish)
        m_pBtnPolish->setEnabled(owned >= cost);
}

void ZRN_CardNodePolish::resetBaseDetail()
{
    const uint16_t level = m_pPartner->getFateLevel();
    // Remembers the level now on screen. recv_partner_fate compares the partner's level with it to
    // tell a level gained from mere points.
    m_nSavedFateLevel = level;
    NSCardCulture::showPartner(m_pPartner.get(), m_pLabelName.get(), m_pLabelLevel.get(), m_pSpriteCard.get());
    setText(m_pLabelCurLevel.get(), formatString("%d级", level));
    NSCardCulture::placeAfter(m_pLabelTargetLv.get(), m_pLabelCurLevel.get());
    const bool below = level < ZRN_PartnerTemplateData::getInstance()->getMaxFateLevel();
    // The preview is one above the current level: at level 4 the text is " >>5级".
    setText(m_pLabelTargetLv.get(), below ? formatString(" >>%d级", level + 1) : "已满级");
    setButtonsEnabled(below);
}

void ZRN_CardNodePolish::resetProgresBar()
{
    // Undoes the disabling that resetProperty applies when stones are short; the branch for the
    // highest level below may switch the button off again.
    if (m_pBtnPolish && !m_pBtnPolish->isEnabled())
        m_pBtnPolish->setEnabled(true);
    const uint16_t level = m_pPartner->getFateLevel();
    const ZRN_PartnerFateInfo* info = ZRN_PartnerDataCenter::getInstance()->getPartnerFateInfoByUid(m_pPartner->getUid());
    const ZRN_PartnerFate* row = fateRow(level);
    // The "max" display needs a fate record as well as the highest level; without a record the
    // code goes on to the ordinary points text.
    if (info && level >= ZRN_PartnerTemplateData::getInstance()->getMaxFateLevel())
    {
        setText(m_pLabelProgress.get(), "天命值: max");
        if (m_pProgress)
            m_pProgress->setPercentage(100);
        setButtonsEnabled(false);
        return;
    }
    if (!row)
        return;
    const uint32_t value = info ? info->getFateValue() : 0;
    setText(m_pLabelProgress.get(), formatString("天命值: %d/%d", static_cast<int>(value), static_cast<int>(row->getValue())));
    // A row that needs 0 points shows a full bar instead of dividing by zero. Multiplying by 100.f
    // first makes the division a float one: 30 of 120 gives 25. Points beyond the need are capped
    // at 100.
    if (m_pProgress)
        m_pProgress->setPercentage(row->getValue() == 0 ? 100.f
                                                        : std::min(100.f, 100.f * value / row->getValue()));
}

void ZRN_CardNodePolish::openCollect(uint32_t cost)
{
    ZRN_DebrisLayerCollect* collect = ZRN_DebrisLayerCollect::create();
    if (!collect)
        return;
    // The collect window receives the cost of one step, not the total needed for the level.
    collect->setTidAndCost(ZRN_PartnerTemplateData::getInstance()->getFateCostID(), cost);
    popupHost()->pushWindow(collect);
}

void ZRN_CardNodePolish::updateTime(float)
{
    m_bReady = true;
}

void ZRN_CardNodePolish::onEnhanceClicked(engine::Ref*, engine::ControlEvent)
{
    // m_bReady keeps a second click from sending another request while one is pending. It returns
    // after kReadySeconds or with the next handled message, whichever comes first.
    if (!m_pPartner || !m_bReady)
        return;
    // The cost is read afresh from the table rather than from the label. Without a row it is 0, so
    // the stone check passes and the server decides.
    const ZRN_PartnerFate* row = fateRow(m_pPartner->getFateLevel());
    const uint32_t cost = row ? row->getPerCost() : 0;
    setText(m_pLabelCost.get(), formatString("%d", static_cast<int>(cost)));
    if (ownedStones() < cost)
    {
        openCollect(cost);
        return;
    }
    m_bReady = false;
    scheduleOnce([this](float dt) { updateTime(dt); }, kReadySeconds, "polishReady");
    showLoading(15, nullptr);
    ZRN_PartnerDataCenter::send_partner_fate(m_pPartner->getUid());
}

void ZRN_CardNodePolish::onAutoPolishClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pPartner)
        return;
    const ZRN_PartnerFate* row = fateRow(m_pPartner->getFateLevel());
    const uint32_t cost = row ? row->getPerCost() : 0;
    const uint32_t value = row ? row->getValue() : 0;
    const uint32_t owned = ownedStones();
    setText(m_pLabelCost.get(), formatString("%d", static_cast<int>(cost)));
    if (owned < cost)
    {
        openCollect(cost);
        return;
    }
    // What is still missing of the level; nothing when the points already reach it.
    const uint32_t have = fateValue();
    // Clamped at 0 because both operands are unsigned and a plain subtraction would wrap. The
    // result in points is compared directly with the number of stones: with 100 needed and 40
    // reached, 60 stones start the run at once, while 50 bring up the question first.
    const uint32_t missing = value > have ? value - have : 0;
    if (owned >= missing)
    {
        startOnekey();
        return;
    }
    // The captured RefPtr keeps the panel alive while the dialog is open, so the callback never
    // meets a destroyed object. It may have left the scene by then, which the getParent test
    // catches.
    engine::RefPtr<ZRN_CardNodePolish> self(this);
    showMessage("一键天命", "您拥有的天命石有可能不足以提升天命等级,是否继续一键天命？", "取消", "确定", nullptr,
                [self](ZRN_LayerDialogMessage*) {
                    if (self->getParent())
                        self->startOnekey();
                });
}

void ZRN_CardNodePolish::startOnekey()
{
    // Checked again because this can run from the dialog, long after the click that passed the
    // first check.
    if (!m_pPartner)
        return;
    showLoading(15, nullptr);
    // Stays disabled while the steps are shown; onOnekeyPolishComplate enables it again, and so
    // does resetBaseDetail below the highest level.
    if (m_pBtnAutoPolish)
        m_pBtnAutoPolish->setEnabled(false);
    // Taken before sending, because the partner's data may already hold the new level and points
    // when the reply is handled, and the steps have to be counted from the old ones.
    m_nSavedFateLevel = m_pPartner->getFateLevel();
    m_nSavedFateValue = fateValue();
    ZRN_OnekeyPolishData::send_onekey_polish(m_pPartner->getUid());
}

void ZRN_CardNodePolish::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Runs before the number is looked at, so even a reply with a null body ends the loading
    // state. Only the handled numbers go on to set m_bReady.
    removeLoading();
    switch (number)
    {
    case kFateListCleared:
        dirtyWindow();
        break;
    case kFateReply:
        if (body)
            recv_partner_fate(*body);
        break;
    case kOnekeyReply:
        on_recv_onekey_polish(body);
        break;
    default:
        return;
    }
    m_bReady = true;
}

// 10481: u8 result; for 1: u64 uid, u32 fate points, u16 points gained.
void ZRN_CardNodePolish::recv_partner_fate(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    if (!body.readU8(result))
        return;
    switch (result)
    {
    case 1:
        // The level is not part of the reply; it is read from the partner and compared with the
        // one saved at the last redraw. This works only if the partner's data has been updated
        // before this handler runs.
        if (m_pPartner && m_pPartner->getFateLevel() > m_nSavedFateLevel)
        {
            ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kFateSound, false);
            if (m_pNodeSelect)
                m_pNodeSelect->setVisible(false);
            // Keeps both buttons off during the success effect; the next resetBaseDetail sets them
            // by level again.
            setButtonsEnabled(false);
            if (ZRN_StrengthEquipDone* effect = NSCardCulture::playSuccessEffect(this, true))
            {
                engine::RefPtr<ZRN_CardNodePolish> self(this);
                // The refresh waits for the effect's callback, and self keeps the panel alive
                // until then. If no effect could be made, the refresh happens at once.
                effect->setAnimationCallBack([self] { self->dirtyWindow(); });
            }
            else
                dirtyWindow();
        }
        else
        {
            uint64_t uid = 0;
            uint32_t points = 0;
            uint16_t gain = 0;
            // The fields must be read in this order to reach the gain, the only one shown. A body
            // that ends early skips the message, but the window is refreshed all the same.
            if (body.readU64(uid) && body.readU32(points) && body.readU16(gain))
                showMessage(formatString("天命值+%d", gain));
            dirtyWindow();
        }
        break;
    case 2:
        showMessage("伙伴信息错误");
        break;
    case 3:
        showMessage("天命等级已满");
        break;
    case 4:
        showMessage("材料不足");
        break;
    case 5:
        break;
    default:
        showMessage("未知错误");
        break;
    }
}

void ZRN_CardNodePolish::on_recv_onekey_polish(ZRN_MsgBuffer* body)
{
    ZRN_OnekeyPolishData run;
    // A null body, an unreadable one or a failed run shows no pop-up and goes straight to
    // dirtyWindow.
    if (body && run.readMsgBuffer(*body) && run.isSuccess())
    {
        const ZRN_PartnerFate* row = fateRow(m_nSavedFateLevel);
        auto source = std::make_shared<ZRN_PolishStepSource>();
        // The steps are rebuilt from the saved points with the cost and need of the saved level,
        // not the partner's present one. Without a row both are passed as 0.
        run.getUpdateList(source->steps(), m_nSavedFateValue, row ? row->getPerCost() : 0, row ? row->getValue() : 0);
        source->setItemTag(ZRN_TableViewDataSource<ZRN_PolishUpdate>::kDefaultItemTag);
        source->setUnitProc(nullptr, &ZRN_CardNodePolish::createOnekeyPolishNode,
                            [](engine::Node* node, ZRN_PolishUpdate* update, int index) {
                                resetNode(node, update, index);
                            });
        source->setUnitSize(ZRN_OnekeyNodePolish::getNodeSize());
        source->setReverse(true);
        // The panel keeps its own shared reference, so the source does not depend on the pop-up
        // alone for its lifetime.
        m_pStepSource = source;

        ZRN_RewardLayerShow* popup = ZRN_RewardLayerShow::create();
        if (popup)
        {
            popup->setDataSource(std::shared_ptr<engine::TableViewDataSource>(source));
            popup->setTitle("一键天命");
            popup->setControlButtonText("天命中");
            popup->setShowDuration(0.1f);
            // Captures this without holding a reference, which is why the destructor clears the
            // callback.
            popup->setComplateCallBack([this](ZRN_RewardLayerShow* shown) { onOnekeyPolishComplate(shown); });
            popup->setOnekeyPolishResult(run.getResult());
            // The content stays hidden while the steps run; onOnekeyPolishComplate reveals it.
            popup->visibleContent(false);
            // An earlier pop-up still on screen must not report back, or its end would enable the
            // one-key button in the middle of the newer run.
            if (m_pPopup)
                m_pPopup->setComplateCallBack(nullptr);
            m_pPopup = popup;
            popupHost()->pushWindow(popup);
        }
    }
    dirtyWindow();
}

engine::Node* ZRN_CardNodePolish::createOnekeyPolishNode(ZRN_PolishUpdate* update, int index)
{
    ZRN_OnekeyNodePolish* node = ZRN_OnekeyNodePolish::create();
    if (!node)
        return nullptr;
    const engine::Size size = ZRN_OnekeyNodePolish::getNodeSize();
    // Puts the node at the middle of its cell: a size of 600 by 80 gives 300, 40.
    node->setPosition(size.width / 2, size.height / 2);
    resetNode(node, update, index);
    return node;
}

void ZRN_CardNodePolish::resetNode(engine::Node* node, ZRN_PolishUpdate* update, int index)
{
    if (auto* row = dynamic_cast<ZRN_OnekeyNodePolish*>(node))
        row->setData(update, index + 1);
}

void ZRN_CardNodePolish::onOnekeyPolishComplate(ZRN_RewardLayerShow* popup)
{
    // The button comes back even when no pop-up is passed; only the lines after the check need
    // one.
    if (m_pBtnAutoPolish)
        m_pBtnAutoPolish->setEnabled(true);
    if (!popup)
        return;
    popup->visibleContent(true);
    popup->setControlButtonText("完成");
}
