#pragma once

#include "network/CurlTransfer.h"
#include "network/HttpRequest.h"

#include <memory>
#include <vector>

namespace engine {

class HttpClient;

// One request of the HttpClient: collects the body on the worker thread and delivers the
// response on the main thread, unless the client or the request's owner is gone by then.
class HttpTransfer : public CurlTransfer {
public:
    HttpTransfer(HttpClient* client, std::weak_ptr<const void> clientAlive, HttpRequest request,
        const std::string& caFile);
    ~HttpTransfer() override;

    void finish(CURLcode result, long status, const std::string& error) override;

private:
    static size_t onData(char* data, size_t size, size_t count, void* self);

    HttpClient* m_client;
    std::weak_ptr<const void> m_clientAlive;
    HttpRequest m_request;
    curl_slist* m_headers = nullptr;
    std::vector<char> m_body;
};

} // namespace engine
