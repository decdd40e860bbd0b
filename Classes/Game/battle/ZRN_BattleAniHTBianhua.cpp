/*
 * Builds a piece from one fixed layout and can slide it to the middle of the screen.
 */
#include "battle/ZRN_BattleAniHTBianhua.h"

#include "actions/DelayTime.h"
#include "actions/MoveTo.h"
#include "actions/Sequence.h"
#include "scene/Director.h"

ZRN_BattleAniHTBianhua::ZRN_BattleAniHTBianhua() : ZRN_BattleAniBase(kLayoutFile) {}

ZRN_BattleAniHTBianhua* ZRN_BattleAniHTBianhua::create()
{
    return initialised(new ZRN_BattleAniHTBianhua());
}

void ZRN_BattleAniHTBianhua::moveToCenter()
{
    engine::Node* parent = getParent();
    if (!parent)
        return;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    // MoveTo works in the parent's space, so the screen centre, (480, 320) on a 960 by 640 screen,
    // is converted first.
    const engine::Vec2 centre = parent->convertToNodeSpace(engine::Vec2(screen.width / 2, screen.height / 2));
    runAction(engine::Sequence::create(engine::DelayTime::create(1.3f), engine::MoveTo::create(0.3f, centre), nullptr));
}
