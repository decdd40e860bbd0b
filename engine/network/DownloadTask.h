#pragma once

#include <string>

namespace engine {

// One file download: where from, where to, and the caller's id for it.
struct DownloadTask {
    std::string url;
    std::string storagePath;
    std::string identifier;
};

} // namespace engine
