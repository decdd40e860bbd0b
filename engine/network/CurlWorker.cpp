/*
 * Runs transfers on one background thread. add() queues a transfer under the mutex and wakes the
 * thread, whose loop takes over the queue, lets libcurl advance the transfers and calls finish()
 * on those that ended. While the thread runs, other threads touch the multi handle only through
 * curl_multi_wakeup, which libcurl allows from any thread.
 */
#include "network/CurlWorker.h"

#include <algorithm>

namespace engine {
namespace {

void initCurlOnce()
{
    // A local static is initialised once even if several threads arrive together, so later workers
    // skip the global setup.
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ok;
}

} // namespace

CurlWorker::CurlWorker()
{
    initCurlOnce();
    m_multi = curl_multi_init();
    if (m_multi)
        m_thread = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker()
{
    // The flag must be set before the wakeup, or the thread could go back to polling. The join
    // must precede the cleanup because the loop uses m_multi.
    m_stop = true;
    if (m_thread.joinable()) {
        curl_multi_wakeup(m_multi);
        m_thread.join();
    }
    if (m_multi)
        curl_multi_cleanup(m_multi);
}

void CurlWorker::add(std::unique_ptr<CurlTransfer> transfer)
{
    if (!m_multi) {
        transfer->finish(CURLE_FAILED_INIT, 0, "cannot start the transfer");
        return;
    }
    // Counted before the worker can see the transfer; otherwise its decrement could come first and
    // wrap the unsigned count.
    ++m_pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(m_multi);
}

void CurlWorker::adopt(std::vector<std::unique_ptr<CurlTransfer>>& running)
{
    std::vector<std::unique_ptr<CurlTransfer>> fresh;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The swap keeps the lock short, and finish() below runs without it.
        fresh.swap(m_incoming);
    }
    for (auto& transfer : fresh) {
        if (!transfer->valid() || curl_multi_add_handle(m_multi, transfer->handle()) != CURLM_OK) {
            transfer->finish(CURLE_FAILED_INIT, 0, "cannot start the transfer");
            --m_pending;
            continue;
        }
        running.push_back(std::move(transfer));
    }
}

void CurlWorker::finishDone(std::vector<std::unique_ptr<CurlTransfer>>& running)
{
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        // Removing the handle invalidates the message, so its fields are copied first.
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        auto it = std::find_if(
            running.begin(), running.end(), [easy](const auto& t) { return t->handle() == easy; });
        if (it == running.end())
            continue;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Must come before the erase below, which destroys the transfer and with it the easy
        // handle.
        curl_multi_remove_handle(m_multi, easy);
        std::string error = result == CURLE_OK ? std::string() : std::string((*it)->errorText());
        if (result != CURLE_OK && error.empty())
            error = curl_easy_strerror(result);
        (*it)->finish(result, status, error);
        running.erase(it);
        --m_pending;
    }
}

void CurlWorker::run()
{
    std::vector<std::unique_ptr<CurlTransfer>> running;
    while (!m_stop) {
        adopt(running);
        int active = 0;
        curl_multi_perform(m_multi, &active);
        finishDone(running);
        if (m_stop)
            break;
        // One second is only the upper limit: network activity or a wakeup ends the wait sooner.
        curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& transfer : running)
        curl_multi_remove_handle(m_multi, transfer->handle());
}

} // namespace engine
