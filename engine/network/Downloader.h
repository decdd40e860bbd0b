#pragma once

#include "network/CallbackToken.h"
#include "network/DownloadTask.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class CurlWorker;

// Downloads URLs to files on a worker thread. The data goes to "<path>.part", which is renamed
// to the path only when the transfer completed with a 2xx status, so a failed download never
// leaves a truncated file under the final name. Progress, success and error callbacks run on
// the main thread; none runs after the downloader is destroyed. Destroy it before the
// director, whose scheduler its transfers post to. Main thread only.
class Downloader {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout {10000};
        // A transfer that receives nothing for this long fails.
        std::chrono::seconds stallTimeout {30};
        std::string caFile; // PEM certificate authorities; "" uses the system's
    };

    using ProgressCallback =
        std::function<void(const DownloadTask&, std::int64_t total, std::int64_t done)>;
    using SuccessCallback = std::function<void(const DownloadTask&)>;
    using ErrorCallback = std::function<void(const DownloadTask&, const std::string& error)>;

    Downloader();
    explicit Downloader(const Options& options);
    // Ends running downloads (their partial files are removed) and drops pending callbacks.
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void setProgressCallback(ProgressCallback callback) { m_onProgress = std::move(callback); }
    void setSuccessCallback(SuccessCallback callback) { m_onSuccess = std::move(callback); }
    void setErrorCallback(ErrorCallback callback) { m_onError = std::move(callback); }

    // Starts a download; its outcome arrives through the callbacks.
    void download(
        const std::string& url, const std::string& storagePath, const std::string& identifier);

    // The temporary name a download to `storagePath` is written under.
    static std::string partialPath(const std::string& storagePath) { return storagePath + ".part"; }

private:
    friend class DownloadTransfer;
    void deliverProgress(const DownloadTask& task, std::int64_t total, std::int64_t done) const;
    void deliverSuccess(const DownloadTask& task) const;
    void deliverError(const DownloadTask& task, const std::string& error) const;

    Options m_options;
    ProgressCallback m_onProgress;
    SuccessCallback m_onSuccess;
    ErrorCallback m_onError;
    CallbackToken m_alive;
    std::unique_ptr<CurlWorker> m_worker;
};

} // namespace engine
