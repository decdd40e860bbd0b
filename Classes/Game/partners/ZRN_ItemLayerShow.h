#pragma once

#include "partners/ZRN_PartnerLayerMain.h"

// The equipment picker's list window: the partner list window under its own name.
class ZRN_ItemLayerShow : public ZRN_PartnerLayerMain
{
public:
    ENGINE_CREATE_FUNC(ZRN_ItemLayerShow)

protected:
    ZRN_ItemLayerShow() = default;
};
