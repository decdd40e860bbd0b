#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// One partner experience item of "config/item_point.xml": its template id ("id") and the
// experience it grants ("exp_add").
class ZRN_ExpCardData : public ZRN_ClientData
{
public:
    ZRN_ExpCardData();
    ~ZRN_ExpCardData() override;

    // False for a null node.
    bool readXmlNode(const ZRN_XmlNode* node) override;

    uint16_t getTid() const { return m_nTid; }
    void setTid(uint16_t tid) { m_nTid = tid; }
    uint32_t getExp() const { return m_nExp; }
    void setExp(uint32_t exp) { m_nExp = exp; }

private:
    uint16_t m_nTid;
    uint32_t m_nExp;
};
