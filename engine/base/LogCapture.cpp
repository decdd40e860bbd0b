/*
 * Records log messages in memory by installing a sink that appends to a guarded vector, so that
 * code can query what was logged. Captures do not stack: destroying one puts back the default
 * sink, whatever was installed before.
 */
#include "base/LogCapture.h"

namespace engine {

LogCapture::LogCapture()
{
    Log::setSink([this](LogLevel level, const std::string& message) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back({level, message});
    });
}

LogCapture::~LogCapture()
{
    // Log::write calls the sink under the log's mutex, so this waits for a call in progress;
    // afterwards no message can reach the members about to be destroyed.
    Log::resetSink();
}

std::vector<LogCapture::Entry> LogCapture::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

std::size_t LogCapture::count(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t n = 0;
    for (const Entry& e : m_entries)
        if (e.message.find(text) != std::string::npos)
            ++n;
    return n;
}

std::size_t LogCapture::count(LogLevel level, const std::string& text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t n = 0;
    for (const Entry& e : m_entries)
        if (e.level == level && e.message.find(text) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

} // namespace engine
