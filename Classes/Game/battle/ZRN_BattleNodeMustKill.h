#pragma once

#include <cstdint>

#include "framework/windows/ZRN_ResWindow.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"


class ZRN_PartnerTemplate;

// A must-kill banner: a partner's card and its must-kill skill name; it removes itself when
// its timeline ends.
class ZRN_BattleNodeMustKill : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFile = "res/battle_layer_mustkill.ccbi";

    ENGINE_CREATE_FUNC(ZRN_BattleNodeMustKill)
    ZRN_BattleNodeMustKill();

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Nothing for a null template; the byte is not used.
    void setTemplate(const ZRN_PartnerTemplate* partner, uint8_t unused);

private:
    engine::RefPtr<engine::Node> m_pNodeRoot;
    engine::RefPtr<engine::Sprite> mpcover;
    engine::RefPtr<engine::Sprite> m_pSpriteCard1;
    engine::RefPtr<engine::Label> m_pTTFName2;
};
