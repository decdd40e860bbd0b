#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
class Touch;
class Event;
}

// The result of a rank-up: the card with the rank before and after and the attribute values
// before and after. It swallows touches; a touch removes it and tells the guide.
//
// Layout "res/UI_JinJie_Tx_001.ccbi":
//   m_pLabelCurLevel, m_pLabelTargetLv                 labels  rank before and after
//   m_pLabelProperty1..4, m_pLabelTargetProperty1..4   labels  attributes 2, 1, 4, 6 before and after
//   m_pSpriteCard                                      sprite  the card picture
class ZRN_CardEnhanceExplore : public ZRN_ResWindow
{
public:
    using Values = std::map<uint8_t, float>;

    ENGINE_CREATE_FUNC(ZRN_CardEnhanceExplore)
    ~ZRN_CardEnhanceExplore() override;

    bool init() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void setRefreshData(std::string cardPicture, int rank, Values& before, Values& after);
    void AnimationOverCallback() {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

protected:
    ZRN_CardEnhanceExplore();

private:
    engine::RefPtr<engine::Label> m_pLabelCurLevel;
    engine::RefPtr<engine::Label> m_pLabelTargetLv;
    engine::RefPtr<engine::Label> m_pLabelProperty1;
    engine::RefPtr<engine::Label> m_pLabelProperty2;
    engine::RefPtr<engine::Label> m_pLabelProperty3;
    engine::RefPtr<engine::Label> m_pLabelProperty4;
    engine::RefPtr<engine::Label> m_pLabelTargetProperty1;
    engine::RefPtr<engine::Label> m_pLabelTargetProperty2;
    engine::RefPtr<engine::Label> m_pLabelTargetProperty3;
    engine::RefPtr<engine::Label> m_pLabelTargetProperty4;
    engine::RefPtr<engine::Sprite> m_pSpriteCard;
    bool m_bClosing;
};
