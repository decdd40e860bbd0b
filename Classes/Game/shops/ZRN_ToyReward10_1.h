#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// The flip of one drawn card: its layout's default timeline turns the card over; when the
// timeline ends the node calls its animation callback with itself, once.
//
// Layout "res/UI_Zhaomu_Tx_001.ccbi": m_pNodeReward1 (node), m_pRewardCard (card sprite),
// m_pLabelName (name label), m_pNodeName (name area); an autoplaying timeline.
class ZRN_ToyReward10_1 : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/UI_Zhaomu_Tx_001.ccbi";
    using AnimationCallback = std::function<void(ZRN_ToyReward10_1*)>;

    ENGINE_CREATE_FUNC(ZRN_ToyReward10_1)
    ~ZRN_ToyReward10_1() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;

    // The card shows the whole image file.
    void setSpriteFile(const std::string& file);
    void setLabelString(const std::string& text);
    void setFontSize(float size);
    // The name in the deep-background item colour of the star.
    void setStar(uint8_t star);
    // Accepted and not used.
    void setPartnerType(const std::string& resource);
    // Shows or hides the card and the name area together.
    void showReward(bool show);
    void animationCallBack(const AnimationCallback& callback) { m_animationCallback = callback; }

    engine::Sprite* getRewardCard() const { return m_pRewardCard.get(); }
    engine::Label* getLabelName() const { return m_pLabelName.get(); }
    engine::Node* getNodeName() const { return m_pNodeName.get(); }
    bool isFlipped() const { return m_bFlipped; }

    // The end of the flip timeline.
    void onFlipEnded();

protected:
    ZRN_ToyReward10_1();

private:
    AnimationCallback m_animationCallback;
    bool m_bFlipped;
    engine::RefPtr<engine::Node> m_pNodeReward1;
    engine::RefPtr<engine::Sprite> m_pRewardCard;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNodeName;
};
