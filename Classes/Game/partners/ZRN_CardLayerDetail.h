#pragma once

#include <cstdint>
#include <vector>

class ZRN_CardLayerDetailNew;
class ZRN_PartnerData;
class ZRN_PartnerTemplate;

// The ways to make a partner detail window. Each returns the window, autoreleased and not
// yet shown, or null; an unknown uid or type id gives a window with nothing bound.
class ZRN_CardLayerDetail
{
public:
    static ZRN_CardLayerDetailNew* createByPartnerData(ZRN_PartnerData* partner);
    static ZRN_CardLayerDetailNew* createByUid(uint64_t uid);
    static ZRN_CardLayerDetailNew* createWithGroupPartnerData(const std::vector<ZRN_PartnerData*>& group, int index);
    static ZRN_CardLayerDetailNew* craeteByPartnerTemplate(ZRN_PartnerTemplate* partner, uint16_t level,
                                                           uint16_t rank);
    static ZRN_CardLayerDetailNew* createByTid(uint16_t tid, uint16_t level, uint16_t rank);
};
