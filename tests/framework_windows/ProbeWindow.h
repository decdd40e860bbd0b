#pragma once

#include "framework/windows/ZRN_ResWindow.h"

#include "ui/ControlButton.h"
#include "ui/Label.h"

#include "textures/PixelFormat.h"

#include <string>
#include <vector>

// A layout window for the framework's tests: binds m_pBtnOk and m_pLabelCaption, resolves
// onOkClicked and onCloseClicked, and records what the framework asked of it.
class ProbeWindow : public ZRN_ResWindow {
public:
    struct Offer {
        bool targetIsWindow;
        std::string name;
        bool bound;
    };

    static ProbeWindow* create(const std::string& layout, int blockerMode = kBlockerNone, bool forceTutorial = true);

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onResetWnd() override;
    void onFinishedInitialize() override;

    void onOkClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender);

    std::vector<Offer> offers;
    int resets = 0;
    int okClicks = 0;
    int closeClicks = 0;
    bool membersBoundAtFinish = false;
    std::size_t childrenAtFinish = 0;
    // The default alpha pixel format while the layout was being read.
    engine::PixelFormat formatWhileReading = engine::PixelFormat::RGBA8888;

    engine::RefPtr<engine::ControlButton> m_pBtnOk;
    engine::RefPtr<engine::Label> m_pLabelCaption;

protected:
    ProbeWindow(const std::string& layout, int blockerMode, bool forceTutorial);
};

// A window that folds refreshes into one per check.
class FoldingWindow : public ProbeWindow {
public:
    static FoldingWindow* create(const std::string& layout);
    void dirtyWindow() override { m_bDirty = true; }

protected:
    using ProbeWindow::ProbeWindow;
};
