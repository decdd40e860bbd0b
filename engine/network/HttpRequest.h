#pragma once

#include "network/CallbackToken.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// One HTTP request: a value handed to HttpClient::send. Query values and form fields must be
// made with percentEncode.
class HttpRequest {
public:
    enum class Type { Get, Post };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }

    // POST body, sent as application/x-www-form-urlencoded.
    void setRequestData(const std::string& body) { m_body = body; }
    const std::string& getRequestData() const { return m_body; }

    // Internal label of the request; not sent.
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }

    // Extra header lines, "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }

    void setConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }
    std::chrono::milliseconds getConnectTimeout() const { return m_connectTimeout; }
    // Whole transfer, connection included.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds getTimeout() const { return m_timeout; }

    // Called on the main thread with the response, unless the owner's token is gone by then.
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    const Callback& getResponseCallback() const { return m_callback; }

    void setOwner(const CallbackToken& owner)
    {
        m_owner = owner.watch();
        m_hasOwner = true;
    }
    // False when the request has an owner whose token has been destroyed or reset.
    bool ownerAlive() const { return !m_hasOwner || !m_owner.expired(); }

private:
    Type m_type = Type::Get;
    std::string m_url;
    std::string m_body;
    std::string m_tag;
    std::vector<std::string> m_headers;
    std::chrono::milliseconds m_connectTimeout {10000};
    std::chrono::milliseconds m_timeout {30000};
    Callback m_callback;
    std::weak_ptr<const void> m_owner;
    bool m_hasOwner = false;
};

} // namespace engine
