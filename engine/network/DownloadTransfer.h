#pragma once

#include "network/CurlTransfer.h"
#include "network/DownloadTask.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {

class Downloader;

// One download of a Downloader: writes to the partial file on the worker thread, renames it on
// success, and reports progress (coalesced: at most one report waits for the main thread),
// success or error on the main thread while the downloader lives.
class DownloadTransfer : public CurlTransfer {
public:
    DownloadTransfer(const Downloader* owner, std::weak_ptr<const void> ownerAlive,
        DownloadTask task, const Limits& limits, const std::string& caFile);
    ~DownloadTransfer() override;

    void finish(CURLcode result, long status, const std::string& error) override;

private:
    struct Progress {
        std::atomic<std::int64_t> total {0};
        std::atomic<std::int64_t> done {0};
        std::atomic<bool> queued {false};
    };

    static size_t onData(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t);
    void reportProgress(std::int64_t total, std::int64_t done);
    void reportEnd(const std::string& error);

    const Downloader* m_owner;
    std::weak_ptr<const void> m_ownerAlive;
    DownloadTask m_task;
    std::string m_partial;
    std::string m_openError;
    std::FILE* m_file = nullptr;
    bool m_writeFailed = false;
    std::shared_ptr<Progress> m_progress = std::make_shared<Progress>();
};

} // namespace engine
