/*
 * Appends one pair per call, with '&' before each but the first; keys are written unencoded, so
 * they must already be valid in a query.
 */
#include "account/ZRN_HttpQuery.h"

#include "network/PercentEncoding.h"

ZRN_HttpQuery& ZRN_HttpQuery::add(const char* key, const std::string& value)
{
    if (!m_strQuery.empty())
        m_strQuery += '&';
    m_strQuery += key;
    m_strQuery += '=';
    m_strQuery += engine::percentEncode(value);
    return *this;
}
