#include "player/ZRN_RoleLayerDetail5.h"

ZRN_RoleLayerDetail5* ZRN_RoleLayerDetail5::create()
{
    return initialised(new (std::nothrow) ZRN_RoleLayerDetail5());
}

ZRN_RoleLayerDetail5::ZRN_RoleLayerDetail5()
{
    m_szResPath = "res/head_layer_main_5.ccbi";
}
