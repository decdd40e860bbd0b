#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <string>

namespace engine {

class Scheduler;

// One libcurl transfer run by a CurlWorker. Made on the main thread; the worker thread drives
// it and calls finish() once; results reach the main thread through post().
class CurlTransfer {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout {10000};
        std::chrono::milliseconds totalTimeout {0}; // 0: none
        // Fail when fewer than 1 byte/s arrive for this long (0: never).
        std::chrono::seconds stallTimeout {0};
    };

    CurlTransfer(const std::string& url, const Limits& limits, const std::string& caFile);
    virtual ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return m_easy; }
    // False when the handle could not be made or set up.
    bool valid() const { return m_valid; }

    // Worker thread: the transfer ended with `result`; `status` is the HTTP status (0 if none).
    virtual void finish(CURLcode result, long status, const std::string& error) = 0;

    // The error text libcurl left for the transfer.
    const char* errorText() const { return m_errorBuffer; }

protected:
    // Runs `fn` on the main thread at the start of the next frame; safe from any thread.
    void post(std::function<void()> fn) const;

    template <class T> void setOption(CURLoption option, T value)
    {
        if (curl_easy_setopt(m_easy, option, value) != CURLE_OK)
            m_valid = false;
    }

private:
    CURL* m_easy = nullptr;
    Scheduler* m_scheduler;
    bool m_valid = true;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

} // namespace engine
