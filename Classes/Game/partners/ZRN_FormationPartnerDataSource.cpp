/*
 * Supplies the rows of partners that are not in the team, ordered by rising weight value. The base
 * refresh() has to run first, since sort() orders the rows it leaves behind.
 */
#include "partners/ZRN_FormationPartnerDataSource.h"

#include <vector>

#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"

ZRN_FormationPartnerDataSource::ZRN_FormationPartnerDataSource()
{
    setUsage(ZRN_PartnerNodeMain::kUsageStandUp);
}

void ZRN_FormationPartnerDataSource::refresh()
{
    ZRN_PartnerDataSource::refresh();
    sort();
}

void ZRN_FormationPartnerDataSource::collectPartners(engine::RefVector<ZRN_PartnerData>& out) const
{
    std::vector<ZRN_PartnerData*> outside;
    ZRN_PartnerDataCenter::getInstance()->getPartnerArray(
        outside, [](ZRN_PartnerData* partner) { return !partner->getIsInTeam(); });
    out.clear();
    for (ZRN_PartnerData* partner : outside)
        out.pushBack(partner);
}

// Strictly less, so two equal weights answer false both ways, as a sort predicate must.
bool ZRN_FormationPartnerDataSource::sortCallBack(ZRN_PartnerData* left, ZRN_PartnerData* right)
{
    return left->getWeightValue() < right->getWeightValue();
}
