#pragma once

#include <functional>

#include "framework/windows/ZRN_ResWindow.h"

// One egg of the break-egg pane: whole or broken, its break and idle timelines. Tapping a
// whole egg calls the click callback with the egg's node tag; the end of a break calls the
// animation-end callback.
//
// Layout "res/Ui_Zajindan_Tx.ccbi": a menu item with handler "onBreakEggClick"; timelines
// "HaoDan" (whole), "SuiDan" (broken), "ZaDan" (breaking) and "XianDan-01" ... "XianDan-11"
// (idle).
class ZRN_EffectBreakEgg : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/Ui_Zajindan_Tx.ccbi";
    static constexpr int kIdleAnimations = 11;

    using ClickCallback = std::function<void(int egg)>;
    using EndCallback = std::function<void()>;

    static ZRN_EffectBreakEgg* create();
    ~ZRN_EffectBreakEgg() override;

    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    void setClickCallback(const ClickCallback& callback) { m_clickCallback = callback; }
    void setAnimationCallback(const EndCallback& callback) { m_animationCallback = callback; }

    void onBreakEggClick(engine::Ref* sender);
    // Shown broken ("SuiDan") or whole ("HaoDan").
    void resetEgg(bool broken);
    // A whole egg breaks ("ZaDan") above its neighbours and is broken from then on.
    void runAnimationBreakEgg();
    // A whole egg plays one of its idle timelines, chosen from r; the eggs at the ends leave
    // out those that would swing them off the pane.
    void runAnimationRandom(int egg, int r);
    // The idle timeline number (1-based) runAnimationRandom plays for that egg and r.
    static int idleAnimationOf(int egg, int r);
    // Back below its neighbours; after a break, the animation-end callback.
    void AnimationOverCallback();

    bool isBroken() const { return m_bBroken; }

protected:
    ZRN_EffectBreakEgg();

private:
    void raise(int zOrder);
    void play(const char* timeline, bool notifyEnd);

    ClickCallback m_clickCallback;
    EndCallback m_animationCallback;
    bool m_bBroken = false;
};
