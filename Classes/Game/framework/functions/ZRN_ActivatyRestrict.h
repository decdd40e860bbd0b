#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// An activity restriction: the role level and VIP level an activity type needs.
class ZRN_ActivatyRestrict : public ZRN_ClientData
{
public:
    ZRN_ActivatyRestrict();
    ~ZRN_ActivatyRestrict() override;

    // An autoreleased record read from the node; null when the node is null.
    static ZRN_ActivatyRestrict* create(const ZRN_XmlNode* node);

    bool readXmlNode(const ZRN_XmlNode* node) override;

    virtual uint16_t getRestrictRoleLevel() const { return m_nRoleLevel; }
    virtual uint8_t getRestrictVipLevel() const { return m_nVipLevel; }
    virtual int getType() const { return m_nType; }

    // The player's level and VIP level both reach the restriction's.
    bool isActivated() const;

private:
    int m_nType;
    uint16_t m_nRoleLevel;
    uint8_t m_nVipLevel;
};
