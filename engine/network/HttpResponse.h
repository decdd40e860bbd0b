#pragma once

#include "network/HttpRequest.h"

#include <string>
#include <vector>

namespace engine {

// The outcome of one request. Succeeded means the transfer completed with status 200; any
// other status, a time-out or a connection failure is a failure with an error text.
class HttpResponse {
public:
    HttpResponse(
        HttpRequest request, bool succeed, long code, std::vector<char> data, std::string error)
        : m_request(std::move(request)), m_succeed(succeed), m_code(code), m_data(std::move(data)),
          m_error(std::move(error))
    {
    }

    const HttpRequest& getHttpRequest() const { return m_request; }
    bool isSucceed() const { return m_succeed; }
    // HTTP status, 0 when no response came.
    long getResponseCode() const { return m_code; }
    const std::vector<char>& getResponseData() const { return m_data; }
    std::string getResponseDataString() const { return std::string(m_data.begin(), m_data.end()); }
    const std::string& getErrorBuffer() const { return m_error; }

private:
    HttpRequest m_request;
    bool m_succeed;
    long m_code;
    std::vector<char> m_data;
    std::string m_error;
};

} // namespace engine
