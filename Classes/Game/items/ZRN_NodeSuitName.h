#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}

// A suit's name line, in the deep-background item colour of the suit's quality.
//
// Layout "res/suit_node_name.ccbi": m_pNodeSize (its size is the node's), m_pSuitName (label).
class ZRN_NodeSuitName : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/suit_node_name.ccbi";

    ENGINE_CREATE_FUNC(ZRN_NodeSuitName)
    ~ZRN_NodeSuitName() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    using ZRN_ResWindow::setName; // the node's own name, as every node's
    // Nothing for a null text.
    void setName(const char* text, uint8_t quality);
    engine::Size getNodeSize() const;
    const std::string& getName() const { return m_strName; }

protected:
    ZRN_NodeSuitName();

private:
    std::string m_strName;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pSuitName;
};
