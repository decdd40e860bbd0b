/*
 * Parses a service's answer into a JSON object and reads typed fields from it. The root is either
 * null or an object, and a failed read or parse leaves it null, so getters called afterwards
 * return false. A getter writes its output only on success, so a caller's default survives a
 * missing or malformed field.
 */
#include "account/ZRN_JsonAnswer.h"

#include "account/ZRN_Decimal.h"
#include "network/HttpResponse.h"

#include <limits>
#include <memory>

#include <json/reader.h>

bool ZRN_JsonAnswer::read(const engine::HttpResponse* response)
{
    // Drops the previous answer first, so a failed request cannot expose its fields.
    m_root = Json::Value();
    if (!response || response->getResponseCode() != 200)
        return false;
    return parse(response->getResponseDataString());
}

bool ZRN_JsonAnswer::parse(const std::string& body)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Refuses text after the object, such as {"a":1} followed by x.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject())
    {
        m_root = Json::Value();
        return false;
    }
    m_root = std::move(root);
    return true;
}

bool ZRN_JsonAnswer::getInt(const char* key, int64_t& out) const
{
    if (!m_root.isObject())
        return false;
    // The const lookup adds nothing for a missing key; it yields a null value, which fails both
    // type tests below.
    const Json::Value& value = m_root[key];
    // The whole text must be the number: "12" gives 12, while "12a" and " 12" fail.
    if (value.isString())
        return ZRN_Decimal::parse(value.asString(), out);
    if (value.isInt64())
    {
        out = value.asInt64();
        return true;
    }
    return false;
}

bool ZRN_JsonAnswer::getInt(const char* key, int& out) const
{
    int64_t value = 0;
    // The range is checked while the value is still 64 bits wide: 3000000000 is refused here but
    // fits getUInt32.
    if (!getInt(key, value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

bool ZRN_JsonAnswer::getUInt32(const char* key, uint32_t& out) const
{
    int64_t value = 0;
    if (!getInt(key, value) || value < 0 || value > std::numeric_limits<uint32_t>::max())
        return false;
    out = static_cast<uint32_t>(value);
    return true;
}

bool ZRN_JsonAnswer::getText(const char* key, std::string& out) const
{
    if (!m_root.isObject())
        return false;
    const Json::Value& value = m_root[key];
    // Numbers are not converted to text, so a field sent as 12 fails here, although getInt accepts
    // both 12 and "12".
    if (!value.isString())
        return false;
    out = value.asString();
    return true;
}
