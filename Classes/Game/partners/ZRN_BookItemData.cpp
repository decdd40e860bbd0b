/*
 * Finds the item template by the entry's id on the first call and keeps the answer, so the entry
 * must be read before that.
 */
#include "partners/ZRN_BookItemData.h"

#include "items/ZRN_ItemTemplateData.h"

ZRN_BookItemData::ZRN_BookItemData()
    : m_pTemplate(nullptr), m_bLookedUp(false)
{
}

ZRN_ItemTemplate* ZRN_BookItemData::getTemplate()
{
    // A flag rather than a null test, so a failed lookup is not repeated.
    if (!m_bLookedUp)
    {
        m_pTemplate = ZRN_ItemTemplateData::getInstance()->getItemTemplate(getTid());
        m_bLookedUp = true;
    }
    return m_pTemplate;
}
