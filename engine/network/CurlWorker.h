#pragma once

#include "network/CurlTransfer.h"

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// One worker thread that runs any number of transfers at once on a libcurl multi handle.
// Destroying the worker ends the thread; transfers still running are dropped without finish().
class CurlWorker {
public:
    CurlWorker();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Any thread. An invalid transfer is finished at once with CURLE_FAILED_INIT.
    void add(std::unique_ptr<CurlTransfer> transfer);
    // Transfers added and not finished yet.
    std::size_t pendingCount() const { return m_pending.load(); }

private:
    void run();
    void adopt(std::vector<std::unique_ptr<CurlTransfer>>& running);
    void finishDone(std::vector<std::unique_ptr<CurlTransfer>>& running);

    CURLM* m_multi = nullptr;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<CurlTransfer>> m_incoming;
    std::atomic<bool> m_stop {false};
    std::atomic<std::size_t> m_pending {0};
    std::thread m_thread;
};

} // namespace engine
