#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "partners/ZRN_PartnerData.h"

class ZRN_PartnerTemplate;

// Binds a window or node to one owned partner, or to a template at a level and rank. The bound
// partner is retained, so a partner the store removes stays readable until the next binding.
class ZRN_PartnerAblity
{
public:
    ZRN_PartnerAblity();
    virtual ~ZRN_PartnerAblity();

    // The store's partner of the uid (null when it has none).
    virtual void setUid(uint64_t uid);
    virtual void setTid(uint16_t tid, uint16_t level, uint16_t rank);
    // Binds the partner with its template, level and rank; refreshes, also for null.
    virtual void setPartnerData(ZRN_PartnerData* partner);
    // Nothing when all three are bound already; else binds them without a partner and refreshes.
    virtual void setPartnerTemplate(ZRN_PartnerTemplate* partner, uint16_t level, uint16_t rank);
    // The bound partner's template, else the bound template.
    virtual ZRN_PartnerTemplate* getUsefulTemplate() const;
    virtual void onRefresh() = 0;

    ZRN_PartnerData* getPartnerData() const { return m_pPartner.get(); }
    uint16_t getBoundLevel() const { return m_nLevel; }
    uint16_t getBoundRank() const { return m_nRank; }

protected:
    engine::RefPtr<ZRN_PartnerData> m_pPartner;
    ZRN_PartnerTemplate* m_pTemplate;
    uint16_t m_nLevel;
    uint16_t m_nRank;
};
