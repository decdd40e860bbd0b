#pragma once

#include "partners/ZRN_PartnerDataSource.h"

// The partner picker's rows: the owned partners outside the formation, the strongest at the
// top (ascending sort keys, row 0 at the bottom); each row shows the stand-up button.
class ZRN_FormationPartnerDataSource : public ZRN_PartnerDataSource
{
public:
    ZRN_FormationPartnerDataSource();

    // The partners outside the formation in store order, then sorted.
    void refresh() override;
    // Ascending by sort key.
    bool sortCallBack(ZRN_PartnerData* left, ZRN_PartnerData* right) override;
    int getCountOutOfTeam() const { return static_cast<int>(m_vPartners.size()); }

protected:
    void collectPartners(engine::RefVector<ZRN_PartnerData>& out) const override;
};
