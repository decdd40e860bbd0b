#pragma once

#include "framework/windows/ZRN_IconPartnerSource.h"

// The partner templates as the icons read them, over ZRN_PartnerTemplateData.
class ZRN_PartnerIconSource : public ZRN_IconPartnerSource
{
public:
    ZRN_PartnerTemplate* getPartnerTemplate(uint16_t typeId) const override;
    uint8_t getStar(const ZRN_PartnerTemplate* partnerTemplate) const override;
    std::string getPartnerName(const ZRN_PartnerTemplate* partnerTemplate, uint16_t rank) const override;
    std::string getPartnerFace(const ZRN_PartnerTemplate* partnerTemplate, uint8_t look) const override;

    // Installs the process's one instance.
    static void installShared();
};
