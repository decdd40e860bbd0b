#pragma once

#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_OnekeyEnhanceUpdateStep;

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// One row of the one-key refine results: the step's number, whether it was kept, and for the
// first four attributes (by type) the value before the step and the change.
//
// Layout "res/one_key_enhance.ccbi":
//   m_pNodeSize        node    its size is the row's
//   m_pLabelTitle      label   "第%d次"
//   m_pLabelName1..4, m_pLabelAtt1..4, m_pLabelAttChange1..4   labels
//   m_pSprReplace      sprite  the kept mark
//   m_pSprCancel       sprite  the not-kept mark
class ZRN_OnekeyNodeEnhance : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/one_key_enhance.ccbi";
    static constexpr int kAttributes = 4;

    ~ZRN_OnekeyNodeEnhance() override;

    static ZRN_OnekeyNodeEnhance* create();
    // Measured once on a first row; (-1, -1) until one could be made.
    static engine::Size getNodeSize();

    void setData(const std::shared_ptr<ZRN_OnekeyEnhanceUpdateStep>& step);

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ZRN_OnekeyNodeEnhance();

private:
    std::shared_ptr<ZRN_OnekeyEnhanceUpdateStep> m_pStep;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelName[kAttributes];
    engine::RefPtr<engine::Label> m_pLabelAtt[kAttributes];
    engine::RefPtr<engine::Label> m_pLabelAttChange[kAttributes];
    engine::RefPtr<engine::Sprite> m_pSprReplace;
    engine::RefPtr<engine::Sprite> m_pSprCancel;
};
