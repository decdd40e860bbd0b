#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}

// The heading of one star's group on a handbook page, as "紫色伙伴" or "橙色装备".
//
// Layout "res/main_node_handbook_title.ccbi": m_pNodeSize (its size is the title's),
// m_pLabelTitle.
class ZRN_HandBookNodeTitle : public ZRN_ResWindow
{
public:
    static constexpr uint8_t kKindEquip = 3;

    ENGINE_CREATE_FUNC(ZRN_HandBookNodeTitle)
    ~ZRN_HandBookNodeTitle() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;

    // Stars above 6 leave the layout's text.
    void setTypeStar(uint8_t kind, uint8_t star);
    // The colour name of the star followed by "装备" (kind 3) or "伙伴"; empty above star 6.
    static std::string titleOf(uint8_t kind, uint8_t star);

protected:
    ZRN_HandBookNodeTitle();

private:
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelTitle;
};
