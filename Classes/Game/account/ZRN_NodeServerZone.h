#pragma once

#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
}

// One group button of the server panel, titled "first-last" (1-based positions in the zone
// list). A click shows that group's zones in the panel above it; the selected group's
// button is disabled, which is its selected look.
//
// Layout "res/severchoose_node_label.ccbi":
//   size           node            the button's size
//   m_pBtnServer   control button  handler onServerZoneClicked
class ZRN_NodeServerZone : public ZRN_ResWindow
{
public:
    static ZRN_NodeServerZone* create();
    static ZRN_NodeServerZone* create(int first, int last);

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setDetail(int first, int last);
    void select(bool selected);
    int getFirst() const { return m_nFirst; }
    int getLast() const { return m_nLast; }
    engine::ControlButton* getButton() const { return m_pBtnServer.get(); }
    void onServerZoneClicked(engine::Ref* sender, engine::ControlEvent event);

    // The size of one button, measured once from a fresh one.
    static engine::Size getWndSize();

protected:
    ZRN_NodeServerZone();

private:
    int m_nFirst;
    int m_nLast;
    engine::RefPtr<engine::Node> size;
    engine::RefPtr<engine::ControlButton> m_pBtnServer;
};
