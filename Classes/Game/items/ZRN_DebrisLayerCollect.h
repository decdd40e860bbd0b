#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Node;
}
class ZRN_ItemData;

// The where-to-obtain window of a material: its icon and name and the count owned (container
// 19) against the count needed. The caller pushes it as a child window of its own window.
//
// Layout "res/debris_layer_collect.ccbi":
//   m_pNodeIcon    node   holds the item's icon
//   m_pLabelName   label  the item's name
//   m_pLabelCount  label  "owned/needed"
// Menu handler "onCloseClicked".
class ZRN_DebrisLayerCollect : public ZRN_ResWindow
{
public:
    static constexpr uint8_t kMaterialContainer = 19;

    ENGINE_CREATE_FUNC(ZRN_DebrisLayerCollect)
    ~ZRN_DebrisLayerCollect() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;

    // The item of that template, owned in container 19 against `needed`.
    void setTidAndCost(uint16_t templateId, uint32_t needed);
    // An owned item (a debris) against its own count.
    void setItemData(ZRN_ItemData* item);

    void setFlag(uint8_t flag) { m_nFlag = flag; }
    uint8_t getFlag() const { return m_nFlag; }
    uint16_t getTid() const { return m_nTid; }
    uint32_t getNeeded() const { return m_nNeeded; }

    void onCloseClicked(engine::Ref* sender);

protected:
    ZRN_DebrisLayerCollect();

private:
    void show(uint16_t templateId, uint32_t owned, uint32_t needed);

    uint8_t m_nFlag;
    uint16_t m_nTid;
    uint32_t m_nNeeded;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelCount;
};
