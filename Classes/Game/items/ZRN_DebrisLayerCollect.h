#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Node;
class ScrollView;
}
class ZRN_ItemData;

// The where-to-obtain window of a material or a debris: its icon and name, the count owned
// against the count needed, and the ways to obtain it (rows of ZRN_ItemNodeCollect) in a
// scroll view. It records in the item collection's memo the function to come back to (106 for
// equipment debris, 401 for partner debris, 102 for the formation's default ways) and forgets
// it when closed. The caller pushes it as a child window or shows it with pushDetailWindow.
//
// Layout "res/debris_layer_collect.ccbi":
//   m_pNodeIcon       node   holds the item's icon (the kind at level 1, rank 0)
//   m_pLabelName      label  the item's name, coloured by its star
//   m_pLabelHave      label  the count owned
//   m_pLabelMax       label  "/needed", placed right after the count owned
//   m_pNodeContainer  node   the list of ways
// Control handler "onCloseClicked". Touches pass through a 100-point strip at the bottom.
class ZRN_DebrisLayerCollect : public ZRN_ResWindow
{
public:
    static constexpr uint8_t kMaterialContainer = 19;

    ENGINE_CREATE_FUNC(ZRN_DebrisLayerCollect)
    ~ZRN_DebrisLayerCollect() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;

    // The item of that template, owned in container 19 against `needed`.
    void setTidAndCost(uint16_t templateId, uint32_t needed);
    // An owned item (a debris) against its own count.
    void setItemData(ZRN_ItemData* item);

    void onFinishedInitialize() override;
    engine::ScrollView* getWayList() const { return m_pScrollView.get(); }

    // Set by the formation before filling: the default ways of the item, coming back to it.
    bool m_bDefaultWays = false;

    void setFlag(uint8_t flag) { m_nFlag = flag; }
    uint8_t getFlag() const { return m_nFlag; }
    uint16_t getTid() const { return m_nTid; }
    uint32_t getNeeded() const { return m_nNeeded; }

    void onCloseClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_DebrisLayerCollect();

private:
    void show(uint16_t templateId, uint32_t owned, uint32_t needed);
    void showWays(uint16_t templateId);

    uint8_t m_nFlag;
    uint16_t m_nTid;
    uint32_t m_nNeeded;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelHave;
    engine::RefPtr<engine::Label> m_pLabelMax;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
};
