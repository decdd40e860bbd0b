/*
 * Copies one fund row's attributes into the tier, overwriting all five fields.
 */
#include "activities/ZRN_OpenServiceGold.h"

void ZRN_OpenServiceGold::readXml(const ZRN_XmlRow& row)
{
    m_nID = row.IntAttribute("id", 0);
    m_nRes = row.IntAttribute("res", 0);
    m_strName = row.TextAttribute("name");
    m_nLevel = row.IntAttribute("lv", 0);
    m_nGold = row.IntAttribute("gold", 0);
}
