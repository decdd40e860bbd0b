/*
 * Holds the out-of-line destructor of the stage's reporting interface.
 */
#include "battle/ZRN_BattleDelegate.h"

ZRN_BattleDelegate::~ZRN_BattleDelegate() = default;
