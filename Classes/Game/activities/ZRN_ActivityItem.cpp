/*
 * Copies one table row's attributes into the item.
 */
#include "activities/ZRN_ActivityItem.h"

void ZRN_ActivityItem::readXml(const ZRN_XmlRow& row)
{
    m_nId = row.IntAttribute("id", 0);
    m_strIcon = row.TextAttribute("icon");
    m_strName = row.TextAttribute("name");
}
