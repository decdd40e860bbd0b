/*
 * Routes every message of the process through Log::write, which filters by level and then hands
 * the text to the installed sink or to stderr. The free functions only build text and call it.
 * Sink and minimum level sit in one shared state behind one mutex.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    LogLevel minimum = LogLevel::Debug;
};

// Created on first use and not deleted, so logging still works while other static objects are
// destroyed at exit.
LogState& state()
{
    static LogState* s = new LogState();
    return *s;
}

} // namespace

const char* Log::levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, const std::string& message)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Relies on the enum running from Debug up to Error: with a minimum of Warning, Info is
    // dropped.
    if (level < s.minimum)
        return;
    // The sink runs with the mutex held, so it must not call back into Log, which would lock the
    // same mutex again.
    if (s.sink)
        s.sink(level, message);
    else
        std::fprintf(stderr, "[%s] %s\n", levelName(level), message.c_str());
}

void Log::setSink(LogSink sink)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::resetSink()
{
    setSink(nullptr);
}

void Log::setMinimumLevel(LogLevel level)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.minimum = level;
}

LogLevel Log::getMinimumLevel()
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.minimum;
}

void log(LogLevel level, const std::string& message)
{
    Log::write(level, message);
}

void logf(LogLevel level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        // vsnprintf reports the length without the terminator, hence one extra char: "12 items"
        // needs 8 and gets a buffer of 9.
        std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(needed));
    }
    va_end(args);
    Log::write(level, text);
}

void logAssertFailure(const char* condition, const std::string& message, const char* file,
                      const char* function, int line)
{
    Log::write(LogLevel::Error, std::string("assert failed: ") + condition + ": " + message + " (" + file +
                                    ", " + function + ", line " + std::to_string(line) + ")");
}

} // namespace engine
