#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ClientData.h"
#include "partners/ZRN_RankUpCostData.h"

// The items of one rank step: "id" and one "item" child per item.
class ZRN_RankUpCostCfg : public ZRN_ClientData
{
public:
    ZRN_RankUpCostCfg();
    ~ZRN_RankUpCostCfg() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;
    uint16_t getID() const { return m_nID; }
    const engine::RefVector<ZRN_RankUpCostData>& getCosts() const { return m_vCosts; }

private:
    uint16_t m_nID;
    engine::RefVector<ZRN_RankUpCostData> m_vCosts;
};
