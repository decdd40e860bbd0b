#pragma once

#include "framework/windows/ZRN_LayerIconUnitContainer.h"

// Partner reward cards in one row, laid out as the reward icons are; a reward that gives no
// card takes no slot. Unused.
class ZRN_LayerCardPartnerUnitContainer : public ZRN_LayerIconUnitContainer
{
public:
    // Null for a null or empty array.
    static ZRN_LayerCardPartnerUnitContainer* create(engine::RefArray* rewards);

    using ZRN_LayerIconUnitContainer::init;
    bool init(engine::RefArray* rewards) override;

protected:
    ZRN_LayerCardPartnerUnitContainer() = default;
};
