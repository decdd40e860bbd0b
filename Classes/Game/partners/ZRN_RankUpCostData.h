#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// One item a rank step consumes: "typeid" and "num".
class ZRN_RankUpCostData : public ZRN_ClientData
{
public:
    ZRN_RankUpCostData();
    ~ZRN_RankUpCostData() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;
    uint16_t getItemTypeID() const { return m_nItemTypeID; }
    uint32_t getNum() const { return m_nNum; }

private:
    uint16_t m_nItemTypeID;
    uint32_t m_nNum;
};
