#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "ui/Control.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_HistData;
class ZRN_RichText;

// One arena battle report: won or lost, the text of its kind from the mail texts
// ("config/email_description.xml", tid = (type & 0xC0) | 0x10), its age and the replay button.
//
// Layout "res/report_node_unit.ccbi": m_pNodeSize (node, the cell size), m_pNodeRichBox (node
// holding the text), m_pSprWin, m_pSprLose (sprites), m_pLabelTime (label), m_pBtnFight
// (control button); control handler "OnClickReplay".
class ZRN_PvpReportNode : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/report_node_unit.ccbi";
    static constexpr float kTextFontSize = 20.f;
    using ReplayCallback = std::function<void(ZRN_HistData*)>;

    // Null when the layout cannot be built. The record is retained.
    static ZRN_PvpReportNode* create(ZRN_HistData* record);
    ~ZRN_PvpReportNode() override;
    static engine::Size getUnitSize();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void SetDataHistData(ZRN_HistData* record);
    ZRN_HistData* getData() const { return m_pData.get(); }
    // "N天前" for whole days before the server clock's now, else "今天".
    void setTime(uint32_t time);
    // The report's text: its kind's format filled with the name and the numbers; empty when
    // the texts lack the kind.
    static std::string reportText(const ZRN_HistData& report);

    void OnClickReplay(engine::Ref* sender, engine::ControlEvent event);

    ReplayCallback m_replayCallback;

    engine::Sprite* getSprWin() const { return m_pSprWin.get(); }
    engine::Sprite* getSprLose() const { return m_pSprLose.get(); }
    engine::Label* getLabelTime() const { return m_pLabelTime.get(); }
    ZRN_RichText* getRichText() const { return m_pRichText.get(); }

protected:
    ZRN_PvpReportNode();

private:
    engine::RefPtr<ZRN_HistData> m_pData;
    engine::RefPtr<ZRN_RichText> m_pRichText;

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeRichBox;
    engine::RefPtr<engine::Sprite> m_pSprWin;
    engine::RefPtr<engine::Sprite> m_pSprLose;
    engine::RefPtr<engine::Label> m_pLabelTime;
    engine::RefPtr<engine::ControlButton> m_pBtnFight;
};
