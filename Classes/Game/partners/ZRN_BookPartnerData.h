#pragma once

#include "partners/ZRN_BookData.h"

class ZRN_PartnerTemplate;

// A handbook entry of a partner; its template is looked up on first use (not owned).
class ZRN_BookPartnerData : public ZRN_BookData
{
public:
    ZRN_BookPartnerData();

    // Null when the template table has no such type.
    ZRN_PartnerTemplate* getTemplate();

private:
    ZRN_PartnerTemplate* m_pTemplate;
    bool m_bLookedUp;
};
