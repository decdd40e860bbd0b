#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_FunctionTrainerRoad;
class ZRN_TrainerRoadNodeBox;
class ZRN_TrainerRoadNodePass;
struct ZRN_TrainerRoadProcess;

// The scrolling road of the trainer road's main window: fixed holders for up to 15 stages and
// 15 boxes, placed alternately along the road. Each refresh gives every node its status from
// the controller and picks the active node (the open stage or the openable box), which the
// main window scrolls to.
//
// Layout "res/road_layer_map.ccbi": m_pNodeSize (its content size is the map's), stage holders
// "B0" ... "B14" and box holders "D1" ... "D15".
class ZRN_TrainerRoadLayerMap : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/road_layer_map.ccbi";
    static constexpr int kHolders = 15;
    // The tag of the node in each holder.
    static constexpr int kNodeTag = 22;

    static ZRN_TrainerRoadLayerMap* create(ZRN_FunctionTrainerRoad* road);
    ~ZRN_TrainerRoadLayerMap() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // Keeps the record and builds the nodes.
    void SetProcess(ZRN_TrainerRoadProcess* process);
    engine::Node* getActivtedNode() const { return m_pActiveNode.get(); }
    engine::Node* getNodeSize() const { return m_pNodeSize.get(); }

    // The node of the holder index, or null.
    ZRN_TrainerRoadNodePass* getStageNode(int index) const;
    ZRN_TrainerRoadNodeBox* getBoxNode(int index) const;

protected:
    explicit ZRN_TrainerRoadLayerMap(ZRN_FunctionTrainerRoad* road);

private:
    void addNodes();
    ZRN_FunctionTrainerRoad* road() const;

    ZRN_FunctionTrainerRoad* m_pRoad;
    ZRN_TrainerRoadProcess* m_pProcess = nullptr;
    engine::RefPtr<engine::Node> m_pActiveNode;
    int m_nClickIndex = -1;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pStageHolders[kHolders];
    engine::RefPtr<engine::Node> m_pBoxHolders[kHolders];
};
