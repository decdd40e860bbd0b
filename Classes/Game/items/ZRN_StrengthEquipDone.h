#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/windows/ZRN_ResWindow.h"

class ZRN_EquipNodeStrengthen;

// The short effect of a successful upgrade: plays one named timeline of its layout, calls the
// end callback when it completes and removes itself on the next frame. A one-key strengthen
// chains one "Hecheng－%d" timeline per step, a second apart, and shows each level on its
// owning strengthen panel. The caller positions and adds the node.
//
// Layout "res/UI_QiangHua_Tx_000.ccbi" (no touch blocker), timelines:
//   "Hecheng－1" .. "Hecheng－5"   a strengthen of that many levels (full-width dash; each
//                                  at least a second long)
//   "Hecheng-JLCG"  refine accepted      "Hecheng-HCCG"  compose succeeded
//   "Hecheng-HCSB"  compose failed       "Hecheng-SJCG"  partner level-up
//   "Hecheng-TMSJ"  partner fate
class ZRN_StrengthEquipDone : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/UI_QiangHua_Tx_000.ccbi";

    ~ZRN_StrengthEquipDone() override;

    // An autoreleased effect; null when the layout cannot be loaded.
    static ZRN_StrengthEquipDone* create();
    // "Hecheng－%d" filled with the gain.
    static std::string strengthTimeline(int gain);

    void setAnimationCallBack(std::function<void()> callback) { m_endCallback = std::move(callback); }
    void setOwner(ZRN_EquipNodeStrengthen* owner) { m_pOwner = owner; }

    // Ends the effect when the timeline completes, then runs it; a timeline the layout lacks
    // ends the effect at once.
    void setAnimation(const std::string& name);
    // Runs the timeline and steps the one-key chain every second.
    void setAnimationFast(const std::string& name);

    void runAnimationStrength(int gain);
    // Nothing for an empty list.
    void runAnimationOnKeyStrength(uint16_t startLevel, const std::vector<uint16_t>& gains);
    void runAnimationEnhance();
    void runComposeOK();
    void runComposeLose();
    void runAnimationCardLevelUp();
    void runAnimationPolish();

    // The end of the effect: the end callback, then the node leaves its parent. A chain still
    // running shows its last level on the owner first.
    void AnimationOverCallback();
    // One step of the one-key chain.
    void NextAnimationCallback(float dt);

    uint16_t getRunningLevel() const { return m_nLevel; }

protected:
    ZRN_StrengthEquipDone();

private:
    // Starts a timeline; the completion ends the effect when `ends` is set.
    bool runTimeline(const std::string& name, bool ends);
    void stopChain();

    std::function<void()> m_endCallback;
    std::vector<uint16_t> m_vGains;
    size_t m_nPosition;
    uint16_t m_nLevel;
    ZRN_EquipNodeStrengthen* m_pOwner;
    bool m_bEnding;
};
