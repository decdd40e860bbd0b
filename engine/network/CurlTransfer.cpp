/*
 * Sets up one libcurl easy handle with its address, timeouts and allowed schemes, and frees it on
 * destruction. An option that libcurl rejects clears m_valid, so failures show in valid() and not
 * as exceptions.
 */
#include "network/CurlTransfer.h"

#include "scene/Director.h"
#include "scene/Scheduler.h"

namespace engine {

CurlTransfer::CurlTransfer(const std::string& url, const Limits& limits, const std::string& caFile)
    : m_easy(curl_easy_init()), m_scheduler(Director::getInstance()->getScheduler())
{
    if (!m_easy) {
        m_valid = false;
        return;
    }
    setOption(CURLOPT_URL, url.c_str());
    // libcurl keeps this pointer and writes to it during the transfer, so the buffer must live as
    // long as the handle.
    setOption(CURLOPT_ERRORBUFFER, m_errorBuffer);
    // Keeps libcurl from using signals for timeouts, which does not work reliably with several
    // threads.
    setOption(CURLOPT_NOSIGNAL, 1L);
    // Addresses come from service answers: never let one reach local files or other schemes.
    setOption(CURLOPT_PROTOCOLS_STR, "http,https");
    setOption(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setOption(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    setOption(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    if (limits.stallTimeout.count() > 0) {
        setOption(CURLOPT_LOW_SPEED_LIMIT, 1L);
        setOption(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
    }
    if (!caFile.empty())
        setOption(CURLOPT_CAINFO, caFile.c_str());
}

CurlTransfer::~CurlTransfer()
{
    if (m_easy)
        curl_easy_cleanup(m_easy);
}

void CurlTransfer::post(std::function<void()> fn) const
{
    m_scheduler->runOnMainThread(std::move(fn));
}

} // namespace engine
