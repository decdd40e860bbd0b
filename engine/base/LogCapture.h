#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Installs a sink that keeps every message until destroyed, then restores the default sink.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> entries() const;
    // Number of messages at `level` (or any level when omitted) that contain `text`.
    std::size_t count(const std::string& text) const;
    std::size_t count(LogLevel level, const std::string& text = std::string()) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace engine
