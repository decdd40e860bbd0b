#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"
#include "partners/ZRN_PartnerDestiny.h"

// The bonds between partners, from config/Bond.xml, in file order.
class ZRN_DestinyData : public ZRN_NativeData, public ZRN_Singleton<ZRN_DestinyData>
{
public:
    static constexpr const char* kFile = "config/Bond.xml";

    ZRN_DestinyData();
    ~ZRN_DestinyData() override;

    // False when the file or its root element is missing.
    bool load() override;
    void destroy() override;
    // The first bond with that id, or null.
    virtual ZRN_PartnerDestiny* getPartnerDestiny(uint16_t id) const;

private:
    engine::RefVector<ZRN_PartnerDestiny> m_vDestinys;
};
