#pragma once

#include "base/RefPtr.h"
#include "partners/ZRN_PartnerData.h"

// Binds a culture panel to one partner, retained; the panel refreshes itself.
class ZRN_CardOperatAblity
{
public:
    ZRN_CardOperatAblity();
    virtual ~ZRN_CardOperatAblity();

    virtual void onRefresh() = 0;
    virtual void setPartnerData(ZRN_PartnerData* partner) { m_pPartner = partner; }
    ZRN_PartnerData* getPartnerData() const { return m_pPartner.get(); }

protected:
    engine::RefPtr<ZRN_PartnerData> m_pPartner;
};
