#include "battle/ZRN_BattleLayerMain.h"

#include "framework/functions/ZRN_GameController.h"

uint8_t& ZRN_BattleLayerMain::m_nSpeedLevel = ZRN_GameController::s_nBattleSpeedLevel;
