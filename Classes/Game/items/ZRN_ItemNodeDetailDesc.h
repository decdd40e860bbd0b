#pragma once

#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}

// The description block of the equipment detail window's stack: a fixed title and the text.
//
// Layout "res/item_node_detail_desc.ccbi" (no touch blocker):
//   m_pNodeSize    node    its size is the block's size
//   m_pLabelDes    label   the description
//   m_pLabelTitle  label   fixed title
class ZRN_ItemNodeDetailDesc : public ZRN_ResWindow
{
public:
    ZRN_ItemNodeDetailDesc();
    ~ZRN_ItemNodeDetailDesc() override;

    static ZRN_ItemNodeDetailDesc* create();

    void setDescrible(std::string text);

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelDes;
    engine::RefPtr<engine::Label> m_pLabelTitle;
};
