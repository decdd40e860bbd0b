#pragma once

#include <string>

#include "base/Color.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class Label;
}
class ZRN_ItemView;
class ZRN_PartnerView;
class ZRN_SystemRemoteMsgParam;

// The broadcast bar of the main scene: the broadcasts the store queued run across it from
// right to left at 30 points a second, one after another. It registers the store's pushes
// after the store (made first if need be), so each push is queued before the bar hears of it;
// a push while a text runs waits in the store's queue until the text is gone.
//
// Layout "res/message_layer_header.ccbi":
//   m_pTextTemplate  label  style sample of the running texts, hidden
//   m_pNode          node   the running area
//   m_pNodeBar       node   the band behind the area, shown only while a text runs
class ZRN_LayerSystemMsg : public ZRN_MsgWindow
{
public:
    static constexpr float kFontSize = 20.f;
    // Points a second a text runs.
    static constexpr float kSpeed = 30.f;

    static ZRN_LayerSystemMsg* create();

    ZRN_LayerSystemMsg();
    ~ZRN_LayerSystemMsg() override;

    // Hides the style sample, takes its font for the labels below, measures the area and
    // starts the first broadcast waiting.
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Any of the store's pushes starts the next broadcast unless a text runs.
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Starts the oldest waiting broadcast; one with nothing to show is dropped and the next
    // is taken at once.
    void onMsgScrollOver(engine::Node* node);
    // Runs one broadcast; false when it has nothing to show.
    bool scrollMsg(ZRN_SystemRemoteMsgParam* param);

    bool isScrolling() const { return m_bScrolling; }
    float getRunningWidth() const { return m_fRunningWidth; }
    engine::Node* getRunningArea() const { return m_pNode.get(); }
    engine::Node* getBar() const { return m_pNodeBar.get(); }

    // System-font labels in the font of the bar; a view's name coloured for its star on a
    // deep background, null when its template is unknown.
    static engine::Label* createLabelWithString(const std::string& text);
    static engine::Label* createLabelWithPetView(const ZRN_PartnerView& view);
    static engine::Label* createLabelWithItemView(const ZRN_ItemView& view);

    // The font of the running texts, taken from the style sample; shared by every bar.
    static float m_fFontSize;
    static std::string m_szFontName;
    static engine::Color3B m_FontColor;

private:
    engine::RefPtr<engine::Label> m_pTextTemplate;
    engine::RefPtr<engine::Node> m_pNode;
    engine::RefPtr<engine::Node> m_pNodeBar;
    bool m_bScrolling;
    float m_fRunningWidth;
};
