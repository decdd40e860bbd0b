#pragma once

#include <cstdint>
#include <string>

#include "partners/ZRN_CardNodeDetailContainer.h"
#include "partners/ZRN_PartnerAblity.h"

// The bond panel of the partner detail window: "[name] description" per bond of the
// template, active as the formation fulfils it.
class ZRN_CardNodeDetailJiban : public ZRN_CardNodeDetailContainer, public ZRN_PartnerAblity
{
public:
    ENGINE_CREATE_FUNC(ZRN_CardNodeDetailJiban)
    ~ZRN_CardNodeDetailJiban() override;

    // Rebuilds the items at once.
    void onRefresh() override;
    engine::Node* createItem(uint16_t bondId, const std::string& name, const std::string& description);

protected:
    ZRN_CardNodeDetailJiban() = default;
};
