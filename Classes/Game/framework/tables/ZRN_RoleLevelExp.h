#pragma once

#include <cstdint>

#include "framework/tables/ZRN_QueryableData.h"

// The experience a player needs in one level: "value" (the level, also the key) and "exp".
class ZRN_RoleLevelExp : public ZRN_QueryableData
{
public:
    ZRN_RoleLevelExp();
    ~ZRN_RoleLevelExp() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;
    int getKey() const override;
    uint16_t getLevel() const { return m_nLevel; }
    uint32_t getExp() const { return m_nExp; }

private:
    uint16_t m_nLevel;
    uint32_t m_nExp;
};
