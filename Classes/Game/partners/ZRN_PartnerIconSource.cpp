#include "partners/ZRN_PartnerIconSource.h"

#include "partners/ZRN_PartnerTemplateData.h"

ZRN_PartnerTemplate* ZRN_PartnerIconSource::getPartnerTemplate(uint16_t typeId) const
{
    return ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId);
}

uint8_t ZRN_PartnerIconSource::getStar(const ZRN_PartnerTemplate* partnerTemplate) const
{
    return partnerTemplate->getStar();
}

std::string ZRN_PartnerIconSource::getPartnerName(const ZRN_PartnerTemplate* partnerTemplate, uint16_t rank) const
{
    return partnerTemplate->getPartnerName(static_cast<uint8_t>(rank));
}

std::string ZRN_PartnerIconSource::getPartnerFace(const ZRN_PartnerTemplate* partnerTemplate, uint8_t look) const
{
    return partnerTemplate->getPartnerFace(look);
}

void ZRN_PartnerIconSource::installShared()
{
    static ZRN_PartnerIconSource s_source;
    install(&s_source);
}
