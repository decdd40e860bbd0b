#pragma once

#include <cstdint>

#include "arena/ZRN_ControlEventDelegate.h"
#include "arena/ZRN_RaceWindow.h"
#include "ui/Control.h"

namespace engine
{
class ControlButton;
}

// The bet before the quarter-final: eight finalist toggles (tags 1 to 8), three coin toggles
// (tags 11 to 13) and the bet button; a bet is placed once, afterwards the window only shows
// it. Layout "res/monsterrace_layer_bet.ccbi", full-screen blocker: m_pNode1..m_pNode8,
// m_pNodeCoin1..m_pNodeCoin3, m_pBtnGuess; menu handler "onCloseClick", control handler
// "onBetClick".
//   13431 u32 coins, u32 role id -> 13432 u8 code (0 placed)
class ZRN_LayerRaceGuess : public ZRN_RaceWindow, public ZRN_ControlEventDelegate
{
public:
    static constexpr const char* kLayout = "res/monsterrace_layer_bet.ccbi";
    static constexpr int kFinalists = 8;
    static constexpr int kCoinChoices = 3;
    static constexpr int kCoinTagBase = 10;

    ZRN_LayerRaceGuess();
    ~ZRN_LayerRaceGuess() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onControlClicked(engine::Ref* control) override;

    // The first three values as coin choices 1 to 3.
    void setCoinList(const uint32_t* values, int n);
    // The bet already placed (role id 0: none).
    void setGuessInfo(uint32_t roleId, uint32_t coins);
    void setGuessedRole(uint32_t roleId);
    void setGuessedCoin(uint32_t coins);
    uint32_t getSelectRoleID() const;
    uint32_t getSelectMoney() const;
    void getSelectInfo(uint32_t& roleId, uint32_t& coins) const;
    void onBetClick(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClick(engine::Ref* sender);

    int getSelectedPlayer() const { return m_nSelectedPlayer; }
    int getSelectedCoin() const { return m_nSelectedCoin; }
    bool getIsGuessed() const { return m_bGuessed; }
    uint32_t getCoinValue(int i) const { return i >= 1 && i <= kCoinChoices ? m_nCoins[i - 1] : 0; }
    engine::ControlButton* getGuessButton() const { return m_pBtnGuess.get(); }
    engine::Node* getPlayerHolder(int a) const { return a >= 1 && a <= kFinalists ? m_pNodes[a - 1].get() : nullptr; }
    engine::Node* getCoinHolder(int i) const { return i >= 1 && i <= kCoinChoices ? m_pNodeCoins[i - 1].get() : nullptr; }

private:
    void refreshPlayer(int a);
    void refreshCoin(int i);
    void onNewPlayerSelect(int a);
    void onNewMoneySelect(int i);

    engine::RefPtr<engine::Node> m_pNodes[kFinalists];
    engine::RefPtr<engine::Node> m_pNodeCoins[kCoinChoices];
    engine::RefPtr<engine::ControlButton> m_pBtnGuess;
    int m_nSelectedPlayer = 1;
    int m_nSelectedCoin = 1;
    bool m_bGuessed = false;
    uint32_t m_nCoins[kCoinChoices] = {0, 0, 0};
};
