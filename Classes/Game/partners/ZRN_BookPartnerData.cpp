/*
 * Finds the partner template by the entry's id on the first call and keeps the answer, so the
 * entry must be read before that.
 */
#include "partners/ZRN_BookPartnerData.h"

#include "partners/ZRN_PartnerTemplateData.h"

ZRN_BookPartnerData::ZRN_BookPartnerData()
    : m_pTemplate(nullptr), m_bLookedUp(false)
{
}

ZRN_PartnerTemplate* ZRN_BookPartnerData::getTemplate()
{
    // The flag also remembers a null answer, which saves searching again.
    if (!m_bLookedUp)
    {
        m_pTemplate = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(getTid());
        m_bLookedUp = true;
    }
    return m_pTemplate;
}
