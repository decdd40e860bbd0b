/*
 * Streams a download into a partial file and renames it to its storage path once it has succeeded,
 * so an unfinished download does not replace an existing file. libcurl calls onData and onProgress
 * while the transfer runs; finish() then closes the file and decides the outcome. Results are
 * posted to the main thread, where each lambda checks the owner's token before using the raw owner
 * pointer, which may dangle by then.
 */
#include "network/DownloadTransfer.h"

#include "network/Downloader.h"
#include "platform/FileUtils.h"

#include <cerrno>
#include <cstring>

namespace engine {

// Bases are initialised before members, so task.url is read before `task` is moved from. m_partial
// reads m_task, which therefore has to be declared ahead of it.
DownloadTransfer::DownloadTransfer(const Downloader* owner, std::weak_ptr<const void> ownerAlive,
    DownloadTask task, const Limits& limits, const std::string& caFile)
    : CurlTransfer(task.url, limits, caFile), m_owner(owner), m_ownerAlive(std::move(ownerAlive)),
      m_task(std::move(task)), m_partial(Downloader::partialPath(m_task.storagePath))
{
    if (!valid())
        return;
    m_file = std::fopen(m_partial.c_str(), "wb");
    // The failure waits in m_openError until finish() reports it.
    if (!m_file)
        m_openError = "cannot create " + m_partial + ": " + std::strerror(errno);
    setOption(CURLOPT_WRITEFUNCTION, &DownloadTransfer::onData);
    setOption(CURLOPT_WRITEDATA, this);
    setOption(CURLOPT_XFERINFOFUNCTION, &DownloadTransfer::onProgress);
    setOption(CURLOPT_XFERINFODATA, this);
    // libcurl leaves progress callbacks off by default; 0 turns them on.
    setOption(CURLOPT_NOPROGRESS, 0L);
    setOption(CURLOPT_FOLLOWLOCATION, 1L);
    setOption(CURLOPT_MAXREDIRS, 5L);
    // Makes HTTP statuses of 400 and above fail the transfer, so an error page is not saved as the
    // file.
    setOption(CURLOPT_FAILONERROR, 1L);
}

DownloadTransfer::~DownloadTransfer()
{
    // Still open: the transfer never finished (the downloader was destroyed).
    if (m_file) {
        std::fclose(m_file);
        std::remove(m_partial.c_str());
    }
}

size_t DownloadTransfer::onData(char* data, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<DownloadTransfer*>(self);
    if (!transfer->m_file || std::fwrite(data, size, count, transfer->m_file) != count) {
        // Lets finish() name the file that could not be written instead of passing on libcurl's
        // general error.
        transfer->m_writeFailed = true;
        return 0; // aborts the transfer
    }
    return size * count;
}

int DownloadTransfer::onProgress(
    void* self, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
{
    static_cast<DownloadTransfer*>(self)->reportProgress(total, done);
    return 0;
}

void DownloadTransfer::reportProgress(std::int64_t total, std::int64_t done)
{
    Progress& p = *m_progress;
    // libcurl also calls this when nothing has moved, so unchanged figures are dropped.
    if (done == p.done.load() && total == p.total.load())
        return;
    p.total = total;
    p.done = done;
    // At most one progress post waits at a time. While it does, later calls only update the shared
    // figures, and the waiting lambda delivers the newest ones.
    if (p.queued.exchange(true))
        return;
    post([owner = m_owner, alive = m_ownerAlive, task = m_task, progress = m_progress] {
        // Cleared before the figures are read, so an update arriving in between queues a new post
        // and is not lost.
        progress->queued = false;
        if (!alive.expired())
            owner->deliverProgress(task, progress->total, progress->done);
    });
}

void DownloadTransfer::reportEnd(const std::string& error)
{
    post([owner = m_owner, alive = m_ownerAlive, task = m_task, error] {
        if (alive.expired())
            return;
        if (error.empty()) {
            owner->deliverSuccess(task);
        } else {
            owner->deliverError(task, error);
        }
    });
}

void DownloadTransfer::finish(CURLcode result, long status, const std::string& error)
{
    std::string failure;
    // The first cause found wins. A failed write also makes libcurl return an error, so
    // m_writeFailed is tested before `result`.
    if (!m_file) {
        failure = m_openError.empty() ? std::string("cannot start the download") : m_openError;
    } else if (m_writeFailed) {
        failure = "cannot write " + m_partial;
    } else if (result != CURLE_OK) {
        failure = error;
    } else if (status != 0 && (status < 200 || status > 299)) {
        failure = "HTTP status " + std::to_string(status);
    }
    // fclose flushes buffered data, so a full disk may show only here. It runs after earlier
    // failures too, but keeps their message.
    if (m_file && std::fclose(m_file) != 0 && failure.empty())
        failure = "cannot write " + m_partial;
    m_file = nullptr;
    if (failure.empty() && std::rename(m_partial.c_str(), m_task.storagePath.c_str()) != 0) {
        failure = "cannot rename to " + m_task.storagePath + ": " + std::strerror(errno);
    }
    if (!failure.empty()) {
        std::remove(m_partial.c_str());
    } else {
        FileUtils::getInstance()->purgeCachedEntries();
        curl_off_t size = 0;
        curl_easy_getinfo(handle(), CURLINFO_SIZE_DOWNLOAD_T, &size);
        // libcurl gives a total of 0 while the size is unknown; this last report sets both figures
        // to the bytes received.
        reportProgress(size, size);
    }
    reportEnd(failure);
}

} // namespace engine
