/*
 * Sells coin drawings for gold, one at a time or in a batch, and shows what each drawing brought.
 * Both buttons pass judgeCanEnter, which refreshes the number left and explains a refusal; then a
 * request goes out and a loading cover stays until a message arrives. recvDraw collects the
 * multipliers of the reply and shows a single effect for one, or a list of steps for several. A
 * batch relies on m_nTimesBeforeBatch, noted just before its request, to find the price of each
 * step afterwards.
 */
#include "shops/ZRN_MoneyDrawingLayerMain.h"

#include "framework/functions/ZRN_GameController.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_FunctionChangeCoin.h"
#include "shops/ZRN_MoneyDrawingEffective.h"
#include "shops/ZRN_MoneyDrawingLayerMulity.h"
#include "shops/ZRN_OnekeyNodeDrawMoney.h"
#include "shops/ZRN_RechargeSystem.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <algorithm>
#include <new>

namespace
{
int drawingsMadeToday()
{
    return ZRN_RoleData::getInstance()->getCoinBuyTimes();
}

// Whether a higher VIP level allows more drawings a day than the player's; a missing top row
// means none does.
bool higherVipGivesMore()
{
    const ZRN_VipConfig* top = ZRN_RechargeSystem::getInstance()->getMaxVipConfig();
    // The comparison is strict, so a player who already has the top limit gets false and is told
    // to come back tomorrow instead of being offered a recharge.
    return top && ZRN_MoneyDrawingLayerMain::vipDrawLimit() < static_cast<int>(top->getCoinBuyMax());
}

void enterPayShop()
{
    ZRN_RechargeSystem* recharge = ZRN_RechargeSystem::getInstance();
    recharge->enterPayShop(recharge);
}
} // namespace

ZRN_MoneyDrawingLayerMain::ZRN_MoneyDrawingLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(ZRN_FunctionChangeCoin::kDrawReply);
}

ZRN_MoneyDrawingLayerMain::~ZRN_MoneyDrawingLayerMain() = default;

ZRN_MoneyDrawingLayerMain* ZRN_MoneyDrawingLayerMain::createFor(ZRN_Function* function)
{
    auto* window = new (std::nothrow) ZRN_MoneyDrawingLayerMain();
    // A function of the wrong type is refused before the window is initialised, so a plain delete
    // is enough. A failed allocation skips this test and reaches initialised as null.
    if (window && !window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

// Without a row for the current VIP level the limit is 0, which leaves no drawings at all.
int ZRN_MoneyDrawingLayerMain::vipDrawLimit()
{
    const ZRN_VipConfig* row = ZRN_RechargeSystem::getInstance()->getCurrentConfig();
    return row ? static_cast<int>(row->getCoinBuyMax()) : 0;
}

bool ZRN_MoneyDrawingLayerMain::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pFunction = dynamic_cast<ZRN_FunctionChangeCoin*>(function);
    return m_pFunction != nullptr;
}

void ZRN_MoneyDrawingLayerMain::onFinishedInitialize()
{
    m_pFunction = dynamic_cast<ZRN_FunctionChangeCoin*>(getTargetFunction());
    dirtyWindow();
}

void ZRN_MoneyDrawingLayerMain::onResetWnd()
{
    const int price = m_pFunction ? m_pFunction->getCostByTimes(1) : 0;
    const int limit = vipDrawLimit();
    // A drawing past the cost table is not for sale, whatever the VIP limit says.
    const int priced = m_pFunction ? m_pFunction->getPricedDrawings() : 0;
    // With a limit of 20, 15 drawings made and 3 still priced, this is min(5, 3) = 3 and the label
    // reads 3/20. If more were made than the limit allows, the difference is negative and max
    // turns it into 0. Without a function both price and priced are 0, so nothing is left either.
    m_nLeftTimes = std::max(0, std::min(limit - drawingsMadeToday(), priced));
    if (m_pLabelCoin)
        m_pLabelCoin->setString(formatString("%u", static_cast<unsigned>(ZRN_RoleData::getInstance()->getBuyConinValue())));
    if (m_pLabelLeftTimes)
        m_pLabelLeftTimes->setString(formatString("%d/%d", m_nLeftTimes, limit));
    if (m_pLabelGold)
        m_pLabelGold->setString(formatString("%d", price));
}

bool ZRN_MoneyDrawingLayerMain::judgeCanEnter()
{
    // Brings m_nLeftTimes up to date before it is tested below; onExchangeMoreClicked also hands
    // this fresh value to the picker.
    onResetWnd();
    const int price = m_pFunction ? m_pFunction->getCostByTimes(1) : 0;
    // Gold is tested before the number left, so a player short of both is sent to pay first. The
    // price is that of one drawing, for a batch too. A negative price must become 0 before the
    // cast, since -1 would turn into 4294967295.
    if (!ZRN_RechargeSystem::hasEnoughGold(static_cast<uint32_t>(std::max(0, price))))
    {
        ZRN_RechargeSystem::getInstance()->ready4Pay();
        return false;
    }
    if (m_nLeftTimes > 0)
        return true;
    if (higherVipGivesMore())
        showNoneLeft("兑换失败", "大侠，您的招财次数已不足提升VIP可增加每日招财次数哦");
    else
        showTomorrow();
    return false;
}

void ZRN_MoneyDrawingLayerMain::showNoneLeft(const char* failTitle, const char* failText)
{
    // The handler of the recharge button captures nothing, so it does not depend on this window.
    showMessage(failTitle, failText, "取消", "充值", nullptr, [](ZRN_LayerDialogMessage*) { enterPayShop(); });
}

void ZRN_MoneyDrawingLayerMain::showTomorrow()
{
    showMessage("次数不足", "您的兑换次数已不足明天再来看看吧", "确定", nullptr);
}

void ZRN_MoneyDrawingLayerMain::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_MoneyDrawingLayerMain::onExchangeOnceClicked(engine::Ref*, engine::ControlEvent)
{
    if (!judgeCanEnter() || !m_pFunction)
        return;
    // The cover is lifted in onMsgDeliver, whatever the result of the drawing is.
    showLoading(kLoadingSeconds, nullptr);
    m_pFunction->send_exchange_coin(1);
}

void ZRN_MoneyDrawingLayerMain::onExchangeMoreClicked(engine::Ref*, engine::ControlEvent)
{
    const uint8_t gate = ZRN_GameController::getInstance()->getAutoExchangeCoinVip();
    // The VIP gate comes first, so a player below it sees only the level needed and no message
    // about gold or drawings left.
    if (ZRN_RoleData::getInstance()->getVipLevel() < gate)
    {
        showMessage(formatString("VIP%d开启批量招财", static_cast<int>(gate)));
        return;
    }
    if (!judgeCanEnter())
        return;
    ZRN_MoneyDrawingLayerMulity* picker = ZRN_MoneyDrawingLayerMulity::create();
    if (!picker)
        return;
    // The picker is this window's child: the callback cannot outlive it.
    picker->setOkCallback([this](int count) {
        if (!m_pFunction)
            return;
        showLoading(kLoadingSeconds, nullptr);
        // Must be read before the request goes out: once the drawings are booked the count has
        // moved on, and batchSteps would look up the prices of later drawings.
        m_nTimesBeforeBatch = drawingsMadeToday();
        // The clamp keeps the count within uint16_t; 65536 would otherwise be cast to 0.
        m_pFunction->send_exchange_coin(static_cast<uint16_t>(std::clamp(count, 1, 0xFFFF)));
    });
    picker->setMax(m_nLeftTimes);
    pushWindow(picker, 0, kPickerTag);
}

void ZRN_MoneyDrawingLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Runs before the number and the body are looked at, so even a reply without a body frees the
    // window.
    removeLoading();
    if (number == ZRN_FunctionChangeCoin::kDrawReply && body)
        recvDraw(*body);
}

// 10146: u8 result (1 drawn, 2 gold short, 3 no drawings left, 4 unknown);
//        1: u32 value (kept), u16 n, n x u8 crit multiplier
void ZRN_MoneyDrawingLayerMain::recvDraw(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    switch (reader.u8())
    {
    case 1:
        break;
    case 2:
        ZRN_RechargeSystem::getInstance()->ready4Pay();
        return;
    case 3:
        if (higherVipGivesMore())
            showNoneLeft("兑换失败", "大侠，您今日的兑换次数已经达到上限，充值提升VIP等级增加兑换次数。");
        else
            showTomorrow();
        return;
    case 4:
        showMessage("未知错误.");
        return;
    default:
        return;
    }
    // The value stands before the count in the body, so it has to be read to reach the
    // multipliers.
    reader.into(m_nLastValue);
    uint16_t n = 0;
    // Stays 0 when the body ends early; the list is then empty and the method returns below
    // without showing anything.
    reader.into(n);
    m_vCrits.clear();
    // A count beyond the body stops at the last crit there.
    for (uint16_t i = 0; i < n; ++i)
    {
        uint8_t crit = 0;
        if (!reader.into(crit))
            break;
        m_vCrits.push_back(crit);
    }
    if (m_vCrits.empty())
        return;
    // The number of multipliers decides, not the button pressed: a batch of one drawing gets the
    // single effect.
    if (m_vCrits.size() == 1)
        showSingle(m_vCrits.front());
    else
        showBatch();
    dirtyWindow();
    // Only a successful drawing gets here, so after a refusal the picker stays open. After a
    // single drawing there is no child with this tag and the cast gives null.
    if (auto* picker = dynamic_cast<ZRN_MoneyDrawingLayerMulity*>(getChildByTag(kPickerTag)))
        picker->popWindow();
}

void ZRN_MoneyDrawingLayerMain::showSingle(uint8_t crit)
{
    ZRN_MoneyDrawingEffective* effect = ZRN_MoneyDrawingEffective::create();
    if (!effect)
        return;
    effect->setBounusTimes(crit);
    // With 2000 coins a drawing and a multiplier of 4 the label shows 8000 beside the x4 mark.
    effect->setCoin(ZRN_RoleData::getInstance()->getBuyConinValue() * crit);
    // It rises in the clear band of the panel, which the layout centres on the window.
    const engine::Size size = getContentSize();
    effect->setPosition(size.width / 2, size.height / 2 + kEffectRise);
    pushWindow(effect);
}

std::vector<engine::RefPtr<ZRN_OneKeyMoneyDrawData>> ZRN_MoneyDrawingLayerMain::batchSteps(
    const ZRN_FunctionChangeCoin& function, int before, const std::vector<uint8_t>& crits, uint32_t coinsPerDrawing)
{
    std::vector<engine::RefPtr<ZRN_OneKeyMoneyDrawData>> steps;
    // Drawings are numbered from 1 within the day, so the first of the batch is the one after
    // those already made. With 4 made and three multipliers, the numbers are 5, 6 and 7.
    int number = before + 1;
    // Walks rows and drawing numbers forward together, so the rows must be in ascending order. If
    // one row covers 1 to 5 and the next 6 to 10, drawing 5 takes the first row's cost, and 6 and
    // 7 the second's. A number that no remaining row covers ends the list early, with fewer steps
    // than multipliers.
    for (const ZRN_ExchangeCoinItem* row : function.getRows())
        while (steps.size() < crits.size() && row->isInRound(number))
        {
            // The number of steps made so far is also the index of the next multiplier; the step
            // itself is labelled from 1.
            const uint8_t crit = crits[steps.size()];
            steps.push_back(engine::RefPtr<ZRN_OneKeyMoneyDrawData>::adopt(new ZRN_OneKeyMoneyDrawData(
                static_cast<uint32_t>(std::max(0, row->getCost())), coinsPerDrawing * crit, crit,
                static_cast<int>(steps.size()) + 1)));
            ++number;
        }
    return steps;
}

void ZRN_MoneyDrawingLayerMain::showBatch()
{
    if (!m_pFunction)
        return;
    const auto steps =
        batchSteps(*m_pFunction, m_nTimesBeforeBatch, m_vCrits, ZRN_RoleData::getInstance()->getBuyConinValue());
    if (steps.empty())
        return;
    auto source = std::make_shared<StepSource>();
    for (const auto& step : steps)
        source->records().pushBack(step.get());
    source->setItemTag(StepSource::kDefaultItemTag);
    source->setReverse(true);
    source->setUnitSize(ZRN_OnekeyNodeDrawMoney::getNodeSize());
    // Neither function uses a field of the window: the row is built and filled from the step
    // alone.
    source->setUnitProc(nullptr, &ZRN_MoneyDrawingLayerMain::createNode, &ZRN_MoneyDrawingLayerMain::resetNode);
    m_pStepSource = source;

    ZRN_RewardLayerShow* show = ZRN_RewardLayerShow::create();
    if (!show)
        return;
    show->setDataSource(std::shared_ptr<engine::TableViewDataSource>(source));
    show->setTitle("批量招财");
    show->setControlButtonText("招财中");
    show->setShowDuration(0.1f);
    // Gets the reward window as its argument and captures nothing. It undoes the hidden content
    // and the busy button text set up here, once the steps have been shown.
    show->setComplateCallBack([](ZRN_RewardLayerShow* done) {
        done->visibleContent(true);
        done->setControlButtonText("完成");
    });
    show->setOnekeyDrawCoinResult(1);
    show->visibleContent(false);
    pushWindow(show);
}

engine::Node* ZRN_MoneyDrawingLayerMain::createNode(ZRN_OneKeyMoneyDrawData* step, int index)
{
    ZRN_OnekeyNodeDrawMoney* row = ZRN_OnekeyNodeDrawMoney::create();
    // The table still gets a node when the row cannot be built; resetNode then passes over it,
    // because the cast fails.
    if (!row)
        return engine::Node::create();
    const engine::Size size = ZRN_OnekeyNodeDrawMoney::getNodeSize();
    row->setPosition(size.width / 2, size.height / 2);
    resetNode(row, step, index);
    return row;
}

// Serves both new rows, through createNode, and rows that are shown again with another step.
void ZRN_MoneyDrawingLayerMain::resetNode(engine::Node* node, ZRN_OneKeyMoneyDrawData* step, int)
{
    if (auto* row = dynamic_cast<ZRN_OnekeyNodeDrawMoney*>(node))
        row->setData(step);
}

bool ZRN_MoneyDrawingLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOnce);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnMore);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCoin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftTimes);
    return false;
}

engine::MenuHandler ZRN_MoneyDrawingLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_MoneyDrawingLayerMain, onCloseClick);
    return nullptr;
}

engine::ControlHandler ZRN_MoneyDrawingLayerMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName)
{
    if (target != this)
        return nullptr;
    // Both drawing buttons are controls, while the close button is a menu item and is resolved
    // above.
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_MoneyDrawingLayerMain, onExchangeOnceClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_MoneyDrawingLayerMain, onExchangeMoreClicked);
    return nullptr;
}
