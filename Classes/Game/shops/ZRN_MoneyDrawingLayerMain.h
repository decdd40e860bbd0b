#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/windows/ZRN_TableViewDataSource.h"
#include "shops/ZRN_OneKeyMoneyDrawData.h"

class ZRN_FunctionChangeCoin;
class ZRN_MoneyDrawingLayerMulity;

namespace engine
{
class ControlButton;
class Label;
} // namespace engine

// The money drawing window (function 305), opened over the current function window: the gold
// of the next drawing, the coins of one, the drawings left today; one drawing with its crit
// effect, or, from the server's VIP gate, a batch through the picker whose results play in the
// reward list.
//
// Layout "res/moneydrawing_layer_main.ccbi" (blocks touches but at the bottom bar):
//   m_pBtnOnce, m_pBtnMore                        control buttons  onExchangeOnceClicked,
//                                                                  onExchangeMoreClicked
//   m_pLabelGold, m_pLabelCoin, m_pLabelLeftTimes labels  price, coins of one, "%d/%d" left
//   a menu item                                   handler onCloseClick
//
//   10146 u8 result; 1: u32 value, u16 n, n x u8 crit multiplier
class ZRN_MoneyDrawingLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/moneydrawing_layer_main.ccbi";
    static constexpr int kLoadingSeconds = 15;
    static constexpr int kPickerTag = 1001;
    // Where the crit effect starts above the window's centre: the panel's clear band.
    static constexpr float kEffectRise = 60.f;

    using StepSource = ZRN_OwnedTableViewDataSource<ZRN_OneKeyMoneyDrawData>;

    // Bound to the controller and initialised; null when either fails.
    static ZRN_MoneyDrawingLayerMain* createFor(ZRN_Function* function);
    ~ZRN_MoneyDrawingLayerMain() override;

    // The day's limit of the player's VIP row ("coin_num"), 0 without a row.
    static int vipDrawLimit();
    // The steps of a batch of crits after `before` drawings: walking the cost rows in order,
    // each drawing of the row that holds its number, until the crits or the rows end.
    static std::vector<engine::RefPtr<ZRN_OneKeyMoneyDrawData>> batchSteps(const ZRN_FunctionChangeCoin& function,
                                                                            int before,
                                                                            const std::vector<uint8_t>& crits,
                                                                            uint32_t coinsPerDrawing);

    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    // Price, coins of one drawing and the drawings left against the VIP limit.
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Gold for the next drawing and a drawing left; otherwise the box that says why, and false.
    bool judgeCanEnter();

    void onCloseClick(engine::Ref* sender);
    void onExchangeOnceClicked(engine::Ref* sender, engine::ControlEvent event);
    void onExchangeMoreClicked(engine::Ref* sender, engine::ControlEvent event);

    // The rows of the batch list.
    static engine::Node* createNode(ZRN_OneKeyMoneyDrawData* step, int index);
    static void resetNode(engine::Node* node, ZRN_OneKeyMoneyDrawData* step, int index);

    int getLeftTimes() const { return m_nLeftTimes; }
    uint32_t getLastValue() const { return m_nLastValue; }
    const std::vector<uint8_t>& getCrits() const { return m_vCrits; }
    const std::shared_ptr<StepSource>& getStepSource() const { return m_pStepSource; }
    engine::Label* getLabelGold() const { return m_pLabelGold.get(); }
    engine::Label* getLabelCoin() const { return m_pLabelCoin.get(); }
    engine::Label* getLabelLeftTimes() const { return m_pLabelLeftTimes.get(); }

protected:
    ZRN_MoneyDrawingLayerMain();

private:
    void recvDraw(ZRN_MsgBuffer& body);
    void showSingle(uint8_t crit);
    void showBatch();
    // The box of a day with no drawings left: a higher VIP level gives more, or come back tomorrow.
    static void showNoneLeft(const char* failTitle, const char* failText);
    static void showTomorrow();

    ZRN_FunctionChangeCoin* m_pFunction = nullptr;
    int m_nLeftTimes = 0;
    std::vector<uint8_t> m_vCrits;
    uint32_t m_nLastValue = 0;
    int m_nTimesBeforeBatch = 0;
    std::shared_ptr<StepSource> m_pStepSource;
    engine::RefPtr<engine::ControlButton> m_pBtnOnce;
    engine::RefPtr<engine::ControlButton> m_pBtnMore;
    engine::RefPtr<engine::Label> m_pLabelGold;
    engine::RefPtr<engine::Label> m_pLabelCoin;
    engine::RefPtr<engine::Label> m_pLabelLeftTimes;
};
