#pragma once

#include <cstdint>

#include "partners/ZRN_CardNodeDetailContainer.h"
#include "partners/ZRN_PartnerAblity.h"

// The description panel of the partner detail window: the template's description.
class ZRN_CardNodeDetailDescription : public ZRN_CardNodeDetailContainer, public ZRN_PartnerAblity
{
public:
    ENGINE_CREATE_FUNC(ZRN_CardNodeDetailDescription)
    ~ZRN_CardNodeDetailDescription() override;

    // Rebuilds the items at once.
    void onRefresh() override;

protected:
    ZRN_CardNodeDetailDescription() = default;
};
