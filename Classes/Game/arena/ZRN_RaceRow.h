#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "ui/Control.h"

namespace engine
{
class Label;
}

// A tournament record row: its size node, and the replay of a round through the nearest
// ancestor that is a ZRN_RaceRecordDelegate (the window).
class ZRN_RaceRow : public ZRN_ResWindow
{
public:
    ~ZRN_RaceRow() override;

    engine::Node* getCellSizeNode() const { return m_pCellSize.get(); }
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    virtual void onReplayClicked(engine::Ref* sender, engine::ControlEvent event) = 0;

    // White text with a red outline.
    static void outlineRed(engine::Label* label, int width);
    static void setText(engine::Label* label, const std::string& text);

protected:
    ZRN_RaceRow() = default;

    // Asks the first ancestor that has a parent and is a record delegate for the round; true
    // when one was found.
    bool requestReplay(uint64_t uid, const std::string& atkName, const std::string& defName);

    engine::RefPtr<engine::Node> m_pCellSize;
};
