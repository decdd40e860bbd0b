#pragma once

#include "framework/windows/ZRN_IconOwnedPartnerSource.h"
#include "framework/windows/ZRN_IconPartnerSource.h"

// The partner templates and the owned partners as the icons read them, over
// ZRN_PartnerTemplateData and ZRN_PartnerDataCenter.
class ZRN_PartnerIconSource : public ZRN_IconPartnerSource, public ZRN_IconOwnedPartnerSource
{
public:
    ZRN_PartnerTemplate* getPartnerTemplate(uint16_t typeId) const override;
    uint8_t getStar(const ZRN_PartnerTemplate* partnerTemplate) const override;
    std::string getPartnerName(const ZRN_PartnerTemplate* partnerTemplate, uint16_t rank) const override;
    std::string getPartnerFace(const ZRN_PartnerTemplate* partnerTemplate, uint8_t look) const override;

    ZRN_PartnerData* getPartnerDataByUid(uint64_t uid) const override;
    ZRN_PartnerTemplate* getPartnerTemplate(const ZRN_PartnerData* partner) const override;
    uint64_t getUid(const ZRN_PartnerData* partner) const override;
    uint16_t getLevel(const ZRN_PartnerData* partner) const override;
    uint16_t getRank(const ZRN_PartnerData* partner) const override;
    // The partner detail window of the template or of the owned partner; null for none.
    ZRN_Window* createDetailWindow(ZRN_PartnerTemplate* partnerTemplate, uint16_t level,
                                   uint16_t rank) const override;
    ZRN_Window* createDetailWindow(ZRN_PartnerData* partner) const override;

    // Installs the process's one instance as both sources.
    static void installShared();
};
