/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "battle/ZRN_PartnerDetail.h"

ZRN_PartnerDetail::ZRN_PartnerDetail() = default;

ZRN_PartnerDetail::~ZRN_PartnerDetail() = default;
