#pragma once

class ZRN_ItemData;

// What the equipment upgrade window asks of the panel it hosts (strengthen or refine): the
// piece worked on, and a refresh.
class ZRN_EquipOperatAblity
{
public:
    virtual ~ZRN_EquipOperatAblity() = default;

    virtual void onRefresh() = 0;
    // Keeps the piece (not owned).
    virtual void setEquipData(ZRN_ItemData* item) { m_pEquipData = item; }
    ZRN_ItemData* getEquipData() const { return m_pEquipData; }

protected:
    ZRN_ItemData* m_pEquipData = nullptr;
};
