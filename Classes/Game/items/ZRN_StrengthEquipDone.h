#pragma once

#include <functional>

#include "framework/windows/ZRN_ResWindow.h"

// The success effect of a training step, drawn around its origin. The caller creates,
// positions and adds it; it removes itself when the played timeline ends, after the
// callback.
//
// Layout "res/strength_equip_done.ccbi": timelines "card_level_up" (a partner levelled up)
// and "polish" (a fate level reached).
class ZRN_StrengthEquipDone : public ZRN_ResWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_StrengthEquipDone)

    void runAnimationCardLevelUp();
    void runAnimationPolish();
    // Called once when the played timeline ends.
    void setAnimationCallBack(const std::function<void()>& callback) { m_callback = callback; }

protected:
    ZRN_StrengthEquipDone();

private:
    void play(const char* timeline);
    void onAnimationEnded();

    std::function<void()> m_callback;
};
