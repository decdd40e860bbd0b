/*
 * Copies one welfare row's attributes into the tier, overwriting all four fields.
 */
#include "activities/ZRN_OpenServiceFuli.h"

void ZRN_OpenServiceFuli::readXml(const ZRN_XmlRow& row)
{
    m_nID = row.IntAttribute("id", 0);
    m_nRes = row.IntAttribute("res", 0);
    m_strName = row.TextAttribute("name");
    m_nNum = row.IntAttribute("num", 0);
}
