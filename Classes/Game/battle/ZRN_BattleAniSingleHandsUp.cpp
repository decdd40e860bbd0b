/*
 * Builds the caster's pose from a layout and puts a card picture on the sprite that the layout
 * binds.
 */
#include "battle/ZRN_BattleAniSingleHandsUp.h"

#include "framework/windows/NSGameHelper.h"

#include "sprites/Sprite.h"

ZRN_BattleAniSingleHandsUp::ZRN_BattleAniSingleHandsUp(const std::string& layout) : ZRN_BattleAniBase(layout) {}

ZRN_BattleAniSingleHandsUp* ZRN_BattleAniSingleHandsUp::create(const std::string& layout)
{
    // An animation entry without a pose yields an empty name, which layoutFile leaves empty, so it
    // ends here as null.
    if (layout.empty())
        return nullptr;
    return initialised(new ZRN_BattleAniSingleHandsUp(layout));
}

bool ZRN_BattleAniSingleHandsUp::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCardMain);
    return false;
}

void ZRN_BattleAniSingleHandsUp::setCard(const std::string& picture)
{
    // A layout that binds no card sprite simply ignores the picture.
    if (m_pCardMain)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pCardMain.get(), picture.c_str());
}
