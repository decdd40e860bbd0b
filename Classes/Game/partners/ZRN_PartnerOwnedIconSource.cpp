/*
 * Answers questions about owned partners by forwarding them to the partner itself or, for a uid,
 * to the partner store. Detail windows come from ZRN_CardLayerDetail, built either from a template
 * with level and rank or from a partner. The class keeps no state, so one shared instance is
 * enough.
 */
#include "partners/ZRN_PartnerOwnedIconSource.h"

#include "partners/ZRN_CardLayerDetail.h"
#include "partners/ZRN_CardLayerDetailNew.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"

ZRN_PartnerData* ZRN_PartnerOwnedIconSource::getPartnerDataByUid(uint64_t uid) const
{
    return ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(uid);
}

// The partner is dereferenced unchecked here and in the three getters below, so callers must pass
// a non-null one.
ZRN_PartnerTemplate* ZRN_PartnerOwnedIconSource::getPartnerTemplate(const ZRN_PartnerData* partner) const
{
    return partner->getPartnerTemplate();
}

uint64_t ZRN_PartnerOwnedIconSource::getUid(const ZRN_PartnerData* partner) const
{
    return partner->getUid();
}

uint16_t ZRN_PartnerOwnedIconSource::getLevel(const ZRN_PartnerData* partner) const
{
    return partner->getLevel();
}

uint16_t ZRN_PartnerOwnedIconSource::getRank(const ZRN_PartnerData* partner) const
{
    return partner->getRank();
}

ZRN_Window* ZRN_PartnerOwnedIconSource::createDetailWindow(ZRN_PartnerTemplate* partnerTemplate, uint16_t level,
                                                           uint16_t rank) const
{
    return ZRN_CardLayerDetail::craeteByPartnerTemplate(partnerTemplate, level, rank);
}

ZRN_Window* ZRN_PartnerOwnedIconSource::createDetailWindow(ZRN_PartnerData* partner) const
{
    return ZRN_CardLayerDetail::createByPartnerData(partner);
}

void ZRN_PartnerOwnedIconSource::installShared()
{
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid; a repeated call installs the same object.
    static ZRN_PartnerOwnedIconSource s_source;
    install(&s_source);
}
