#pragma once

#include "framework/windows/ZRN_IconOwnedPartnerSource.h"

// The owned partners as the icons read them, over the partner store, and the partner detail
// window that a touched partner icon opens.
class ZRN_PartnerOwnedIconSource : public ZRN_IconOwnedPartnerSource
{
public:
    ZRN_PartnerData* getPartnerDataByUid(uint64_t uid) const override;
    ZRN_PartnerTemplate* getPartnerTemplate(const ZRN_PartnerData* partner) const override;
    uint64_t getUid(const ZRN_PartnerData* partner) const override;
    uint16_t getLevel(const ZRN_PartnerData* partner) const override;
    uint16_t getRank(const ZRN_PartnerData* partner) const override;
    ZRN_Window* createDetailWindow(ZRN_PartnerTemplate* partnerTemplate, uint16_t level, uint16_t rank) const override;
    ZRN_Window* createDetailWindow(ZRN_PartnerData* partner) const override;

    // Installs the process's one instance.
    static void installShared();
};
