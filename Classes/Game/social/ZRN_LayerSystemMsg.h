#pragma once

#include <string>

#include "base/Color.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class Label;
}

// The broadcast bar of the main scene: server broadcasts run across it from right to left.
//
// Layout "res/message_layer_header.ccbi":
//   m_pTextTemplate  label  style sample of the running texts, hidden
//   m_pNode          node   the running area
class ZRN_LayerSystemMsg : public ZRN_MsgWindow
{
public:
    static ZRN_LayerSystemMsg* create();

    ZRN_LayerSystemMsg();
    ~ZRN_LayerSystemMsg() override;

    // Hides the style sample, takes its font for the running texts and measures the area.
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    bool isScrolling() const { return m_bScrolling; }
    float getRunningWidth() const { return m_fRunningWidth; }

    // The font of the running texts, taken from the style sample; shared by every bar.
    static float m_fFontSize;
    static std::string m_szFontName;
    static engine::Color3B m_FontColor;

private:
    engine::RefPtr<engine::Label> m_pTextTemplate;
    engine::RefPtr<engine::Node> m_pNode;
    bool m_bScrolling;
    float m_fRunningWidth;
};
