/*
 * Starts downloads and hands their results to the callbacks. download() wraps the task in a
 * DownloadTransfer and gives it to the worker; the transfer, a friend of the class, reports back
 * through the deliver methods.
 */
#include "network/Downloader.h"

#include "network/CurlWorker.h"
#include "network/DownloadTransfer.h"

namespace engine {

Downloader::Downloader() : Downloader(Options()) { }

Downloader::Downloader(const Options& options)
    : m_options(options), m_worker(std::make_unique<CurlWorker>())
{
}

Downloader::~Downloader()
{
    // The worker goes first, while m_alive and the callbacks still exist; the explicit reset keeps
    // this true whatever the order of the members.
    m_worker.reset();
}

void Downloader::download(
    const std::string& url, const std::string& storagePath, const std::string& identifier)
{
    CurlTransfer::Limits limits;
    limits.connectTimeout = m_options.connectTimeout;
    limits.stallTimeout = m_options.stallTimeout;
    m_worker->add(std::make_unique<DownloadTransfer>(this, m_alive.watch(),
        DownloadTask {url, storagePath, identifier}, limits, m_options.caFile));
}

void Downloader::deliverProgress(
    const DownloadTask& task, std::int64_t total, std::int64_t done) const
{
    // A copy: the callback may destroy this downloader.
    ProgressCallback callback = m_onProgress;
    if (callback)
        callback(task, total, done);
}

void Downloader::deliverSuccess(const DownloadTask& task) const
{
    // Copied as in deliverProgress, so the function object outlives this downloader if the call
    // destroys it.
    SuccessCallback callback = m_onSuccess;
    if (callback)
        callback(task);
}

void Downloader::deliverError(const DownloadTask& task, const std::string& error) const
{
    ErrorCallback callback = m_onError;
    if (callback)
        callback(task, error);
}

} // namespace engine
