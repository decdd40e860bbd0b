#pragma once

#include <string>

#include "battle/ZRN_BattleAniBase.h"

namespace engine
{
class Sprite;
}

// The opening pose of a single-skill cut-in: the caster's card on the qishou layout.
// Layout member m_pCardMain (sprite).
class ZRN_BattleAniSingleHandsUp : public ZRN_BattleAniBase
{
public:
    static ZRN_BattleAniSingleHandsUp* create(const std::string& layout);

    void setCard(const std::string& picture);
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    explicit ZRN_BattleAniSingleHandsUp(const std::string& layout);

    engine::RefPtr<engine::Sprite> m_pCardMain;
};
