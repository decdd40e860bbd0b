/*
 * Adapts the partner template table and the owned partner store to the two interfaces through
 * which icons read partners. Lookups by type id or uid go to the singletons, and the other getters
 * forward to the object the caller passes back in. installShared() registers one object under both
 * interfaces.
 */
#include "partners/ZRN_PartnerIconSource.h"

#include "partners/ZRN_CardLayerDetail.h"
#include "partners/ZRN_CardLayerDetailNew.h"

#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"

ZRN_PartnerTemplate* ZRN_PartnerIconSource::getPartnerTemplate(uint16_t typeId) const
{
    return ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId);
}

uint8_t ZRN_PartnerIconSource::getStar(const ZRN_PartnerTemplate* partnerTemplate) const
{
    // The template is used unchecked here and in the name and face getters, so a caller tests the
    // lookup's result first.
    return partnerTemplate->getStar();
}

std::string ZRN_PartnerIconSource::getPartnerName(const ZRN_PartnerTemplate* partnerTemplate, uint16_t rank) const
{
    // The rank is narrowed to 8 bits, so values above 255 wrap: 256 asks for rank 0.
    return partnerTemplate->getPartnerName(static_cast<uint8_t>(rank));
}

std::string ZRN_PartnerIconSource::getPartnerFace(const ZRN_PartnerTemplate* partnerTemplate, uint8_t look) const
{
    return partnerTemplate->getPartnerFace(look);
}

ZRN_PartnerData* ZRN_PartnerIconSource::getPartnerDataByUid(uint64_t uid) const
{
    return ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(uid);
}

ZRN_PartnerTemplate* ZRN_PartnerIconSource::getPartnerTemplate(const ZRN_PartnerData* partner) const
{
    // The getters on an owned partner likewise need a non-null pointer.
    return partner->getPartnerTemplate();
}

uint64_t ZRN_PartnerIconSource::getUid(const ZRN_PartnerData* partner) const
{
    return partner->getUid();
}

uint16_t ZRN_PartnerIconSource::getLevel(const ZRN_PartnerData* partner) const
{
    return partner->getLevel();
}

uint16_t ZRN_PartnerIconSource::getRank(const ZRN_PartnerData* partner) const
{
    return partner->getRank();
}

ZRN_Window* ZRN_PartnerIconSource::createDetailWindow(ZRN_PartnerTemplate* partner, uint16_t level, uint16_t rank) const
{
    // Unlike the getters, both window makers accept null and answer null, so a failed lookup can
    // be passed straight in.
    return partner ? ZRN_CardLayerDetail::craeteByPartnerTemplate(partner, level, rank) : nullptr;
}

ZRN_Window* ZRN_PartnerIconSource::createDetailWindow(ZRN_PartnerData* partner) const
{
    return partner ? ZRN_CardLayerDetail::createByPartnerData(partner) : nullptr;
}

void ZRN_PartnerIconSource::installShared()
{
    // A function static is built on the first call and lasts until the process exits, so the
    // installed pointers stay valid; calling again installs the same object.
    static ZRN_PartnerIconSource s_source;
    ZRN_IconPartnerSource::install(&s_source);
    ZRN_IconOwnedPartnerSource::install(&s_source);
}
