#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "base/RefPtr.h"
#include "framework/net/ZRN_MsgDeliver.h"

class ZRN_AcitivityData;

// One tab of the welfare window: a banner with its own layout that shows a welfare activity
// (retained, so a list that drops it leaves the tab a live record until the strip is
// rebuilt). Its red dot: some row can be claimed, never for exchanges; a claim reply (11921)
// evaluates it again.
//
// Layout "res/fuli_node_entrance.ccbi": the members of the banner's layout.
class ZRN_FuliNodeEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_FuliNodeEntrance* create();
    // The size of this layout's "m_pNodeSize", measured once.
    static engine::Size getNodeSize();

    ~ZRN_FuliNodeEntrance() override;

    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void setActivityData(ZRN_AcitivityData* activity);
    ZRN_AcitivityData* getActivityData() const { return m_pActivityData.get(); }

protected:
    ZRN_FuliNodeEntrance();

private:
    engine::RefPtr<ZRN_AcitivityData> m_pActivityData;
};
