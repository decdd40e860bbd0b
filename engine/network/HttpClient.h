#pragma once

#include "network/CallbackToken.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class CurlWorker;

// Sends HTTP requests on a worker thread (libcurl) and delivers every response on the main
// thread, through the scheduler's main-thread queue at the start of a frame. A response is
// dropped when the request's owner token is gone, or the client was destroyed, by then.
// Only http and https addresses are fetched; https peers are verified. Destroy the client
// before the director: transfers post to the director's scheduler.
class HttpClient {
public:
    // Main thread.
    static HttpClient* getInstance();
    // Ends running transfers; responses not delivered yet are dropped. Main thread.
    static void destroyInstance();

    // Main thread.
    void send(const HttpRequest& request);
    // Certificate authorities to trust, as a PEM file; "" uses the system's. Main thread.
    void setSslCaFile(const std::string& path) { m_caFile = path; }
    // Requests sent whose response has not been queued for the main thread yet. Any thread.
    std::size_t getPendingCount() const;

private:
    HttpClient();
    ~HttpClient();

    CallbackToken m_alive;
    std::string m_caFile;
    std::unique_ptr<CurlWorker> m_worker;
};

} // namespace engine
