#pragma once

#include "partners/ZRN_PartnerView.h"

// One row of the team comparison after a fight: a fighter's summary and whether it fell.
class ZRN_PartnerDetail : public ZRN_PartnerView
{
public:
    ZRN_PartnerDetail();
    ~ZRN_PartnerDetail() override;

    virtual bool getDead() const { return m_bDead; }
    virtual void setDead(bool dead) { m_bDead = dead; }

private:
    bool m_bDead = false;
};
