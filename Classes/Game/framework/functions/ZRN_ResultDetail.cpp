/*
 * Overwrites an outcome's code and text together, replacing both earlier values.
 */
#include "framework/functions/ZRN_ResultDetail.h"

void ZRN_ResultDetail::setDetail(int code, const std::string& text)
{
    m_nCode = code;
    m_strText = text;
}
