#include "battle/ZRN_BattleLayerMain.h"

uint8_t ZRN_BattleLayerMain::m_nSpeedLevel = 1;
