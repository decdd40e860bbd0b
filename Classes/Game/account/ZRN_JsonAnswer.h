#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

namespace engine
{
class HttpResponse;
}

// The JSON answer of an HTTP service. Every field is checked for presence and type before it
// is used; numbers may also arrive as decimal text.
class ZRN_JsonAnswer
{
public:
    // True for a response with status 200 whose body is a JSON object; anything else is a
    // failed request.
    bool read(const engine::HttpResponse* response);
    bool parse(const std::string& body);

    // An integer, or a text holding a decimal integer; false when missing or of another type.
    bool getInt(const char* key, int64_t& out) const;
    bool getInt(const char* key, int& out) const;
    bool getUInt32(const char* key, uint32_t& out) const;
    // A text; false when missing or of another type.
    bool getText(const char* key, std::string& out) const;

private:
    Json::Value m_root;
};
