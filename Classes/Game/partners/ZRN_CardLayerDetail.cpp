/*
 * Makes partner detail windows from an owned partner, a uid, a browsable group, a template or a
 * type id. The uid and type id forms look up their record and pass it on to the partner and
 * template forms, while the group form fills the window itself. Binding is skipped when the window
 * could not be created, and the null goes back to the caller.
 */
#include "partners/ZRN_CardLayerDetail.h"

#include "partners/ZRN_CardLayerDetailNew.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"

ZRN_CardLayerDetailNew* ZRN_CardLayerDetail::createByPartnerData(ZRN_PartnerData* partner)
{
    ZRN_CardLayerDetailNew* window = ZRN_CardLayerDetailNew::create();
    if (window)
        window->setPartnerData(partner);
    return window;
}

ZRN_CardLayerDetailNew* ZRN_CardLayerDetail::createByUid(uint64_t uid)
{
    return createByPartnerData(ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(uid));
}

ZRN_CardLayerDetailNew* ZRN_CardLayerDetail::createWithGroupPartnerData(const std::vector<ZRN_PartnerData*>& group,
                                                                       int index)
{
    ZRN_CardLayerDetailNew* window = ZRN_CardLayerDetailNew::create();
    if (window)
    {
        // The group goes in first because the index is checked against it; with an empty group the
        // call would be ignored and nothing bound. Null entries are dropped, so the index counts
        // the remaining ones.
        window->setShowContainer(group);
        window->showPartnerDataWithIndex(index);
    }
    return window;
}

ZRN_CardLayerDetailNew* ZRN_CardLayerDetail::craeteByPartnerTemplate(ZRN_PartnerTemplate* partner, uint16_t level,
                                                                    uint16_t rank)
{
    ZRN_CardLayerDetailNew* window = ZRN_CardLayerDetailNew::create();
    if (window)
        window->setPartnerTemplate(partner, level, rank);
    return window;
}

ZRN_CardLayerDetailNew* ZRN_CardLayerDetail::createByTid(uint16_t tid, uint16_t level, uint16_t rank)
{
    return craeteByPartnerTemplate(ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(tid), level, rank);
}
