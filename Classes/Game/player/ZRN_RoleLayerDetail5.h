#pragma once

#include "player/ZRN_RoleLayerDetail0.h"

// The home screen's resource strip "res/head_layer_main_5.ccbi": the values of strip 0.
class ZRN_RoleLayerDetail5 : public ZRN_RoleLayerDetail0
{
public:
    static ZRN_RoleLayerDetail5* create();

protected:
    ZRN_RoleLayerDetail5();
};
