#pragma once

#include <cstdint>
#include <string>

#include "partners/ZRN_CardNodeDetailContainer.h"
#include "partners/ZRN_PartnerAblity.h"

// The talent panel of the partner detail window: one item per known talent, numbered, active
// from the rank of its number.
class ZRN_CardNodeDetailTalents : public ZRN_CardNodeDetailContainer, public ZRN_PartnerAblity
{
public:
    ENGINE_CREATE_FUNC(ZRN_CardNodeDetailTalents)
    ~ZRN_CardNodeDetailTalents() override;

    // Rebuilds the items at once.
    void onRefresh() override;
    engine::Node* createItem(uint16_t talentId, int number, const std::string& description);

protected:
    ZRN_CardNodeDetailTalents() = default;
};
